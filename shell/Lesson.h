#pragma once
// The lesson's start and run: the command line, the language, the menu, the event loop.

#include <functional>

class QWidget;

namespace shell {

// Runs the lesson and returns its exit status; `menuShown` (if given) is called with the menu
// once it is asked to show, before the event loop runs.
// The program's icon, for its windows and the task bar, given once `menu` has been painted:
// drawing it at the sizes the desktop asks for need not hold up the menu's first appearance.
void IconAfterFirstPaint(QWidget* menu);

int RunLesson(int argc, char** argv, const std::function<void(QWidget* menu)>& menuShown = {});

} // namespace shell
