// A program that asks for the session bus ahead as the lesson does, for tst_session_bus_ahead:
// it says whether Qt's session bus connection stands once the worker has run.
#include "Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QThreadPool>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::ConnectSessionBusAhead();
    QThreadPool::globalInstance()->waitForDone();
    // Qt's own name for the connection sessionBus() makes: looked up, not made, here.
    const QDBusConnection made(QStringLiteral("qt_default_session_bus"));
    std::printf("%s\n", made.isConnected() ? "connected" : "not connected");
    return 0;
}
