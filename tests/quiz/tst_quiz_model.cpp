// The test without its window: the bank, the order, the slots, the lists and grading.
#include "Language.h"
#include "Random.h"
#include "TestModel.h"
#include "stale_modul9.h"

#include <QTest>

#include <set>

namespace {

// Every position answered with its right slot, and "6" typed where a number is asked.
TAnswers AllRight(const TOrder& order)
{
    TAnswers answers{};
    for (int p = 0; p < kBankSize; ++p) {
        // The whole row of slot marks is copied. For a question without choices no mark is set in
        // the order, so nothing is chosen there either.
        answers[p].Chosen = order[p].CorrectSlot;
        if (QuestionBank[order[p].QuestionId].Framed.Present == 1)
            answers[p].Typed = QStringLiteral("6");
    }
    return answers;
}

// A test order as the window builds it.
TOrder BuildOrder()
{
    // Zeroed at the start, since the loops below set at most one slot mark per position and leave
    // the others as they are.
    TOrder order{};
    const auto walk = ShuffleSlots(kBankSize);
    for (int k = 0; k < kBankSize; ++k)
        order[k].QuestionId = std::uint16_t(walk[k]);
    // Runs after the ids are in place: the number of choices, and with it the range of the draw,
    // depends on which question stands at the position.
    for (int p = 0; p < kBankSize; ++p) {
        const int slot = DrawCorrectSlot(ChoiceCount(QuestionBank[order[p].QuestionId]));
        // Slots are numbered from 1 and the marks from 0; slot 3 sets CorrectSlot[2]. A draw of 0
        // means no choices, and no mark is set.
        if (slot > 0)
            order[p].CorrectSlot[slot - 1] = 1;
    }
    return order;
}

} // namespace

// Qt Test runs the slots in the order declared here and takes the rows of a test from the slot of
// the same name ending in _data.
class QuizModel : public QObject {
    Q_OBJECT
private slots:
    void bankInvariants();
    void bankContent_data();
    void bankContent();
    void typedQuestion();
    void moduleCount_data();
    void moduleCount();
    void shuffleOverManySeeds();
    void slotDistributions_data();
    void slotDistributions();
    void drawnSlotIsInUse();
    void arrangeChoices_data();
    void arrangeChoices();
    void answerLines_data();
    void answerLines();
    void keyAndOrderTexts();
    void gradeBands_data();
    void gradeBands();
    void typedAnswerIsExact_data();
    void typedAnswerEitherSeparator_data();
    void typedAnswerEitherSeparator();
    void gradeNumbers_data();
    void gradeNumbers();
    void typedAnswerIsExact();
};

void QuizModel::bankInvariants()
{
    for (int i = 0; i < kBankSize; ++i) {
        const TPytanie& q = QuestionBank[i];
        // The id equals the index, which lets the other tests go from an order's QuestionId
        // straight to QuestionBank[id].
        QCOMPARE(q.Id, i);
        QCOMPARE(q.Module, kTestModule);
        const int c = ChoiceCount(q);
        for (int k = 0; k < kSlots; ++k) {
            // With three choices, for example, k = 0, 1 and 2 must be present and every later slot
            // absent; a gap would fail here.
            QCOMPARE(q.Choices[k].Present == 1, k < c); // contiguous from the first
            QCOMPARE(q.Pictures[k].Present, 0);
            QVERIFY(q.Pictures[k].FileName.isEmpty());
        }
        int right = 0;
        for (const TABCD& choice : q.Choices)
            right += choice.Correct == 1 ? 1 : 0;
        // Exactly one right choice where there are choices, none where the answer is typed.
        QCOMPARE(right, c > 0 ? 1 : 0);
        const bool typed = q.Typed.Present == 1 || q.Framed.Present == 1;
        // A question is either chosen or typed, never both and never neither; the next check
        // allows one kind of typed field at a time.
        QCOMPARE(typed, c == 0);
        QVERIFY(!(q.Typed.Present == 1 && q.Framed.Present == 1));
        // A single choice would leave nothing to choose between.
        QVERIFY(c == 0 || c >= 2);
    }
}

