/*
 * Turns positions in the scene into translated UTF-8 sentences, without changing the scene. Sizes
 * and places are in surface pixels until Cm halves them into whole centimetres. Drops gathers both
 * rows of blots into one list sorted by x, and NextDrop, DropSentence and RulerSentence work on
 * indexes into it. A sprite that does not exist yet, or an index out of range, gives an empty
 * sentence, except that a missing string has a sentence of its own.
 */
#include "PedDosSpeech.h"

#include "NumberText.h"
#include "PedDosScene.h"
#include "TGuma.h"
#include "TLinijka.h"
#include "TObiekt.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>

namespace PedDosSpeech {

namespace {

using PedDos::kCartWidth;
using PedDos::kStandGap;
using PedDos::kStandLX;
using PedDos::kStandPX;

// The pattern width of both blot pictures; half of it, 8 px, leads from a blot's left edge to its
// middle.
constexpr int kBlotWidth = 16;

// Translates at the moment of the call, so a sentence follows the current language. The
// QT_TRANSLATE_NOOP around the arguments only marks them for the translation tools.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PedDosSpeech", text);
}

// No decimals are spoken: 80 px becomes "40 cm".
QString Cm(double px)
{
    return QCoreApplication::translate("PedDosSpeech", "%1 cm")
        .arg(QString::fromStdString(tk::FixedText(px / kPxPerCm, 0)));
}

// How far b lies from a along one axis: apart (touching counts, the burn needs an overlap),
// and which way (+1 after a, -1 before it).
struct Gap {
    bool apart = false;
    double distance = 0;
    int way = 0;
};
// A match at 740 and a string from 345 to 400 give {true, 340, -1}: the string lies 340 px before
// the match. When the spans overlap, the result is not apart and has no way.
Gap GapOf(double aStart, double aLength, double bStart, double bLength)
{
    if (aStart + aLength <= bStart)
        return {true, bStart - (aStart + aLength), 1};
    if (bStart + bLength <= aStart)
        return {true, aStart - (bStart + bLength), -1};
    return {};
}

QString RowName(bool left)
{
    return left ? Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "krople czerwone"))
                : Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "krople czarne"));
}

} // namespace

std::string MatchSentence(const TPedDosScene& s)
{
    if (!s.Match)
        return {};
    // BandPresent is tested as well as the pointer, because Band can outlive the string it pointed
    // to.
    if (!s.Band || s.BandPresent != 1)
        return Tr(QT_TRANSLATE_NOOP("PedDosSpeech",
                                    "Sznurka nie ma; Start przygotowuje doświadczenie."))
            .toStdString();
    const TZapalka& m = *s.Match;
    const TGuma& b = *s.Band;
    const Gap dx = GapOf(m.X, m.Width, b.X, b.Width);
    const Gap dy = GapOf(m.Y, m.Height, b.Y, b.Height);
    if (!dx.apart && !dy.apart)
        return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "Zapałka przy sznurku.")).toStdString();
    // Never "0 cm" while apart: the last step is still to go.
    const auto way = [](const Gap& g) { return Cm(std::max(kPxPerCm, g.distance)); };
    const QString across = dx.way > 0
                               ? Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1 w prawo")).arg(way(dx))
                               : Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1 w lewo")).arg(way(dx));
    const QString down = dy.way > 0
                             ? Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1 w dół")).arg(way(dy))
                             : Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1 w górę")).arg(way(dy));
    QString route;
    // An axis on which the two already overlap needs no move and is left out, though its text was
    // built above.
    if (dx.apart && dy.apart)
        route = Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1, %2")).arg(across, down);
    else
        route = dx.apart ? across : down;
    return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "Do sznurka: %1.")).arg(route).toStdString();
}

std::string SledsSentence(const TPedDosScene& s)
{
    if (!s.CartL || !s.CartP)
        return {};
    // Where the sleds' left edges come to rest: 50 + 3 = 53 on the left and 691 - 61 - 3 = 627 on
    // the right. A left sled at 321 is 268 px away, said as 134 cm.
    const double stopL = kStandLX + kStandGap, stopP = kStandPX - kCartWidth - kStandGap;
    return Tr(QT_TRANSLATE_NOOP("PedDosSpeech",
                                "Sanki lewe %1 od lewego stojaka, prawe %2 od prawego stojaka."))
        .arg(Cm(s.CartL->X - stopL), Cm(stopP - s.CartP->X))
        .toStdString();
}

