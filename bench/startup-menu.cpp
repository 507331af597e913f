// Start-up probe: the lesson's own start (RunLesson, as the program runs it), ended once the
// menu's first paint has been shown.
#include "Lesson.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Quits after the whole paint (children too) has been flushed to the window.
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    FirstPaint probe;
    return shell::RunLesson(argc, argv,
                            [&probe](QWidget* menu) { menu->installEventFilter(&probe); });
}
