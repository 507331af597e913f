/*
 * Paints a checkable picture button in design units and lets one transform stretch the drawing to
 * the widget's size. Painting and the report of wanted picture pixels use the same scale and
 * target rectangle, so the pixels asked for match those drawn.
 */
#include "TSpeedButton.h"

#include <QPainter>

namespace band {

TSpeedButton::TSpeedButton(const tk::Picture& picture, QSize designSize, QWidget* parent)
    : QAbstractButton(parent), picture_(picture), design_(designSize)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(Scale(), true);
    const QRectF r(0, 0, design_.width(), design_.height());
    const bool down = isChecked() || isDown();
    p.fillRect(r, down ? QColor(236, 234, 206) : QColor(255, 255, 225));
    // A one-pixel bevel, lit from the top left; sunk when down.
    const QColor light = down ? QColor(128, 128, 128) : Qt::white;
    const QColor dark = down ? Qt::white : QColor(128, 128, 128);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, r.width(), 1), light);
    p.fillRect(QRectF(0, 0, 1, r.height()), light);
    p.fillRect(QRectF(0, r.height() - 1, r.width(), 1), dark);
    p.fillRect(QRectF(r.width() - 1, 0, 1, r.height()), dark);
    picture_.Paint(p, Target(down));
}

QTransform TSpeedButton::Scale() const
{
    // Each axis has its own factor: a 40 x 20 design on an 80 x 30 widget is scaled by 2 and 1.5.
    const double k = width() / double(design_.width());
    return QTransform::fromScale(k, width() > 0 ? height() / double(design_.height()) : 1);
}

QRectF TSpeedButton::Target(bool down) const
{
    // The picture is centred, and moves one design unit right and down together with the sunk
    // bevel.
    const double shift = down ? 1 : 0;
    return QRectF((design_.width() - picture_.Width()) / 2 + shift,
                  (design_.height() - picture_.Height()) / 2 + shift, picture_.Width(),
                  picture_.Height());
}

void TSpeedButton::PicturesShown(std::vector<tk::Picture::Wanted>& into) const
{
    // Scale() divides by the design width, so a zero width asks for nothing.
    if (!picture_.IsNull() && design_.width() > 0)
        into.push_back(
            {&picture_, 0,
             picture_.PixelsFor(Scale() * DeviceOf(this), Target(isChecked() || isDown()))});
}

} // namespace band
