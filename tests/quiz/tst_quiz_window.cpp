// The real test window, headless: building a test, showing questions, the picture buttons,
// answering, grading, question pictures and what the pupil may type.
#include "Application.h"
#include "ControlTable.h"
#include "FrameTimer.h"
#include "Platform.h"
#include "Random.h"
#include "Testerek2_modul3Unit1.h"
#include "Translations.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// A window with a known test; message boxes answered by the fake platform.
struct Fixture {
    // Seeding comes first because building the window already draws a test: the question order and
    // the right slots follow from the seed. The same seed therefore gives the same test, and cases
    // can rely on it.
    explicit Fixture(std::uint32_t seed = 1)
    {
        tk::Random::SetSeed(seed);
        form = std::make_unique<TTesterekForm1>();
        // Stopped so that no tick left from building the window changes the layer in the middle of
        // a case. Moving to another question can arm the timer again.
        form->Timer1->stop();
        // Brings the layer image up to date at once, since tests read its pixels without waiting
        // for a paint event.
        form->RepaintLayerNow();
    }
    // Member order matters. The fake platform must exist before the scope that installs it and
    // before the window that uses it. Destruction runs the other way, so the window goes while the
    // fake is still in place.
    tk::FakePlatform fake;
    tk::ScopedPlatform scope{fake};
    std::unique_ptr<TTesterekForm1> form;

