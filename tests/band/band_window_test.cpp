// The real window, headless: its scene, image list, drawing, panel, picture buttons, pointer,
// closing, and the unit's state across windows.
#include "Application.h"
#include "BandFixture.h"
#include "Controls.h"
#include "FrameTimer.h"
#include "PedDosSpeech.h"
#include "PedDosUnit1.h"
#include "TLinijka.h"
#include "TObiekt.h"
#include "TSpeedButton.h"
#include "TouchMouse.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPointingDevice>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

using namespace bandtest;

namespace {

// A fresh window laid out at its design size, as the menu would open it.
TPedDosForm1* Open()
{
    // On the heap, because the form frees itself once it is closed; a form on the stack would be
    // destroyed twice.
    auto* w = new TPedDosForm1;
    PedDosForm1 = w;
    // At exactly 800 by 600 the scale is 1 and the origin 0, so the tests can use design
    // coordinates as widget pixels.
    w->LayoutFor(QSize(800, 600));
    return w;
}

// Takes a window that is open, one already hidden, or null. A visible one goes through close() as
// a user's would; whatever is still alive after that is deleted here.
void Destroy(TPedDosForm1* w)
{
    // The guarded pointer turns null when the form is destroyed, so the delete at the end cannot
    // hit a form that close() has already disposed of.
    QPointer<TPedDosForm1> p(w);
    if (p && p->isVisible())
        p->close();
    // A deferred delete normally waits for the event loop, and none runs between tests. A null
    // receiver with this event type carries out the waiting deletions of all objects now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete p.data();
}

// A clock whose frames go through the window's own frame handler instead of straight to MoveFrame.
// Clock still gives the 100 ms ticks itself, after the frame, while Timer1Enabled() holds. The
// lambda keeps the bare pointer, so the clock must not be used after the window is gone.
Clock WindowClock(TPedDosForm1* w)
{
    return Clock(*w, [w](int lag) { w->DXTimer1Timer(lag); });
}

// Finds the list name of the picture a sprite shows. ImageSprite and BackgroundSprite each have
// their own Image(), hence the two casts; a sprite of neither kind, or one whose picture is not in
// the list, gives "?".
QString NameOf(const TPedDosForm1& w, const tk::Sprite* s)
{
    const tk::SpriteImage* image = nullptr;
    if (auto* i = dynamic_cast<const tk::ImageSprite*>(s))
        image = i->Image();
    else if (auto* b = dynamic_cast<const tk::BackgroundSprite*>(s))
        image = b->Image();
    // Entries are matched by address, not by content, so two entries with equal pictures would
    // still be told apart.
    for (int i = 0; i < w.DXImageList1.Count(); ++i)
        if (w.DXImageList1.Items(i) == image)
            return w.DXImageList1.Items(i)->Name();
    return QStringLiteral("?");
}

// Red has to lead both other channels. A brass tone such as (200, 170, 60) fails, since 200 is not
// above 170 + 60, so a weight is not taken for a red drop.
bool Reddish(const QColor& c)
{
    return c.red() > c.blue() + 60 && c.red() > c.green() + 60;
}
// Compares with red alone, which is enough to exclude Reddish: one needs blue 60 above red, the
// other red 60 above blue.
bool Bluish(const QColor& c)
{
    return c.blue() > c.red() + 60;
}

// Keys named as Qt names them, separated by spaces, sent where the keyboard focus is.
void Keys(QWidget* w, const QString& sequence)
{
    // Each token is one key press, such as "Tab", "Shift+Left" or "PgDown". Empty parts are
    // skipped, so doubled spaces do no harm.
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first chord as one integer holds the key and its modifiers together; the two masks
        // below split it again. "Shift+Left" becomes Key_Left with ShiftModifier.
        const int combined = QKeySequence(token)[0].toCombined();
        // Looked up anew for every token, because a Tab earlier in the sequence may have moved the
        // focus. With no focused child the form itself gets the key.
        QWidget* to = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(to, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

// Joins n copies with single spaces: "Tab" and 3 give "Tab Tab Tab". There is no trailing space,
// so callers that append another key start it with one.
QString Repeat(const QString& token, int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << token;
    return t.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in the order declared, and runs init and cleanup around every
// data row as well, so each row has a window of its own. A test may close its window, but must
// then set w to null for cleanup.
class BandWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void band_opensAsDesigned();
    void band_fullScreenScalesThePanel();
    void band_imageList_data();
    void band_imageList();
    void band_drawingOrder();
    void band_matchBurnsNothingAtOpen();
    void band_pictureButtons_data();
    void band_pictureButtons();
    void band_escAndKoniecClose_data();
    void band_escAndKoniecClose();
    void band_matchDrag_data();
    void band_matchDrag();
    void band_matchPickUpAndPutDown();
    void band_rulerDrag();
    void band_rulerLimits_data();
    void band_rulerLimits();
    void band_experimentChoice();
    void band_massButtons();
    void band_runInTheWindow();
    void band_speedsAndSpacingsFollowTheLags_data();
    void band_speedsAndSpacingsFollowTheLags();
    void band_drawnPictures();
    void band_unitStateOutlivesWindow();

    void band_focusOrder();
    void band_keyboard_data();
    void band_keyboard();
    void band_matchByKeysBurnsTheString();
    void band_rulerByKeys();
    void band_koniecByKeyboard();
    void band_screenReaderTree();
    void band_screenReaderActionsAreClicks();
    void band_rulerToTheDrops();
    void band_touchPutsTheMatchDown();

private:
    // Valid from init to cleanup; null once a test has seen the form free itself.
    TPedDosForm1* w = nullptr;
};

// Runs once, before init opens the first window. With the frame timer frozen the tests give the
// frames themselves by calling DXTimer1Timer, so the results follow the lags they pass and not the
// machine's speed.
void BandWindowTest::initTestCase()
{
    tk::FrameTimer::SetFrozen(true);
    // main makes the same call before it creates its first window.
    tk::InitApplication(*qApp);
}

// The unit's state lives longer than a window, so without the reset the spring counters and the
// speed factor of one test would carry over into the next. It is assigned in place, before the
// form that refers to it is made.
void BandWindowTest::init()
{
    PedDosUnit1::State() = {}; // as the program starts
    w = Open();
}

// w is null here after a test that closed the window itself; Destroy accepts that.
void BandWindowTest::cleanup()
{
    Destroy(w);
    w = nullptr;
}

// Pins the state before anything is clicked. Other tests start from these numbers, so a changed
// position here usually means changed coordinates there.
void BandWindowTest::band_opensAsDesigned()
{
    QCOMPARE(PedDosForm1.data(), w);
    QVERIFY(w->Scaled());
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->DXDraw1->Initialized());
    QVERIFY(w->DXTimer1.Enabled());
    QVERIFY(w->Timer1.isActive());
    QCOMPARE(w->Timer1.interval(), 100);
    QCOMPARE(w->DXDraw1->SurfaceSize(), QSize(800, 387));
    QCOMPARE(w->DesignRect(w->DXDraw1), QRect(0, 0, 800, 387));

    QCOMPARE(int(w->MatchDragging), 0);
    QCOMPARE(int(w->TwoCarts), 1);
    QCOMPARE(int(w->BlotCountL + w->BlotCountP), 0);
    // No string is tied until an experiment is set up by Start, by a choice in RadioGroup2 or by a
    // direct ResetExperiment.
    QCOMPARE(int(w->BandPresent), 0);
    // The left sled opens at 52, but a finished run leaves it at 53; the two numbers are not
    // interchangeable. The right one has 627 in both cases.
    QCOMPARE(QPointF(w->CartL->X, w->CartL->Y), QPointF(52, 72));
    QCOMPARE(QPointF(w->CartP->X, w->CartP->Y), QPointF(627, 72));
    // The casts give the braced list one element type, so one loop can check both sleds.
    for (TWozek* c : {static_cast<TWozek*>(w->CartL), static_cast<TWozek*>(w->CartP)}) {
        QCOMPARE(int(c->Mass), 200);
        QCOMPARE(int(c->SpringStep), 0);
        QCOMPARE(int(c->Moving), 0);
        QVERIFY(!c->SpringRunning());
        QCOMPARE(QSize(c->Width, c->Height), QSize(61, 88));
        QCOMPARE(c->Z(), -1);
    }
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), QPointF(740, 250));
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(10, 350));
    QCOMPARE(QPointF(w->StandL->X, w->StandL->Y), QPointF(50, 142));
    QCOMPARE(QPointF(w->StandP->X, w->StandP->Y), QPointF(691, 142));

    // The panel.
    QCOMPARE(w->Label2->text(), QStringLiteral(" Krople spadają co 1 sekundę."));
    QCOMPARE(w->Label2->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(w->Label1->text(), QStringLiteral("Masa pustego wózka : m=200g"));
    QCOMPARE(w->RadioGroup2.Box->title(), QStringLiteral("Doświadczenie"));
    QCOMPARE(w->RadioGroup2.Items[0]->text(), QStringLiteral("z jednym wózkiem"));
    QCOMPARE(w->RadioGroup2.Items[1]->text(), QStringLiteral("z dwoma wózkami"));
    QCOMPARE(w->RadioGroup2.ItemIndex(), 1);
    QCOMPARE(w->RadioGroup1.Box->title(), QStringLiteral("Ustaw masę dla wózka"));
    QCOMPARE(w->RadioGroup1.Items[0]->text(), QStringLiteral("lewego"));
    QCOMPARE(w->RadioGroup1.Items[1]->text(), QStringLiteral("prawego"));
    QCOMPARE(w->RadioGroup1.ItemIndex(), 0);
    // n is the button's number as SpeedButtonClick takes it, from 1; the array index is one less.
    // The left edges are 440, 473, 506, 539 and 572, so the buttons touch without a gap.
    for (int n = 1; n <= 5; ++n) {
        QVERIFY(!w->SpeedButtons[n - 1]->Down()); // none down although both sleds weigh 200 g
        QCOMPARE(w->DesignRect(w->SpeedButtons[n - 1]), QRect(440 + 33 * (n - 1), 465, 33, 101));
    }
    QCOMPARE(w->DesignRect(w->Image1), QRect(0, 384, 800, 33));
    QVERIFY(!w->Image3->isVisible());
    // The four faces are cut from one strip at steps of 61 with a width of 59, at 0, 61, 122 and
    // 183, so two columns between neighbours belong to no face.
    QCOMPARE(w->StartButton.Picture->source, QRect(0, 0, 59, 39));
    QCOMPARE(w->StartButtonLit.Picture->source, QRect(61, 0, 59, 39));
    QCOMPARE(w->EndButton.Picture->source, QRect(122, 0, 59, 39));
    QCOMPARE(w->EndButtonLit.Picture->source, QRect(183, 0, 59, 39));
    QCOMPARE(QPoint(w->EndButtonLit.X, w->EndButtonLit.Y), QPoint(715, 525));
}

