#include "ImageList.h"

#include <QPainter>

namespace tk {

ImageItem::ImageItem(QString name, Picture picture, int patternWidth, int patternHeight,
                     bool transparent)
    : name_(std::move(name)), picture_(std::move(picture)), pw_(patternWidth), ph_(patternHeight),
      transparent_(transparent)
{
    if (pw_ <= 0 || ph_ <= 0) {
        pw_ = picture_.Width();
        ph_ = picture_.Height();
    }
}

int ImageItem::PatternCount() const
{
    if (pw_ <= 0 || ph_ <= 0)
        return 0;
    return (picture_.Width() / pw_) * (picture_.Height() / ph_);
}

QRect ImageItem::PatternRect(int k) const
{
    if (k < 0 || k >= PatternCount())
        return {};
    const int columns = picture_.Width() / pw_;
    return {(k % columns) * pw_, (k / columns) * ph_, pw_, ph_};
}

void ImageItem::Draw(QPainter& painter, int k, int x, int y) const
{
    const QRect src = PatternRect(k);
    if (src.isEmpty())
        return;
    picture_.Paint(painter, QRectF(x, y, pw_, ph_), QRectF(src));
}

ImageItem& ImageList::Add(const QString& name, const QString& path, int patternWidth,
                          int patternHeight, bool transparent)
{
    return Add(name, Picture(path), patternWidth, patternHeight, transparent);
}

ImageItem& ImageList::Add(const QString& name, const Picture& picture, int patternWidth,
                          int patternHeight, bool transparent)
{
    items_.push_back(
        std::make_unique<ImageItem>(name, picture, patternWidth, patternHeight, transparent));
    return *items_.back();
}

ImageItem* ImageList::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[index].get();
}

ImageItem* ImageList::Find(const QString& name) const
{
    const int i = IndexOf(name);
    if (i < 0) {
        qWarning("Image list has no picture named \"%s\"", qUtf8Printable(name));
        return nullptr;
    }
    return items_[i].get();
}

int ImageList::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace tk
