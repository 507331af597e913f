#include "Application.h"
#include "Testerek2_modul3Unit1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::InitApplication(app);
    TesterekForm1 = new TTesterekForm1;
    TesterekForm1->show();
    return app.exec();
}
