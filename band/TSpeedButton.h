#pragma once
// A flat picture button of an exclusive group: stays down when pressed, as on the panel.

#include "Picture.h"

#include <QAbstractButton>

namespace band {

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    TSpeedButton(const tk::Picture& picture, QSize designSize, QWidget* parent = nullptr);
    bool Down() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tk::Picture picture_;
    QSize design_;
};

} // namespace band
