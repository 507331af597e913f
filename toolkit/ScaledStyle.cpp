#include "ScaledStyle.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QWidget>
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
    if (control != CC_Slider || sub != SC_SliderGroove || !slider)
        return r;
    // Some styles draw the groove a fixed number of pixels thick: take its thickness at the
    // design size and scale that, about the same centre line.
    QStyleOptionSlider design(*slider);
    design.rect.setSize((QSizeF(slider->rect.size()) / scale_).toSize());
    designMetrics_ = true;
    const QRect d = QProxyStyle::subControlRect(control, &design, sub, widget);
    designMetrics_ = false;
    const QPoint centre = r.center();
    if (slider->orientation == Qt::Horizontal)
        r.setHeight(std::min(slider->rect.height(), Scaled(d.height())));
    else
        r.setWidth(std::min(slider->rect.width(), Scaled(d.width())));
    r.moveCenter(centre);
    return r;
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
