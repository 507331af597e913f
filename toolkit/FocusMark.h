#pragma once
// The focus mark: a ring in a strong colour with a white rim inside, so it reads on pale and on
// dark backgrounds alike. It is made of filled rectangles only, the same pieces whether a window
// draws it into its own frames (design pixels, canvas calls that a drawing surface records) or
// the layer over a window shows it (window pixels).

#include "DirectShow.h"

#include <QColor>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

namespace tk {

struct MarkPiece {
    QRect rect;
    QColor colour;
};

// The pieces of the mark around a control's rectangle.
std::array<MarkPiece, 8> MarkPieces(const QRect& control);

// A transparent layer over a window that shows the mark around `where()` (window pixels),
// nothing when it is empty.
class MarkLayer : public QWidget, public PaintsPart {
public:
    MarkLayer(QWidget* window, std::function<QRect()> where);
    // The ring's pieces: only they cover what lies under the layer.
    QRect PaintedPart() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QRect()> where_;
};

} // namespace tk