std::vector<Drop> Drops(const TPedDosScene& s)
{
    std::vector<Drop> drops;
    for (int i = 1; i <= s.BlotCountL; ++i)
        if (s.BlotsL[std::size_t(i)])
            drops.push_back({s.BlotsL[std::size_t(i)]->X + kBlotWidth / 2.0, true});
    for (int i = 1; i <= s.BlotCountP; ++i)
        if (s.BlotsP[std::size_t(i)])
            drops.push_back({s.BlotsP[std::size_t(i)]->X + kBlotWidth / 2.0, false});
    // The rows are stored by sled and in order of falling, while the neighbour searches need one
    // order from left to right.
    std::sort(drops.begin(), drops.end(), [](const Drop& a, const Drop& b) { return a.x < b.x; });
    return drops;
}

// The list must be sorted by x, since the first match in the direction of search is taken as the
// nearest. With drops at 100 and 140, going forward from 100 gives index 1.
int NextDrop(const std::vector<Drop>& drops, double x, bool forward)
{
    constexpr double kSame = 0.5; // a drop under the zero already is not the next one
    if (forward) {
        for (std::size_t i = 0; i < drops.size(); ++i)
            if (drops[i].x > x + kSame)
                return int(i);
        return -1;
    }
    // The index is tested and then lowered, so the unsigned counter stops after 0 and an empty
    // list is not entered.
    for (std::size_t i = drops.size(); i-- > 0;)
        if (drops[i].x < x - kSame)
            return int(i);
    return -1;
}

std::string DropSentence(const std::vector<Drop>& drops, int index)
{
    if (index < 0 || index >= int(drops.size()))
        return {};
    const Drop& d = drops[std::size_t(index)];
    const QString at = Cm(d.x - kPaperLeft);
    // Walks left past the other sled's drops. With red at 100, black at 120 and red at 180, the
    // last reads 75 cm with a gap of 40 cm, measured from 100.
    for (int k = index - 1; k >= 0; --k)
        if (drops[std::size_t(k)].left == d.left)
            return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1, odstęp %2, %3."))
                .arg(at, Cm(d.x - drops[std::size_t(k)].x), RowName(d.left))
                .toStdString();
    return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1, pierwsza z lewej, %2."))
        .arg(at, RowName(d.left))
        .toStdString();
}

std::string RulerSentence(const TPedDosScene& s)
{
    if (!s.Ruler)
        return {};
    // At its home, x 10, the ruler has its zero at 12, which is 18 px left of the paper and reads
    // as -9 cm.
    const double zero = s.Ruler->X + kRulerZero;
    const QString text = Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "Zero linijki na %1 papieru"))
                             .arg(Cm(zero - kPaperLeft));
    const std::vector<Drop> drops = Drops(s);
    const int before = NextDrop(drops, zero + 0.5, false),
              after = NextDrop(drops, zero - 0.5, true);
    if (before >= 0 && std::abs(drops[std::size_t(before)].x - zero) <= 0.5)
        return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1, na kropli.")).arg(text).toStdString();
    // This and the text for the right are built even when there is no such drop; the choice below
    // uses just the sides that were found.
    const QString left =
        Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "kropla %1 w lewo"))
            .arg(before >= 0 ? Cm(zero - drops[std::size_t(before)].x) : QString());
    const QString right = Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "kropla %1 w prawo"))
                              .arg(after >= 0 ? Cm(drops[std::size_t(after)].x - zero) : QString());
    QString out;
    if (before >= 0 && after >= 0)
        out = Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1; %2, %3.")).arg(text, left, right);
    else if (before >= 0 || after >= 0)
        out =
            Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1; %2.")).arg(text, before >= 0 ? left : right);
    else
        out = Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "%1.")).arg(text);
    return out.toStdString();
}

// Uses the scene's own counters, so it needs no walk through the blots.
std::string DropCountSentence(const TPedDosScene& s)
{
    return Tr(QT_TRANSLATE_NOOP("PedDosSpeech", "Krople: czerwone %1, czarne %2."))
        .arg(s.BlotCountL)
        .arg(s.BlotCountP)
        .toStdString();
}

} // namespace PedDosSpeech