    TTesterekForm1& f() { return *form; }
    // Turns a bank id into the 1-based position the window counts in. Order itself is 0-based,
    // hence the p - 1. Zero means the id is not in the test.
    int PositionOf(int id) const
    {
        for (int p = 1; p <= form->QuestionCount; ++p)
            if (form->Order[p - 1].QuestionId == id)
                return p;
        return 0;
    }
    // Walks one question at a time through the window's own steps, so every question on the way is
    // really shown and left. The position must lie in 1..QuestionCount: the window stops at both
    // ends, and the loop would wait for a position it never reaches.
    void GoTo(int position)
    {
        while (form->Current < position)
            form->NextQuestion();
        while (form->Current > position)
            form->PreviousQuestion();
    }
    // The first position (after `from`) whose question has `choices` choices.
    int PositionWithChoices(int choices, int from = 0) const
    {
        // The search starts after from, so passing in the previous result finds the next match. It
        // reads the window's own bank, which a test may have replaced through UseBank.
        for (int p = from + 1; p <= form->QuestionCount; ++p)
            if (ChoiceCount(form->Bank()[form->Order[p - 1].QuestionId]) == choices)
                return p;
        return 0;
    }
    // Gives 1 to 4 for a question with choices and 0 for one answered by typing, so callers can
    // use a result above zero to tell the two kinds apart.
    int RightSlot(int position) const { return SetSlot(form->Order[position - 1].CorrectSlot); }
    // Calls the handler directly in the coordinates the buttons are laid out in, with no event
    // queue or window scaling between. realMouseEvents sends true Qt events instead.
    void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        form->FormMouseDown(b, b, x, y);
    }
    // Presses the middle. Ball a has its corner at 500,170 and is 36 wide and high, so the press
    // lands at 518,188.
    void PressButton(const TPrzycisk& b) { Press(b.X + b.Width() / 2, b.Y + b.Height() / 2); }
    QStringList ListLines() const
    {
        QStringList lines;
        for (int i = 0; i < form->ListBox2->count(); ++i)
            lines << form->ListBox2->item(i)->text();
        return lines;
    }
    // Entry 0 is the question text and entry s is the choice under slot s, letter prefix included.
    // Several tests index the result by slot and depend on this.
    QStringList Paragraphs() const
    {
        QStringList lines;
        for (QTextBlock b = form->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
    // The colour of a ball's lower left, where no letter is: green when lit, red when not.
    QColor BallColour(int slot)
    {
        // The layer may be older than the latest state change, so it is redrawn before the pixel
        // is read. This redraw must not itself change which balls are lit, or the tests of
        // lighting would prove nothing.
        form->RepaintLayerNow();
        const TPrzycisk& b = form->AnswerButton(slot);
        return form->LayerImage().pixelColor(b.X + 9, b.Y + 25);
    }
    bool BallLit(int slot)
    {
        // Compares the two channels instead of an exact colour, so shading in the picture does not
        // matter.
        const QColor c = BallColour(slot);
        return c.green() > c.red();
    }
    bool PlaceWhite(int slot)
    {
        form->RepaintLayerNow();
        const TPrzycisk& b = form->AnswerButton(slot);
        const QImage& layer = form->LayerImage();
        // Samples every fifth pixel of the 36 by 36 square, at offsets 0, 5, up to 35, which makes
        // 64 points. One point that is not pure white is enough to say that something is drawn
        // there.
        for (int y = b.Y; y < b.Y + 36; y += 5)
            for (int x = b.X; x < b.X + 36; x += 5)
                if (layer.pixelColor(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }
    // Setting the text fires the edit box's change signal, and that is how the answer gets into
    // Answers and the list. No focus or key event is needed, so it works on a window that was
    // never shown.
    void TypeAnswer(const QString& text) { form->Edit1->setText(text); }
};

// Keys named as Qt names them, separated by spaces, sent where the keyboard focus is.
void Keys(QWidget& window, const QString& sequence)
{
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Qt packs the key and its modifiers into one integer, and the masks below take them apart
        // again: Shift+Tab becomes Tab with the Shift modifier.
        const int combined = QKeySequence(token)[0].toCombined();
        // Looked up again for each key, because the key before may have moved the focus, for
        // instance into the edit box. With no focus widget the window itself gets the key.
        QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(to, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

// Types text the way an input method delivers it (keyClicks cannot send Polish letters).
void Commit(QLineEdit* edit, const QString& text)
{
    // A commit string enters finished text without any key codes. sendEvent delivers it
    // synchronously, so the field already holds the text when this returns.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first, and
// calls a function with the _data suffix to fill the rows of its namesake. Each case builds its
// own Fixture, so answers and grades do not carry over. Only process-wide settings, such as the
// language and the announcer, have to be put back by hand.
class QuizWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void spokenQuestionsAnswersGrade();

    void newTestStartsAtTheFirstQuestion();
    void orderHoldsEveryQuestionOnce_data();
    void orderHoldsEveryQuestionOnce();
    void hiddenDiagnostics();
    void rightChoiceUnderItsSlot_data();
    void rightChoiceUnderItsSlot();
    void everyQuestionFitsTheBox_data();
    void everyQuestionFitsTheBox();
    void typedQuestionRow();
    void arrowsAtBothEnds();
    void startButtonBuildsANewTest();

    void hitTestEdges_data();
    void hitTestEdges();
    void unusedAnswerPlace();
    void blankingLeavesNoTimerRunning();
    void anyPressEmptiesTheGrade_data();
    void anyPressEmptiesTheGrade();
    void chosenAnswerStaysLit();
    void paintDrawsChosenNormalUntilMove();
    void realMouseEvents();

    void chooseAndMove();
    void answersSurviveMoving();
    void gradeAllAndNone_data();
    void gradeAllAndNone();
    void typedAnswerExact_data();
    void typedAnswerExact();
    void gradeCancelChangesNothing();
    void secondGradingGivesZero();
    void gradeButtonAsks();

    void typedInputIsStoredAsTyped_data();
    void typedInputIsStoredAsTyped();
    void typedInputByKeysAndPaste();

    void pictures();
    void singlePictureHidesLetters();

    void keyboard_data();
    void keyboard();
    void typedFieldByKeyboard();
    void wholeTestByKeyboard();
    void screenReaderTree();
    void touchChoosesAnswer();
};

// Runs once before the first case, so what is set here holds for the whole run. The translations
// folder is a macro that the build has to define as a string.
void QuizWindow::initTestCase()
{
    tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR));
    tk::InitApplication(*qApp);
    tk::FrameTimer::SetFrozen(true);
}

void QuizWindow::newTestStartsAtTheFirstQuestion()
{
    Fixture t(3);
    TTesterekForm1& f = t.f();
    QCOMPARE(f.Current, 1);
    QCOMPARE(f.QuestionCount, 12);
    QCOMPARE(f.ModuleFilter, 9);
    QCOMPARE(f.Label3->text(), QStringLiteral("1/12"));
    // Question 0 of the bank always opens the test, so this text holds for any seed.
    QCOMPARE(t.Paragraphs().first(), QStringLiteral("Miarą bezwładności ciała jest jego:"));
    // One paragraph for the question and one for each of its four choices.
    QCOMPARE(t.Paragraphs().size(), 5);
    QStringList dots;
    for (int p = 1; p <= 12; ++p)
        dots << QStringLiteral("%1.").arg(p);
    QCOMPARE(t.ListLines(), dots);
    for (int s = 1; s <= 4; ++s) {
        // Each slot has a pair of buttons. Whether it is chosen is read from the lit one, whether
        // it takes part in the question from the normal one.
        QCOMPARE(f.AnswerButtonLit(s).Selected, 0);
        QCOMPARE(f.AnswerButton(s).Shown, 1);
    }
    // The title picture stands where a question has no pictures of its own, and the edit box stays
    // hidden because question 0 is answered by a choice.
    QVERIFY(!f.Image7->isHidden());
    QVERIFY(f.Edit1->isHidden());
    QVERIFY(f.Label5->text().isEmpty());
}

void QuizWindow::orderHoldsEveryQuestionOnce_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    // The last seed lies above 2147483647, the largest signed 32-bit value, so it also checks that
    // seeds pass through as unsigned numbers.
    for (std::uint32_t seed : {1u, 2u, 17u, 99u, 12345u, 4000000000u})
        QTest::addRow("%u", seed) << seed;
}

void QuizWindow::orderHoldsEveryQuestionOnce()
{
    QFETCH(std::uint32_t, seed);
    Fixture t(seed);
    // The generator is seeded once and runs on through NewTest, so the twenty rounds are
    // successive draws from one sequence and not the same test again.
    for (int round = 0; round < 20; ++round) {
        std::array<int, 12> seen{};
        for (int p = 0; p < 12; ++p)
            ++seen[t.f().Order[p].QuestionId];
        // Twelve positions spread over twelve counters: if one id came twice, its counter would
        // read 2 and another would read 0. All ones therefore means a true permutation.
        QCOMPARE(seen, (std::array<int, 12>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        // The shuffle is not free at the ends. Question 0 is pinned to the first place, and
        // question 11 may stand anywhere but last.
        QCOMPARE(t.f().Order[0].QuestionId, 0);
        QVERIFY(t.f().Order[11].QuestionId != 11);
        for (int p = 0; p < 12; ++p) {
            const int c = ChoiceCount(QuestionBank[t.f().Order[p].QuestionId]);
            const int slot = SetSlot(t.f().Order[p].CorrectSlot);
            // A question without choices must carry no right slot. One with c choices must have it
            // within 1..c, so the right answer never falls on a ball that is not shown.
            QVERIFY(c == 0 ? slot == 0 : slot >= 1 && slot <= c);
        }
        t.f().NewTest();
    }
}

void QuizWindow::hiddenDiagnostics()
{
    Fixture t(8);
    TTesterekForm1& f = t.f();
    QVERIFY(f.Label1->isHidden());
    QVERIFY(f.ListBox1->isHidden());
    // The hidden label lists the question ids in test order, each followed by a comma, the last
    // one too.
    QString caption = QStringLiteral("ile pytan:12;kolejność :");
    for (int p = 0; p < 12; ++p)
        caption += QString::number(f.Order[p].QuestionId) + QLatin1Char(',');
    QCOMPARE(f.Label1->text(), caption);
    QCOMPARE(f.ListBox1->count(), 12);
    const int typed = t.PositionOf(4);
    // For the typed question the list shows the expected text in place of a slot letter.
    QCOMPARE(f.ListBox1->item(typed - 1)->text(), QStringLiteral("%1) - 6").arg(typed));
    // Position 1 holds question 0, which has choices, so a letter is expected here.
    QCOMPARE(f.ListBox1->item(0)->text(), QStringLiteral("1) - ") + SlotLetter(t.RightSlot(1)));
}

void QuizWindow::rightChoiceUnderItsSlot_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {4u, 5u, 6u, 77u})
        QTest::addRow("%u", seed) << seed;
}

void QuizWindow::rightChoiceUnderItsSlot()
{
    QFETCH(std::uint32_t, seed);
    Fixture t(seed);
    TTesterekForm1& f = t.f();
    for (int p = 1; p <= 12; ++p) {
        t.GoTo(p);
        const TPytanie& q = QuestionBank[f.Order[p - 1].QuestionId];
        const int c = ChoiceCount(q);
        const QStringList paras = t.Paragraphs();
        QCOMPARE(paras.first(), q.Text);
        QCOMPARE(paras.size(), 1 + c);
        QCOMPARE(f.ChoiceCount, c);
        // The right choice under its slot, the others in bank order in the rest.
        QStringList others;
        QString right;
        // The conditional picks where the text goes: the right choice into right, a wrong one into
        // a new last entry of others. Appending already stores the text, and the assignment then
        // writes the same text again. With the third of four choices right, right holds the third
        // and others holds the first, second and fourth.
        for (int i = 0; i < c; ++i)
            (q.Choices[i].Correct == 1 ? right : (others << q.Choices[i].Text).last()) =
                q.Choices[i].Text;
        // Wrong choices are taken from the front as the slots go by. If the third choice is right
        // and sits in slot 1, the expected order is third, first, second, fourth.
        for (int s = 1; s <= c; ++s) {
            const QString prefix = QString(QChar(u'a' + s - 1)) + QStringLiteral(") ");
            const QString text = s == t.RightSlot(p) ? right : others.takeFirst();
            QCOMPARE(paras[s], prefix + text);
        }
        // Runs over all four slots, not just the c in use, so balls left from an earlier question
        // with more choices would be noticed.
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(f.AnswerButton(s).Shown == 1, s <= c);
        QCOMPARE(f.Label3->text(), QStringLiteral("%1/12").arg(p));
    }
}

void QuizWindow::everyQuestionFitsTheBox_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("scale"); // the window's, on a scaled desktop that it does not fit
    QTest::addColumn<int>("language");
    // Covers each language at four scales, with each question and each slot its right choice can
    // take. The slot counts because it changes the order of the choices.
    for (tk::Language language : tk::kLanguages)
        for (double scale : {1.0, 0.9, 2.0 / 3, 0.5})
            for (int id = 0; id < kBankSize; ++id) {
                const int c = ChoiceCount(QuestionBank[id]);
                // A typed question gives a single row with slot 0. One with three choices gives
                // three rows, for slots 1, 2 and 3.
                for (int slot = c > 0 ? 1 : 0; slot <= c; ++slot)
                    QTest::addRow("question %d, right in %d, at %.2f, %s", id, slot, scale,
                                  tk::LanguageCode(language).data())
                        << id << slot << scale << int(language);
            }
}

// The box has no room to scroll in: the whole question and its choices must show at once.
void QuizWindow::everyQuestionFitsTheBox()
{
    QFETCH(int, id);
    QFETCH(int, slot);
    QFETCH(double, scale);
    QFETCH(int, language);
    // Switched before the window is built, so that its texts are made in this language from the
    // start.
    tk::SwitchLanguage(tk::Language(language));
    Fixture t;
    TTesterekForm1& f = t.f();
    f.SetWindowScale(scale);
    // Writes the wanted question straight into the current position instead of looking for a seed
    // that would produce it. ShowQuestion then lays it out as it would any other.
    TPozycja& position = f.Order[f.Current - 1];
    position.QuestionId = std::uint16_t(id);
    position.CorrectSlot = {};
    // CorrectSlot holds one flag per slot. It was cleared just above, so exactly one flag is set,
    // or none for a typed question.
    if (slot > 0)
        position.CorrectSlot[slot - 1] = 1;
    f.ShowQuestion();
    QCOMPARE(t.Paragraphs().size(), 1 + ChoiceCount(QuestionBank[id]));
    QTextEdit* box = f.RichEdit1;
    QTextDocument* doc = box->document();
    // The height depends on where lines wrap, so the document is laid out at the width really
    // visible before it is measured.
    doc->setTextWidth(box->viewport()->width());
    const double needed = doc->documentLayout()->documentSize().height();
    // Put back before the height is checked, because a failing QVERIFY2 returns at once and would
    // leave later cases, which compare Polish texts, in another language.
    tk::SwitchLanguage(tk::Language::Polish);
    QVERIFY2(
        needed <= box->viewport()->height(),
        qPrintable(QStringLiteral("needs %1 px of %2").arg(needed).arg(box->viewport()->height())));
    // A second view of the same rule: a scroll range of zero means the widget itself found nothing
    // to scroll.
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
}

void QuizWindow::typedQuestionRow()
{
    Fixture t(11);
    TTesterekForm1& f = t.f();
    // Question 4 is the one answered by typing. Its answer is the momentum, 3 kg times 2 m/s,
    // which is the 6 that other tests type.
    t.GoTo(t.PositionOf(4));
    QCOMPARE(t.Paragraphs(),
             QStringList{QStringLiteral(
                 "Kula o masie 3 kg, poruszająca się z szybkością 2 m/s <H> ma pęd równy :")});
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(f.AnswerButton(s).Shown, 0);
    QVERIFY(!f.Edit1->isHidden());
    QVERIFY(!f.Label10->isHidden());
    QVERIFY(!f.Label11->isHidden());
    QCOMPARE(f.Label10->text(), QStringLiteral("Odp."));
    QCOMPARE(f.Label11->text(), QStringLiteral("kgm/s"));
    // DesignRect gives positions in the unscaled layout, so the numbers below do not depend on the
    // window's scale.
    const QRect label = f.DesignRect(f.Label10), edit = f.DesignRect(f.Edit1),
                unit = f.DesignRect(f.Label11);
    QCOMPARE(label.left(), 164);
    QVERIFY(label.width() > 0);
    // The row is chained from left to right, because the label's width depends on its text and
    // font. With a label 30 wide the field would start at 164 + 30 + 2 = 196 and the unit at 196 +
    // 91 + 2 = 289.
    QCOMPARE(edit.left(), label.left() + label.width() + 2);
    QCOMPARE(edit.width(), 91);
    QCOMPARE(unit.left(), edit.left() + edit.width() + 2);
    // The fixture's window is at full size, so the real widget must stand at its design position.
    QCOMPARE(f.Edit1->geometry().left(), edit.left());
    // Leaving the question hides the row again.
    t.GoTo(t.PositionOf(4) == 12 ? 11 : t.PositionOf(4) + 1);
    QVERIFY(f.Edit1->isHidden());
    QVERIFY(f.Label10->isHidden());
    QVERIFY(f.Label11->isHidden());
}

void QuizWindow::arrowsAtBothEnds()
{
    Fixture t(12);
    TTesterekForm1& f = t.f();
    // Question 0 has four choices and always comes first, so the search must stop at once. This is
    // also what lets slot 3 be chosen below.
    const int p = t.PositionWithChoices(4);
    QCOMPARE(p, 1);
    f.ChooseAnswer(3);
    t.PressButton(f.BtnPrevLit);
    QCOMPARE(f.Current, 1);
    QCOMPARE(t.Paragraphs().first(), QuestionBank[0].Text);
    QCOMPARE(f.AnswerButtonLit(3).Selected, 1); // the stored answer is shown again
    // Eleven steps lead from position 1 to 12. The press after them has nowhere to go and must
    // change neither the position nor the text.
    for (int i = 0; i < 11; ++i)
        t.PressButton(f.BtnNextLit);
    QCOMPARE(f.Current, 12);
    QCOMPARE(f.Label3->text(), QStringLiteral("12/12"));
    const QStringList last = t.Paragraphs();
    t.PressButton(f.BtnNextLit);
    QCOMPARE(f.Current, 12);
    QCOMPARE(t.Paragraphs(), last);
    t.PressButton(f.BtnPrevLit);
    QCOMPARE(f.Current, 11);
}

void QuizWindow::startButtonBuildsANewTest()
{
    Fixture t(13);
    TTesterekForm1& f = t.f();
    f.ChooseAnswer(2);
    // Moves away first, so that the return to position 1 below can be credited to the button.
    t.GoTo(5);
    t.PressButton(f.BtnStartLit);
    QCOMPARE(f.Current, 1);
    QCOMPARE(f.Label3->text(), QStringLiteral("1/12"));
    QCOMPARE(t.ListLines().first(), QStringLiteral("1."));
    // The new test must forget the answer given before. Question 0 is first again, so a kept
    // answer would show on the same balls.
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(f.AnswerButtonLit(s).Selected, 0);
}

void QuizWindow::hitTestEdges_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("chosen");
    // The clickable area includes both edges: ball a covers x from 500 to 536 and y from 170 to
    // 206. The balls stand 40 apart, so b starts at 210 and rows 207 to 209 belong to nothing.
    // Ball d runs from 170 + 3 * 40 = 290 to 326.
    QTest::newRow("536,206 is a") << 536 << 206 << 1;
    QTest::newRow("537,206 is nothing") << 537 << 206 << 0;
    QTest::newRow("500,170 is a") << 500 << 170 << 1;
    QTest::newRow("499,170 is nothing") << 499 << 170 << 0;
    QTest::newRow("500,207 is nothing") << 500 << 207 << 0;
    QTest::newRow("500,210 is b") << 500 << 210 << 2;
    QTest::newRow("536,326 is d") << 536 << 326 << 4;
    QTest::newRow("536,327 is nothing") << 536 << 327 << 0;
}

