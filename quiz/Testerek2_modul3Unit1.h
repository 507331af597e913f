#pragma once
// The test window (placeholder until the test lands): borderless, 610 x 440.

#include "Form.h"

#include <QPointer>

class TTesterekForm1 : public tk::Form {
    Q_OBJECT
public:
    explicit TTesterekForm1(QWidget* parent = nullptr);
};

extern QPointer<TTesterekForm1> TesterekForm1;