void QuizModel::bankContent_data()
{
    // The texts are compared character for character, so the rows must repeat the bank's own
    // spelling and even the blank that ends question 10.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("choices");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("last");

    auto row = [](int id, const char* text, int choices, const char* right, const char* last) {
        QTest::addRow("%d", id) << id << QString::fromUtf8(text) << choices
                                << QString::fromUtf8(right) << QString::fromUtf8(last);
    };
    row(0, "Miarą bezwładności ciała jest jego:", 4, "masa", "kształt");
    row(1, "Jednostką masy w układzie SI jest:", 4, "1 kilogram", "1 sekunda");
    // With two choices the right one is also the last, so both columns hold the same text.
    row(2,
        "Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to "
        "można stwierdzić, że",
        2, "mają różne masy", "mają różne masy");
    row(3, "Pęd ciała jest równy", 4, "iloczynowi wektora prędkości i masy ciała",
        "ilorazowi prędkości i masy ciała");
    // No choices, so the two empty texts are never compared: bankContent() skips both checks at a
    // count of 0.
    row(4, "Kula o masie 3 kg, poruszająca się z szybkością 2 m/s <H> ma pęd równy :", 0, "", "");
    row(5,
        "Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z "
        "takimi samymi prędkościami. Pęd kuli czerwonej jest:",
        3, "dwa razy mniejszy od pędu kuli niebieskiej",
        "dwa razy większy od pędu kuli niebieskiej");
    row(6,
        "Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego "
        "oddziaływania ich pędy to:",
        3, "pęd układu nie zmienia się",
        "pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich ciał układu");
    row(7, "Przykładem zasady zachowania pędu jest zjawisko:", 3, "odrzutu",
        "spadania ciał na ziemię");
    row(8,
        "Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił "
        "przed siebie piłkę. Zanacz zdanie prawdziwe:",
        3, "kosmonauta zacznie się poruszać w przeciwną stronę",
        "kosmonauta zacznie się poruszać w kierunku piłki");
    row(9,
        "Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą "
        "stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula zatrzymała "
        "się?",
        3, "Druga kula będzie się poruszać z prędkością 1 m/s",
        "Druga kula będzie się poruszać z prędkością 4 m/s");
    row(10, "Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? ", 3,
        "Ponieważ nie zachowana by była zasada zachowania pędu",
        "Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką");
    row(11, "Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:", 4,
        "Kierowca ma taki sam pęd jak auto",
        "Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem");
}

void QuizModel::bankContent()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(int, choices);
    QFETCH(QString, right);
    QFETCH(QString, last);
    const TPytanie& q = QuestionBank[id];
    QCOMPARE(q.Text, text);
    QCOMPARE(ChoiceCount(q), choices);
    // Looks for the marked choice wherever it stands in the bank. That there is exactly one is
    // left to bankInvariants().
    for (int k = 0; k < choices; ++k)
        if (q.Choices[k].Correct == 1)
            QCOMPARE(q.Choices[k].Text, right);
    if (choices > 0)
        QCOMPARE(q.Choices[choices - 1].Text, last);
}

void QuizModel::typedQuestion()
{
    // The one question of the bank without choices; several tests below look for id 4 to find the
    // typed answer.
    const TPytanie& q = QuestionBank[4];
    QCOMPARE(ChoiceCount(q), 0);
    QCOMPARE(q.Typed.Present, 0);
    QCOMPARE(q.Framed.Present, 1);
    // 3 kg times 2 m/s gives 6 kgm/s. AllRight() types the same "6", so a change of the expected
    // answer must be made there too.
    QCOMPARE(q.Framed.Expected, QStringLiteral("6"));
    QCOMPARE(q.Framed.LabelPresent, 1);
    QCOMPARE(q.Framed.LabelText, QStringLiteral("Odp."));
    QCOMPARE(q.Framed.UnitPresent, 1);
    QCOMPARE(q.Framed.UnitText, QStringLiteral("kgm/s"));
    // The mark stays in the stored text as it is; the bank does not strip or replace it.
    QVERIFY(q.Text.contains(QStringLiteral("<H>")));
    QVERIFY(QuestionBank[10].Text.endsWith(QStringLiteral("włosy? ")));
}

void QuizModel::moduleCount_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("count");
    QTest::newRow("9") << 9 << 12;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("8") << 8 << 0;
    // A negative number must not be taken for the module with the same digits.
    QTest::newRow("-9") << -9 << 0;
}

void QuizModel::moduleCount()
{
    QFETCH(int, module);
    QFETCH(int, count);
    // The column is int because QFETCH needs the exact type of the column; the value is narrowed
    // just for the call.
    QCOMPARE(CountModule(QuestionBank, std::int16_t(module)), count);
}