void QuizWindow::hitTestEdges()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, chosen);
    Fixture t(14); // position 1 has four choices
    t.Press(x, y);
    // The press is judged by the stored answer, where 0 means that no slot was chosen.
    QCOMPARE(SetSlot(t.f().Answers[0].Chosen), chosen);
}

void QuizWindow::unusedAnswerPlace()
{
    Fixture t(15);
    TTesterekForm1& f = t.f();
    // Position 1 draws all four balls; a two-choice question leaves c and d unused.
    QVERIFY(!t.PlaceWhite(4));
    const int p = t.PositionWithChoices(2);
    QVERIFY(p > 0);
    t.GoTo(p);
    const QStringList before = t.ListLines();
    // Presses on the places of c and d must be ignored completely: no line in the list may change
    // and no answer may be stored.
    t.PressButton(f.BtnCLit);
    t.PressButton(f.BtnDLit);
    QCOMPARE(t.ListLines(), before);
    QCOMPARE(SetSlot(f.Answers[p - 1].Chosen), 0);
    // Leftover balls are wiped on a timer tick. The event loop does not run here, so the tick is
    // made by hand.
    f.Timer1Timer();
    QVERIFY(t.PlaceWhite(3));
    QVERIFY(t.PlaceWhite(4));
    // Guards the two checks above: ball a is still drawn, so the white places are not the result
    // of an empty layer.
    QVERIFY(!t.PlaceWhite(1));
    // Moves and repaints never draw there again.
    f.FormMouseMove(Qt::NoButton, 510, 260);
    f.Invalidate();
    QVERIFY(t.PlaceWhite(3));
    QVERIFY(t.PlaceWhite(4));
}

