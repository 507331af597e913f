// The lesson: the menu first (the test window is made when first opened); the program ends with
// the menu.
#include "Application.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    app.setWindowIcon(QIcon(QStringLiteral(":/shell/icon.svg")));
    app.setQuitOnLastWindowClosed(false);

    modul1 = new Tmodul1;
    if (modul1->Terminated()) {
        delete modul1;
        return 1;
    }
    modul1->show();
    const int status = app.exec();
    delete PedDosForm1;
    delete PedForm1;
    delete TesterekForm1;
    delete modul1;
    return status;
}