// The smaller ratio decides the scale: 1080 / 600 = 1.8 against 1920 / 800 = 2.4. The panel is
// then 1440 wide, and the 480 left over are shared as margins of 240.
void BandWindowTest::band_fullScreenScalesThePanel()
{
    w->LayoutFor(QSize(1920, 1080));
    QCOMPARE(w->Scale(), 1.8);
    QCOMPARE(w->Origin(), QPointF(240, 0));
    // The height is rounded: 387 * 1.8 = 696.6 gives 697.
    QCOMPARE(w->DXDraw1->geometry(), QRect(240, 0, 1440, 697));
    // 13 * 1.8 = 23.4 gives 23.
    QCOMPARE(w->Label2->font().pixelSize(), 23); // 13 px lettering, scaled alike
    // Each edge or size is scaled from the design rectangle (440, 465, 33, 101): 792, 837, 59.4 to
    // 59 and 181.8 to 182.
    QCOMPARE(w->SpeedButtons[0]->geometry(), QRect(240 + 792, 837, 59, 182));
    // One widget pixel past the corner is 635.56 in design units, and 635 is expected: ToDesign
    // has to drop the fraction, as rounding to nearest would give 636.
    QCOMPARE(w->ToDesign(QPointF(240 + 635 * 1.8 + 1, 525 * 1.8 + 1)), QPoint(635, 525));
    w->DXTimer1Timer(16);
    // The buffer is as large as the surface on screen, not the 800 by 387 of the design.
    QCOMPARE(w->DXDraw1->FrontBuffer().size(), QSize(1440, 697));
}

// One row per entry of the image list. The rows carry no index of their own: the place in the
// table is the index, so a new entry has to be inserted where the list has it.
void BandWindowTest::band_imageList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pattern");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("patterns");
    // pattern is the size of one cell and picture that of the whole sheet; patterns is the number
    // of whole cells in it.
    struct Row {
        const char* name;
        QSize pattern, picture;
        bool transparent;
        int patterns;
    };
    // The count is columns times rows in whole numbers. SankiPow has 122 / 61 = 2 by 440 / 88 = 5,
    // so 10. The spare pixels of KleksCzerwony, 209 by 15 with cells of 16 by 14, do not add to
    // its 13.
    const Row rows[] = {
        {"tlo", {40, 40}, {40, 40}, false, 1},
        {"ElementRury", {3, 10}, {3, 10}, false, 1},
        {"SankiPow", {61, 88}, {122, 440}, true, 10},
        {"Zaslepka", {23, 13}, {46, 13}, true, 2},
        {"DoSprezarki", {51, 15}, {51, 15}, true, 1},
        {"Stojak", {20, 180}, {20, 180}, true, 1},
        {"Miara", {650, 19}, {650, 19}, false, 1},
        {"Droga", {41, 3}, {41, 3}, false, 1},
        {"Papier", {40, 60}, {40, 60}, false, 1},
        {"Ciezarki", {20, 62}, {100, 62}, true, 5},
        {"kropelka", {2, 3}, {4, 3}, true, 2},
        {"KleksCzerwony", {16, 14}, {209, 15}, true, 13},
        {"Kleks", {16, 14}, {209, 15}, true, 13},
        {"Linijka", {210, 24}, {210, 24}, false, 1},
        {"Zapalka", {30, 71}, {181, 71}, true, 6},
        {"TekstPrzepal", {67, 32}, {67, 32}, true, 1},
        {"Dym", {14, 42}, {84, 42}, true, 6},
        {"Guma2", {55, 15}, {55, 15}, true, 1},
        {"Guma1", {30, 18}, {30, 18}, true, 1},
        {"tytul", {479, 32}, {479, 32}, true, 1},
        {"Logo", {40, 40}, {40, 40}, true, 1},
    };
    int i = 0;
    for (const Row& r : rows) {
        QTest::newRow(r.name) << i << QString::fromLatin1(r.name) << r.pattern << r.picture
                              << r.transparent << r.patterns;
        ++i;
    }
}