void QuizWindow::blankingLeavesNoTimerRunning()
{
    Fixture t(16);
    TTesterekForm1& f = t.f();
    // The typed question uses no balls, so all four places must end up white.
    t.GoTo(t.PositionOf(4));
    QVERIFY(f.Timer1->isActive()); // armed: a previous question's balls may need wiping
    QCOMPARE(f.Timer1->interval(), 5);
    // This wait runs the event loop, which lets real ticks arrive. The timer has to stop by itself
    // once the wiping is done, not keep repainting.
    QTRY_VERIFY_WITH_TIMEOUT(!f.Timer1->isActive(), 1000);
    for (int s = 1; s <= 4; ++s)
        QVERIFY(t.PlaceWhite(s));
}

void QuizWindow::anyPressEmptiesTheGrade_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("button");
    // The rows vary both place and button, since the grade must go whatever the press hits. The
    // last row also changes the question, so clearing must work together with a button's own
    // action.
    QTest::newRow("free surface") << 300 << 420 << int(Qt::LeftButton);
    QTest::newRow("right button") << 5 << 5 << int(Qt::RightButton);
    QTest::newRow("middle on a ball") << 518 << 188 << int(Qt::MiddleButton);
    QTest::newRow("on next") << 110 << 345 << int(Qt::LeftButton);
}

void QuizWindow::anyPressEmptiesTheGrade()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, button);
    Fixture t(17);
    // Grading without answers leaves a caption to be cleared. The fake platform's preset reply
    // lets the grading go ahead.
    t.f().GradeTest();
    QCOMPARE(t.f().Label5->text(), QStringLiteral("0 pkt / 12; niedostateczny"));
    t.Press(x, y, Qt::MouseButton(button));
    QVERIFY(t.f().Label5->text().isEmpty());
}

void QuizWindow::chosenAnswerStaysLit()
{
    Fixture t(18);
    TTesterekForm1& f = t.f();
    const TPrzycisk& a = f.BtnALit;
    f.FormMouseMove(Qt::NoButton, a.X + 5, a.Y + 5);
    // Lit only because the pointer is over it, as nothing has been chosen yet.
    QVERIFY(t.BallLit(1));
    t.Press(a.X + 5, a.Y + 5);
    // The point 300,420 is free surface, so moving there takes the pointer off every button.
    f.FormMouseMove(Qt::NoButton, 300, 420);
    QVERIFY(t.BallLit(1)); // chosen: stays lit
    const TPrzycisk& b = f.BtnBLit;
    f.FormMouseMove(Qt::NoButton, b.X + 5, b.Y + 5);
    QVERIFY(t.BallLit(2));
    f.FormMouseMove(Qt::NoButton, 300, 420);
    QVERIFY(!t.BallLit(2)); // not chosen: normal again
    QVERIFY(t.BallLit(1));
    // Choosing b moves the light with the next movement.
    f.FormMouseMove(Qt::NoButton, b.X + 5, b.Y + 5);
    t.Press(b.X + 5, b.Y + 5);
    f.FormMouseMove(Qt::NoButton, 300, 420);
    QVERIFY(t.BallLit(2));
    // Only one answer can be chosen, so a loses its light for good once b is chosen and the
    // pointer has moved.
    QVERIFY(!t.BallLit(1));
}

void QuizWindow::paintDrawsChosenNormalUntilMove()
{
    Fixture t(19);
    TTesterekForm1& f = t.f();
    f.ChooseAnswer(2); // chosen without the pointer over it: its Lit is clear
    f.Invalidate();
    // A plain repaint goes by Lit, which the pointer sets, and not by the stored choice. The next
    // mouse move brings the chosen ball's light back. Choosing by key differs: keyboard() expects
    // the ball lit without any movement.
    QVERIFY(!t.BallLit(2));
    f.FormMouseMove(Qt::NoButton, 300, 420);
    QVERIFY(t.BallLit(2));
    // Navigation buttons light under the pointer only.
    f.FormMouseMove(Qt::NoButton, f.BtnStart.X + 30, f.BtnStart.Y + 28);
    QCOMPARE(f.BtnStartLit.Lit, 1);
    f.FormMouseMove(Qt::NoButton, 300, 420);
    QCOMPARE(f.BtnStartLit.Lit, 0);
}

