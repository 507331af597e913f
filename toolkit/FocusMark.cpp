/*
 * Draws a two-coloured ring just outside a control, on a see-through layer over the window.
 * Painting and the extent given to DirectShow both ask where_ afresh and build on MarkPieces, so
 * they agree for the same rectangle.
 */
#include "FocusMark.h"

#include <QPainter>

namespace tk {

namespace {
const QColor kMarkColour(230, 90, 0);
constexpr int kMarkWidth = 2;
constexpr int kMarkGap = 1; // around the control: clear of a caption just above it
} // namespace

std::array<MarkPiece, 8> MarkPieces(const QRect& control)
{
    std::array<MarkPiece, 8> pieces;
    // Top and bottom strips take the corners, the sides only the `inner` rows between, so none
    // overlap within a ring.
    const auto frame = [&pieces](int at, const QRect& outer, int width, const QColor& colour) {
        const int inner = outer.height() - 2 * width;
        pieces[at] = {QRect(outer.left(), outer.top(), outer.width(), width), colour};
        pieces[at + 1] = {QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
                          colour};
        pieces[at + 2] = {QRect(outer.left(), outer.top() + width, width, inner), colour};
        pieces[at + 3] = {QRect(outer.right() - width + 1, outer.top() + width, width, inner),
                          colour};
    };
    const int g = kMarkGap, w = kMarkWidth;
    // With the control's left edge at 10, colour fills columns 7 and 8, white column 9.
    frame(0, control.adjusted(-g - w, -g - w, g + w, g + w), w, kMarkColour);
    frame(4, control.adjusted(-g, -g, g, g), 1, Qt::white);
    return pieces;
}

MarkLayer::MarkLayer(QWidget* window, std::function<QRect()> where)
    : QWidget(window), where_(std::move(where))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Shares the window's origin, so where_ must answer in window coordinates.
    setGeometry(window->rect());
}

QRect MarkLayer::PaintedPart() const
{
    const QRect r = where_();
    QRect painted;
    if (!r.isEmpty())
        for (const MarkPiece& piece : MarkPieces(r))
            painted |= piece.rect;
    // A bounding box: the unpainted control inside the ring counts as covered too.
    return painted;
}

void MarkLayer::paintEvent(QPaintEvent*)
{
    const QRect r = where_();
    if (r.isEmpty())
        return;
    QPainter p(this);
    for (const MarkPiece& piece : MarkPieces(r))
        p.fillRect(piece.rect, piece.colour);
}

} // namespace tk