void QuizModel::shuffleOverManySeeds()
{
    // lastAt gathers the positions, counted from 1, where question 11 lands; atTwelve gathers the
    // ids found at the twelfth position.
    std::set<int> lastAt, atTwelve;
    // Fixed seeds make the result repeatable: the same 2000 orders are examined on every run.
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        tk::Random::SetSeed(seed);
        const auto s = ShuffleSlots(kBankSize);
        // Question 0 opens the test under every seed, and the next check keeps question 11 from
        // closing it.
        QCOMPARE(s[0], 0);
        QVERIFY2(s[11] != 11, qPrintable(QStringLiteral("seed %1").arg(seed)));
        // Twelve different values with 0 the lowest and 11 the highest can only be each id once,
        // so no question is lost or repeated.
        std::set<int> seen(s.begin(), s.end());
        QCOMPARE(int(seen.size()), kBankSize);
        QCOMPARE(*seen.begin(), 0);
        QCOMPARE(*seen.rbegin(), 11);
        for (int k = 0; k < kBankSize; ++k)
            if (s[k] == 11)
                lastAt.insert(k + 1);
        atTwelve.insert(s[11]);
    }
    // The last question reaches every position from 2 to 11; every other but the first ends
    // the test some time.
    QCOMPARE(lastAt, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // 0 is missing because it stays first, and 11 because it never comes last.
    QCOMPARE(atTwelve, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void QuizModel::slotDistributions_data()
{
    QTest::addColumn<int>("choices");
    QTest::addColumn<QList<int>>("counts");
    // Each row adds up to the 19 draws of a table: 10 + 9, 7 + 6 + 6 and 6 + 4 + 5 + 4. The shares
    // are uneven on purpose of the test: it pins the exact counts, not a fair spread.
    QTest::newRow("two") << 2 << QList<int>{10, 9};
    QTest::newRow("three") << 3 << QList<int>{7, 6, 6};
    QTest::newRow("four") << 4 << QList<int>{6, 4, 5, 4};
}

void QuizModel::slotDistributions()
{
    QFETCH(int, choices);
    QFETCH(QList<int>, counts);
    const std::array<int, kSlotDraws>* tables[] = {&SlotTable2, &SlotTable3, &SlotTable4};
    QList<int> got(choices, 0);
    for (int draw = 0; draw < kSlotDraws; ++draw) {
        // The tables begin at two choices, so three choices take index 1.
        const int slot = (*tables[choices - 2])[draw];
        // Must come before the count below, where a slot outside the range would index past the
        // list.
        QVERIFY(slot >= 1 && slot <= choices);
        ++got[slot - 1];
    }
    QCOMPARE(got, counts);
}

void QuizModel::drawnSlotIsInUse()
{
    // With no choice or a single one the result is fixed, so these two are checked before any seed
    // is set.
    QCOMPARE(DrawCorrectSlot(0), 0);
    QCOMPARE(DrawCorrectSlot(1), 1);
    tk::Random::SetSeed(7);
    for (int c = 2; c <= 4; ++c) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(DrawCorrectSlot(c));
        // c different values from 1 to c mean that every slot in use was drawn and no other; with
        // c = 3 a slot 4 would fail here.
        QCOMPARE(int(seen.size()), c);
        QCOMPARE(*seen.begin(), 1);
        QCOMPARE(*seen.rbegin(), c);
    }
}

void QuizModel::arrangeChoices_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("0 under a") << 0 << 1 << QStringList{"masa", "prędkość", "wielkość", "kształt"};
    // The right text goes to the drawn slot and the others keep their order around it: "masa"
    // under c leaves "prędkość" and "wielkość" before it and "kształt" after.
    QTest::newRow("0 under c") << 0 << 3 << QStringList{"prędkość", "wielkość", "masa", "kształt"};
    QTest::newRow("0 under d") << 0 << 4 << QStringList{"prędkość", "wielkość", "kształt", "masa"};
    // Lines beyond the question's choices come back as empty strings, so the list has four entries
    // whatever the count.
    QTest::newRow("2 under a") << 2 << 1
                               << QStringList{"mają różne masy", "mają takie same masy", "", ""};
    QTest::newRow("7 under b") << 7 << 2
                               << QStringList{"pływów morskich", "odrzutu",
                                              "spadania ciał na ziemię", ""};
    QTest::newRow("4 has none") << 4 << 0 << QStringList{"", "", "", ""};
}

