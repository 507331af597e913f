/*
 * Sizes the widget, through LayoutFor when it is a Form, lets pending events run so the grab shows
 * their effect, and saves the picture.
 */
#include "Screenshot.h"

#include "Form.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace tk {

bool SaveScreenshot(QWidget* w, QSize size, const QString& folder, const QString& name)
{
    if (auto* f = qobject_cast<Form*>(w))
        f->LayoutFor(size);
    else
        w->resize(size);
    QApplication::processEvents();
    QDir().mkpath(folder);
    const QPixmap shot = w->grab(QRect(QPoint(0, 0), size));
    return shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace tk
