#pragma once
// Frames shown on an X11 window straight from the program: the changed part of a drawing goes
// into the window's backing store (so that whatever Qt shows from it later, after an expose,
// agrees) and to the window in one request. It spares the repaint through Qt, and the round trip
// that Qt's shared image waits for before it paints the same pixels again, which a small
// animation pays at every picture. Where another widget lies over the drawing, for a large area
// (which Qt's shared image serves better), or off X11, nothing is shown: the caller repaints that
// part through Qt as usual.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace tk {

// A widget laid over others that paints only a part of itself (a transparent layer): only that
// part covers what lies under it.
class PaintsPart {
public:
    // In the widget's own pixels; empty when it paints nothing now.
    virtual QRect PaintedPart() const = 0;

protected:
    ~PaintsPart() = default;
};

class DirectShow {
public:
    DirectShow() = default;
    ~DirectShow();
    DirectShow(const DirectShow&) = delete;
    DirectShow& operator=(const DirectShow&) = delete;

    // Shows `area` (pixels of `frame`) of `frame`, whose top-left lies at device pixel `at` of
    // the window of `widget` (which shows the frame there); returns the part it did not show.
    QRegion Show(QWidget* widget, const QImage& frame, QPoint at, const QRegion& area);

    // Off, every part is left to the caller (a benchmark's or a test's comparison).
    static void SetEnabled(bool enabled);
    static bool Enabled();

private:
    // The graphics context and depth for the window `id`; false when its pixels are not the
    // 32-bit ones the frames have.
    bool Prepare(xcb_connection_t* c, std::uint32_t id);
    void Put(xcb_connection_t* c, const QImage& store, const QRect& rect);
    std::uint32_t window_ = 0, gc_ = 0;
    std::uint8_t depth_ = 0;
    std::vector<std::uint8_t> rows_;
};

} // namespace tk
