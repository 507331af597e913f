#pragma once
// Controls that Qt does not have as such.

#include "Picture.h"

#include <QWidget>

namespace tk {

// An image control: a picture at its own size from the top-left, or stretched to the box.
class TImage : public QWidget, public ShowsPictures {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return picture_; }
    bool Stretch = false;
    bool Transparent = false; // leaves the parent's pixels where the picture has none
    // Design size of the box (scaling forms enlarge the widget, the picture follows).
    void SetDesignSize(QSize s) { design_ = s; }
    // A tile repeated under the picture, one tile's top-left at `origin` (design pixels), so
    // that a picture with see-through parts can continue a tiled background around it.
    void SetUnderlay(const Picture& tile, QPoint origin);

    void PicturesShown(std::vector<Picture::Wanted>& into) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Target() const; // where the picture is painted
    Picture picture_;
    QSize design_;
    Picture underlay_;
    QPoint underlayOrigin_;
};

} // namespace tk
