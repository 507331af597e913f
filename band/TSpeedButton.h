#pragma once
// A flat picture button of an exclusive group: stays down when pressed, as on the panel.

#include "Picture.h"

#include <QAbstractButton>

namespace band {

class TSpeedButton : public QAbstractButton, public tk::ShowsPictures {
    Q_OBJECT
public:
    TSpeedButton(const tk::Picture& picture, QSize designSize, QWidget* parent = nullptr);
    bool Down() const { return isChecked(); }
    void PicturesShown(std::vector<tk::Picture::Wanted>& into) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTransform Scale() const; // design units to the widget's
    QRectF Target(bool down) const;
    tk::Picture picture_;
    QSize design_;
};

} // namespace band