// Reads the loaded list, so it covers the pictures themselves as well as the table that describes
// them.
void BandWindowTest::band_imageList()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QSize, pattern);
    QFETCH(QSize, picture);
    QFETCH(bool, transparent);
    QFETCH(int, patterns);
    QCOMPARE(w->DXImageList1.Count(), 21);
    const tk::ImageItem* item = w->DXImageList1.Items(index);
    QVERIFY(item);
    QCOMPARE(item->Name(), name);
    // The upper-case name must find the same entry: the lookup ignores case.
    QCOMPARE(w->DXImageList1.Find(name.toUpper()), item);
    QVERIFY(!item->Picture_().IsNull());
    QCOMPARE(item->Picture_().Size(), picture);
    QCOMPARE(QSize(item->PatternWidth(), item->PatternHeight()), pattern);
    QCOMPARE(item->PatternCount(), patterns);
    QCOMPARE(item->Transparent(), transparent);
}

// Checks which sprite is painted over which, from the background to the match, by turning the
// engine's drawing order into a list of names.
void BandWindowTest::band_drawingOrder()
{
    // The string's sprite exists only after the set-up; without this call "Guma2" would be absent,
    // and the sleds would stand at 52 and 627.
    w->ResetExperiment();
    QStringList order;
    for (const tk::Sprite* s : w->DXSpriteEngine1.DrawOrder()) {
        // Sprites that come in pairs share a picture, so their x is added to tell left from right:
        // "Stojak@50" and "Stojak@691".
        QString n = NameOf(*w, s);
        if (n == QLatin1String("Zaslepka") || n == QLatin1String("Stojak") ||
            n == QLatin1String("SankiPow"))
            n += QStringLiteral("@%1").arg(int(s->X));
        // Neighbouring bench pieces are folded into one "Droga"; a repeat of another name is kept
        // and would fail the comparison. The emptiness test comes first because back() needs an
        // element.
        if (order.isEmpty() || order.back() != n || n != QLatin1String("Droga"))
            order << n;
    }
    const QStringList expected{
        "tlo",          "Logo",      "tytul",      "ElementRury", "Zaslepka@17",  "Zaslepka@701",
        "DoSprezarki",  "Stojak@50", "Stojak@691", "Papier",      "TekstPrzepal", "SankiPow@364",
        "SankiPow@321", "Miara",     "Droga",      "Linijka",     "Guma2",        "Zapalka"};
    QCOMPARE(order, expected);
    // Seventeen bench pieces from 20 to 717, with the tape's zero at 47.
    int pieces = 0;
    for (const tk::Sprite* s : w->DXSpriteEngine1.DrawOrder())
        if (NameOf(*w, s) == QLatin1String("Droga")) {
            QCOMPARE(s->Y, 232.0);
            // The pieces are 41 wide and start at 20 + 41k. The last, k = 16, starts at 676 and
            // ends at 717.
            QVERIFY(s->X >= 20 && s->X <= 676 && (int(s->X) - 20) % 41 == 0);
            ++pieces;
        }
    QCOMPARE(pieces, 17);
}

// The match is laid where a burn would start it all, but the newly opened window has no string to
// burn.
void BandWindowTest::band_matchBurnsNothingAtOpen()
{
    w->Match->X = 355;
    w->Match->Y = 100; // where the string will lie
    Clock clock = WindowClock(w);
    // Run steps 16 ms at a time until 200 is reached, which makes 13 frames or 208 ms.
    clock.Run(200);
    QVERIFY(!w->Smoke);
    QCOMPARE(int(w->CartL->Moving), 0);
    QCOMPARE(w->CartL->X, 52.0);
}

// The face is 59 by 39 at (635, 525), so its far corner is (694, 564). A press counts on the
// border as well, while the face lights up only strictly inside; hence the corner rows with lit
// false and resets true.
void BandWindowTest::band_pictureButtons_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("resets");
    QTest::newRow("inside") << QPoint(660, 540) << true << true;
    QTest::newRow("top-left corner") << QPoint(635, 525) << false << true;
    QTest::newRow("bottom-right corner") << QPoint(694, 564) << false << true;
    QTest::newRow("one inside the corner") << QPoint(636, 526) << true << true;
    QTest::newRow("one beyond the right") << QPoint(695, 540) << false << false;
    QTest::newRow("one above") << QPoint(660, 524) << false << false;
}

// One point is used for a move and then a press, and the drawn layer is read along with the flags.
void BandWindowTest::band_pictureButtons()
{
    QFETCH(QPoint, at);
    QFETCH(bool, lit);
    QFETCH(bool, resets);
    // The layer has to be painted once before its unlit colour can be read for comparison.
    w->RepaintLayerNow();
    // A single pixel 10 right and 19 down inside the Start face, chosen where the lit and the
    // normal face differ.
    const auto coin = [&] { return w->LayerImage().pixelColor(645, 544); };
    const QColor dim = coin();
    // A real pointer move over the window's own background.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QCOMPARE(w->StartButtonLit.Lit == 1, lit);
    QCOMPARE(coin() != dim, lit); // the lit face is drawn at once
    QCOMPARE(int(w->EndButtonLit.Lit), 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press); // any button
    // A string in place is the trace that the press has set the experiment up, since the window
    // opened without one.
    QCOMPARE(w->BandPresent == 1, resets);
    QVERIFY(w->isVisible());
    // Leaving the button puts the normal face back.
    w->FormMouseMove(Qt::NoButton, 10, 590);
    QCOMPARE(int(w->StartButtonLit.Lit), 0);
    QCOMPARE(coin(), dim);
}

// Koniec starts at (715, 525), so with 59 by 39 its last pressable point is (774, 564).
void BandWindowTest::band_escAndKoniecClose_data()
{
    QTest::addColumn<bool>("esc");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("Esc") << true << QPoint();
    QTest::newRow("Koniec") << false << QPoint(740, 540);
    QTest::newRow("Koniec, its very edge") << false << QPoint(774, 564);
}

// Closes in the middle of a run, when the smoke and the moving sleds are still there, to see that
// the form takes its sprites and its timer with it.
void BandWindowTest::band_escAndKoniecClose()
{
    QFETCH(bool, esc);
    QFETCH(QPoint, at);
    QPointer<TPedDosForm1> p(w);
    w->ResetExperiment();
    PutMatchOnBand(*w);
    // This frame burns the string.
    w->DXTimer1Timer(16);
    // Counted while the window is open; after it is gone there must be exactly one fewer.
    const int timers = tk::FrameTimer::LiveTimers();
    if (esc) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &key);
    } else {
        w->FormMouseDown(Qt::LeftButton, Qt::LeftButton, at.x(), at.y());
    }
    // Closing hides the form and stops both timers at once, but the object lives until the
    // deferred delete below. From there on only the guarded pointers may be looked at.
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Timer1.isActive());
    QVERIFY(!w->DXTimer1.Enabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tk::FrameTimer::LiveTimers(), timers - 1);
    QVERIFY(p.isNull()); // it frees itself, and its sprites with it
    QVERIFY(PedDosForm1.isNull());
    QCOMPARE(tk::SpriteEngine::LiveSprites(), 0L);
    // Keeps cleanup from passing the freed form to Destroy.
    w = nullptr;
}