void QuizWindow::realMouseEvents()
{
    Fixture t(20);
    TTesterekForm1& f = t.f();
    f.setGeometry(100, 100, 610, 403);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(f.height(), 440); // every paint makes it 440 high
    // This is the far corner of ball a, sent as a true event. It also shows that the right button
    // chooses just as the left one does.
    QTest::mouseClick(&f, Qt::RightButton, {}, QPoint(536, 206));
    QCOMPARE(SetSlot(f.Answers[0].Chosen), 1);
    // Lands on the next arrow, the same point that anyPressEmptiesTheGrade presses.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(110, 345));
    QCOMPARE(f.Current, 2);
    QCOMPARE(t.ListLines().first(), QStringLiteral("1 - a"));
}

void QuizWindow::chooseAndMove()
{
    Fixture t(21);
    TTesterekForm1& f = t.f();
    f.ChooseAnswer(2);
    // Choosing the same slot again must keep it: a ball is not a toggle.
    f.ChooseAnswer(2);
    QCOMPARE(SetSlot(f.Answers[0].Chosen), 2);
    QCOMPARE(t.ListLines().first(), QStringLiteral("1 - b"));
    f.ChooseAnswer(4);
    // Chosen holds one flag per slot and at most one is set, so choosing d has to clear b.
    QCOMPARE(f.Answers[0].Chosen, (std::array<TFlag, 4>{0, 0, 0, 1}));
    QCOMPARE(f.AnswerButtonLit(4).Selected, 1);
    QCOMPARE(f.AnswerButtonLit(2).Selected, 0);
    QCOMPARE(t.ListLines().first(), QStringLiteral("1 - d"));
}

void QuizWindow::answersSurviveMoving()
{
    Fixture t(22);
    TTesterekForm1& f = t.f();
    const int typed = t.PositionOf(4);
    t.GoTo(typed);
    t.TypeAnswer(QStringLiteral("6"));
    QCOMPARE(t.ListLines()[typed - 1], QStringLiteral("%1 - 6").arg(typed));
    // Picks a position other than the typed one: 2 as a rule, 3 when the typed question is itself
    // at 2. The typed question is never first, so both are valid.
    const int other = typed == 2 ? 3 : 2;
    t.GoTo(other);
    f.ChooseAnswer(1);
    // Leaving the question empties the field, yet the stored answer must stay. Emptying also
    // changes the text, so that change must not be written back as a new answer.
    QVERIFY(f.Edit1->text().isEmpty());
    QCOMPARE(f.Answers[typed - 1].Typed, QStringLiteral("6"));
    // Hiding and showing the window must not start a new test or drop answers.
    f.hide();
    f.show();
    t.GoTo(typed);
    QCOMPARE(f.Edit1->text(), QStringLiteral("6"));
    // The choice made at the other position must not show here, although the four balls are shared
    // by all questions.
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(f.AnswerButtonLit(s).Selected, 0);
    t.GoTo(other);
    QCOMPARE(f.AnswerButtonLit(1).Selected, 1);
    QCOMPARE(t.ListLines()[other - 1], QStringLiteral("%1 - a").arg(other));
}

void QuizWindow::gradeAllAndNone_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("all right") << true << QStringLiteral("12 pkt / 12; bardzo dobry");
    QTest::newRow("none") << false << QStringLiteral("0 pkt / 12; niedostateczny");
}

void QuizWindow::gradeAllAndNone()
{
    QFETCH(bool, answer);
    QFETCH(QString, caption);
    Fixture t(23);
    TTesterekForm1& f = t.f();
    if (answer) {
        for (int p = 1; p <= 12; ++p) {
            t.GoTo(p);
            // Slot 0 marks the question answered by typing, and 6 is its right answer. For the
            // others the ball under the right slot is pressed.
            if (t.RightSlot(p) > 0)
                t.PressButton(f.AnswerButtonLit(t.RightSlot(p)));
            else
                t.TypeAnswer(QStringLiteral("6"));
        }
    }
    f.GradeTest();
    QCOMPARE(f.Label5->text(), caption);
    // Grading empties the stored answers, whatever the result. That is why a second grading gives
    // zero points.
    for (const TOdpowiedz& a : f.Answers) {
        QCOMPARE(SetSlot(a.Chosen), 0);
        QVERIFY(a.Typed.isEmpty());
    }
}

void QuizWindow::typedAnswerExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    // The typed text is compared as it stands. Spaces are not trimmed and numbers are not
    // evaluated, so 6,0 earns nothing although it has the same value. One right answer out of
    // twelve still gives the lowest grade.
    QTest::newRow("6") << "6"
                       << "1 pkt / 12; niedostateczny";
    QTest::newRow(" 6") << " 6"
                        << "0 pkt / 12; niedostateczny";
    QTest::newRow("6 ") << "6 "
                        << "0 pkt / 12; niedostateczny";
    QTest::newRow("6,0") << "6,0"
                         << "0 pkt / 12; niedostateczny";
}

void QuizWindow::typedAnswerExact()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    Fixture t(24);
    t.GoTo(t.PositionOf(4));
    t.TypeAnswer(typed);
    t.f().GradeTest();
    QCOMPARE(t.f().Label5->text(), caption);
}

void QuizWindow::gradeCancelChangesNothing()
{
    Fixture t(25);
    TTesterekForm1& f = t.f();
    f.ChooseAnswer(t.RightSlot(1));
    t.GoTo(t.PositionOf(4));
    t.TypeAnswer(QStringLiteral("6"));
    // A copy, so that it can be compared with the answers as they are after the cancelled grading.
    const TAnswers before = f.Answers;
    const QStringList lines = t.ListLines();
    // Set before grading, because the fake replies as soon as the box is asked for.
    t.fake.answer = tk::MsgResult::Cancel;
    f.GradeTest();
    // Shows that the question was really asked. Without this, a grading that did nothing at all
    // would pass as well.
    QCOMPARE(t.fake.boxes.size(), size_t(1));
    QVERIFY(f.Label5->text().isEmpty());
    for (int p = 0; p < 12; ++p) {
        QCOMPARE(f.Answers[p].Chosen, before[p].Chosen);
        QCOMPARE(f.Answers[p].Typed, before[p].Typed);
    }
    QCOMPARE(t.ListLines(), lines);
    QCOMPARE(f.Edit1->text(), QStringLiteral("6"));
}

