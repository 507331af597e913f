#pragma once
// A window of an exact size in device pixels on X11. Qt sizes windows in whole scaled pixels and
// asks the window manager (WM_NORMAL_HINTS) for minimum and maximum sizes rounded from them and
// for steps of qRound(scale) device pixels, so at 150 % and 200 % only even sizes exist and at
// 125 % no 5n + 2. The toolkit writes the hints itself, after every time Qt writes its own.

#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace tk {

// WM_NORMAL_HINTS as the property holds them: flags, the old position and size, the minimum and
// maximum sizes, the size steps, the aspects, the base size and the gravity.
using SizeHintWords = std::array<std::uint32_t, 18>;

// The hints with their minimum and maximum at `device` and steps of one pixel, the rest (where
// the window is placed from, its gravity) as they were; none when they hold that size already.
std::optional<SizeHintWords> HintsHolding(const SizeHintWords& hints, QSize device);

// The window's size in scaled pixels for `device` pixels, rounded as Qt rounds the window
// manager's size into them (so that Qt's own idea of the window agrees once it is shown).
QSize ScaledSizeOf(QSize device, double dpr);

// The largest size within `device` that a window of ScaledSizeOf pixels paints to its last row
// and column: Qt paints qRound(n * dpr) device pixels, which at 175 % falls one short of some
// sizes (7n + 6). Every size at 100, 125, 150 and 200 %.
QSize PaintedSizeWithin(QSize device, double dpr);

// Qt's own connection to the X server; null when the windows are not X11 windows.
xcb_connection_t* X11Connection();
// Sends what waits on that connection to the X server now (nothing off X11).
void FlushX11();

// Whether windows are X11 windows that the toolkit can size in device pixels.
bool DeviceSizedWindows();
// Keeps the X11 window at `device` pixels (its frame left out) and fixed for the user; Qt's own
// hints are replaced whenever it writes them. The widget itself is fixed at ScaledSizeOf them
// (FixWindowDeviceSize does both).
void HoldDeviceSize(QWidget* window, QSize device);
// The size HoldDeviceSize keeps the window at; invalid when it keeps none.
QSize HeldDeviceSize(const QWidget* window);

} // namespace tk
