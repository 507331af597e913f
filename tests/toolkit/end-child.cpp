// A program that ends as the lesson does, for tst_end_without_teardown: what it wrote before,
// its exit status, and whether the teardown after the loop ran.
#include "Application.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool copy = argc > 1 && QByteArray(argv[1]) == "copy";
    QWidget window;
    window.show();
    QTimer::singleShot(0, &app, [copy] {
        if (copy)
            QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
        QCoreApplication::exit(3);
    });
    const int status = app.exec();
    // Buffered: a pipe's output waits in the process until it is flushed.
    std::printf("written before the end\n");
    std::cout << "and through the stream\n";
    tk::EndWithoutTeardown(status);
    std::printf("torn down\n");
    return 5;
}
