#include "ScaledStyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace tk {

ScaledStyle::ScaledStyle(double scale) : scale_(scale) {}

int ScaledStyle::Scaled(int designPx) const
{
    if (designPx == 0 || designMetrics_)
        return designPx;
    const int px = int(std::lround(designPx * scale_));
    // A line of the design stays a line.
    return px == 0 ? (designPx > 0 ? 1 : -1) : px;
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    return Scaled(QProxyStyle::pixelMetric(metric, option, widget));
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const
{
    QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || (sub != SC_SliderGroove && sub != SC_SliderHandle) || !slider)
        return r;
    // Across the slider, groove and handle are placed as at the design size, times the scale:
    // some styles draw the groove a fixed number of pixels thick, and rounding the centre line
    // apart from the handle's size can push the handle a pixel out of the control. Along it
    // the style's own placement stays (it follows the value and the scaled handle length).
    QStyleOptionSlider design(*slider);
    design.rect = QRect(QPoint(0, 0), (QSizeF(slider->rect.size()) / scale_).toSize());
    designMetrics_ = true;
    const QRect d = QProxyStyle::subControlRect(control, &design, sub, widget);
    designMetrics_ = false;
    const auto across = [this](int designStart, int designLength, int start, int room, int* at,
                               int* length) {
        *length = std::min(room, Scaled(designLength));
        *at = start + std::clamp(int(std::lround(designStart * scale_)), 0, room - *length);
    };
    int at = 0, length = 0;
    if (slider->orientation == Qt::Horizontal) {
        across(d.top(), d.height(), slider->rect.top(), slider->rect.height(), &at, &length);
        r.setTop(at);
        r.setHeight(length);
    } else {
        across(d.left(), d.width(), slider->rect.left(), slider->rect.width(), &at, &length);
        r.setLeft(at);
        r.setWidth(length);
    }
    return r;
}

namespace {

// A paint device that only states a resolution: fonts measured against it carry that
// resolution, which is where styles read how large to draw their fixed-size details.
class Resolution : public QPaintDevice {
public:
    explicit Resolution(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    int dpi_;
};

} // namespace

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || std::abs(scale_ - 1) < 1e-9) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A scroll bar's arrows are drawn at a size the style takes from the font's resolution:
    // give it the resolution scaled, and the arrows grow with their buttons.
    const Resolution device(int(std::lround(option->fontMetrics.fontDpi() * scale_)));
    QStyleOptionSlider scaled(*bar);
    scaled.fontMetrics = QFontMetrics(widget ? widget->font() : QApplication::font(), &device);
    QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
}

ScaledStyle* ScaledStyleFor(double scale)
{
    // Keyed in ten-thousandths: scales that differ less draw alike.
    static std::map<long, ScaledStyle*> styles;
    const long key = std::lround(scale * 10000);
    ScaledStyle*& style = styles[key];
    if (!style) {
        style = new ScaledStyle(key / 10000.0);
        style->setParent(qApp); // lives as long as the program's widgets
        QObject::connect(style, &QObject::destroyed, [key] { styles.erase(key); });
    }
    return style;
}

void ApplyScaledStyle(QWidget* w, double scale)
{
    ScaledStyle* style = ScaledStyleFor(scale);
    if (w->style() != style)
        w->setStyle(style);
    for (QWidget* child : w->findChildren<QWidget*>())
        if (child->style() != style)
            child->setStyle(style);
}

} // namespace tk
