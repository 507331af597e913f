#include "PedDosSpeech.h"

#include "NumberText.h"
#include "PedDosScene.h"
#include "TGuma.h"
#include "TLinijka.h"
#include "TObiekt.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <algorithm>
#include <cmath>

namespace PedDosSpeech {

namespace {

using PedDos::kCartWidth;
using PedDos::kStandGap;
using PedDos::kStandLX;
using PedDos::kStandPX;

constexpr int kBlotWidth = 16;

std::string Cm(double px)
{
    return tk::FixedText(px / kPxPerCm, 0) + " cm";
}

// How far b lies from a along one axis: apart (touching counts, the burn needs an overlap),
// and which way (+1 after a, -1 before it).
struct Gap {
    bool apart = false;
    double distance = 0;
    int way = 0;
};
Gap GapOf(double aStart, double aLength, double bStart, double bLength)
{
    if (aStart + aLength <= bStart)
        return {true, bStart - (aStart + aLength), 1};
    if (bStart + bLength <= aStart)
        return {true, aStart - (bStart + bLength), -1};
    return {};
}

const char* RowName(bool left)
{
    return left ? "krople czerwone" : "krople czarne";
}

} // namespace

std::string MatchSentence(const TPedDosScene& s)
{
    if (!s.Match)
        return {};
    if (!s.Band || s.BandPresent != 1)
        return "Sznurka nie ma; Start przygotowuje doświadczenie.";
    const TZapalka& m = *s.Match;
    const TGuma& b = *s.Band;
    const Gap dx = GapOf(m.X, m.Width, b.X, b.Width);
    const Gap dy = GapOf(m.Y, m.Height, b.Y, b.Height);
    if (!dx.apart && !dy.apart)
        return "Zapałka przy sznurku.";
    // Never "0 cm" while apart: the last step is still to go.
    const auto way = [](const Gap& g) { return Cm(std::max(kPxPerCm, g.distance)); };
    std::string text = "Do sznurka: ";
    if (dx.apart)
        text += way(dx) + (dx.way > 0 ? " w prawo" : " w lewo");
    if (dx.apart && dy.apart)
        text += ", ";
    if (dy.apart)
        text += way(dy) + (dy.way > 0 ? " w dół" : " w górę");
    return text + ".";
}

std::string SledsSentence(const TPedDosScene& s)
{
    if (!s.CartL || !s.CartP)
        return {};
    const double stopL = kStandLX + kStandGap, stopP = kStandPX - kCartWidth - kStandGap;
    return "Sanki lewe " + Cm(s.CartL->X - stopL) + " od lewego stojaka, prawe " +
           Cm(stopP - s.CartP->X) + " od prawego stojaka.";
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
    std::sort(drops.begin(), drops.end(), [](const Drop& a, const Drop& b) { return a.x < b.x; });
    return drops;
}

int NextDrop(const std::vector<Drop>& drops, double x, bool forward)
{
    constexpr double kSame = 0.5; // a drop under the zero already is not the next one
    if (forward) {
        for (std::size_t i = 0; i < drops.size(); ++i)
            if (drops[i].x > x + kSame)
                return int(i);
        return -1;
    }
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
    std::string text = Cm(d.x - kPaperLeft);
    for (int k = index - 1; k >= 0; --k)
        if (drops[std::size_t(k)].left == d.left)
            return text + ", odstęp " + Cm(d.x - drops[std::size_t(k)].x) + ", " + RowName(d.left) +
                   ".";
    return text + ", pierwsza z lewej, " + RowName(d.left) + ".";
}

std::string RulerSentence(const TPedDosScene& s)
{
    if (!s.Ruler)
        return {};
    const double zero = s.Ruler->X + kRulerZero;
    std::string text = "Zero linijki na " + Cm(zero - kPaperLeft) + " papieru";
    const std::vector<Drop> drops = Drops(s);
    const int before = NextDrop(drops, zero + 0.5, false),
              after = NextDrop(drops, zero - 0.5, true);
    if (before >= 0 && std::abs(drops[std::size_t(before)].x - zero) <= 0.5)
        return text + ", na kropli.";
    if (before >= 0)
        text += "; kropla " + Cm(zero - drops[std::size_t(before)].x) + " w lewo";
    if (after >= 0)
        text += std::string(before >= 0 ? ", " : "; ") + "kropla " +
                Cm(drops[std::size_t(after)].x - zero) + " w prawo";
    return text + ".";
}

std::string DropCountSentence(const TPedDosScene& s)
{
    return "Krople: czerwone " + std::to_string(s.BlotCountL) + ", czarne " +
           std::to_string(s.BlotCountP) + ".";
}

} // namespace PedDosSpeech
