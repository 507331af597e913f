#pragma once
// The recoil experiment window (placeholder until the experiment lands).

#include "Form.h"

#include <QPointer>

class TPedDosForm1 : public tk::Form {
    Q_OBJECT
public:
    explicit TPedDosForm1(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The most recently created window of this kind.
extern QPointer<TPedDosForm1> PedDosForm1;
