/*
 * Draws the question order and the slot of each right choice, builds the text lines shown for
 * them, and grades the answers. The CorrectSlot flags link these steps: ArrangeChoices places the
 * texts by them, and KeyLine and CountPoints read them back, so all three need the same order.
 * Orders and answers belong to the caller; the functions that draw also advance the shared
 * tk::Random.
 */
#include "TestModel.h"

#include "Language.h"
#include "Random.h"

#include <QCoreApplication>
#include <iterator>

// An odd number of entries cannot be split evenly: slot 1 stands here ten times and slot 2 nine
// times.
const std::array<int, kSlotDraws> SlotTable2 = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2,
                                                1, 2, 1, 2, 1, 2, 1, 2, 1};
const std::array<int, kSlotDraws> SlotTable3 = {1, 3, 2, 1, 3, 2, 1, 3, 2, 1,
                                                3, 2, 1, 3, 2, 1, 3, 2, 1};
// Slots 1 to 4 stand here 6, 4, 5 and 4 times, so the draw is uniform over the entries but not
// over the slots.
const std::array<int, kSlotDraws> SlotTable4 = {1, 2, 3, 4, 4, 3, 1, 1, 1, 2,
                                                3, 4, 4, 3, 2, 1, 1, 2, 3};

// ArrangeChoices uses this count as an index limit, so the choices in use must come first in the
// array, without gaps.
int ChoiceCount(const TPytanie& q)
{
    int c = 0;
    for (const TABCD& choice : q.Choices)
        if (choice.Present == 1)
            ++c;
    return c;
}

std::array<int, kMaxPositions> ShuffleSlots(int n)
{
    std::array<int, kMaxPositions> s{};
    // Outside 2..kMaxPositions the result is all zeros and nothing is drawn.
    if (n < 2 || n > kMaxPositions)
        return s;
    // Each t goes to the d-th free slot from slot 1; 0 leaves its slot free, so slot 0 keeps
    // the module's first question and the last free slot always receives t = n - 1.
    int w = -1;
    // With n = 4, t = 1 may go to slot 2, t = 2 to slot 1 and t = 3 to slot 3, giving 0, 2, 1, 3.
    // The draw for t = 0 places nothing, yet removing it would shift all later draws.
    for (int t = 0; t < n; ++t) {
        const int d = tk::Random::Next(n - 1 - t) + 1;
        int seen = 0;
        for (int k = 1; k < n; ++k) {
            if (s[k] != 0)
                continue;
            if (++seen == d) {
                s[k] = t;
                if (t == n - 1)
                    w = k;
                break;
            }
        }
    }
    // The last question is moved off the slot it landed on (the last one).
    const int r = tk::Random::Next(n - 2) + 1;
    // For n of 3 or more, r lies in 1..n-2 and w is n-1, so the swap always moves the value. With
    // r = 1, 0, 2, 1, 3 becomes 0, 3, 1, 2.
    if (w > 0)
        std::swap(s[r], s[w]);
    return s;
}

// The result counts from 1, like SetSlot's, while the CorrectSlot flags count from 0: a drawn 4
// belongs to CorrectSlot[3].
int DrawCorrectSlot(int choices)
{
    switch (choices) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return SlotTable2[tk::Random::Next(kSlotDraws)];
    case 3:
        return SlotTable3[tk::Random::Next(kSlotDraws)];
    default:
        return SlotTable4[tk::Random::Next(kSlotDraws)];
    }
}

// The right choice goes first so that no other takes its slot. With three choices, the first one
// right and slot c drawn, the slots receive choices 2, 3 and 1, and d stays empty.
std::array<QString, kSlots> ArrangeChoices(const TPytanie& q, const TPozycja& position)
{
    std::array<QString, kSlots> t;
    std::array<bool, kSlots> taken{}, placed{};
    const int count = ChoiceCount(q);
    for (int i = 0; i < count; ++i) {
        if (q.Choices[i].Correct != 1)
            continue;
        for (int s = 0; s < kSlots; ++s) {
            if (position.CorrectSlot[s] == 1) {
                t[s] = BankText(q.Choices[i].Text);
                taken[s] = placed[i] = true;
                break;
            }
        }
    }
    // A right choice for which no slot flag is set was not placed above and is treated here like
    // the others.
    for (int i = 0; i < count; ++i) {
        if (placed[i])
            continue;
        for (int s = 0; s < count; ++s) {
            if (!taken[s]) {
                t[s] = BankText(q.Choices[i].Text);
                taken[s] = placed[i] = true;
                break;
            }
        }
    }
    return t;
}

int SetSlot(const std::array<TFlag, kSlots>& flags)
{
    for (int s = 0; s < kSlots; ++s)
        if (flags[s] == 1)
            return s + 1;
    return 0;
}

QString SlotLetter(int slot)
{
    return slot >= 1 && slot <= kSlots ? QString(QChar(u'a' + slot - 1)) : QString();
}

// Typed text takes precedence over a chosen letter.
QString AnswerLine(int position, const TOdpowiedz& answer)
{
    QString text = SlotLetter(SetSlot(answer.Chosen));
    if (!answer.Typed.isEmpty())
        text = answer.Typed;
    if (text.isEmpty())
        return QString::number(position) + QLatin1Char('.');
    return QString::number(position) + QStringLiteral(" - ") + text;
}

