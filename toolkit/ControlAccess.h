#pragma once
// The accessible objects of a control table (inside the toolkit): the window's object whose
// children are the table's controls, an object for each control that is only drawn, and for
// buttons and sliders that are real widgets an object whose actions and value go through the
// table, so a screen reader's action does what the mouse does.

#include <QWidget>

namespace tk {

class ControlTable;
struct ControlDesc;

namespace access {

// The table speaks for `window` from now on.
void Attach(QWidget* window, ControlTable* table);
void Detach(ControlTable* table);
// Whether the table's own object stands in for this widget control.
bool StandsIn(const ControlDesc& control);
// Gives control `index`, a widget the table stands in for, the table's object.
void Renew(ControlTable* table, int index);

} // namespace access
} // namespace tk
