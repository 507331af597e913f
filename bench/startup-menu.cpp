// Start-up probe: starts as the program does and ends at the menu's first paint.
#include "Application.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"

#include <QApplication>
#include <QTimer>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    modul1 = new Tmodul1;
    FirstPaint probe;
    modul1->installEventFilter(&probe);
    modul1->show();
    const int status = app.exec();
    delete TesterekForm1;
    delete modul1;
    return status;
}
