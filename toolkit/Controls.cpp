#include "Controls.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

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
        // Tile edges on whole pixels of the painter (where pictures snap), shared by
        // neighbours: no seam between tiles at a scale that splits pixels.
        const QTransform toDevice = p.worldTransform();
        const QTransform fromDevice = toDevice.inverted();
        auto snapped = [&](const QRectF& r) {
            const QRectF d = toDevice.mapRect(r);
            return fromDevice.mapRect(
                QRectF(QPointF(std::round(d.left()), std::round(d.top())),
                       QPointF(std::round(d.right()), std::round(d.bottom()))));
        };
        for (int y = y0; y * k < height(); y += th)
            for (int x = x0; x * k < width(); x += tw)
                underlay_.Paint(p, snapped(QRectF(x * k, y * k, tw * k, th * k)));
    }
    if (picture_.IsNull())
        return;
    if (Stretch) {
        picture_.Paint(p, QRectF(rect()));
        return;
    }
    picture_.Paint(p, QRectF(0, 0, picture_.Width() * k, picture_.Height() * k));
}

} // namespace tk