void QuizWindow::secondGradingGivesZero()
{
    Fixture t(26);
    TTesterekForm1& f = t.f();
    f.ChooseAnswer(t.RightSlot(1));
    t.GoTo(t.PositionOf(4));
    t.TypeAnswer(QStringLiteral("6"));
    f.GradeTest();
    // One point for the chosen slot and one for the typed 6.
    QCOMPARE(f.Label5->text(), QStringLiteral("2 pkt / 12; niedostateczny"));
    // The display keeps the old answers until something refreshes it.
    const QStringList lines = t.ListLines();
    QCOMPARE(lines.first(), QStringLiteral("1 - ") + SlotLetter(t.RightSlot(1)));
    QCOMPARE(f.Edit1->text(), QStringLiteral("6"));
    // The answers are still on the screen but no longer stored, and grading goes by what is
    // stored.
    f.GradeTest();
    QCOMPARE(f.Label5->text(), QStringLiteral("0 pkt / 12; niedostateczny"));
    QCOMPARE(t.ListLines(), lines);
    QCOMPARE(f.Current, t.PositionOf(4));
}

void QuizWindow::gradeButtonAsks()
{
    Fixture t(27);
    TTesterekForm1& f = t.f();
    t.PressButton(f.BtnGradeLit);
    // Checked before front() is used: QCOMPARE leaves the function on failure, so an empty list is
    // never read.
    QCOMPARE(t.fake.boxes.size(), size_t(1));
    const tk::FakePlatform::Box& box = t.fake.boxes.front();
    QCOMPARE(box.caption, QStringLiteral("Informacja"));
    QCOMPARE(box.text, QStringLiteral("Ocena wiąże się z zakończeniem testu!"));
    QVERIFY(box.buttons == tk::MsgButtons::OkCancel);
    QVERIFY(box.icon == tk::MsgIcon::None);
    // The fake's preset reply counts as consent, so a grade appears at once.
    QCOMPARE(f.Label5->text(), QStringLiteral("0 pkt / 12; niedostateczny"));
    t.Press(300, 420);
    QVERIFY(f.Label5->text().isEmpty());
}

void QuizWindow::typedInputIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("polish") << QStringLiteral("sześć żółwi ĄĘŚĆŻŹŃÓŁ");
    // The length stays below the 32767 characters a QLineEdit holds by default, so the field does
    // not cut the text.
    QTest::newRow("long") << QString(20000, QLatin1Char('6'));
    QTest::newRow("control") << QStringLiteral("6\t\x01\x1b\x7f");
    QTest::newRow("markup") << QStringLiteral("<b>6</b> &amp;");
    // The four bytes form one character beyond 16 bits, which QString keeps as two code units.
    // Storing or listing must not split them.
    QTest::newRow("surrogates") << QString::fromUtf8("6 \xF0\x9F\x98\x80");
}

void QuizWindow::typedInputIsStoredAsTyped()
{
    QFETCH(QString, text);
    Fixture t(28);
    TTesterekForm1& f = t.f();
    const int p = t.PositionOf(4);
    t.GoTo(p);
    t.TypeAnswer(text);
    // Compared with the field first and the literal second, so a failure tells whether the storing
    // or the field itself changed the text.
    QCOMPARE(f.Answers[p - 1].Typed, f.Edit1->text());
    QCOMPARE(f.Answers[p - 1].Typed, text);
    QCOMPARE(t.ListLines()[p - 1], QString::number(p) + QStringLiteral(" - ") + text);
    // Shown again as typed after a move away and back.
    t.GoTo(p == 1 ? 2 : 1);
    t.GoTo(p);
    QCOMPARE(f.Edit1->text(), text);
    f.GradeTest();
    // None of the rows is exactly 6, so none earns a point.
    QCOMPARE(f.Label5->text(), QStringLiteral("0 pkt / 12; niedostateczny"));
}

void QuizWindow::typedInputByKeysAndPaste()
{
    Fixture t(29);
    TTesterekForm1& f = t.f();
    const int p = t.PositionOf(4);
    t.GoTo(p);
    f.show();
    f.Edit1->setFocus();
    QTest::keyClicks(f.Edit1, QStringLiteral("6"));
    // The Polish letter goes in as an input method commit and must follow the key-typed 6 into the
    // same answer.
    Commit(f.Edit1, QStringLiteral("ł"));
    QCOMPARE(f.Answers[p - 1].Typed, QStringLiteral("6ł"));
    QTest::keyClick(f.Edit1, Qt::Key_Backspace);
    // Deleting is a change like any other: the list follows it and loses the letter.
    QCOMPARE(t.ListLines()[p - 1], QStringLiteral("%1 - 6").arg(p));
    f.Edit1->clear();
    QApplication::clipboard()->setText(QStringLiteral("pęd\twózka"));
    f.Edit1->paste();
    // The clipboard text holds a tab, which a single-line field may change on paste. The stored
    // answer is therefore compared with what the field shows, and below only by its start.
    QCOMPARE(f.Answers[p - 1].Typed, f.Edit1->text());
    QVERIFY(f.Answers[p - 1].Typed.startsWith(QStringLiteral("pęd")));
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, QStringLiteral("6"));
    f.GradeTest();
    QCOMPARE(f.Label5->text(), QStringLiteral("1 pkt / 12; niedostateczny"));
}

void QuizWindow::pictures()
{
    // The folder removes itself when the test ends, including when a failed check returns early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Testerek/grafika")));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir.filePath(QStringLiteral("Testerek/grafika/ok.bmp"))));

    // Question 0 (always first) with a readable picture for its right choice and a missing one.
    TBank bank = QuestionBank;
    // The number in front marks the picture as present. The second entry names a file that is not
    // in the folder, to provoke the message.
    bank[0].Pictures[0] = {1, QStringLiteral("ok.bmp")};
    bank[0].Pictures[1] = {1, QStringLiteral("missing.bmp")};

    Fixture t(30);
    TTesterekForm1& f = t.f();
    // Set before NewTest, which loads the pictures of the first question. They are looked for
    // under Testerek/grafika inside this folder.
    t.fake.folder = QDir::toNativeSeparators(dir.path() + QLatin1Char('/'));
    f.UseBank(bank);
    // The window already shows a test from the usual bank, so a new one must be built for the
    // changed questions to appear.
    f.NewTest();
    const int right = t.RightSlot(1);
    // One box for two pictures: the readable one loads silently.
    QCOMPARE(t.fake.boxes.size(), size_t(1));
    const tk::FakePlatform::Box& box = t.fake.boxes.front();
    QCOMPARE(box.caption, QStringLiteral("Błąd"));
    QCOMPARE(box.text.split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Nie mogę załadować rysunku do pytania."),
                          QStringLiteral("Prawdopodobnie został usunięty."),
                          QStringLiteral("Sprawdź folder GRAFIKA.")}));
    QVERIFY(box.icon == tk::MsgIcon::Information);
    QVERIFY(box.buttons == tk::MsgButtons::Ok);

    // The right choice's picture stands in its slot; the missing one's slot opens empty.
    QVERIFY(f.Image7->isHidden());
    QVERIFY(!f.PictureSlot(right)->isHidden());
    QVERIFY(!f.LetterLabel(right)->isHidden());
    QCOMPARE(f.PictureSlot(right)->GetPicture().Size(), QSize(40, 30));
    // The missing picture belongs to the first wrong choice, and wrong choices fill the free slots
    // in bank order. It therefore lands in slot 1, or in slot 2 when the right choice has taken
    // slot 1.
    const int other = right == 1 ? 2 : 1;
    QVERIFY(!f.PictureSlot(other)->isHidden());
    QVERIFY(f.PictureSlot(other)->GetPicture().IsNull());
    for (int s = 1; s <= 4; ++s)
        if (s != right && s != other)
            QVERIFY(f.PictureSlot(s)->isHidden());

    // Moving on shows the title picture again; no more boxes for a question without pictures.
    f.NextQuestion();
    QVERIFY(!f.Image7->isHidden());
    for (int s = 1; s <= 4; ++s)
        QVERIFY(f.PictureSlot(s)->isHidden());
    QCOMPARE(t.fake.boxes.size(), size_t(1));
}

