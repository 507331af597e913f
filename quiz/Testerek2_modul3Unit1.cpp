#include "Testerek2_modul3Unit1.h"

QPointer<TTesterekForm1> TesterekForm1;

TTesterekForm1::TTesterekForm1(QWidget* parent) : tk::Form(QSize(610, 440), parent)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}
