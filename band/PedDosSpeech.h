#pragma once
// What the recoil experiment says to a pupil who cannot see it: the match's way to the string,
// the sleds' places, the drops on the paper and what the ruler reads. Pure C++ over the scene;
// the window says the sentences (UTF-8) when something changes.

#include <string>
#include <vector>

class TPedDosScene;

namespace PedDosSpeech {

// The ruler and the tape: two pixels to the centimetre; the ruler's zero is two pixels in.
inline constexpr double kPxPerCm = 2;
inline constexpr int kRulerZero = 2;
// Places on the paper are measured from its left edge.
inline constexpr int kPaperLeft = 30;

// "Do sznurka: 120 cm w lewo, 40 cm w górę." / "Zapałka przy sznurku." / no string yet.
std::string MatchSentence(const TPedDosScene& scene);

// The sleds' distances from the stands they stop at.
std::string SledsSentence(const TPedDosScene& scene);

struct Drop {
    double x = 0;     // the blot's middle, surface pixels
    bool left = true; // a drop of the left sled (red blots)
};
// Every blot on the paper, left to right.
std::vector<Drop> Drops(const TPedDosScene& scene);
// The next drop right of x (forward) or left of it; -1 when there is none.
int NextDrop(const std::vector<Drop>& drops, double x, bool forward);
// Where drop `index` lies on the paper and how far it is from the drop of the same sled
// before it: "52 cm, odstęp 40 cm, krople czerwone".
std::string DropSentence(const std::vector<Drop>& drops, int index);
// The ruler's zero on the paper and the drops nearest it.
std::string RulerSentence(const TPedDosScene& scene);
// "Krople: czerwone 5, czarne 4."
std::string DropCountSentence(const TPedDosScene& scene);

} // namespace PedDosSpeech