void QuizWindow::singlePictureHidesLetters()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Testerek/grafika")));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir.filePath(QStringLiteral("Testerek/grafika/one.png"))));
    TBank bank = QuestionBank;
    // A single picture belongs to the question as a whole: it opens slot a without letters.
    bank[0].Pictures[0] = {1, QStringLiteral("one.png")};

    Fixture t(31);
    TTesterekForm1& f = t.f();
    // This path keeps forward slashes, while pictures() uses native separators. Both forms must
    // work.
    t.fake.folder = dir.path() + QLatin1Char('/');
    f.UseBank(bank);
    f.NewTest();
    QVERIFY(t.fake.boxes.empty());
    QVERIFY(!f.PictureSlot(1)->isHidden());
    QCOMPARE(f.PictureSlot(1)->GetPicture().Size(), QSize(20, 20));
    for (int s = 2; s <= 4; ++s)
        QVERIFY(f.PictureSlot(s)->isHidden());
    // With a single picture there is nothing to tell apart, so even the slot that is open has no
    // letter.
    for (int s = 1; s <= 4; ++s)
        QVERIFY(f.LetterLabel(s)->isHidden());
    QVERIFY(f.Image7->isHidden());
}

// Makes a main function that creates a QApplication and runs the slots. The class has Q_OBJECT
// inside a source file, so its generated moc code must be included here, after the class
// declaration.
QTEST_MAIN(QuizWindow)
#include "tst_quiz_window.moc"

void QuizWindow::keyboard_data()
{
    // Seed 1: the first question has choices and no field.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("chosen"); // slot chosen for the question shown, 0 none
    QTest::addColumn<QString>("focused");
    QTest::newRow("right steps on") << "Right Right" << 3 << 0 << "";
    QTest::newRow("left steps back") << "Right Right Left" << 2 << 0 << "";
    QTest::newRow("page keys step too") << "PgDown PgDown PgUp" << 2 << 0 << "";
    QTest::newRow("left at the first stays") << "Left" << 1 << 0 << "";
    QTest::newRow("a letter chooses") << "B" << 1 << 2 << "";
    QTest::newRow("another letter changes it") << "B A" << 1 << 1 << "";
    // Coming back must light the stored choice again, which the test checks on the drawn ball too.
    QTest::newRow("choice kept after stepping away and back") << "C Right Left" << 1 << 3 << "";
    QTest::newRow("tab to the first ball") << "Tab" << 1 << 0 << "ball1";
    QTest::newRow("return on a ball chooses") << "Tab Tab Return" << 1 << 2 << "ball2";
    // Going backwards from no focus passes grade and start and reaches next. The field lies
    // between start and next but is hidden here, so it takes no step. A fourth Shift+Tab then
    // gives previous.
    QTest::newRow("return on next steps")
        << "Shift+Tab Shift+Tab Shift+Tab Return" << 2 << 0 << "next";
    QTest::newRow("tab passes the hidden field")
        << "Shift+Tab Shift+Tab Shift+Tab Shift+Tab" << 1 << 0 << "previous";
}

void QuizWindow::keyboard()
{
    QFETCH(QString, keys);
    QFETCH(int, current);
    QFETCH(int, chosen);
    QFETCH(QString, focused);
    Fixture t(1);
    TTesterekForm1& f = t.f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The rows press letters up to C, so the first question needs at least three choices.
    QVERIFY(ChoiceCount(f.Bank()[f.Order[0].QuestionId]) >= 3);
    Keys(f, keys);
    QCOMPARE(int(f.Current), current);
    // Reads the answer of the question now shown, not of the one the keys started from.
    QCOMPARE(SetSlot(f.Answers[f.Current - 1].Chosen), chosen);
    QCOMPARE(f.Controls->FocusedId(), focused);
    if (chosen > 0)
        QVERIFY(t.BallLit(chosen)); // drawn chosen without a mouse move
}

void QuizWindow::typedFieldByKeyboard()
{
    Fixture t(11);
    TTesterekForm1& f = t.f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const int typed = t.PositionOf(4);
    t.GoTo(typed);
    // No balls on this question: the first Tab goes past the arrows to the field.
    Keys(f, QStringLiteral("Tab Tab Tab"));
    QCOMPARE(f.Controls->FocusedId(), QStringLiteral("field"));
    QVERIFY(f.Edit1->hasFocus());
    QTest::keyClicks(f.Edit1, QStringLiteral("56"));
    // Inside the field the arrows and letters are the field's.
    Keys(f, QStringLiteral("Left Backspace A"));
    // The field held 56. Left puts the cursor between the digits, Backspace removes the 5 and A
    // writes a small a in its place. As window keys, A would choose an answer and Left would step
    // back.
    QCOMPARE(f.Edit1->text(), QStringLiteral("a6"));
    QCOMPARE(int(f.Current), typed);
    QCOMPARE(f.Answers[typed - 1].Typed, QStringLiteral("a6"));
    Keys(f, QStringLiteral("Tab"));
    // Tab is not kept by the field but passes the focus on. After that Right steps through the
    // questions again.
    QCOMPARE(f.Controls->FocusedId(), QStringLiteral("start"));
    QVERIFY(!f.Edit1->hasFocus());
    Keys(f, QStringLiteral("Right"));
    QCOMPARE(int(f.Current), typed == 12 ? 12 : typed + 1);
}

