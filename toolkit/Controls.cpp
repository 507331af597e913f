#include "Controls.h"

#include <QPainter>

namespace tk {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.IsNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (Stretch) {
        picture_.Paint(p, QRectF(rect()));
        return;
    }
    const double k = design_.isValid() && design_.width() > 0 ? width() / double(design_.width()) : 1;
    picture_.Paint(p, QRectF(0, 0, picture_.Width() * k, picture_.Height() * k));
}

}  // namespace tk