void QuizModel::arrangeChoices()
{
    QFETCH(int, id);
    QFETCH(int, slot);
    QFETCH(QStringList, listed);
    TPozycja pos;
    // Slot 0 sets no mark, as for the typed question. The question itself is passed on its own, so
    // the position needs nothing but its slot.
    if (slot > 0)
        pos.CorrectSlot[slot - 1] = 1;
    const auto t = ArrangeChoices(QuestionBank[id], pos);
    QCOMPARE(QStringList(t.begin(), t.end()), listed);
}

void QuizModel::answerLines_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    // Without a choice or a typed text the line is the number and a full stop, with no dash.
    QTest::newRow("none") << 3 << 0 << ""
                          << "3.";
    QTest::newRow("b") << 2 << 2 << ""
                       << "2 - b";
    QTest::newRow("d") << 12 << 4 << ""
                       << "12 - d";
    QTest::newRow("typed") << 5 << 0 << "6"
                           << "5 - 6";
    // A typed text takes precedence over a chosen slot: slot a is marked here, yet "x" is printed.
    QTest::newRow("typed wins") << 7 << 1 << "x"
                                << "7 - x";
}

void QuizModel::answerLines()
{
    QFETCH(int, position);
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    TOdpowiedz answer;
    if (slot > 0)
        answer.Chosen[slot - 1] = 1;
    answer.Typed = typed;
    QCOMPARE(AnswerLine(position, answer), line);
}

void QuizModel::keyAndOrderTexts()
{
    TOrder order{};
    // Each question stands at its own index, so the expected texts can be read off directly.
    for (int p = 0; p < kBankSize; ++p)
        order[p].QuestionId = std::uint16_t(p);
    // Index 2 is the third slot, hence the c; the printed number is the index of the position plus
    // one.
    order[1].CorrectSlot[2] = 1;
    QCOMPARE(KeyLine(2, order[1], QuestionBank[1]), QStringLiteral("2) - c"));
    // Question 4 has no slot to name, so the key shows the expected typed answer instead.
    QCOMPARE(KeyLine(5, order[4], QuestionBank[4]), QStringLiteral("5) - 6"));
    // The ids are printed as stored, from 0, with a comma after each one, the last included.
    QCOMPARE(OrderCaption(12, order),
             QStringLiteral("ile pytan:12;kolejność :0,1,2,3,4,5,6,7,8,9,10,11,"));
}

void QuizModel::gradeBands_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("caption");
    // Indexed by points. The grade changes at 5, 8, 10 and 12 of 12: 7 points are still
    // "dopuszczający", 8 already "dostateczny".
    const char* bands[] = {"niedostateczny", "niedostateczny", "niedostateczny", "niedostateczny",
                           "niedostateczny", "dopuszczający",  "dopuszczający",  "dopuszczający",
                           "dostateczny",    "dostateczny",    "dobry",          "dobry",
                           "bardzo dobry"};
    for (int p = 0; p <= 12; ++p)
        QTest::addRow("%d", p)
            << p << QStringLiteral("%1 pkt / 12; %2").arg(p).arg(QString::fromUtf8(bands[p]));
}

void QuizModel::gradeBands()
{
    QFETCH(int, points);
    QFETCH(QString, caption);
    QCOMPARE(GradeCaption(points, 12), caption);
    // The same by counting: `points` positions answered right, the rest left empty.
    tk::Random::SetSeed(std::uint32_t(100 + points));
    const TOrder order = BuildOrder();
    TAnswers answers = AllRight(order);
    // With points = 5, positions 0 to 4 keep their right answers and 5 to 11 are emptied, so 5
    // must be counted wherever the typed question happens to fall.
    for (int p = points; p < kBankSize; ++p)
        answers[p] = TOdpowiedz{};
    QCOMPARE(CountPoints(QuestionBank, order, answers, kBankSize), points);
}

void QuizModel::typedAnswerIsExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points");
    // All other answers are right, so the typed one decides between 12 points and 11.
    QTest::newRow("6") << "6" << 12;
    QTest::newRow("space before") << " 6" << 11;
    QTest::newRow("space after") << "6 " << 11;
    QTest::newRow("6,0") << "6,0" << 11;
    QTest::newRow("6.0") << "6.0" << 11;
    QTest::newRow("empty") << "" << 11;
    QTest::newRow("tab") << "6\t" << 11;
}

