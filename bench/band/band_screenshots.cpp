// Renders the recoil experiment's named states: band_screenshots FOLDER.
#include "Application.h"
#include "FrameTimer.h"
#include "Screenshots.h"

#include <QApplication>
#include <QDir>

// Without an argument the pictures go to "screenshots" under the current directory. Missing parent
// folders are created too, and an existing folder is kept.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    tk::FrameTimer::SetFrozen(true);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    band::Screenshots(folder);
    return 0;
}
