#include "PedDosUnit1.h"

#include <QKeyEvent>
#include <QPainter>

QPointer<TPedDosForm1> PedDosForm1;

TPedDosForm1::TPedDosForm1(QWidget* parent) : tk::Form(QSize(800, 600), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    EnterFullScreen();
}

void TPedDosForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void TPedDosForm1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(ToWidget(QRectF(0, 0, 800, 600)), QColor(255, 255, 225));
}