void QuizModel::typedAnswerIsExact()
{
    QFETCH(QString, typed);
    QFETCH(int, points);
    tk::Random::SetSeed(5);
    const TOrder order = BuildOrder();
    TAnswers answers = AllRight(order);
    // The shuffle moves question 4, so its position is searched for by id.
    for (int p = 0; p < kBankSize; ++p)
        if (order[p].QuestionId == 4)
            answers[p].Typed = typed;
    QCOMPARE(CountPoints(QuestionBank, order, answers, kBankSize), points);
    // A typed text never earns a point at a question with choices.
    TAnswers typedEverywhere{};
    for (TOdpowiedz& a : typedEverywhere)
        a.Typed = QStringLiteral("6");
    // "6" stands at all twelve positions with no slot chosen, and question 4 alone accepts it.
    QCOMPARE(CountPoints(QuestionBank, order, typedEverywhere, kBankSize), 1);
}

// A typed number is right with a decimal comma or a point, in every language; nothing else
// about it is forgiven.
void QuizModel::typedAnswerEitherSeparator_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("right");
    // The pairs are compared as text, not as numbers: "0,80" and ",8" equal 0,8 in value and are
    // still wrong. Just the separator may differ, in either direction.
    const struct {
        const char *expected, *typed;
        bool right;
    } rows[] = {{"0,8", "0,8", true},  {"0,8", "0.8", true},   {"0.8", "0,8", true},
                {"0.8", "0.8", true},  {"0,8", "0,80", false}, {"0,8", ",8", false},
                {"0,8", "0;8", false}, {"0,8", "0 8", false},  {"6", "6", true},
                {"6", "6,", false}};
    // Every pair is repeated under each language, since the interface language must not change
    // which separator is accepted. The language is part of the row's name to keep the names apart.
    for (tk::Language language : tk::kLanguages)
        for (const auto& r : rows)
            QTest::addRow("%s typed %s, %s", r.expected, r.typed, tk::LanguageCode(language).data())
                << QString::fromLatin1(r.expected) << QString::fromLatin1(r.typed) << int(language)
                << r.right;
}

void QuizModel::typedAnswerEitherSeparator()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(int, language);
    QFETCH(bool, right);
    tk::SetCurrentLanguage(tk::Language(language));
    // A copy, so that the changed answer does not reach the shared bank the other tests read.
    TBank bank = QuestionBank;
    bank[4].Framed.Expected = expected;
    tk::Random::SetSeed(5);
    const TOrder order = BuildOrder();
    // Everything else is left empty, so the count is 1 or 0 by the typed answer alone.
    TAnswers answers{};
    for (int p = 0; p < kBankSize; ++p)
        if (order[p].QuestionId == 4)
            answers[p].Typed = typed;
    // The comparison is tested by itself first, then through the counting of points, which has to
    // agree with it.
    QCOMPARE(SameAnswer(expected, typed), right);
    QCOMPARE(CountPoints(bank, order, answers, kBankSize), right ? 1 : 0);
    // The language outlives the row, and gradeNumbers() reads the Polish name without setting a
    // language first.
    tk::SetCurrentLanguage(tk::Language::Polish);
}

// The grade's number on the Polish scale; the name carries it outside Polish (translated by
// the window's translations, here without them).
void QuizModel::gradeNumbers_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("number");
    // Indexed by points, with steps at the same places as the names in gradeBands_data().
    const int numbers[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5};
    for (int p = 0; p <= 12; ++p)
        QTest::addRow("%d", p) << p << numbers[p];
}

void QuizModel::gradeNumbers()
{
    QFETCH(int, points);
    QFETCH(int, number);
    // Dividing by 12.0 keeps the fraction; with whole numbers every result below 12 points would
    // be 0.
    const double ratio = points / 12.0;
    QCOMPARE(GradeNumber(ratio), number);
    // Taken while the language is still Polish, as the base for the names compared in the loop.
    const QString polish = GradeName(ratio);
    QVERIFY(!polish.contains(QLatin1Char('(')));
    for (tk::Language language : {tk::Language::Ukrainian, tk::Language::English}) {
        tk::SetCurrentLanguage(language);
        // With no translations loaded the name stays Polish and just the number is added: 10
        // points give "dobry (4)".
        QCOMPARE(GradeName(ratio), QStringLiteral("%1 (%2)").arg(polish).arg(number));
        QVERIFY(GradeCaption(points, 12).endsWith(QStringLiteral("(%1)").arg(number)));
    }
    // Put back for the next row, which again begins by reading the Polish name.
    tk::SetCurrentLanguage(tk::Language::Polish);
}

// Runs without an application object: these tests need no window and no event loop.
QTEST_APPLESS_MAIN(QuizModel)
#include "tst_quiz_model.moc"