// The match hangs 15 right and 35 down from its corner on the pointer, and is then held within x
// 10 to 760 and y 10 to 300. So (400, 200) gives (385, 165), while (400, 380) would give 345 and
// is held at 300.
void BandWindowTest::band_matchDrag_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPointF>("match");
    QTest::newRow("free") << QPoint(400, 200) << QPointF(385, 165);
    QTest::newRow("not below 300") << QPoint(400, 380) << QPointF(385, 300);
    QTest::newRow("not above 10") << QPoint(400, 20) << QPointF(385, 10);
    QTest::newRow("not left of 10") << QPoint(3, 200) << QPointF(10, 165);
    QTest::newRow("not right of 760") << QPoint(799, 200) << QPointF(760, 165);
    QTest::newRow("corner") << QPoint(0, 0) << QPointF(10, 10);
}

void BandWindowTest::band_matchDrag()
{
    QFETCH(QPoint, to);
    QFETCH(QPointF, match);
    // The match is 30 by 71 at (740, 250), so (770, 321) is the last point that still counts as a
    // hit.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 770, 321); // its bottom-right corner
    QCOMPARE(int(w->MatchDragging), 1);
    // No button is held: a match once picked up follows the bare pointer.
    w->DXDraw1MouseMove(Qt::NoButton, to.x(), to.y());
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), match);
}

// Follows MatchDragging through picking up, a right click, a reset and both kinds of burn.
void BandWindowTest::band_matchPickUpAndPutDown()
{
    // A right press, or a press beside it, picks nothing up.
    w->DXDraw1MouseDown(Qt::RightButton, Qt::RightButton, 750, 280);
    // One pixel beyond the right edge at 770.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 771, 280);
    QCOMPARE(int(w->MatchDragging), 0);
    // Real events on the surface: a left click picks it up, it follows after the release.
    QTest::mouseClick(w->DXDraw1, Qt::LeftButton, {}, QPoint(750, 280));
    QCOMPARE(int(w->MatchDragging), 1);
    w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), QPointF(285, 165));
    // A right click puts it down.
    QTest::mouseClick(w->DXDraw1, Qt::RightButton, {}, QPoint(300, 200));
    QCOMPARE(int(w->MatchDragging), 0);
    w->DXDraw1MouseMove(Qt::NoButton, 500, 100);
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), QPointF(285, 165));
    // The one-sled burn puts it down too; the two-sled burn and a reset do not.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 300, 200);
    // The reset takes the match home but leaves it in hand, so the next pointer move brings it
    // back under the pointer.
    w->ResetExperiment();
    QCOMPARE(int(w->MatchDragging), 1);
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), QPointF(740, 250));
    // The match goes to (365, 95) and reaches down to 166, across the two-sled string at (345,
    // 129), which is 55 by 15.
    w->DXDraw1MouseMove(Qt::NoButton, 380, 130); // onto the string
    w->DXTimer1Timer(16);
    QVERIFY(w->Smoke);
    QCOMPARE(int(w->MatchDragging), 1);
    w->RadioGroup2.SetItemIndex(0);
    w->RadioGroup2Click();
    // Now at (365, 105), which overlaps the one-sled string at (345, 116), 30 by 18.
    w->DXDraw1MouseMove(Qt::NoButton, 380, 140);
    w->DXTimer1Timer(16);
    QCOMPARE(int(w->BandPresent), 0);
    QCOMPARE(int(w->MatchDragging), 0);
}

// The ruler moves only while the left button is held and the pointer is on its box, and it keeps
// the distance taken at the press.
void BandWindowTest::band_rulerDrag()
{
    // Grabbed at (20, 355): 10 and 5 from its corner.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 20, 355);
    QCOMPARE(w->RulerGrabX, 10);
    QCOMPARE(w->RulerGrabY, 5);
    w->DXDraw1MouseMove(Qt::LeftButton, 26, 351);
    // The pointer less the grab: 26 - 10 and 351 - 5.
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(16, 346));
    // Without the left button it stays.
    w->DXDraw1MouseMove(Qt::NoButton, 30, 351);
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(16, 346));
    // A quick move off its box leaves it behind; back on it, it follows with the old grab.
    w->DXDraw1MouseMove(Qt::LeftButton, 300, 200);
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(16, 346));
    w->DXDraw1MouseMove(Qt::LeftButton, 200, 360);
    // (200, 360) lies on the 210 by 24 box at (16, 346), so the ruler jumps to 200 - 10 and 360 -
    // 5.
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(190, 355));
    // Sideways it is free, off the surface too.
    for (int x = 200; x >= -300; x -= 5)
        w->DXDraw1MouseMove(Qt::LeftButton, x, 360);
    // Steps of 5 are shorter than the grab of 10, so before each move the pointer is still on the
    // box; longer steps could leave the ruler behind. The last pointer x of -300 less 10 gives
    // -310.
    QCOMPARE(w->Ruler->X, -310.0);
    // A press outside it leaves the grab as it was.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 500, 100);
    QCOMPARE(w->RulerGrabX, 10);
}

// The ruler's y is toY less grabY, held within 220 to 360: 236 - 20 = 216 becomes 220, and 378 - 1
// = 377 becomes 360. Each toY also lies on the 24 pixel high box at startY, since a pointer off
// the box would move nothing.
void BandWindowTest::band_rulerLimits_data()
{
    QTest::addColumn<int>("startY");
    QTest::addColumn<int>("grabY");
    QTest::addColumn<int>("toY");
    QTest::addColumn<double>("rulerY");
    QTest::newRow("up to 220") << 225 << 20 << 241 << 221.0;
    QTest::newRow("not above 220") << 225 << 20 << 236 << 220.0;
    QTest::newRow("down to 360") << 355 << 1 << 360 << 359.0;
    QTest::newRow("not below 360") << 355 << 1 << 378 << 360.0;
}

// The ruler is placed directly, and the press then produces the wanted grab.
void BandWindowTest::band_rulerLimits()
{
    QFETCH(int, startY);
    QFETCH(int, grabY);
    QFETCH(int, toY);
    QFETCH(double, rulerY);
    w->Ruler->Y = startY;
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 20, startY + grabY);
    QCOMPARE(w->RulerGrabY, grabY);
    w->DXDraw1MouseMove(Qt::LeftButton, 20, toY);
    QCOMPARE(w->Ruler->Y, rulerY);
}

