#pragma once
// The test without its window: the order of the questions, the slot of each right choice,
// the texts the window lists, and grading. Arrays indexed by position or slot are 0-based
// here: element 0 is position 1 or slot a.

#include "stale_modul9.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int kMaxPositions = 12;
constexpr int kSlots = 4;

// One position of the test.
struct TPozycja {
    std::uint16_t QuestionId = 0;
    std::array<TFlag, kSlots> CorrectSlot{}; // at most one set
};

// The pupil's answer to one position.
struct TOdpowiedz {
    std::array<TFlag, kSlots> Chosen{}; // at most one set
    QString Typed;
};

using TOrder = std::array<TPozycja, kMaxPositions>;
using TAnswers = std::array<TOdpowiedz, kMaxPositions>;

// Slot numbers (1 = a ... 4 = d) for the right choice of a question with 2, 3 or 4 choices,
// drawn by a uniform index 0..18.
constexpr int kSlotDraws = 19;
extern const std::array<int, kSlotDraws> SlotTable2;
extern const std::array<int, kSlotDraws> SlotTable3;
extern const std::array<int, kSlotDraws> SlotTable4;

// Number of the question's choices in use.
int ChoiceCount(const TPytanie& q);

// The slot values S[0..n-1] of the order walk: S[k] indexes the module's question list for
// position k + 1. S[0] is always 0 and S[n-1] never n-1 (for n = 12). Draws from tk::Random.
std::array<int, kMaxPositions> ShuffleSlots(int n);

// The slot (1..4) of the right choice of a question with `choices` choices; 0 for none.
// Draws from tk::Random when there are two or more.
int DrawCorrectSlot(int choices);

// The choice texts T[0..3] as listed under slots a..d: the right choice under its slot,
// the others in bank order in the free slots.
std::array<QString, kSlots> ArrangeChoices(const TPytanie& q, const TPozycja& position);

// 1..4 for the set flag, 0 when none.
int SetSlot(const std::array<TFlag, kSlots>& flags);
QString SlotLetter(int slot); // "a".."d", empty for 0

// A line of the pupil's answer list: "3." or "2 - b" or "5 - 6".
QString AnswerLine(int position, const TOdpowiedz& answer);

// A line of the hidden answer key: "1) - a".
QString KeyLine(int position, const TPozycja& pos, const TPytanie& q);

// The hidden order caption: "ile pytan:12;kolejność :0,5,...,".
QString OrderCaption(int count, const TOrder& order);

// Whether a typed answer is the expected one: letter for letter, a decimal comma or point alike.
bool SameAnswer(const QString& expected, const QString& typed);

// Points earned: a right slot chosen, or a typed text equal to the expected one.
int CountPoints(const TBank& bank, const TOrder& order, const TAnswers& answers, int count);

// The grade on the Polish school scale by the ratio of points to questions: 1..5, and its
// name in the language in force ("dobry"; elsewhere with its number, "good (4)").
int GradeNumber(double ratio);
QString GradeName(double ratio);
// "; niedostateczny" .. "; bardzo dobry" by the ratio of points to questions.
QString GradeText(double ratio);

// "9 pkt / 12; dostateczny".
QString GradeCaption(int points, int count);
// The same for the ear: "Ocena: dobry. 8 pkt z 12."
QString GradeSentence(int points, int count);

void ClearAnswers(TAnswers& answers);
