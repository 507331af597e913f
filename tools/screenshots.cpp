// Renders named states of every window to PNG files: screenshots FOLDER.
#include "band/Screenshots.h"
#include "Application.h"
#include "FrameTimer.h"
#include "collision/Screenshots.h"
#include "quiz/Screenshots.h"
#include "shell/Screenshots.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    tk::FrameTimer::SetFrozen(true); // every state is reached by driving the handlers
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    shell::Screenshots(folder);
    band::Screenshots(folder);
    collision::Screenshots(folder);
    quiz::Screenshots(folder);
    return 0;
}