// A choice in RadioGroup2 sets the experiment up at once: it moves the sleds, presses the springs
// and ties the string that belongs to the choice.
void BandWindowTest::band_experimentChoice()
{
    // Real clicks on the items.
    QTest::mouseClick(w->RadioGroup2.Items[0], Qt::LeftButton);
    QCOMPARE(int(w->TwoCarts), 0);
    QCOMPARE(w->CartL->X, 321.0);
    // With one sled the right one stays at its resting place and its spring is not pressed.
    QCOMPARE(w->CartP->X, 627.0);
    QCOMPARE(int(w->CartL->SpringStep), 4);
    QCOMPARE(int(w->CartP->SpringStep), 0);
    QCOMPARE(NameOf(*w, w->Band), QStringLiteral("Guma1"));
    QCOMPARE(QPointF(w->Band->X, w->Band->Y), QPointF(345, 116));
    // The replaced string is only marked dead and stays in memory until a frame removes it. This
    // pointer may therefore be read before the next frame, not after it.
    TGuma* first = w->Band;

    QTest::mouseClick(w->RadioGroup2.Items[1], Qt::LeftButton);
    QCOMPARE(int(w->TwoCarts), 1);
    QCOMPARE(w->CartL->X, 321.0);
    QCOMPARE(w->CartP->X, 364.0);
    QCOMPARE(int(w->CartL->SpringStep), 4);
    QCOMPARE(int(w->CartP->SpringStep), 4);
    QCOMPARE(NameOf(*w, w->Band), QStringLiteral("Guma2"));
    QCOMPARE(QPointF(w->Band->X, w->Band->Y), QPointF(345, 129));
    QVERIFY(first->IsDead()); // one string at a time

    // "Start" in the middle of a run puts the sleds back and ties a new string.
    for (int i = 0; i < 10; ++i)
        w->Timer1Timer();
    // The ten ticks before this filled the drop clocks to 1000 ms, so the first drops fall in the
    // burn frame.
    PutMatchOnBand(*w);
    Clock clock = WindowClock(w);
    // Equal sleds of 200 g run at 100 px/s, so the left one is about 150 px away from 321 by the
    // end.
    clock.Run(1500);
    QVERIFY(w->BlotCountL > 0 && w->CartL->X < 300);
    w->FormMouseDown(Qt::LeftButton, Qt::LeftButton, 640, 530);
    QCOMPARE(w->CartL->X, 321.0);
    QCOMPARE(w->CartP->X, 364.0);
    QCOMPARE(int(w->BlotCountL), 0);
    QCOMPARE(int(w->BandPresent), 1);
}

// RadioGroup1 decides which sled a button acts on. Index i stands for 200 + 50 * i grams and is
// also the weight pattern, so index 2 gives 300 g and pattern 2.
void BandWindowTest::band_massButtons()
{
    QTest::mouseClick(w->SpeedButtons[2], Qt::LeftButton); // left sled 300 g
    QCOMPARE(int(w->CartL->Mass), 300);
    QCOMPARE(int(w->CartL->WeightPattern), 2);
    QVERIFY(w->SpeedButtons[2]->Down());
    QTest::mouseClick(w->SpeedButtons[0], Qt::LeftButton);
    QCOMPARE(int(w->CartL->Mass), 200);
    QVERIFY(!w->SpeedButtons[2]->Down()); // one of the group down at a time

    QTest::mouseClick(w->RadioGroup1.Items[1], Qt::LeftButton); // "prawego", 200 g
    // Choosing a sled presses the button of the mass it already has; nothing is changed on the
    // sled.
    QVERIFY(w->SpeedButtons[0]->Down());
    QTest::mouseClick(w->SpeedButtons[2], Qt::LeftButton);
    QCOMPARE(int(w->CartP->Mass), 300);
    QCOMPARE(int(w->CartL->Mass), 200);
    QTest::mouseClick(w->RadioGroup1.Items[0], Qt::LeftButton);
    QVERIFY(w->SpeedButtons[0]->Down());
    QTest::mouseClick(w->RadioGroup1.Items[1], Qt::LeftButton); // 300 g presses the third
    QVERIFY(w->SpeedButtons[2]->Down());
    QTest::mouseClick(w->SpeedButtons[4], Qt::LeftButton);
    QCOMPARE(int(w->CartP->Mass), 400);
    QCOMPARE(int(w->CartP->WeightPattern), 4);
    for (int n = 0; n < 4; ++n)
        QVERIFY(!w->SpeedButtons[n]->Down());
}

// A whole run by way of the handlers: the left sled needs 268 px at 80 px/s, about 3.4 s, the
// right one 263 px at 40 px/s, about 6.6 s.
void BandWindowTest::band_runInTheWindow()
{
    // 200 g against 400 g, the lighter sled on the left.
    w->ResetExperiment();
    w->RadioGroup1.SetItemIndex(1);
    // Button numbers start at 1, so the fifth puts 400 g on the sled chosen in the line before.
    w->SpeedButtonClick(5);
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, 750, 280);
    w->DXDraw1MouseMove(Qt::NoButton, 380, 140);
    QVERIFY(w->Timer1.isActive());
    const std::uint32_t before = w->DropClockP;
    w->Timer1Timer();
    // The drop clock already counts while the sleds stand waiting.
    QCOMPARE(w->DropClockP, before + 100);
    Clock clock = WindowClock(w);
    clock.Frame(16);
    // The factor goes by the heavier sled; the lighter one then gets it times the mass ratio, 40 *
    // 400 / 200 = 80.
    QCOMPARE(PedDosUnit1::State().SpeedFactor, 40);
    QVERIFY(clock.RunUntil([&] { return w->CartL->Moving == 0; }));
    QCOMPARE(w->CartL->X, 53.0);
    QVERIFY(w->Timer1.isActive()); // the slower right sled still drips
    // Taken when the left sled arrives. The right one has over three seconds left and must still
    // leave at least two more blots.
    const int right = w->BlotCountP;
    QVERIFY(clock.RunUntil([&] { return w->CartP->Moving == 0; }));
    QVERIFY(!w->Timer1.isActive());
    QCOMPARE(w->CartP->X, 627.0);
    // Time for drops still in the air to land.
    clock.Run(300);
    QVERIFY(w->BlotCountP >= right + 2);
    // The left blots lie twice as far apart as the right ones: 80 and 40 px, 40 and 20 cm.
    QVERIFY(std::abs(std::abs(w->BlotsL[2]->X - w->BlotsL[3]->X) - 80) <= 2);
    // A drop falls in the frame that follows its tick, so a spacing can be off by about a frame's
    // travel: 16 ms at 80 px/s is 1.28 px, within the 2 allowed.
    QVERIFY(std::abs(std::abs(w->BlotsP[2]->X - w->BlotsP[3]->X) - 40) <= 2);
    // A frame of any length leaves the finished run as it is.
    w->DXTimer1Timer(5000);
    QCOMPARE(w->CartL->X, 53.0);
    QCOMPARE(w->CartP->X, 627.0);
}

// A 200 g sled against a 400 g one, through frames of the lags a loaded machine gives: the sleds
// run 80 and 40 px per second of lag, a drop falls every 1000 ms of lag, and the blots lie 80 and
// 40 px (40 and 20 cm) apart, whatever the frames' lengths.
void BandWindowTest::band_speedsAndSpacingsFollowTheLags_data()
{
    QTest::addColumn<QList<int>>("lags"); // repeated in turn
    // Three frames in 50 ms, that is 60 a second.
    QTest::newRow("display pace") << QList<int>{16, 17, 17};
    QTest::newRow("uneven") << QList<int>{1, 33, 16, 7, 50, 16, 16, 61};
    // Uses the constant itself, so the row keeps testing the longest allowed lag if that is
    // changed.
    QTest::newRow("stalls") << QList<int>{16, 16, 16, 120, 16, tk::kMaxFrameLagMs, 3};
}

