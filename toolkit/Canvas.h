#pragma once
// A drawing canvas in design pixels over an image that may have more device pixels.
// Brush, pen, pen position and font live in the canvas and persist between paint passes;
// the painter is opened on first use and closed by Release().

#include "FrameRecord.h"
#include "SpriteEngine.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <functional>
#include <memory>

namespace tk {

class Picture;
class ImageItem;

class Canvas {
public:
    Canvas() = default;
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Binds the canvas to an image, `scale` device pixels per design pixel.
    void Bind(QImage* target, double scale);
    QImage* Target() const { return target_; }
    double Scale() const { return scale_; }

    QColor BrushColor = Qt::white;
    bool BrushClear = false; // text without background
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    QFont Font;
    QColor FontColor = Qt::black;

    void FillRect(const QRect& r);
    void FillRect(const QRect& r, const QColor& colour);
    void MoveTo(int x, int y) { pen_ = {x, y}; }
    void LineTo(int x, int y);
    QPoint PenPos() const { return pen_; }
    // Text with its top-left corner at (x, y); with a background unless BrushClear.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // A picture at its own size with its top-left at (x, y).
    void Draw(int x, int y, const Picture& picture);
    void StretchDraw(const QRect& target, const Picture& picture);
    // Copies the source rectangle of a picture (design pixels) into the target rectangle.
    void CopyRect(const QRect& target, const Picture& picture, const QRect& source);
    // Copies a rectangle of another canvas (same design space) into this one.
    void CopyRect(const QRect& target, const Canvas& source, const QRect& sourceRect);
    void DrawPattern(const ImageItem& item, int pattern, int x, int y);
    // A pattern copied at its own rasterised size from the device pixel nearest its top-left,
    // never resampled to its box's device pixels (DrawPattern fits it to them).
    void DrawPatternAtOwnSize(const ImageItem& item, int pattern, int x, int y);
    // A map's cells `on` the surface, laid edge to edge from (x, y), as DrawPattern (or
    // DrawPatternAtOwnSize) would lay each; recorded as one drawing. False when the canvas
    // does not record or is clipped: then draw them one by one.
    bool RecordMap(const ImageItem& item, const MapCells& map, const CellRange& on, int x, int y,
                   bool ownSize);
    void SetClipRect(const QRect& r);
    void ClearClip();

    // Paints a pattern kept by a frame record; `unclipped`: drawn with no clip of the canvas's.
    void PaintPattern(const DrawOp::Pattern& pattern, bool unclipped = false);
    // Instead of painting, hands every drawing to `record` with the state it needs, so that it
    // can be painted later inside any area (nullptr: paint again).
    void RecordInto(FrameRecord* record);
    bool Recording() const { return record_ != nullptr; }
    // Nothing is painted outside this area of the target's device pixels.
    void SetDeviceClip(const QRegion& area);
    void ClearDeviceClip();

    // Direct access for drawing the canvas ops do not cover; in design pixels.
    QPainter& Painter();
    // Ends the current paint pass (the state above stays).
    void Release();

private:
    struct State {
        QColor brushColor;
        bool brushClear;
        QColor penColor;
        int penWidth;
        QFont font;
        QColor fontColor;
        QPoint pen;
        QRect clip;
        bool clipped;
    };
    State Saved() const;
    void Restore(const State& s);
    // Records a drawing when recording; `key` says what it draws, `area` where (design pixels).
    bool Record(QByteArray key, QRect area, std::function<void(Canvas&)> paint, bool exact = false);
    bool RecordPattern(const DrawOp::Pattern& pattern);
    static QRect PatternArea(const DrawOp::Pattern& pattern);
    void ApplyClip();
    FrameRecord* record_ = nullptr;
    QRegion deviceClip_;
    bool deviceClipped_ = false;
    // Texts drawn every frame are laid out and measured once.
    struct LaidText {
        QStaticText text;
        int width;
        QRect reach; // what its letters and background may cover, from its top-left
    };
    const LaidText& Laid(const QString& text);
    QHash<QString, LaidText> laid_;
    const QString& FontKey();
    QFont keyedFont_;
    QString fontKey_;
    QImage* target_ = nullptr;
    double scale_ = 1;
    std::unique_ptr<QPainter> painter_;
    QPoint pen_;
    QRect clip_;
    bool clipped_ = false;
};

} // namespace tk