QString KeyLine(int position, const TPozycja& pos, const TPytanie& q)
{
    QString key = SlotLetter(SetSlot(pos.CorrectSlot));
    // Later fields win: a framed answer replaces a typed one, and either replaces the slot letter.
    if (q.Typed.Present == 1)
        key = q.Typed.Expected;
    if (q.Framed.Present == 1)
        key = q.Framed.Expected;
    return QString::number(position) + QStringLiteral(") - ") + key;
}

QString OrderCaption(int count, const TOrder& order)
{
    QString caption =
        QStringLiteral("ile pytan:") + QString::number(count) + QStringLiteral(";kolejność :");
    for (int p = 0; p < count && p < kMaxPositions; ++p)
        caption += QString::number(order[p].QuestionId) + QLatin1Char(',');
    return caption;
}

int CountPoints(const TBank& bank, const TOrder& order, const TAnswers& answers, int count)
{
    int points = 0;
    for (int p = 0; p < count && p < kMaxPositions; ++p) {
        const TPozycja& pos = order[p];
        // An Id beyond the bank earns nothing and must not be used as an index.
        if (pos.QuestionId >= bank.size())
            continue;
        const TPytanie& q = bank[pos.QuestionId];
        for (int s = 0; s < kSlots; ++s)
            if (pos.CorrectSlot[s] == 1 && answers[p].Chosen[s] == 1)
                ++points;
        // The expected text decides, not the field's flag.
        if (!q.Typed.Expected.isEmpty() && SameAnswer(q.Typed.Expected, answers[p].Typed))
            ++points;
        // An answer has one Typed text, so the framed field is compared with the same string as
        // the typed one.
        if (!q.Framed.Expected.isEmpty() && SameAnswer(q.Framed.Expected, answers[p].Typed))
            ++points;
    }
    return points;
}

bool SameAnswer(const QString& expected, const QString& typed)
{
    // Equal letter for letter, but for the decimal separator: a comma or a point in any language.
    QString a = expected, b = typed;
    // "2,5" matches "2.5", but "2.50" does not, and spaces and letter case count.
    a.replace(QLatin1Char(','), QLatin1Char('.'));
    b.replace(QLatin1Char(','), QLatin1Char('.'));
    return a == b;
}

namespace {

// The Polish school scale by the ratio of points to questions: the least ratio of each grade.
struct Grade {
    // The bound is inclusive.
    double from;
    int number;
    // The Polish name is also the translation key. It is only marked here and looked up in
    // GradeName, so a change of language takes effect at the next call.
    const char* name;
};
// Must stay in descending order, because GradeOf takes the first bound reached: 11 of 12 is about
// 0.917, below 0.95, and gives 4.
constexpr Grade kGrades[] = {
    {0.95, 5, QT_TRANSLATE_NOOP("TestModel", "bardzo dobry")},
    {0.8, 4, QT_TRANSLATE_NOOP("TestModel", "dobry")},
    {0.6, 3, QT_TRANSLATE_NOOP("TestModel", "dostateczny")},
    {0.4, 2, QT_TRANSLATE_NOOP("TestModel", "dopuszczający")},
    {0.0, 1, QT_TRANSLATE_NOOP("TestModel", "niedostateczny")},
};

const Grade& GradeOf(double ratio)
{
    for (const Grade& g : kGrades)
        if (ratio >= g.from)
            return g;
    // Reached only by a ratio below zero or not a number, which gets the lowest grade.
    return kGrades[std::size(kGrades) - 1];
}

double Ratio(int points, int count)
{
    // The cast comes before the division, which would otherwise drop the fraction. A test without
    // questions counts as ratio 0.
    return count > 0 ? double(points) / count : 0.0;
}

} // namespace

int GradeNumber(double ratio)
{
    return GradeOf(ratio).number;
}

QString GradeName(double ratio)
{
    const Grade& g = GradeOf(ratio);
    const QString name = QCoreApplication::translate("TestModel", g.name);
    // The grade stays on the Polish scale: elsewhere its number tells what the name means.
    if (tk::CurrentLanguage() == tk::Language::Polish)
        return name;
    return QStringLiteral("%1 (%2)").arg(name).arg(g.number);
}

QString GradeText(double ratio)
{
    return QStringLiteral("; ") + GradeName(ratio);
}

QString GradeCaption(int points, int count)
{
    return QCoreApplication::translate("TestModel", "%1 pkt / %2").arg(points).arg(count) +
           GradeText(Ratio(points, count));
}

QString GradeSentence(int points, int count)
{
    return QCoreApplication::translate("TestModel", "Ocena: %1. %2 pkt z %3.")
        .arg(GradeName(Ratio(points, count)))
        .arg(points)
        .arg(count);
}

void ClearAnswers(TAnswers& answers)
{
    // Clears all kMaxPositions answers, however many questions the test has.
    for (TOdpowiedz& a : answers) {
        a.Chosen.fill(0);
        a.Typed.clear();
    }
}
