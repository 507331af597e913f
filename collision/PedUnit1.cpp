#include "PedUnit1.h"

#include <QKeyEvent>
#include <QPainter>

QPointer<TPedForm1> PedForm1;

TPedForm1::TPedForm1(QWidget* parent) : tk::Form(QSize(800, 600), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    EnterFullScreen();
}

void TPedForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void TPedForm1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(ToWidget(QRectF(0, 0, 800, 600)), QColor(255, 250, 200));
}
