#pragma once
// A picture button drawn by hand on the window: a normal and a lit record at one place.

#include "Picture.h"

#include <QRect>
#include <cstdint>
#include <memory>

namespace band {

// One face cut from the sheet: kept as the sheet's vector picture and the rectangle cut from
// it, so the face stays crisp at any scale.
struct Face {
    tk::Picture sheet;
    QRect source;
    int Width() const { return source.width(); }
    int Height() const { return source.height(); }
};

struct TPrzycisk {
    std::int32_t X = 0, Y = 0;
    std::unique_ptr<Face> Picture;
    std::uint8_t Selected = 0, Lit = 0, Shown = 0;
};

} // namespace band