void BandWindowTest::band_speedsAndSpacingsFollowTheLags()
{
    QFETCH(QList<int>, lags);
    w->ResetExperiment();
    w->RadioGroup1.SetItemIndex(1);
    w->SpeedButtonClick(5);
    for (int i = 0; i < 10; ++i)
        w->Timer1Timer(); // the first drops fall at the burn
    PutMatchOnBand(*w);   // burnt right after a tick: the second drop falls ten ticks later
    // A negative ms means that nothing has been recorded yet.
    struct Mark {
        qint64 ms = -1; // lag given so far
        double xL = 0, xP = 0;
    } first, last;
    std::vector<qint64> dropsL; // lag time of the frames that let a left drop fall
    qint64 given = 0;
    // Clock calls this in place of MoveFrame and gives the 100 ms ticks afterwards, so a tick that
    // falls due in one frame is acted on by the next.
    Clock clock(*w, [&](int lag) {
        // Read before the frame, because the frame that lets a drop fall sets the clock back to 0.
        const std::uint32_t dropClock = w->DropClockL;
        w->DXTimer1Timer(lag);
        given += lag;
        // Only frames with both sleds under way are measured. The burn frame is among them, as it
        // sets both moving.
        if (w->CartL->Moving != 1 || w->CartP->Moving != 1)
            return;
        // The first measured frame fills first and the later ones keep overwriting last, which
        // leaves the two ends of the run.
        const Mark now{given, w->CartL->X, w->CartP->X};
        (first.ms < 0 ? first : last) = now;
        // Going from nonzero to 0 marks a drop. Testing for 0 alone would count the short frames
        // before the next tick again, while the clock still stands at 0.
        if (dropClock != 0 && w->DropClockL == 0)
            dropsL.push_back(given);
    });
    // Third blots need a little over two seconds of lag, while the left sled travels for more than
    // three. The 5000 ms limit ends the loop should the blots not come.
    for (qsizetype i = 0; given < 5000 && !(w->BlotCountL >= 3 && w->BlotCountP >= 3); ++i)
        clock.Frame(lags[i % lags.size()]);
    const int longest = *std::max_element(lags.begin(), lags.end());
    // Also fails when no second mark was taken, since last.ms is then still -1; this keeps the
    // division below from running on an empty span.
    QVERIFY(last.ms > first.ms + 900);
    const double seconds = (last.ms - first.ms) / 1e3;
    const double speedL = (first.xL - last.xL) / seconds, speedP = (last.xP - first.xP) / seconds;
    const QString seen = QStringLiteral("%1 px/s and %2 px/s over %3 s of lag")
                             .arg(speedL, 0, 'f', 2)
                             .arg(speedP, 0, 'f', 2)
                             .arg(seconds, 0, 'f', 3);
    QVERIFY2(std::abs(speedL - 80) < 0.5 && std::abs(speedP - 40) < 0.25, qPrintable(seen));
    // Two entries must exist before they are indexed.
    QVERIFY(dropsL.size() >= 2);
    // A drop falls at the frame that passes its tick: up to one frame late.
    const qint64 dropMs = dropsL[1] - dropsL[0];
    // Blots are numbered from 1. The left sled travels towards smaller x and the right one towards
    // larger, so the differences are taken in opposite order to come out positive.
    const double spacingL = w->BlotsL[1]->X - w->BlotsL[2]->X;
    const double spacingP = w->BlotsP[2]->X - w->BlotsP[1]->X;
    const QString drops = QStringLiteral("drops %1 ms apart, blots %2 px and %3 px apart")
                              .arg(dropMs)
                              .arg(spacingL, 0, 'f', 2)
                              .arg(spacingP, 0, 'f', 2);
    QVERIFY2(std::abs(dropMs - 1000) <= longest, qPrintable(drops));
    // The allowance is the travel during the longest frame plus a pixel. For "uneven" with 61 ms
    // that is 5.88 px on the left and 3.44 px on the right.
    QVERIFY2(std::abs(spacingL - 80) <= 80.0 * longest / 1000 + 1 &&
                 std::abs(spacingP - 40) <= 40.0 * longest / 1000 + 1,
             qPrintable(drops));
}

// Reads colours from the surface after real frames, which shows that pictures, places and drawing
// order agree.
void BandWindowTest::band_drawnPictures()
{
    w->ResetExperiment();
    w->RadioGroup1.SetItemIndex(1);
    w->SpeedButtonClick(5);
    for (int i = 0; i < 10; ++i)
        w->Timer1Timer();
    PutMatchOnBand(*w);
    Clock clock = WindowClock(w);
    clock.Frame(16);
    clock.Run(32); // still above the weights, which hang in front of everything
    // Drops under the tubes, in their sleds' colours.
    TKropelka* dropL = nullptr;
    TKropelka* dropP = nullptr;
    for (std::size_t i = 0; i < w->DXSpriteEngine1.Count(); ++i) {
        tk::Sprite* s = w->DXSpriteEngine1.Item(i);
        if (auto* d = dynamic_cast<TKropelka_L*>(s))
            dropL = d;
        if (auto* d = dynamic_cast<TKropelka_P*>(s))
            dropP = d;
    }
    QVERIFY(dropL && dropP);
    // The 2 by 3 picture is drawn in the middle of the drop's box, 52 by 113 on the left and 70 by
    // 113 on the right. Its left column is therefore at 25 or 34 and its middle row at 56.
    QVERIFY(Reddish(w->DXDraw1->Pixel(int(dropL->X) + 25, int(dropL->Y) + 56)));
    QVERIFY(Bluish(w->DXDraw1->Pixel(int(dropP->X) + 34, int(dropP->Y) + 56)));
    // Enough for the rest of the fall and the half second in which a blot grows.
    clock.Run(800);
    // Full-grown blots in the same colours, centred where the window put them.
    QVERIFY(Reddish(w->DXDraw1->Pixel(int(w->BlotsL[1]->X), 270)));
    QVERIFY(Bluish(w->DXDraw1->Pixel(int(w->BlotsP[1]->X), 270)));
    // Four weights under the right sled, drawn over the tape.
    const QColor weight = w->DXDraw1->Pixel(int(w->CartP->X) + 25 + 8, int(w->CartP->Y) + 86 + 36);
    const auto brass = [](const QColor& c) {
        return c.red() > c.blue() + 60 && c.green() > c.blue() + 40;
    };
    QVERIFY(brass(weight));
    // The same spot of the weights' 20 by 62 picture, 8 across and 36 down, but at the left sled's
    // own offset of 16.
    const QColor none = w->DXDraw1->Pixel(int(w->CartL->X) + 16 + 8, int(w->CartL->Y) + 86 + 36);
    QVERIFY(!brass(none)); // no weights under the empty left sled: the tape shows
    // Zero marks: the tape's at x 47, the ruler's two pixels from its left edge.
    const auto dark = [&](int x, int y) { return w->DXDraw1->Pixel(x, y).lightness() < 90; };
    // The zero mark is two dark columns with a light one between; 67 is 20 px further on, the 10
    // cm mark.
    QVERIFY(dark(47, 184) && !dark(48, 184) && dark(49, 184) && dark(67, 189));
    // The ruler lies at x 10 here, so 12 is its zero and 11 must still be plain.
    QVERIFY(dark(12, 353) && !dark(13, 353) && dark(14, 353) && !dark(11, 353));
    QVERIFY(dark(32, 358) && dark(212, 358)); // 10 cm at 20 px, 100 cm at 200 px
}

