#pragma once
// The collision experiment window (placeholder until the experiment lands).

#include "Form.h"

#include <QPointer>

class TPedForm1 : public tk::Form {
    Q_OBJECT
public:
    explicit TPedForm1(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The most recently created window of this kind.
extern QPointer<TPedForm1> PedForm1;