void QuizWindow::wholeTestByKeyboard()
{
    Fixture t(23);
    TTesterekForm1& f = t.f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Indexed by slot, with an empty entry for 0 so that slot 1 gives A. The branch below keeps
    // slot 0 from being used.
    const char* letters[] = {"", "A", "B", "C", "D"};
    for (int p = 1; p <= 12; ++p) {
        QCOMPARE(int(f.Current), p);
        if (t.RightSlot(p) > 0) {
            Keys(f, QString::fromLatin1(letters[t.RightSlot(p)]));
        } else {
            // The number of Tabs depends on where the focus was left, so it walks until the field
            // is reached.
            while (f.Controls->FocusedId() != QStringLiteral("field"))
                Keys(f, QStringLiteral("Tab"));
            QTest::keyClicks(f.Edit1, QStringLiteral("6"));
            // Leaves the field first, as Right would otherwise move the text cursor and not the
            // question.
            Keys(f, QStringLiteral("Tab"));
        }
        // At position 12 this changes nothing, so the loop needs no special case for its last
        // round.
        Keys(f, QStringLiteral("Right"));
    }
    // Shift+Tab from start reaches the grade button's neighbour; walk to grade and press.
    while (f.Controls->FocusedId() != QStringLiteral("grade"))
        Keys(f, QStringLiteral("Tab"));
    Keys(f, QStringLiteral("Return"));
    QCOMPARE(t.fake.boxes.size(), std::size_t(1));
    QCOMPARE(f.Label5->text(), QStringLiteral("12 pkt / 12; bardzo dobry"));
}

void QuizWindow::screenReaderTree()
{
    Fixture t(1);
    TTesterekForm1& f = t.f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&f);
    QVERIFY(w);
    QCOMPARE(w->text(QAccessible::Name), QStringLiteral("Test"));
    QMap<QString, QAccessibleInterface*> byName;
    QStringList radios;
    for (int k = 0; k < w->childCount(); ++k) {
        QAccessibleInterface* c = w->child(k);
        QVERIFY(c && c->isValid());
        // Hidden controls keep their place among the children and only report themselves
        // invisible, so they are kept out of the lookup by name.
        if (!c->state().invisible)
            byName.insert(c->text(QAccessible::Name), c);
        if (c->role() == QAccessible::RadioButton && !c->state().invisible)
            radios << c->text(QAccessible::Name);
    }
    // The balls read as the answers they choose.
    QCOMPARE(radios, t.Paragraphs().mid(1));
    QVERIFY(byName.contains(QStringLiteral("1/12")));
    QCOMPARE(byName.value(QStringLiteral("1/12"))->role(), QAccessible::StaticText);
    // The question and its choices are read as one element, with the paragraphs joined by line
    // breaks.
    QVERIFY(byName.contains(t.Paragraphs().join(QLatin1Char('\n'))));
    for (const char* name : {"Poprzednie pytanie", "Następne pytanie", "start", "oceń"})
        QCOMPARE(byName.value(QString::fromUtf8(name))->role(), QAccessible::Button);
    QAccessibleInterface* second = byName.value(radios.at(1));
    QVERIFY(!second->state().checked);
    // Screen readers act through this interface, so it must have the same effect as a click on the
    // ball.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(SetSlot(f.Answers[0].Chosen), 2);
    // The interface fetched earlier must report the new state, not the one it had when it was
    // looked up.
    QVERIFY(second->state().checked);
    byName.value(QStringLiteral("Następne pytanie"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(f.Current), 2);
    // Found by its id and not its name, since the name is the text that changes with the position.
    QCOMPARE(w->child(f.Controls->IndexOf(QStringLiteral("position")))->text(QAccessible::Name),
             QStringLiteral("2/12"));
    // The field is the real edit box.
    QCOMPARE(w->child(f.Controls->IndexOf(QStringLiteral("field")))->object(), f.Edit1);
}

namespace {
// The listener is a plain function without a context argument, so the notes are kept in a static
// list that both it and the test can reach.
QStringList& Notes()
{
    static QStringList notes;
    return notes;
}
void ListenNotes(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    // Keeps just the notifications being shown. Other accessibility events, such as focus changes,
    // also pass through and would clutter the list.
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
        Notes() << i->text(QAccessible::Name);
}
} // namespace

// A screen reader hears the question as it shows ("2 z 12" with its text and choices), the
// answer chosen and the grade with its points; Esc leaves the window.
void QuizWindow::spokenQuestionsAnswersGrade()
{
    Fixture t(1);
    TTesterekForm1& f = t.f();
    // The announcer is shared by the whole program. It is set before the window shows, so that the
    // first question is caught too.
    tk::ControlTable::SetAnnouncer(ListenNotes);
    Notes().clear();
    f.show();
    f.activateWindow();
    // Waits until the window is active and not merely visible before listening for speech.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QString first = QStringLiteral("1 z 12. ") + t.Paragraphs().join(QLatin1Char(' '));
    // Speech comes after the call that causes it, so the check is repeated while events run. The
    // text may end with an added full stop or without one.
    QTRY_VERIFY(Notes().contains(first + QLatin1Char('.')) || Notes().contains(first));
    f.ChooseAnswer(2);
    // Paragraph 2 is the choice in slot 2, so the spoken answer includes its letter and its text.
    QTRY_VERIFY(
        Notes().contains(QStringLiteral("Wybrana odpowiedź: %1.").arg(t.Paragraphs().value(2))));
    f.NextQuestion();
    QTRY_VERIFY(!Notes().filter(QRegularExpression(QStringLiteral("^2 z 12\\. "))).isEmpty());
    f.GradeTest();
    QTRY_VERIFY(!Notes()
                     .filter(QRegularExpression(
                         QStringLiteral("^Ocena: [a-zł ]+\\. [0-9]+ pkt z [0-9]+\\.$")))
                     .isEmpty());
    // Taken out before the window is closed, so that neither the closing nor a later case adds
    // notes.
    tk::ControlTable::SetAnnouncer(nullptr);
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void QuizWindow::touchChoosesAnswer()
{
    // Static, so that one touch device serves the whole run and is not registered again by another
    // call.
    static QPointingDevice* device = QTest::createTouchDevice();
    Fixture t(1);
    TTesterekForm1& f = t.f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const TPrzycisk& b = f.AnswerButtonLit(3);
    // Touch events arrive in widget coordinates, while the ball is stored in design coordinates.
    // Its rectangle is converted first and the middle taken after that.
    const QPoint at = f.ToWidget(QRectF(b.X, b.Y, b.Width(), b.Height())).center().toPoint();
    // The temporary touch sequence sends its events when it is destroyed at the end of the
    // statement, so the press has been handled before the next line looks at the ball.
    QTest::touchEvent(&f, device).press(0, at, &f);
    QVERIFY(t.BallLit(3)); // lit under the finger
    // The same touch id, 0, ties the release to the press, making the two one tap.
    QTest::touchEvent(&f, device).release(0, at, &f);
    QCOMPARE(SetSlot(f.Answers[0].Chosen), 3);
}