// Opens a second window without resetting the unit, to show what is carried over (speed factor,
// spring counters) and what is made anew (masses, scene).
void BandWindowTest::band_unitStateOutlivesWindow()
{
    QCOMPARE(&w->Unit, &PedDosUnit1::State());
    w->ResetExperiment();
    w->SpeedButtonClick(4); // left 350 g
    PutMatchOnBand(*w);
    w->DXTimer1Timer(16);
    // 350 g is the heavier of the two, and its factor is 55.
    QCOMPARE(PedDosUnit1::State().SpeedFactor, 55);
    for (int i = 0; i < 4; ++i)
        w->DXTimer1Timer(16);
    // Five frames into the animation the left side has shown entries 3, 4, 4, 5, 5, so the window
    // is destroyed with the spring half way.
    const int counterL = PedDosUnit1::State().SpringCounterL;
    const int dividerL = PedDosUnit1::State().SpringDividerL;
    QVERIFY(w->CartL->SpringRunning());
    Destroy(w);

    w = Open();
    QCOMPARE(&w->Unit, &PedDosUnit1::State());
    QCOMPARE(PedDosUnit1::State().SpeedFactor, 55);
    QCOMPARE(int(PedDosUnit1::State().SpringCounterL), counterL);
    QCOMPARE(int(PedDosUnit1::State().SpringDividerL), dividerL);
    QCOMPARE(int(w->CartL->Mass), 200); // the scene itself is new
    w->ResetExperiment();
    PutMatchOnBand(*w);
    w->DXTimer1Timer(16);
    // The factor is computed again at the burn, now for two sleds of 200 g.
    QCOMPARE(PedDosUnit1::State().SpeedFactor, 100);
    // An entry is held for two frames. With the divider at 1 the new window's first frame
    // completes the pair and moves on by one; otherwise it shows the counter as it stood.
    QCOMPARE(int(w->CartL->SpringStep), dividerL == 1 ? counterL + 1 : counterL);
}

// Windows need a QApplication, which the main made by this macro provides; the model test does
// without one.
QTEST_MAIN(BandWindowTest)
#include "band_window_test.moc"

void BandWindowTest::band_focusOrder()
{
    // There are 13 stops, so the fourteenth Tab has to come round to the first again.
    QStringList seen;
    for (int i = 0; i < 14; ++i) {
        Keys(w, QStringLiteral("Tab"));
        seen << w->Controls->FocusedId();
    }
    QCOMPARE(seen, (QStringList{"z jednym wózkiem", "z dwoma wózkami", "lewego", "prawego", "mass1",
                                "mass2", "mass3", "mass4", "mass5", "start", "koniec", "match",
                                "ruler", "z jednym wózkiem"}));
    // A panel control takes the keyboard focus itself.
    QCOMPARE(w->focusWidget(), w->RadioGroup2.Items[0]);
}

// From a new window n Tabs reach the nth stop: 1 and 2 the experiments, 3 and 4 the sleds, 5 to 9
// the masses.
void BandWindowTest::band_keyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("experiment"); // RadioGroup2's item
    QTest::addColumn<int>("sled");       // RadioGroup1's item
    QTest::addColumn<int>("leftMass");
    QTest::addColumn<int>("rightMass");
    QTest::newRow("up in the first group") << "Tab Tab Up" << 0 << 0 << 200 << 200;
    QTest::newRow("up at the top stays") << "Tab Tab Up Up" << 0 << 0 << 200 << 200;
    QTest::newRow("down again") << "Tab Tab Up Down" << 1 << 0 << 200 << 200;
    // Unlike Tab, an arrow moves within the group and chooses the item it lands on.
    QTest::newRow("right in the second group") << "Tab Tab Tab Right" << 1 << 1 << 200 << 200;
    QTest::newRow("return on an item chooses it")
        << "Tab Tab Tab Tab Return" << 1 << 1 << 200 << 200;
    // Seven Tabs pass over "prawego" without choosing it, so the 300 g still go to the left sled.
    QTest::newRow("a mass button for the left sled")
        << "Tab Tab Tab Tab Tab Tab Tab Return" << 1 << 0 << 300 << 200;
    QTest::newRow("a mass button for the right sled")
        << "Tab Tab Tab Right Tab Tab Tab Tab Tab Return" << 1 << 1 << 200 << 400;
}

void BandWindowTest::band_keyboard()
{
    QFETCH(QString, keys);
    QFETCH(int, experiment);
    QFETCH(int, sled);
    QFETCH(int, leftMass);
    QFETCH(int, rightMass);
    Keys(w, keys);
    QCOMPARE(w->RadioGroup2.ItemIndex(), experiment);
    // The item's index is the value TwoCarts takes: 0 for one sled, 1 for two.
    QCOMPARE(int(w->TwoCarts), experiment);
    QCOMPARE(w->RadioGroup1.ItemIndex(), sled);
    QCOMPARE(int(w->CartL->Mass), leftMass);
    QCOMPARE(int(w->CartP->Mass), rightMass);
}

// Does the whole experiment's start without a pointer, to show that the keys reach the same rules
// as a drag.
void BandWindowTest::band_matchByKeysBurnsTheString()
{
    // Start by the keyboard, then walk the match onto the string.
    Keys(w, Repeat(QStringLiteral("Tab"), 10) + QStringLiteral(" Return"));
    QCOMPARE(w->Controls->FocusedId(), QStringLiteral("start"));
    QCOMPARE(int(w->BandPresent), 1);
    Keys(w, QStringLiteral("Tab Tab"));
    QCOMPARE(w->Controls->FocusedId(), QStringLiteral("match"));
    const double x0 = w->Match->X, y0 = w->Match->Y;
    Keys(w, QStringLiteral("Left Shift+Left Up"));
    // An arrow moves by 1 px, with Shift by 10, so the two Left presses add up to 11.
    QCOMPARE(QPointF(w->Match->X, w->Match->Y), QPointF(x0 - 11, y0 - 1));
    // Within the limits a drag has.
    Keys(w, Repeat(QStringLiteral("Shift+Down"), 20));
    QCOMPARE(w->Match->Y, 300.0);
    w->DXTimer1Timer(16);
    QVERIFY(!w->Smoke);
    // The same place PutMatchOnBand uses, (355, 99) for the two-sled string.
    const double toX = w->Band->X + 10, toY = w->Band->Y - 30;
    // Long steps only while at least 10 px remain, so the target is not overshot: from 729 to 355
    // that is 37 long steps and then 4 single ones.
    while (w->Match->X - toX >= 10)
        Keys(w, QStringLiteral("Shift+Left"));
    while (w->Match->X > toX)
        Keys(w, QStringLiteral("Left"));
    // Up to 9 px may be left over here. That needs no single steps, as the match is 71 px high and
    // covers the string anyway.
    while (w->Match->Y - toY >= 10)
        Keys(w, QStringLiteral("Shift+Up"));
    w->DXTimer1Timer(16);
    QVERIFY(w->Smoke); // the string burns as under a dragged match
    // Put down with the right-click action.
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, int(w->Match->X) + 5, int(w->Match->Y) + 5);
    QCOMPARE(int(w->MatchDragging), 1);
    w->Controls->Secondary(w->Controls->IndexOf(QStringLiteral("match")));
    QCOMPARE(int(w->MatchDragging), 0);
}

