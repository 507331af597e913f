#include "Controls.h"

#include <QPainter>

namespace tk {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void TImage::SetUnderlay(const Picture& tile, QPoint origin)
{
    underlay_ = tile;
    underlayOrigin_ = origin;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double k =
        design_.isValid() && design_.width() > 0 ? width() / double(design_.width()) : 1;
    if (!underlay_.IsNull() && underlay_.Width() > 0 && underlay_.Height() > 0) {
        // Tiles in design pixels, so that they meet the form's own tiling at any scale.
        const int tw = underlay_.Width(), th = underlay_.Height();
        int x0 = underlayOrigin_.x() % tw;
        if (x0 > 0)
            x0 -= tw;
        int y0 = underlayOrigin_.y() % th;
        if (y0 > 0)
            y0 -= th;
        // Pictures cover the device pixels their edges round to, so tiles side by side meet
        // without a seam at any scale.
        for (int y = y0; y * k < height(); y += th)
            for (int x = x0; x * k < width(); x += tw)
                underlay_.Paint(p, QRectF(x * k, y * k, tw * k, th * k));
    }
    if (!picture_.IsNull())
        picture_.Paint(p, Target());
}

QRectF TImage::Target() const
{
    if (Stretch)
        return QRectF(rect());
    const double k =
        design_.isValid() && design_.width() > 0 ? width() / double(design_.width()) : 1;
    return QRectF(0, 0, picture_.Width() * k, picture_.Height() * k);
}

void TImage::PicturesShown(std::vector<Picture::Wanted>& into) const
{
    if (!picture_.IsNull() && picture_.Width() > 0 && picture_.Height() > 0)
        into.push_back({&picture_, 0, picture_.PixelsFor(DeviceOf(this), Target())});
}

} // namespace tk
