#pragma once
// The words drawn inside the pictures, in the lesson's language. A picture's SVG source keeps its
// words in Polish, as real <text> (and <tspan>) elements; for another language each run of words
// is replaced by its translation (context "Picture", the Polish words as the source text) and its
// font made smaller where the translation would need more room than the words have: the width
// the Polish words take, or the wider room an element declares with data-room="width" (in the
// picture's units, from where the words begin as their text-anchor places them). The rest of the
// source is kept byte for byte; Polish is never rewritten.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tk {

inline constexpr char kPictureContext[] = "Picture";

// What a run of words is translated by: the Polish words in, the words to draw out.
using WordTranslator = std::function<QString(const QString& words)>;

// One run of words of a picture, where it stands and the room it may fill.
struct PictureWord {
    QString words;   // as written in the source, spaces kept
    QString shown;   // what is drawn: the translation, or the words themselves
    double fontSize; // the size the source gives them, and the size drawn
    double shownSize;
    QRectF box;        // the Polish words' box in the picture's units (untransformed)
    QRectF shownBox;   // the drawn words' box
    double room;       // the width they may take
    QRectF roomBox;    // where they may stand
    bool translatable; // whether the words need a translation at all
};

// Whether a run of words needs translating: it has a word of two or more letters, or a unit after
// a number ("200g"). Numbers, single letters (the answers' A to D) and signs are the same in every
// language.
bool NeedsTranslation(const QString& words);

// The runs of words of an SVG source, in document order, with `translate` applied to those that
// need it (none when it is empty). Boxes are measured with the font each run is drawn in.
std::vector<PictureWord> PictureWords(const QByteArray& svg, const WordTranslator& translate = {});

// The source with every translatable run replaced by `translate`'s words, fitted into its room;
// the source itself, unchanged, when no run's words change.
QByteArray TranslatedSvg(const QByteArray& svg, const WordTranslator& translate);

// The translator of the program's current translations (QCoreApplication::translate with the
// "Picture" context).
QString TranslatePictureWords(const QString& words);

} // namespace tk