void BandWindowTest::band_rulerByKeys()
{
    // With nothing focused yet, going backwards starts at the last stop.
    Keys(w, QStringLiteral("Shift+Tab"));
    QCOMPARE(w->Controls->FocusedId(), QStringLiteral("ruler"));
    const double x0 = w->Ruler->X, y0 = w->Ruler->Y;
    Keys(w, QStringLiteral("Right Shift+Right Down"));
    QCOMPARE(QPointF(w->Ruler->X, w->Ruler->Y), QPointF(x0 + 11, y0 + 1));
    Keys(w, Repeat(QStringLiteral("Shift+Down"), 20));
    QCOMPARE(w->Ruler->Y, 360.0);
    // Twenty long steps are 200 px, more than the 140 between the limits, so the upper limit must
    // stop it.
    Keys(w, Repeat(QStringLiteral("Shift+Up"), 20));
    QCOMPARE(w->Ruler->Y, 220.0);
    // The mark follows the ruler on the scene, drawn in the frame.
    w->DXTimer1Timer(16);
    const QColor ring = w->DXDraw1->Pixel(int(w->Ruler->X) - 3, int(w->Ruler->Y) + 10);
    QVERIFY(ring.red() > 200 && ring.blue() < 80);
}

void BandWindowTest::band_koniecByKeyboard()
{
    QPointer<TPedDosForm1> p(w);
    Keys(w, Repeat(QStringLiteral("Tab"), 11) + QStringLiteral(" Return"));
    // The form is only hidden here and is freed by the event sent below.
    QVERIFY(!w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(p.isNull());
    w = nullptr;
}

// The tree has to offer what is drawn as well as the real widgets: the match and the ruler are
// sprites, yet they appear as children with a name, a role and a rectangle.
void BandWindowTest::band_screenReaderTree()
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a);
    // Keyed by spoken name, so two children of the same name would leave only the later one.
    QMap<QString, QAccessibleInterface*> byName;
    for (int k = 0; k < a->childCount(); ++k) {
        QAccessibleInterface* c = a->child(k);
        QVERIFY(c && c->isValid());
        QVERIFY(!c->rect().isEmpty());
        byName.insert(c->text(QAccessible::Name), c);
    }
    for (const char* radio : {"z jednym wózkiem", "z dwoma wózkami", "lewego", "prawego"})
        QCOMPARE(byName.value(QString::fromUtf8(radio))->role(), QAccessible::RadioButton);
    QVERIFY(byName.value(QStringLiteral("z dwoma wózkami"))->state().checked);
    for (int m : {200, 250, 300, 350, 400})
        QVERIFY(byName.contains(QStringLiteral("Masa %1g").arg(m)));
    QCOMPARE(byName.value(QStringLiteral("Start"))->role(), QAccessible::Button);
    QCOMPARE(byName.value(QStringLiteral("Koniec"))->role(), QAccessible::Button);
    QCOMPARE(byName.value(QStringLiteral("Zapałka"))->role(), QAccessible::Graphic);
    QCOMPARE(byName.value(QStringLiteral("Linijka"))->role(), QAccessible::Graphic);
    QCOMPARE(byName.value(QStringLiteral(" Krople spadają co 1 sekundę."))->role(),
             QAccessible::StaticText);
    QVERIFY(byName.contains(QStringLiteral("Masa pustego wózka : m=200g")));
    // The match's rectangle on screen follows the sprite.
    QAccessibleInterface* match = byName.value(QStringLiteral("Zapałka"));
    // The design rectangle is scaled to the window and widened to whole pixels; the accessibility
    // interface reports global coordinates, hence mapToGlobal.
    const QRect design = w->ToWidget(QRectF(w->Match->X, w->Match->Y, 30, 71)).toAlignedRect();
    QCOMPARE(match->rect(), QRect(w->mapToGlobal(design.topLeft()), design.size()));
    byName.value(QStringLiteral("Start"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(w->BandPresent), 1);
    match->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(w->MatchDragging), 1);
    // The menu action stands for a right click, which puts the match down; the press action stands
    // for a left click.
    match->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(int(w->MatchDragging), 0);
}

// Toggle on a radio item or a mass button does what a click does: "Masa 400g" checked means
// 400 g on the chosen sled.
void BandWindowTest::band_screenReaderActionsAreClicks()
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // Searches the children by name and gives null when there is none, so the callers check the
    // result before they act on it.
    auto find = [a](const QString& name) -> QAccessibleInterface* {
        for (int k = 0; k < a->childCount(); ++k)
            if (a->child(k)->text(QAccessible::Name) == name)
                return a->child(k);
        return nullptr;
    };
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QAccessibleInterface* right = find(QStringLiteral("prawego"));
    QVERIFY(right && right->actionInterface());
    right->actionInterface()->doAction(toggle);
    QCOMPARE(w->RadioGroup1.ItemIndex(), 1);
    QAccessibleInterface* heavy = find(QStringLiteral("Masa 400g"));
    QVERIFY(heavy && heavy->actionInterface());
    QCOMPARE(heavy->role(), QAccessible::RadioButton);
    heavy->actionInterface()->doAction(toggle);
    QVERIFY(heavy->state().checked);
    QCOMPARE(int(w->CartP->Mass), 400);
    QCOMPARE(int(w->CartP->WeightPattern), 4);
    QCOMPARE(int(w->CartL->Mass), 200);
    QAccessibleInterface* one = find(QStringLiteral("z jednym wózkiem"));
    one->actionInterface()->doAction(toggle);
    QCOMPARE(int(w->TwoCarts), 0);
    QCOMPARE(int(w->BandPresent), 1); // the choice sets the experiment up, as a click does
}

// Page Down and Page Up lay the ruler's zero on the next and the previous drop.
void BandWindowTest::band_rulerToTheDrops()
{
    // The blots are placed directly, so their positions are known without a run.
    w->AddBlotL(100, PedDos::kBlotY);
    w->AddBlotL(180, PedDos::kBlotY);
    w->Ruler->X = 10;
    w->Controls->SetFocus(w->Controls->IndexOf(QStringLiteral("ruler")));
    // The zero is expected at the middle of the blot, 108 and then 188.
    const double zero = PedDosSpeech::kRulerZero, half = 8; // a blot is 16 px wide
    Keys(w, QStringLiteral("PgDown"));
    QCOMPARE(w->Ruler->X + zero, 100 + half);
    Keys(w, QStringLiteral("PgDown"));
    QCOMPARE(w->Ruler->X + zero, 180 + half);
    Keys(w, QStringLiteral("PgDown")); // none further: it stays
    QCOMPARE(w->Ruler->X + zero, 180 + half);
    Keys(w, QStringLiteral("PgUp"));
    QCOMPARE(w->Ruler->X + zero, 100 + half);
}

void BandWindowTest::band_touchPutsTheMatchDown()
{
    // Static, so the device is registered once for the whole process.
    static QPointingDevice* device = QTest::createTouchDevice();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Turns design coordinates into the whole widget pixels that the touch events take.
    auto at = [&](double x, double y) {
        return w->ToWidget(QRectF(x, y, 1, 1)).topLeft().toPoint();
    };
    const QPoint match = at(w->Match->X + 15, w->Match->Y + 35);
    // The sequence is delivered when the temporary ends, so press and release arrive as two
    // separate events.
    QTest::touchEvent(w, device).press(0, match, w);
    QTest::touchEvent(w, device).release(0, match, w);
    QCOMPARE(int(w->MatchDragging), 1); // a tap picks it up
    QTest::touchEvent(w, device).press(0, match, w);
    // Called directly, so the test does not have to wait out the holding time.
    w->findChild<tk::TouchMouse*>()->LongPress();
    QTest::touchEvent(w, device).release(0, match, w);
    // Also shows that the release after a long press is not taken as a tap, which would pick the
    // match up again.
    QCOMPARE(int(w->MatchDragging), 0); // a long press puts it down
}
