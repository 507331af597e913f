#pragma once
// Real Qt controls on a scaled form: the style measures slider grooves and handles, scroll bars,
// frames, margins and header sections in window pixels, so a control placed at its design
// rectangle times the scale would keep the style's fixed sizes and be cut or look like a hair.
// A ScaledStyle gives every such measure multiplied by the form's scale, so the control looks
// as it does at its design size, only larger or smaller. Fonts are the form's business.

#include <QProxyStyle>

namespace tk {

class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the application's style (a fresh instance of it, owned by this style).
    explicit ScaledStyle(double scale);
    double Scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    int Scaled(int designPx) const;
    double scale_;
    mutable bool designMetrics_ = false; // pixelMetric answers at the design size
};

// The style for `scale`, one per scale for the whole program (it outlives every window).
ScaledStyle* ScaledStyleFor(double scale);
// Gives w and every widget inside it the style for `scale`.
void ApplyScaledStyle(QWidget* w, double scale);

} // namespace tk
