// The collision window driven through its handlers, read through its fields and the pixels
// of the frames it shows.
#include "Announcer.h"
#include "Application.h"
#include "FrameTimer.h"
#include "LabPanel.h"
#include "PedUnit1.h"
#include "TouchMouse.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QSlider>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// The lag that Frame() passes to DXTimer1Timer when a test names none; longFramesOnTheWindow
// passes far larger ones on purpose.
constexpr int kFrame = 17;

// Compares channel by channel, both ends of the tolerance included, so one channel that is too far
// off is enough to fail. A tolerance of 0 asks for the exact colour, as the tile check in
// emptyBackgroundIsOneColour does.
bool IsColour(const QColor& c, int r, int g, int b, int tolerance = 40)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
           std::abs(c.blue() - b) <= tolerance;
}
// A strong red with hardly any green or blue. The thresholds leave out the pale background and the
// lighter mixed pixels at the rim of a line or letter, so a match means solid ink.
bool IsRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool IsBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}
// The lower bound is only 90, against 200 for red and blue, so a dark green counts as well.
// IsBlack needs all three channels below 60, so no pixel can pass both.
bool IsGreen(const QColor& c)
{
    return c.green() > 90 && c.red() < 60 && c.blue() < 60;
}
bool IsBlack(const QColor& c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// Pixels of a colour in a surface rectangle.
std::vector<QPoint> Find(const TPedForm1& w, const QRect& r, bool (*test)(const QColor&))
{
    // Filled row by row from the top, so front() is a topmost match and, within one column, the
    // higher pixel comes first. QRect::bottom() and right() are the last row and column inside,
    // hence the <= in both loops. No match gives an empty list, which many tests ask for.
    std::vector<QPoint> found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(w.DXDraw1->Pixel(x, y)))
                found.push_back({x, y});
    return found;
}

// Takes in the axes and their labels, so it suits searches for blue and green. A search for red in
// here would find the labels; use kPositionPlot for that.
const QRect kPositionGraph(441, 300, 335, 215);
// The graphs' plotting areas without the red labels of the axes.
const QRect kPositionPlot(452, 330, 300, 168); // below the right speed readout
// Covers y 352 to 427, the half above the zero line at y 430. A velocity of +2 m/s is drawn at y
// 390 and falls inside; the right cart's negative velocities are drawn below it.
const QRect kVelocityPlot(60, 352, 300, 76);   // above the time axis and its labels
// Height 0 m is at y 500 and 1 m at y 320. The ticks 45 px apart therefore stand for 0.25 m each.
constexpr double kPositionScale = 180;         // px per metre

} // namespace

// Drives one collision window by calling its mouse, key and timer handlers directly, then reads
// back its public fields, texts and frame pixels. Qt Test runs the slots in the order declared
// here, with init() and cleanup() around each slot and each data row, so every case begins with a
// new window. Time passes only through Frame(), and an action such as a start takes effect in the
// frame after it. Tests that want other starting conditions delete the window and make another in
// the same pointer.
class TestCollisionWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensAsDescribed();
    void imageList_data();
    void imageList();
    void drawingOrder();
    void freshAxes();
    void defaultRunGraphs();
    void mendedAfterTime_data();
    void mendedAfterTime();
    void equalMomentaDrawNoFalseGraph();
    void zeroTimeAxisKeepsRunning();
    void heldKeyStartsOnce();
    void noStartAfterMeetingUntilPutBack();
    void pressHaltsRunInPlace();
    void startWithOtherButtonsOnlyStops();
    void areaEdges_data();
    void areaEdges();
    void sliders_data();
    void sliders();
    void waitingCartsSliderIsDead();
    void weightsUpAndDown();
    void middleSendsOtherHome_data();
    void middleSendsOtherHome();
    void collidedClearedOnlyByBoxes_data();
    void collidedClearedOnlyByBoxes();
    void readouts();
    void momentumFollowsCurrentMass();
    void hoverFeedback();
    void koniecCloses();
    void longFramesOnTheWindow();
    void framesMatchAFullRedraw();
    void emptyBackgroundIsOneColour_data();
    void emptyBackgroundIsOneColour();
    void barsClearHoverFeedback_data();
    void barsClearHoverFeedback();
    void pressInBarHaltsRun_data();
    void pressInBarHaltsRun();

    void keyboard_data();
    void keyboard();
    void focusOrder();
    void escapeCloses();
    void focusMarkOnlyAfterKeys();
    void screenReaderTree();
    void readoutsAnnounced();
    void sentencesSpoken();
    void touch_data();
    void touch();

private:
    // Keys named as Qt names them, separated by spaces; a frame after each.
    void Keys(const QString& sequence)
    {
        // Splitting on spaces means that a key has to be written without one, as in "Shift+Tab".
        // Empty parts are dropped, so doubled spaces do no harm.
        for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // In key sequence text the plus sign joins modifiers to a key, so a lone "+" is mapped
            // by hand.
            const int combined = token == QStringLiteral("+") ? int(Qt::Key_Plus)
                                                              : QKeySequence(token)[0].toCombined();
            // A failure here leaves only this helper: the test is marked as failed, but its own
            // statements go on.
            QVERIFY2(combined != 0, qPrintable(token));
            // The combined value holds key and modifiers in one number; the mask takes them apart.
            // "Shift+Tab" gives Key_Tab with the shift modifier.
            const auto key = Qt::Key(combined & ~Qt::KeyboardModifierMask);
            const auto mods = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
            // Held over a frame, as a finger holds a key.
            QTest::keyPress(w.data(), key, mods);
            // A key may close the window, as Escape does, and the pointer turns null once the
            // window is freed. It is tested again before the release, because the frame in between
            // could end the window too.
            if (w)
                Frame();
            if (w)
                QTest::keyRelease(w.data(), key, mods);
        }
    }
    // Calls the timer's handler directly, so one call is exactly one frame and a test decides how
    // much time passes.
    void Frame(int lag = kFrame) { w->DXTimer1Timer(lag); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Sends a press without its release. That is enough for the boxes, Start and Koniec, which act
    // on the press; the weight acts on the release and needs Click. The button is passed twice, as
    // the one that changed and as the set now held.
    void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        w->DXDraw1MouseDown(b, b, x, y);
    }
    void Click(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        Press(x, y, b);
        w->DXDraw1MouseUp(b, Qt::NoButton, x, y);
    }
    // A single move with the left button held and no press before it. The sliders take their value
    // from the pointer's place alone, so this is a whole drag: Drag(49, 300) sets the left one to
    // 43.
    void Drag(int x, int y) { w->DXDraw1MouseMove(Qt::LeftButton, x, y); }
    // The press only raises StartRequested; the frame that follows uses up the request and either
    // starts the run or refuses it. Callers check Running to learn which.
    void Start()
    {
        Click(400, 300);
        Frame();
    }
    // Gives up quietly after 1000 frames, so a test that depends on the impact should check
    // Collided itself. If Collided is already set, no frame runs at all.
    void RunUntilCollided()
    {
        for (int i = 0; i < 1000 && w->Collided == 0; ++i)
            Frame();
    }
    // Matches the exact design point and returns all the texts found there. Comparing with a list
    // of one therefore also proves that nothing is written twice at that spot; an empty list means
    // that the readout is absent.
    QStringList TextsAt(QPoint p) const
    {
        QStringList t;
        for (const auto& item : w->Texts())
            if (item.at == p)
                t << item.text;
        return t;
    }
    // Real pointer events on a window laid out for a 1920 x 1080 screen (bars 240 px wide at
    // the left and right), on the surface at a design point or in the left bar.
    void OnSurface(QPoint design, Qt::MouseButtons held = Qt::NoButton)
    {
        // The surface works in design units of 800 x 600. On 1920 x 1080 the scale is 1.8, so
        // design x 748 becomes 748.5 * 1.8 = 1347.3. The added half aims at the middle of the
        // scaled pixel, where truncating back cannot land on its neighbour.
        const double k = w->Scale();
        QMouseEvent e(QEvent::MouseMove, QPointF((design.x() + 0.5) * k, (design.y() + 0.5) * k),
                      QPointF(), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(w->DXDraw1, &e);
    }
    void InBar(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons held = Qt::NoButton)
    {
        // The position is in window coordinates and the event goes to the window, not to the
        // surface, since the bars lie outside the surface.
        QMouseEvent e(type, at, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &e);
    }
    QImage Shown(const QRect& design) const
    {
        // Crops in buffer pixels, which is why it uses BufferScale() and not Scale(). The copy is
        // deep, so later frames cannot change a picture taken earlier. Two crops compare only if
        // the layout stayed the same between them.
        const double k = w->DXDraw1->BufferScale();
        return w->DXDraw1->FrontBuffer().copy(
            QRect(QPoint(int(design.left() * k), int(design.top() * k)),
                  QSize(int(design.width() * k), int(design.height() * k))));
    }
    // A guarded pointer, because the window frees itself after Koniec or Escape. It then reads
    // null, which tests check, and deleting null in cleanup() does nothing.
    QPointer<TPedForm1> w;
};

void TestCollisionWindow::initTestCase()
{
    tk::InitApplication(*qApp);
    // Done before the first window exists, so that the only frames a test sees are those it asks
    // for.
    tk::FrameTimer::SetFrozen(true);
}

void TestCollisionWindow::init()
{
    w = new TPedForm1;
    // Puts the pointer on a spot without a control, so that no hover feedback is mixed into the
    // first frames. The keyboard test later expects to find it at exactly this point.
    w->DXDraw1MouseMove(Qt::NoButton, 300, 200); // the pointer over nothing
}

void TestCollisionWindow::cleanup()
{
    delete w.data();
    // Carries out deletions that were put off to the event loop, which does not run between these
    // calls. Without this an old window could live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCollisionWindow::opensAsDescribed()
{
    QCOMPARE(PedForm1.data(), w.data());
    QVERIFY(w->Scaled());
    QVERIFY(w->isFullScreen());
    QVERIFY(w->DXDraw1->CanDraw());
    QVERIFY(w->DXTimer1->Enabled());
    QCOMPARE(w->StartRequested, 0);
    QCOMPARE(w->Collided, 0);
    QCOMPARE(w->LeftSelected, 1);
    QCOMPARE(w->Running, 0);
    // The time axis is 290 px long, so 2 s gives the scale of 145 px per second that freshAxes
    // expects.
    QCOMPARE(w->TimeSpan, 2.0);
    QCOMPARE(w->LeftCart->X, 60.0);
    QCOMPARE(w->RightCart->X, 686.0);
    QCOMPARE(w->LeftCart->Y, 250.0);
    // One setting step is 5 units of velocity, and 100 units read as 1 m/s. Setting 40 is thus
    // 200, or 2.00 m/s. The right cart moves left, hence its minus sign.
    QCOMPARE(w->Pair.left.Velocity, 200.0);
    QCOMPARE(w->Pair.right.Velocity, -200.0);
    QCOMPARE(w->Pair.left.SpeedSetting, 40);
    QCOMPARE(w->LeftCart->Width, 53);
    QCOMPARE(w->LeftCart->Height, 25);
    QCOMPARE(w->LeftCart->Z(), -2);
    // A knob stands at its slider's zero place plus the setting: 3 + 40 on the left, 707 + 40 on
    // the right.
    QCOMPARE(w->LeftKnob->X, 43.0);
    QCOMPARE(w->RightKnob->X, 747.0);
    // The marks sit on the left edges of their boxes: 210 is the left cart's box and 311 the
    // launcher's, which agrees with the left cart being chosen and at home.
    QCOMPARE(w->CartTick->X, 210.0);
    QCOMPARE(w->PositionTick->X, 311.0);
    // The 22 sprites that drawingOrder names one by one. A sprite added to the opening scene
    // changes this count, that list and the indices used there.
    QCOMPARE(w->DXSpriteEngine1.Count(), std::size_t(22));
    // Creation order: the carts step first, the left one before the right one.
    QCOMPARE(w->DXSpriteEngine1.Item(0), static_cast<tk::Sprite*>(w->LeftCart));
    QCOMPARE(w->DXSpriteEngine1.Item(1), static_cast<tk::Sprite*>(w->RightCart));
}

void TestCollisionWindow::imageList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pw");
    QTest::addColumn<int>("ph");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("transparent");
    // The order of the entries is the index in the image list, so an image inserted in the middle
    // shifts all those after it.
    const struct {
        const char* name;
        int pw, ph, count;
        bool transparent;
    } items[] = {
        {"tlo", 80, 60, 1, false},
        {"duzyWozek", 109, 55, 1, true},
        {"OknoParametrowWozka", 195, 112, 1, true},
        {"TabliczkiNazwWozkow", 62, 18, 2, false},
        {"InstrukcjaParametrow", 410, 112, 1, false},
        {"ptaszek", 12, 12, 2, false},
        {"200g", 22, 28, 2, true},
        {"malyOdwaznik", 11, 14, 1, true},
        {"TekstDodajOdwaznik", 81, 38, 1, true},
        {"wozki", 53, 25, 6, true},
        {"Droga", 40, 2, 1, false},
        {"WyrzutniaL", 61, 19, 8, true},
        {"WyrzutniaP", 61, 19, 8, true},
        {"PanelPredkosci", 800, 56, 1, true},
        {"pion", 5, 144, 1, false},
        {"Suwak", 7, 14, 2, false},
        {"DolnyPanel", 800, 78, 1, false},
        {"Start", 50, 23, 1, false},
        {"Koniec", 50, 23, 1, false},
        {"Laboratorium", 96, 20, 3, true},
    };
    int i = 0;
    for (const auto& it : items) {
        QTest::newRow(it.name) << i << QString::fromLatin1(it.name) << it.pw << it.ph << it.count
                               << it.transparent;
        ++i;
    }
}

void TestCollisionWindow::imageList()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, pw);
    QFETCH(int, ph);
    QFETCH(int, count);
    QFETCH(bool, transparent);
    QCOMPARE(w->DXImageList1.Count(), 20);
    // The table is checked by position first and by name further down, since other code may reach
    // an image either way.
    const tk::ImageItem* item = w->DXImageList1.Items(index);
    QVERIFY(item);
    QCOMPARE(item->Name(), name);
    QVERIFY2(!item->Picture_().IsNull(), "picture missing");
    QCOMPARE(item->PatternWidth(), pw);
    QCOMPARE(item->PatternHeight(), ph);
    QCOMPARE(item->PatternCount(), count);
    QCOMPARE(item->Transparent(), transparent);
    // The picture is exactly its pattern grid.
    QCOMPARE(item->Width() % pw, 0);
    QCOMPARE(item->Height() % ph, 0);
    // Looking up the name in capitals shows that Find ignores case and returns the same item, not
    // a copy.
    QCOMPARE(w->DXImageList1.Find(name.toUpper()), item);
    // An opaque picture has no see-through pixel; a transparent one has some.
    const QImage img = item->Picture_().At(1.0);
    // One see-through pixel decides the answer, so both loops stop as soon as it is found. An
    // opaque picture is read to its last pixel.
    bool seeThrough = false;
    for (int y = 0; y < img.height() && !seeThrough; ++y)
        for (int x = 0; x < img.width() && !seeThrough; ++x)
            seeThrough = qAlpha(img.pixel(x, y)) < 255;
    QCOMPARE(seeThrough, transparent);
}

void TestCollisionWindow::drawingOrder()
{
    QStringList names;
    for (const tk::Sprite* s : w->DXSpriteEngine1.DrawOrder()) {
        // The two sprite types each have their own Image(), so both are tried. A sprite of a third
        // type would leave this null and needs its own branch before it joins the scene.
        const tk::SpriteImage* image = nullptr;
        if (auto* is = dynamic_cast<const tk::ImageSprite*>(s))
            image = is->Image();
        else if (auto* bs = dynamic_cast<const tk::BackgroundSprite*>(s))
            image = bs->Image();
        // An unchecked cast to reach the name. It holds as long as the sprites take their images
        // from the image list.
        names << static_cast<const tk::ImageItem*>(image)->Name();
    }
    const QStringList expected = {"tlo",
                                  "InstrukcjaParametrow",
                                  "pion",
                                  "pion",
                                  "DolnyPanel",
                                  "OknoParametrowWozka",
                                  "OknoParametrowWozka",
                                  "TabliczkiNazwWozkow",
                                  "TabliczkiNazwWozkow",
                                  "duzyWozek",
                                  "duzyWozek",
                                  "Droga",
                                  "PanelPredkosci",
                                  "ptaszek",
                                  "ptaszek",
                                  "Suwak",
                                  "Suwak",
                                  "wozki",
                                  "wozki",
                                  "200g",
                                  "WyrzutniaP",
                                  "WyrzutniaL"};
    QCOMPARE(names, expected);
    const auto& order = w->DXSpriteEngine1.DrawOrder();
    // The left and right sprites of a pair share one image name, so the name list cannot tell them
    // apart. Comparing pointers fixes that the right one is drawn first and the left one over it.
    QCOMPARE(order[9], static_cast<tk::Sprite*>(w->RightBigCart));
    QCOMPARE(order[13], static_cast<tk::Sprite*>(w->PositionTick));
    QCOMPARE(order[15], static_cast<tk::Sprite*>(w->RightKnob));
    QCOMPARE(order[17], static_cast<tk::Sprite*>(w->RightCart));
    QCOMPARE(order[18], static_cast<tk::Sprite*>(w->LeftCart));
    // Added weights: above the carts, newest first, beneath the weight button.
    Click(390, 40);
    Click(390, 40);
    const auto& now = w->DXSpriteEngine1.DrawOrder();
    // Weights are numbered from 1, so [2] is the newer one. Each click added a big and a small
    // sprite, big before small; four sprites now precede the weight button, which moves from place
    // 19 to 23.
    QCOMPARE(now[19], static_cast<tk::Sprite*>(w->LeftBigWeights[2]));
    QCOMPARE(now[20], static_cast<tk::Sprite*>(w->LeftSmallWeights[2]));
    QCOMPARE(now[21], static_cast<tk::Sprite*>(w->LeftBigWeights[1]));
    QCOMPARE(now[22], static_cast<tk::Sprite*>(w->LeftSmallWeights[1]));
    QCOMPARE(now[23], static_cast<tk::Sprite*>(w->WeightButton));
}

void TestCollisionWindow::freshAxes()
{
    // The first frame's labels use the canvas' own font, black; later ones the red font that
    // the texts of the frame before left.
    Frame();
    // The label of the tick at x 479: it starts 8 px to the left of the tick, at x 471, just below
    // the axis.
    const QRect firstLabel(450 + 29 - 8, 504, 22, 12);
    QVERIFY(!Find(*w, firstLabel, IsBlack).empty());
    QVERIFY(Find(*w, firstLabel, IsRed).empty());
    Frame();
    QVERIFY(Find(*w, firstLabel.adjusted(0, 1, 0, 0), IsBlack).empty());
    // Twelve ticks 29 px apart, the last at x 769. At 145 px per second one step is 0.2 s. The
    // pixel rows 502 and 432 lie 2 px below the two time axes.
    for (int i = 0; i <= 11; ++i) {
        const QString where = QStringLiteral("tick %1").arg(i);
        QVERIFY2(IsBlack(w->DXDraw1->Pixel(450 + 29 * i, 502)), qPrintable(where));
        QVERIFY2(IsBlack(w->DXDraw1->Pixel(50 + 29 * i, 432)), qPrintable(where));
        // Halfway between two ticks there must be no black. Otherwise a solid bar below the axis
        // would pass the tick checks as well.
        QVERIFY2(!IsBlack(w->DXDraw1->Pixel(450 + 29 * i + 14, 502)), qPrintable(where));
        if (i >= 1) {
            // Each label, red, starting 8 px left of its tick.
            const QRect label(450 + 29 * i - 8, 504, 22, 12);
            QVERIFY2(!Find(*w, label, IsRed).empty(), qPrintable(where));
        }
    }
    // No tick 12: it would lie past the axis' width.
    QVERIFY(!IsBlack(w->DXDraw1->Pixel(450 + 348, 502)));
    // Value ticks of the position graph at 45 px, of the velocity graph at 20 px both ways.
    for (int i = 1; i <= 4; ++i) {
        // One step is 0.25 m in the position graph and 1 m/s in the velocity graph, so four steps
        // reach 1 m and the 4 m/s that a slider can give at most.
        QVERIFY(IsBlack(w->DXDraw1->Pixel(448, 500 - 45 * i)));
        QVERIFY(IsBlack(w->DXDraw1->Pixel(48, 430 - 20 * i)));
        QVERIFY(IsBlack(w->DXDraw1->Pixel(48, 430 + 20 * i)));
    }
    // No run was recorded yet, so no curve may show. Red is not tested, as the labels in this
    // rectangle are red.
    QVERIFY(Find(*w, kPositionGraph, IsBlue).empty());
    QVERIFY(Find(*w, kPositionGraph, IsGreen).empty());
    QCOMPARE(w->Run.ScaleT, 145.0);
}

void TestCollisionWindow::defaultRunGraphs()
{
    Start();
    QCOMPARE(w->Running, 1);
    QCOMPARE(w->Pair.Moving, 1);
    // The carts start 1 m apart and close at 2 + 2 m/s, so they meet after 0.25 s. Equal masses at
    // opposite speeds leave no common velocity, so nothing follows the impact and the axis ends
    // there.
    QCOMPARE(w->TimeSpan, 0.25);
    QCOMPARE(w->Run.VLeft, 2.0);
    QCOMPARE(w->Run.VRight, -2.0);
    QCOMPARE(w->Run.VCommon, 0.0);
    QCOMPARE(w->Run.ImpactTime, 0.25);
    Frame();
    // Red rises from (450, 500), blue falls from (450, 320), both end at (740, 410).
    QVERIFY(IsRed(w->DXDraw1->Pixel(450 + 145, 500 - 45)));
    QVERIFY(IsBlue(w->DXDraw1->Pixel(450 + 145, 320 + 45)));
    const auto blue = Find(*w, kPositionPlot, IsBlue);
    const auto red = Find(*w, kPositionPlot, IsRed);
    QVERIFY(!blue.empty() && !red.empty());
    int rightmost = 0;
    for (QPoint p : blue)
        rightmost = std::max(rightmost, p.x());
    for (QPoint p : red)
        rightmost = std::max(rightmost, p.x());
    QVERIFY2(std::abs(rightmost - 740) <= 1, qPrintable(QString::number(rightmost)));
    // The lines meet here at 0.5 m, 90 px above the zero line. Whichever was drawn last covers the
    // other, so either colour will do.
    QVERIFY(IsBlue(w->DXDraw1->Pixel(739, 410)) || IsRed(w->DXDraw1->Pixel(739, 410)));
    QVERIFY(Find(*w, kPositionGraph, IsGreen).empty());
    // Velocity graph: flat lines at +2 and -2 m/s to the impact.
    QVERIFY(IsRed(w->DXDraw1->Pixel(200, 390)));
    QVERIFY(IsBlue(w->DXDraw1->Pixel(200, 470)));
}

void TestCollisionWindow::mendedAfterTime_data()
{
    QTest::addColumn<bool>("rightInMiddle");
    QTest::addColumn<int>("weights");
    QTest::addColumn<double>("common");
    QTest::addColumn<double>("after");
    QTest::addColumn<double>("span");
    // The left cart covers 0.5 m at 2 m/s in 0.25 s. Coupled with a resting cart of equal mass it
    // goes on at 1 m/s and needs 0.5 s for the other half metre, 0.75 s in all.
    QTest::newRow("against a cart waiting in the middle") << true << 0 << 1.0 << 0.5 << 0.75;
    // Masses of 1200 g and 200 g give (2.4 - 0.4) / 1.4 = 10/7 m/s. The last 0.5 m then takes 0.35
    // s, on top of 0.25 s to the impact.
    QTest::newRow("five weights against an empty cart") << false << 5 << 10.0 / 7 << 0.35 << 0.6;
}

void TestCollisionWindow::mendedAfterTime()
{
    QFETCH(bool, rightInMiddle);
    QFETCH(int, weights);
    QFETCH(double, common);
    QFETCH(double, after);
    QFETCH(double, span);
    if (rightInMiddle) {
        // A position box acts on the chosen cart, so the right cart has to be chosen before the
        // middle. The left cart is chosen again afterwards, since the weights go to the chosen
        // cart too.
        Click(585, 50); // the right cart
        Click(433, 86); // in the middle
        Click(216, 50); // back to the left cart
    }
    for (int i = 0; i < weights; ++i)
        Click(390, 40);
    Start();
    QVERIFY(std::abs(w->Run.VCommon - common) < 1e-12);
    QVERIFY(std::abs(w->Run.AfterTime - after) < 1e-12);
    QVERIFY(std::abs(w->TimeSpan - span) < 1e-12);
    Frame();
    // The green line climbs to 1 m at the end of the time axis...
    const auto green = Find(*w, kPositionGraph, IsGreen);
    QVERIFY(!green.empty());
    // Looks for the two ends of the line. The comparisons are strict, so among pixels in the same
    // column the first in the list, the higher one, is kept.
    QPoint first = green.front(), last = green.front();
    for (QPoint p : green) {
        if (p.x() < first.x())
            first = p;
        if (p.x() > last.x())
            last = p;
    }
    QVERIFY(std::abs(last.x() - 740) <= 1);
    QVERIFY(std::abs(last.y() - 320) <= 2);
    // ... with the slope of the common velocity.
    const double metres = (first.y() - last.y()) / kPositionScale;
    const double seconds = (last.x() - first.x()) / w->Run.ScaleT;
    QVERIFY2(std::abs(metres / seconds - common) < 0.05 * common,
             qPrintable(QStringLiteral("slope %1 m/s").arg(metres / seconds)));
}

void TestCollisionWindow::equalMomentaDrawNoFalseGraph()
{
    // Every equal-momentum setup the controls can make, each started from a fresh window's
    // time after the impact (0): no common velocity, so the time axis is the time to the impact.
    int setups = 0;
    for (int nL = 0; nL <= carts::kMaxWeights; ++nL)
        for (int nP = 0; nP <= carts::kMaxWeights; ++nP) {
            // A new window for each pair of weight counts; the loop over the speeds inside keeps
            // it and puts the carts back each time.
            delete w.data();
            w = new TPedForm1;
            Click(216, 50);
            for (int i = 0; i < nL; ++i)
                Click(390, 40);
            Click(585, 50);
            for (int i = 0; i < nP; ++i)
                Click(390, 40);
            for (int sL = 1; sL <= carts::kMaxSpeedSetting; ++sL) {
                // Cart and weight have 200 g each, so mass times speed goes as (n + 1) * s. The
                // right setting must be a whole number of at most 80. With two weights on the left
                // at 20 and none on the right it is 60; with the weights the other way round 20 /
                // 3 is not whole and the case is skipped.
                if ((nL + 1) * sL % (nP + 1) != 0 || (nL + 1) * sL / (nP + 1) > 80)
                    continue;
                const int sR = (nL + 1) * sL / (nP + 1);
                ++setups;
                Click(216, 50); // both carts back at their launchers
                // The launcher box also resets the chosen cart to 2.00 m/s, so both boxes must be
                // clicked before the sliders are dragged.
                Click(317, 86);
                Click(585, 50);
                Click(317, 86);
                Drag(6 + sL, 300);
                Drag(710 + sR, 300);
                QCOMPARE(w->Pair.left.SpeedSetting, sL);
                QCOMPARE(w->Pair.right.SpeedSetting, sR);
                Start();
                const QByteArray setup =
                    QStringLiteral("%1 weights at %2 m/s against %3 weights at %4 m/s")
                        .arg(nL)
                        .arg(sL / 20.0)
                        .arg(nP)
                        .arg(sR / 20.0)
                        .toUtf8();
                QVERIFY2(w->Running == 1, setup.constData());
                // An exact comparison is meant here. The time after the impact is a distance
                // divided by the common velocity, so even a tiny rounding residue would make it
                // enormous and squeeze the run into a sliver of the graph.
                QVERIFY2(w->Run.VCommon == 0.0, setup.constData());
                QVERIFY2(w->Run.AfterTime == 0.0, setup.constData());
                QVERIFY2(w->TimeSpan == w->Run.ImpactTime, setup.constData());
            }
        }
    // Guards against a condition that skips all the combinations, with which the test would pass
    // without checking anything.
    QVERIFY(setups > 0);

    // The right cart with two weights at 0.40 m/s against the empty left cart at 1.20 m/s.
    delete w.data();
    w = new TPedForm1;
    Click(585, 50);
    Click(390, 40);
    Click(390, 40);
    // 718 is setting 8, or 0.40 m/s, and 30 on the left slider is setting 24, or 1.20 m/s. The
    // momenta are 0.6 kg * 0.4 and 0.2 kg * 1.2, both 0.24, and the closing speed is 1.6 m/s.
    Drag(718, 300);
    Drag(30, 300);
    Start();
    QCOMPARE(w->Run.VCommon, 0.0);
    QVERIFY(std::abs(w->TimeSpan - 1.0 / 1.6) < 1e-12);
    RunUntilCollided();
    Frames(30);
    QCOMPARE(w->Pair.left.Velocity, 0.0);
    QCOMPARE(w->Pair.right.Velocity, 0.0);
    // The text must read 0.00 without a minus sign, which a rounding residue just below zero would
    // bring in.
    QCOMPARE(TextsAt({20, 158}),
             QStringList{QStringLiteral("pęd wózków po zderzeniu =0.00 kgm/s")});
    QVERIFY(Find(*w, kPositionGraph, IsGreen).empty());
    QVERIFY(!Find(*w, kPositionPlot, IsRed).empty());
}

void TestCollisionWindow::zeroTimeAxisKeepsRunning()
{
    Drag(6, 300);   // left cart 0.00 m/s
    Drag(710, 300); // right cart 0.00 m/s
    QCOMPARE(w->Pair.left.Velocity, 0.0);
    // Negative and positive zero compare equal, so this passes whichever sign the right cart's
    // zero has.
    QCOMPARE(w->Pair.right.Velocity, -0.0);
    Start();
    QCOMPARE(w->Running, 1);
    // With both carts at rest there is no impact and no time axis of any length. The run is
    // started all the same; a refusal would leave Running at 0.
    QCOMPARE(w->TimeSpan, 0.0);
    Frames(10);
    // Dividing the 290 px by a span of 0 would give infinity and spoil the coordinates computed
    // from it. The scale keeps its last usable value instead, and the ticks below are still drawn
    // with it.
    QVERIFY(std::isfinite(w->Run.ScaleT));
    QCOMPARE(w->Run.ScaleT, 145.0); // the last axis with a length: 2 s
    QVERIFY(IsBlack(w->DXDraw1->Pixel(450 + 29, 502)));
    QVERIFY(IsBlack(w->DXDraw1->Pixel(50 + 29 * 11, 432)));
    for (auto test : {IsBlue, IsGreen})
        QVERIFY(Find(*w, kPositionGraph, test).empty());
    QVERIFY(Find(*w, kVelocityPlot, IsRed).empty());
    QVERIFY(Find(*w, kVelocityPlot, IsBlue).empty());
    // With no length in time there is nothing to plot, not even the level lines of two resting
    // carts. Red is sought only in the plotting area, away from the red labels.
    QVERIFY(Find(*w, kPositionPlot, IsRed).empty());
}

void TestCollisionWindow::heldKeyStartsOnce()
{
    // Pressed once and left down, so the frames that follow all see the key held. Only the first
    // of them may start a run.
    w->DXInput1->Press(Qt::Key_S);
    Frame();
    QCOMPARE(w->Running, 1);
    RunUntilCollided();
    Frames(20);
    // Had the held key started again after the carts met, the record would read their rest.
    QCOMPARE(w->Run.VLeft, 2.0);
    QCOMPARE(w->TimeSpan, 0.25);
    QCOMPARE(w->Running, 1); // keys never stop a run
    w->DXInput1->Release(Qt::Key_S);
    // Space is the other key of the action button.
    Press(300, 200);
    // The press before this halted the run, but the carts have already met, so Space is refused
    // where it would otherwise start.
    w->DXInput1->Press(Qt::Key_Space);
    Frame();
    QCOMPARE(w->Running, 0); // met already
    w->DXInput1->Release(Qt::Key_Space);
}

void TestCollisionWindow::noStartAfterMeetingUntilPutBack()
{
    Start();
    RunUntilCollided();
    Press(300, 200);
    QCOMPARE(w->Running, 0);
    // A refused request is used up as well: StartRequested is back at 0, so no start is left
    // waiting for the moment the carts are put back.
    Start();
    QCOMPARE(w->Running, 0);
    QCOMPARE(w->StartRequested, 0);
    Click(317, 86); // the left cart back to its launcher
    QCOMPARE(w->LeftCart->X, 60.0);
    QCOMPARE(w->Pair.left.Velocity, 200.0);
    Start();
    QCOMPARE(w->Running, 1);
    // Putting back one cart is enough to start again. The other keeps the common velocity of the
    // first run, which was 0 here, and that is recorded as its speed.
    QCOMPARE(w->Run.VRight, 0.0); // the right cart still rests where they met
}

void TestCollisionWindow::pressHaltsRunInPlace()
{
    // With only the left cart moving at 2 m/s, the 20 frames end well before the impact, so what
    // is halted is an unfinished run.
    Drag(710, 300); // the right cart rests at its launcher
    Start();
    Frames(20);
    const double l = w->LeftCart->X, r = w->RightCart->X;
    QVERIFY(l > 60);
    Press(300, 200, Qt::RightButton);
    QCOMPARE(w->Running, 0);
    QCOMPARE(w->Pair.Moving, 0);
    Frames(10);
    QCOMPARE(w->LeftCart->X, l);
    QCOMPARE(w->RightCart->X, r);
    // Halting clears Moving and leaves the velocities alone, which is what lets the next Start
    // carry on from this place at the same speed.
    QCOMPARE(w->Pair.left.Velocity, 200.0); // velocities kept
    // Before the impact a halted run starts again where the rule still holds.
    Start();
    QCOMPARE(w->Running, 1);
    // One more frame, so that the left cart has certainly moved from the place where it was
    // halted.
    Frame();
    QVERIFY(w->LeftCart->X > l);
    QCOMPARE(w->RightCart->X, r);
}

void TestCollisionWindow::startWithOtherButtonsOnlyStops()
{
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        Click(400, 300, b);
        // Checked before and after a frame: the press must not raise the request, and the frame
        // must not find one.
        QCOMPARE(w->StartRequested, 0);
        Frame();
        QCOMPARE(w->Running, 0);
    }
}

void TestCollisionWindow::areaEdges_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QRect>("rect");
    // Left, top, right and bottom, all belonging to the area. QRect built from two corner points
    // keeps both inside, so Koniec reaches x 748 and y 581.
    const struct {
        const char* name;
        int l, t, r, b;
    } areas[] = {
        {"Koniec", 698, 558, 748, 581},       {"Start", 375, 293, 425, 316},
        {"left cart", 210, 44, 222, 56},      {"right cart", 579, 44, 591, 56},
        {"launcher", 311, 80, 323, 92},       {"middle", 427, 80, 439, 92},
        {"weight", 380, 30, 402, 58},         {"left slider", 6, 295, 86, 309},
        {"right slider", 710, 295, 790, 309},
    };
    for (const auto& a : areas)
        QTest::newRow(a.name) << QString::fromLatin1(a.name)
                              << QRect(QPoint(a.l, a.t), QPoint(a.r, a.b));
}

void TestCollisionWindow::areaEdges()
{
    QFETCH(QString, area);
    QFETCH(QRect, rect);
    // Does an action on (x, y) have the area's effect? Each probe starts from a fresh window.
    auto hits = [&](int x, int y) {
        delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = new TPedForm1;
        if (area == "Koniec") {
            Press(x, y);
            // The closed window is hidden at once but freed later, so it can still be asked here.
            return !w->isVisible();
        }
        if (area == "Start") {
            Press(x, y);
            return w->StartRequested == 1;
        }
        if (area == "left cart") {
            w->LeftSelected = 0;
            Press(x, y);
            return w->LeftSelected == 1;
        }
        if (area == "right cart") {
            Press(x, y);
            return w->LeftSelected == 0;
        }
        if (area == "launcher") {
            w->Pair.left.AtMiddle = 1;
            Press(x, y);
            return w->Pair.left.AtMiddle == 0;
        }
        if (area == "middle") {
            Press(x, y);
            return w->Pair.left.AtMiddle == 1;
        }
        if (area == "weight") {
            // The weight reacts to the release, so only that is sent. The other areas are tried
            // with a press or a drag.
            w->DXDraw1MouseUp(Qt::LeftButton, Qt::NoButton, x, y);
            return w->Pair.left.WeightCount == 1;
        }
        if (area == "left slider") {
            Drag(x, y);
            // The knob is 7 px wide and is centred on the pointer, hence x - 3. The pattern must
            // be lit as well, which proves that the move was taken as one inside the slider.
            return w->LeftKnob->Pattern() == 1 && w->LeftKnob->X == x - 3;
        }
        Drag(x, y);
        return w->RightKnob->Pattern() == 1 && w->RightKnob->X == x - 3;
    };
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    for (QPoint p : {QPoint(l, t), QPoint(r, b), QPoint(l, b), QPoint(r, t)})
        QVERIFY2(hits(p.x(), p.y()),
                 qPrintable(QStringLiteral("(%1, %2) inside").arg(p.x()).arg(p.y())));
    // Each probe lies one pixel beyond a single side, with the other coordinate still inside, so a
    // border that is off by one is caught side by side.
    for (QPoint p : {QPoint(l - 1, t), QPoint(r + 1, b), QPoint(l, t - 1), QPoint(r, b + 1)})
        QVERIFY2(!hits(p.x(), p.y()),
                 qPrintable(QStringLiteral("(%1, %2) outside").arg(p.x()).arg(p.y())));
}

void TestCollisionWindow::sliders_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("setting");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("readout");
    QTest::newRow("left at 6") << 6 << true << 0 << 0.0 << "0.00 m/s";
    QTest::newRow("left at 86") << 86 << true << 80 << 400.0 << "4.00 m/s";
    // The setting is the distance from the slider's left edge: 49 - 6 = 43. Times 5 that is 215,
    // shown as 2.15 m/s. The right slider counts from 710 in the same direction, but its velocity
    // is negative while its readout is not.
    QTest::newRow("left at 49") << 49 << true << 43 << 215.0 << "2.15 m/s";
    QTest::newRow("right at 710") << 710 << false << 0 << 0.0 << "0.00 m/s";
    QTest::newRow("right at 790") << 790 << false << 80 << -400.0 << "4.00 m/s";
    QTest::newRow("right at 753") << 753 << false << 43 << -215.0 << "2.15 m/s";
}

void TestCollisionWindow::sliders()
{
    QFETCH(int, x);
    QFETCH(bool, left);
    QFETCH(int, setting);
    QFETCH(double, velocity);
    QFETCH(QString, readout);
    Start();
    Frame();
    // Set by hand during a run, so the test can see that the drag leaves both Running and Collided
    // as they were.
    w->Collided = 1;
    Drag(x, 300);
    // Moving a slider neither stops nor starts anything, and leaves Collided alone.
    QCOMPARE(w->Running, 1);
    QCOMPARE(w->Collided, 1);
    const int got = left ? w->Pair.left.SpeedSetting : w->Pair.right.SpeedSetting;
    const double v = left ? w->Pair.left.Velocity : w->Pair.right.Velocity;
    QCOMPARE(got, setting);
    QCOMPARE(v, velocity);
    QCOMPARE((left ? w->LeftKnob : w->RightKnob)->X, double(x - 3));
    QCOMPARE(TextsAt(left ? QPoint(30, 317) : QPoint(734, 317)), QStringList{readout});
    // A move with no button only lights the knob; leaving the area puts it out.
    w->DXDraw1MouseMove(Qt::NoButton, left ? 20 : 720, 300);
    QCOMPARE((left ? w->Pair.left.SpeedSetting : w->Pair.right.SpeedSetting), setting);
    QCOMPARE((left ? w->LeftKnob : w->RightKnob)->Pattern(), 1);
    w->DXDraw1MouseMove(Qt::LeftButton, 400, 200);
    QCOMPARE((left ? w->LeftKnob : w->RightKnob)->Pattern(), 0);
}

void TestCollisionWindow::waitingCartsSliderIsDead()
{
    Click(433, 86); // left cart in the middle
    QCOMPARE(w->Pair.left.AtMiddle, 1);
    QCOMPARE(TextsAt({30, 317}), QStringList{"0.00 m/s"});
    // On a working slider x 60 would give setting 54. A cart waiting in the middle must stay at
    // rest, so the drag changes nothing and does not even light the knob.
    Drag(60, 300);
    QCOMPARE(w->Pair.left.SpeedSetting, 0);
    QCOMPARE(w->LeftKnob->X, 3.0);
    QCOMPARE(w->LeftKnob->Pattern(), 0);
}

void TestCollisionWindow::weightsUpAndDown()
{
    const std::size_t base = w->DXSpriteEngine1.Count();
    // Goes one past the limit of five: the sixth click must leave the count, the cart's pattern
    // and the sprites as the fifth left them.
    for (int n = 1; n <= 6; ++n) {
        Click(390, 40);
        const int expect = std::min(n, 5);
        QCOMPARE(int(w->Pair.left.WeightCount), expect);
        // The small cart's image has six patterns, numbered by the weights it carries, so the
        // pattern is simply the count.
        QCOMPARE(w->LeftCart->Pattern(), expect);
        QCOMPARE(w->LeftSmallWeights[expect]->X, double(185 + 14 * expect));
        QCOMPARE(w->LeftSmallWeights[expect]->Y, 70.0);
        QCOMPARE(w->LeftBigWeights[expect]->X, double(41 + 16 * expect));
        QCOMPARE(w->LeftBigWeights[expect]->Y, 38.0);
        QCOMPARE(w->LeftBigWeights[expect]->Z(), -1);
    }
    // Each weight is two sprites, a small one and a big one, so five of them add ten.
    QCOMPARE(w->DXSpriteEngine1.Count(), base + 10);
    Click(390, 40, Qt::MiddleButton);
    QCOMPARE(int(w->Pair.left.WeightCount), 5);
    Frame();
    QCOMPARE(TextsAt({10, 10}), QStringList{"M1=1200g"});
    // Six removals from five weights: the counts go 4, 3, 2, 1, 0 and then stay at 0.
    for (int n = 4; n >= -1; --n) {
        Click(390, 40, Qt::RightButton);
        QCOMPARE(int(w->Pair.left.WeightCount), std::max(n, 0));
        QCOMPARE(w->LeftCart->Pattern(), std::max(n, 0));
        // Taking off a weight only marks its sprites; they leave the engine in the next frame.
        // Without this call the count would still include them.
        Frame(); // frees the marked sprites before drawing
        QCOMPARE(w->DXSpriteEngine1.Count(), base + 2 * std::max(n, 0));
    }
    // The right cart when it is chosen.
    Click(585, 50);
    Click(390, 40);
    QCOMPARE(int(w->Pair.right.WeightCount), 1);
    QCOMPARE(int(w->Pair.left.WeightCount), 0);
    QCOMPARE(w->RightSmallWeights[1]->X, 534.0);
    QCOMPARE(w->RightBigWeights[1]->X, 661.0);
    // A release away from the weight does nothing.
    Click(300, 200);
    QCOMPARE(int(w->Pair.right.WeightCount), 1);
}

void TestCollisionWindow::middleSendsOtherHome_data()
{
    QTest::addColumn<bool>("leftFirst");
    QTest::newRow("left to the middle, right sent home") << true;
    QTest::newRow("right to the middle, left sent home") << false;
}

void TestCollisionWindow::middleSendsOtherHome()
{
    QFETCH(bool, leftFirst);
    // First the other cart waits in the middle...
    Click(leftFirst ? 585 : 216, 50);
    Click(433, 86);
    // ... then the chosen one goes there.
    Click(leftFirst ? 216 : 585, 50);
    Click(433, 86);
    const carts::Cart& l = w->Pair.left;
    const carts::Cart& r = w->Pair.right;
    if (leftFirst) {
        QCOMPARE(l.AtMiddle, 1);
        // 370 is the middle. A waiting cart has velocity 0 and its knob goes to the zero place, 3
        // on the left and 707 on the right.
        QCOMPARE(l.X, 370.0);
        QCOMPARE(l.Velocity, 0.0);
        QCOMPARE(w->LeftKnob->X, 3.0);
        QCOMPARE(r.AtMiddle, 0);
        QCOMPARE(r.X, 686.0);
        // The cart sent home does not stay at rest: it gets its starting place, setting 40 and its
        // own direction back, with the knob to match. Two carts can thus never both wait in the
        // middle.
        QCOMPARE(r.Velocity, -200.0);
        QCOMPARE(r.SpeedSetting, 40);
        QCOMPARE(w->RightKnob->X, 747.0);
    } else {
        QCOMPARE(r.AtMiddle, 1);
        QCOMPARE(r.X, 370.0);
        QCOMPARE(r.Velocity, 0.0);
        QCOMPARE(w->RightKnob->X, 707.0);
        QCOMPARE(l.AtMiddle, 0);
        QCOMPARE(l.X, 60.0);
        QCOMPARE(l.Velocity, 200.0);
        QCOMPARE(w->LeftKnob->X, 43.0);
    }
    // The marks describe the chosen cart. It is the one in the middle, so the position mark stands
    // at the middle box whichever cart that is.
    QCOMPARE(w->PositionTick->X, 427.0);
    QCOMPARE(w->CartTick->X, leftFirst ? 210.0 : 579.0);
    // The launcher box puts the chosen cart back at 2.00 m/s.
    Click(317, 86);
    QCOMPARE(w->PositionTick->X, 311.0);
    QCOMPARE(leftFirst ? w->Pair.left.Velocity : w->Pair.right.Velocity,
             leftFirst ? 200.0 : -200.0);
}

void TestCollisionWindow::collidedClearedOnlyByBoxes_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("left cart box") << QPoint(216, 50) << false << true;
    QTest::newRow("right cart box") << QPoint(585, 50) << false << true;
    QTest::newRow("launcher box") << QPoint(317, 86) << false << true;
    QTest::newRow("middle box") << QPoint(433, 86) << false << true;
    QTest::newRow("weight") << QPoint(390, 40) << false << false;
    QTest::newRow("slider") << QPoint(40, 300) << true << false;
    // The Start row expects the flag to stay because the carts have met, so the click starts
    // nothing new.
    QTest::newRow("Start") << QPoint(400, 300) << false << false;
    QTest::newRow("elsewhere") << QPoint(300, 200) << false << false;
}

void TestCollisionWindow::collidedClearedOnlyByBoxes()
{
    QFETCH(QPoint, at);
    QFETCH(bool, drag);
    QFETCH(bool, cleared);
    Start();
    RunUntilCollided();
    // Makes sure that the impact really came; without it the rows that expect a cleared flag would
    // pass for nothing.
    QCOMPARE(w->Collided, 1);
    if (drag)
        Drag(at.x(), at.y());
    else
        Click(at.x(), at.y());
    QCOMPARE(w->Collided, cleared ? 0 : 1);
}

void TestCollisionWindow::readouts()
{
    Frame();
    QCOMPARE(TextsAt({10, 10}), QStringList{"M1=200g"});
    QCOMPARE(TextsAt({612, 10}), QStringList{"M2=200g"});
    QVERIFY(TextsAt({198, 90}).isEmpty());
    QVERIFY(TextsAt({562, 90}).isEmpty());
    // The momenta are shown only once the carts have met, and the mass added only when there is
    // some, so none of these texts exists yet.
    QVERIFY(TextsAt({20, 130}).isEmpty());
    for (int i = 0; i < 5; ++i)
        Click(390, 40);
    // The new mass can be read with no frame in between: 200 g for the cart and five times 200 g.
    QCOMPARE(TextsAt({10, 10}), QStringList{"M1=1200g"});
    QCOMPARE(TextsAt({198, 90}), QStringList{"+1000g"});
    QVERIFY(TextsAt({562, 90}).isEmpty());
    Start();
    RunUntilCollided();
    Frame();
    // 1.2 kg * 2 m/s = 2.40 and 0.2 kg * -2 m/s = -0.40. The coupled carts keep the sum, 2.00.
    QCOMPARE(TextsAt({20, 130}), QStringList{"pęd wózka lewego przed zderzeniem =2.40 kgm/s"});
    QCOMPARE(TextsAt({20, 144}), QStringList{"pęd wózka prawego przed zderzeniem =-0.40 kgm/s"});
    QCOMPARE(TextsAt({20, 158}), QStringList{"pęd wózków po zderzeniu =2.00 kgm/s"});
    // Drawn: red ink where the readouts and the mass stand.
    QVERIFY(!Find(*w, QRect(20, 130, 200, 10), IsRed).empty());
    QVERIFY(!Find(*w, QRect(10, 10, 50, 12), IsRed).empty());
    QVERIFY(!Find(*w, QRect(198, 90, 40, 12), IsBlack).empty());
    // The speed readouts keep the sliders' values after the impact changed the velocities.
    QCOMPARE(TextsAt({30, 317}), QStringList{"2.00 m/s"});
    // The number follows its equals sign directly, as in "=2.40 kgm/s"; SpokenReadout makes the
    // version with spaces for screen readers.
    for (const auto& t : w->Texts())
        QVERIFY2(!t.text.contains(' ') || !t.text.contains("= "), qPrintable(t.text));
}

void TestCollisionWindow::momentumFollowsCurrentMass()
{
    Start();
    RunUntilCollided();
    Click(585, 50); // the right cart; this clears Collided...
    QCOMPARE(w->Collided, 0);
    w->Collided = 1; // ... so bring the readouts back as an impact would
    Click(390, 40);
    // The speed before the impact is taken from the record, the mass from the cart as it is now:
    // 0.4 kg * -2 m/s = -0.80. The record itself stays at -2.0, as the next line checks.
    QCOMPARE(TextsAt({20, 144}), QStringList{"pęd wózka prawego przed zderzeniem =-0.80 kgm/s"});
    QCOMPARE(w->Run.VRight, -2.0);
}

void TestCollisionWindow::hoverFeedback()
{
    Frame();
    // A point of the panel that the hint box covers once the pointer is over the weight, sampled
    // before that.
    const QColor plain = w->DXDraw1->Pixel(450, 40);
    QCOMPARE(w->DXDraw1->cursor().shape(), Qt::ArrowCursor);
    w->DXDraw1MouseMove(Qt::NoButton, 391, 44);
    Frame();
    QCOMPARE(w->DXDraw1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(w->DXDraw1->Pixel(450, 40) != plain); // the hint box over the panel
    QVERIFY(IsColour(w->DXDraw1->Pixel(450, 40), 255, 255, 225, 8));
    // Pale check marks only over boxes that carry no red one.
    const auto drawnOver = [&](QPoint at, QRect box) {
        w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
        Frame();
        const QImage before = w->DXDraw1->FrontBuffer().copy(box);
        w->DXDraw1MouseMove(Qt::NoButton, at.x(), at.y());
        Frame();
        return w->DXDraw1->FrontBuffer().copy(box) != before;
    };
    QVERIFY(drawnOver({585, 50}, QRect(579, 44, 12, 12)));
    QCOMPARE(w->DXDraw1->cursor().shape(), Qt::ArrowCursor);
    // The left cart is chosen, so its box has the red mark and gets no pale one. The launcher box
    // below behaves the same way, because the cart is at home.
    QVERIFY(!drawnOver({216, 50}, QRect(210, 44, 12, 12)));
    QVERIFY(drawnOver({433, 86}, QRect(427, 80, 12, 12)));
    QVERIFY(!drawnOver({317, 86}, QRect(311, 80, 12, 12)));
    Click(433, 86); // the left cart waits in the middle: the hints swap
    QVERIFY(drawnOver({317, 86}, QRect(311, 80, 12, 12)));
    QVERIFY(!drawnOver({433, 86}, QRect(427, 80, 12, 12)));
    Click(585, 50); // the right cart, at its launcher
    // The position boxes follow the chosen cart. The right one is at its launcher, so the middle
    // is on offer again although the left cart is waiting there.
    QVERIFY(drawnOver({433, 86}, QRect(427, 80, 12, 12)));
    QVERIFY(drawnOver({216, 50}, QRect(210, 44, 12, 12)));
    QVERIFY(!drawnOver({585, 50}, QRect(579, 44, 12, 12)));
    w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    Frame();
    // Lit Koniec, one pixel right of the area's edge, also with the pointer on that edge.
    const QColor unlit = w->DXDraw1->Pixel(724, 575);
    w->DXDraw1MouseMove(Qt::NoButton, 748, 581);
    Frame();
    const QColor lit = w->DXDraw1->Pixel(724, 575);
    QVERIFY(lit != unlit);
    QVERIFY(lit.red() > 240 && lit.blue() < 150);
    w->DXDraw1MouseMove(Qt::NoButton, 400, 300);
    Frame();
    QVERIFY(w->DXDraw1->Pixel(400, 312).blue() < 150); // lit START
}

void TestCollisionWindow::koniecCloses()
{
    // Only the left button closes. The corner (748, 581) is the last point inside the area, so
    // this also tries its edge.
    Press(748, 581, Qt::RightButton);
    QVERIFY(w->isVisible());
    Press(748, 581);
    QVERIFY(!w->isVisible());
    // Deleting the window inside its own handler would pull it away from the code still running,
    // so the deletion is put off and the pointer is still valid here.
    QVERIFY(w); // freed once its handlers have returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(!PedForm1);
    // The window's frame timer must go with it; one left alive would go on counting after the
    // window is gone.
    QCOMPARE(tk::FrameTimer::LiveTimers(), 0);
}

void TestCollisionWindow::longFramesOnTheWindow()
{
    for (int lag : {250, 1000, 5000}) {
        delete w.data();
        w = new TPedForm1;
        // Both carts at the top setting of 80, so that a frame with a long lag covers as much way
        // as it can. In one such step the carts could jump over each other or out of the track if
        // the move were not cut short.
        Drag(86, 300);
        Drag(790, 300);
        Start();
        for (int i = 0; i < 40; ++i) {
            Frame(lag);
            QVERIFY(w->LeftCart->X < w->RightCart->X);
            QVERIFY(w->LeftCart->X > 49.5 && w->RightCart->X < 696.5);
        }
        QCOMPARE(w->Collided, 1);
    }
}

void TestCollisionWindow::framesMatchAFullRedraw()
{
    // Frames redraw only what changed over the static scene; what they show must be what a
    // redraw from scratch shows.
    const auto check = [&](const char* when) {
        // A deep copy, because the layouts that follow replace the buffer.
        const QImage shown = w->DXDraw1->FrontBuffer().copy();
        // Goes to a different size first, so that returning to 800 x 800 really makes a new
        // buffer. The frame being checked must have been shown at 800 x 800 too, since the two
        // pictures are compared pixel by pixel.
        w->LayoutFor(QSize(1600, 1200)); // a new buffer, drawn from scratch
        w->LayoutFor(QSize(800, 800));
        w->DrawFrame();
        const QImage& now = w->DXDraw1->FrontBuffer();
        // Grows to the rectangle around all the differing pixels, so a failure tells where on the
        // screen to look.
        QRect diff;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != shown.pixel(x, y))
                    diff |= QRect(x, y, 1, 1);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1: differs in %2,%3 %4x%5")
                                                .arg(when)
                                                .arg(diff.x())
                                                .arg(diff.y())
                                                .arg(diff.width())
                                                .arg(diff.height())));
    };
    const QPoint pointer[] = {{391, 44}, {585, 50}, {433, 86}, {400, 300}, {748, 581}, {40, 300}};
    Click(390, 40);
    Click(390, 40);
    Start();
    for (int i = 0; i < 120; ++i) {
        // Seven frames on each control in turn, 42 for the whole round. The hint, the pale marks,
        // the lit buttons and the lit knob thus appear and vanish while the carts move.
        const QPoint p = pointer[(i / 7) % std::size(pointer)];
        w->DXDraw1MouseMove(Qt::NoButton, p.x(), p.y());
        Frame();
        if (i % 17 == 0)
            Frame(); // an odd number of frames between checks too
        // Six checks, after 20, 40 and so on to 120 frames. Each leaves a freshly drawn buffer, so
        // what is tested is the stretch of partial redraws since the last.
        if (i % 20 == 19) {
            check("during the run");
            // A failed check returns only from the lambda, so the loop has to be left here by
            // hand.
            if (QTest::currentTestFailed())
                return;
        }
    }
    Click(390, 40, Qt::RightButton); // a weight taken off, the run halted
    Frames(3);
    check("after a weight went");
    Drag(6, 300);
    Frames(2);
    check("after a slider moved");
}

void TestCollisionWindow::emptyBackgroundIsOneColour_data()
{
    QTest::addColumn<QSize>("screen");
    // The scales are 1.28, 1.33, 1.28, 1.6 and 1.8, all fractional, so edges between tiles fall
    // inside device pixels. At 1.28 the tile edge x 80 lies at 102.4.
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1280 x 800") << QSize(1280, 800);
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("1280 x 1024") << QSize(1280, 1024);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestCollisionWindow::emptyBackgroundIsOneColour()
{
    QFETCH(QSize, screen);
    w->LayoutFor(screen);
    Frame();
    const QImage& shown = w->DXDraw1->FrontBuffer();
    const double k = w->DXDraw1->BufferScale();
    QVERIFY(k > 1);
    // Rounds the outer edges and only then steps back one pixel for the last column and row. At
    // 1.28 x runs from 128 to 882, because the edge at 690 becomes 883. Rounding the last pixel
    // itself could take in a strip of the neighbouring area.
    const auto device = [k](const QRect& r) {
        return QRect(QPoint(int(std::lround(r.left() * k)), int(std::lround(r.top() * k))),
                     QPoint(int(std::lround((r.right() + 1) * k)) - 1,
                            int(std::lround((r.bottom() + 1) * k)) - 1));
    };
    // Background between the panels and the track, across tile edges at x 80, 160, ... and
    // y 120, 180 and 240.
    const QRect empty = device(QRect(100, 115, 590, 130)); // left of the laboratory switch
    const QRgb tile = shown.pixel(empty.topLeft());
    // Tolerance 0: the colour must be exact, not blended with what lies behind a tile. The
    // remaining pixels are then compared with this one.
    QVERIFY(IsColour(QColor(tile), 0xff, 0xfa, 0xdc, 0));
    for (int y = empty.top(); y <= empty.bottom(); ++y)
        for (int x = empty.left(); x <= empty.right(); ++x)
            if (shown.pixel(x, y) != tile)
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(shown.pixel(x, y)).name())));
    // The track's pieces, between the carts at home, alike column for column.
    const QRect track = device(QRect(120, 275, 560, 2));
    for (int y = track.top(); y <= track.bottom(); ++y)
        for (int x = track.left(); x <= track.right(); ++x)
            if (!IsColour(QColor(shown.pixel(x, y)), qRed(shown.pixel(track.left(), y)),
                          qGreen(shown.pixel(track.left(), y)), qBlue(shown.pixel(track.left(), y)),
                          2))
                QFAIL(qPrintable(QStringLiteral("track pixel %1,%2 is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(shown.pixel(x, y)).name())));
}

void TestCollisionWindow::barsClearHoverFeedback_data()
{
    QTest::addColumn<QPoint>("over");
    QTest::addColumn<QRect>("feedback");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPointF>("bar");
    // 1920 x 1080 leaves bars 240 px wide at the sides. 1280 x 1024 is scaled by 1.6 to 1280 x 960
    // and leaves 32 px above and below, so (640, 10) is in the upper bar.
    const QSize wide(1920, 1080), tall(1280, 1024);
    const QPointF left(100, 540), top(640, 10);
    QTest::newRow("Koniec") << QPoint(748, 581) << QRect(699, 558, 50, 23) << wide << left;
    QTest::newRow("Start") << QPoint(400, 300) << QRect(375, 293, 50, 23) << wide << left;
    QTest::newRow("right cart box")
        << QPoint(585, 50) << QRect(579, 44, 12, 12) << wide << QPointF(1800, 100);
    QTest::newRow("weight, bar above") << QPoint(391, 44) << QRect(380, 25, 111, 38) << tall << top;
    QTest::newRow("left knob") << QPoint(40, 300) << QRect(43, 295, 7, 14) << wide << left;
}

void TestCollisionWindow::barsClearHoverFeedback()
{
    QFETCH(QPoint, over);
    QFETCH(QRect, feedback);
    QFETCH(QSize, screen);
    QFETCH(QPointF, bar);
    w->LayoutFor(screen);
    OnSurface({300, 200});
    Frame();
    const QImage plain = Shown(feedback);
    OnSurface(over);
    Frame();
    // The feedback must first be visible; otherwise its absence later would prove nothing.
    QVERIFY(Shown(feedback) != plain);
    InBar(QEvent::MouseMove, bar);
    Frame();
    // Once the pointer is in a bar, its design position lies outside 800 x 600, so no control can
    // contain it.
    QVERIFY(!QRect(0, 0, 800, 600).contains(w->PointerPos()));
    QCOMPARE(Shown(feedback), plain);
    QCOMPARE(w->DXDraw1->cursor().shape(), Qt::ArrowCursor);
    // The picture alone could come from a late redraw; the knob's own state must be unlit as well.
    QCOMPARE(w->LeftKnob->AnimPos, 0.0);
}

void TestCollisionWindow::pressInBarHaltsRun_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPointF>("bar");
    QTest::addColumn<int>("button");
    QTest::newRow("left bar, left button")
        << QSize(1920, 1080) << QPointF(100, 540) << int(Qt::LeftButton);
    QTest::newRow("right bar, right button")
        << QSize(1920, 1080) << QPointF(1850, 1000) << int(Qt::RightButton);
    // Here the lower bar starts at y 992, below the 32 px above and the 960 px of the scaled
    // design.
    QTest::newRow("bar below") << QSize(1280, 1024) << QPointF(1270, 1020) << int(Qt::LeftButton);
}

void TestCollisionWindow::pressInBarHaltsRun()
{
    QFETCH(QSize, screen);
    QFETCH(QPointF, bar);
    QFETCH(int, button);
    const auto b = Qt::MouseButton(button);
    w->LayoutFor(screen);
    Start();
    Frames(5);
    QCOMPARE(w->Running, 1);
    InBar(QEvent::MouseButtonPress, bar, b, b);
    // The release is sent too, since the weight acts on releases. In a bar it must do nothing, and
    // the count of actions stays at the one halt.
    InBar(QEvent::MouseButtonRelease, bar, b, Qt::NoButton);
    QCOMPARE(w->Running, 0);
    QCOMPARE(w->Pair.Moving, 0);
    QCOMPARE(w->Pair.Moving, 0);
    const double left = w->LeftCart->X, right = w->RightCart->X;
    Frames(5);
    QCOMPARE(w->LeftCart->X, left);
    QCOMPARE(w->RightCart->X, right);
    QCOMPARE(w->StartRequested, 0); // nothing else done
    QCOMPARE(w->LeftSelected, 1);
}

// Makes the application object and runs the slots. Those defined below this line belong to the
// same class and run in the order of its declaration, not of their place here.
QTEST_MAIN(TestCollisionWindow)
#include "tst_window.moc"

void TestCollisionWindow::keyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("leftWeights");
    QTest::addColumn<int>("rightWeights");
    QTest::addColumn<int>("leftSetting");
    QTest::addColumn<int>("rightSetting");
    QTest::addColumn<bool>("running");
    // Focus order: left cart, weight, right cart, launcher, middle, laboratory switch, left
    // slider, Start, right slider, Koniec.
    QTest::newRow("return on the weight adds one")
        << "Tab Tab Return" << 1 << 0 << 40 << 40 << false;
    QTest::newRow("plus adds, minus takes off") << "Tab Tab + + + -" << 2 << 0 << 40 << 40 << false;
    QTest::newRow("delete and backspace take off")
        << "Tab Tab + + + Delete Backspace" << 1 << 0 << 40 << 40 << false;
    QTest::newRow("taking off at none stays none")
        << "Tab Tab Delete" << 0 << 0 << 40 << 40 << false;
    // Three Tabs reach the right cart and Return chooses it. Shift+Tab goes back to the weight,
    // which now belongs to the right cart.
    QTest::newRow("the right cart chosen gets the weight")
        << "Tab Tab Tab Return Shift+Tab Return" << 0 << 1 << 40 << 40 << false;
    QTest::newRow("right steps the speed")
        << "Tab Tab Tab Tab Tab Tab Tab Right Right" << 0 << 0 << 42 << 40 << false;
    QTest::newRow("left steps it back")
        << "Tab Tab Tab Tab Tab Tab Tab Left" << 0 << 0 << 39 << 40 << false;
    // A page is 10 steps, or 0.50 m/s; an arrow key is one step of 0.05 m/s.
    QTest::newRow("page up") << "Tab Tab Tab Tab Tab Tab Tab PgUp" << 0 << 0 << 50 << 40 << false;
    QTest::newRow("page down") << "Tab Tab Tab Tab Tab Tab Tab PgDown" << 0 << 0 << 30 << 40
                               << false;
    QTest::newRow("end, and no further")
        << "Tab Tab Tab Tab Tab Tab Tab End Right" << 0 << 0 << 80 << 40 << false;
    QTest::newRow("home, and no further")
        << "Tab Tab Tab Tab Tab Tab Tab Home Left" << 0 << 0 << 0 << 40 << false;
    // With nothing focused yet, Shift+Tab enters the order from its end: Koniec first, then the
    // right slider.
    QTest::newRow("right slider") << "Shift+Tab Shift+Tab End" << 0 << 0 << 40 << 80 << false;
    // The middle box sends the left cart to wait. The next two Tabs reach the laboratory switch
    // and then Start, passing over the left slider, so Right changes nothing and the setting stays
    // at 0.
    QTest::newRow("a waiting cart's slider is passed over")
        << "Tab Tab Tab Tab Tab Return Tab Tab Right" << 0 << 0 << 0 << 40 << false;
    QTest::newRow("return on Start runs")
        << "Tab Tab Tab Tab Tab Tab Tab Tab Return" << 0 << 0 << 40 << 40 << true;
    // Space is the focused control's once the mark shows (a screen reader's users press it to
    // press a button), and starts a run only when no control has the focus.
    QTest::newRow("space on the weight adds one, and runs nothing")
        << "Tab Tab Space" << 1 << 0 << 40 << 40 << false;
    QTest::newRow("space on Start runs")
        << "Tab Tab Tab Tab Tab Tab Tab Tab Space" << 0 << 0 << 40 << 40 << true;
    QTest::newRow("space on a cart box chooses it, and runs nothing")
        << "Tab Tab Tab Space" << 0 << 0 << 40 << 40 << false;
    QTest::newRow("space with no control focused runs") << "Space" << 0 << 0 << 40 << 40 << true;
    QTest::newRow("s runs") << "S" << 0 << 0 << 40 << 40 << true;
}

void TestCollisionWindow::keyboard()
{
    QFETCH(QString, keys);
    QFETCH(int, leftWeights);
    QFETCH(int, rightWeights);
    QFETCH(int, leftSetting);
    QFETCH(int, rightSetting);
    QFETCH(bool, running);
    Frame();
    Keys(keys);
    QCOMPARE(int(w->Pair.left.WeightCount), leftWeights);
    QCOMPARE(int(w->Pair.right.WeightCount), rightWeights);
    QCOMPARE(w->Pair.left.SpeedSetting, leftSetting);
    QCOMPARE(w->Pair.right.SpeedSetting, rightSetting);
    // Keys() draws a frame while the key is still down, so a start that was asked for has already
    // happened here.
    QCOMPARE(w->Running == 1, running);
    // The knob stands where a drag would have left it.
    QCOMPARE(int(w->LeftKnob->X), 3 + w->Pair.left.SpeedSetting);
    QCOMPARE(int(w->RightKnob->X), 707 + w->Pair.right.SpeedSetting);
    // The keys must set the velocity along with the setting and the knob, through the same rule as
    // a drag.
    QCOMPARE(w->Pair.left.Velocity, carts::SettingVelocity(w->Pair.left.SpeedSetting, false));
    // The keys leave no hover feedback behind: the pointer is still over nothing.
    QCOMPARE(w->PointerPos(), QPoint(300, 200));
}

void TestCollisionWindow::focusOrder()
{
    QStringList seen;
    // One more Tab than there are controls, to see the focus go round to the first.
    for (int i = 0; i < 11; ++i) {
        Keys(QStringLiteral("Tab"));
        seen << w->Controls->FocusedId();
    }
    QCOMPARE(seen, (QStringList{"leftCart", "weight", "rightCart", "launcher", "middle", "lab",
                                "leftSlider", "start", "rightSlider", "koniec", "leftCart"}));
    // Return on the laboratory switch opens it; its controls join the order after it and take
    // the keyboard focus themselves.
    while (w->Controls->FocusedId() != QStringLiteral("lab"))
        Keys(QStringLiteral("Tab"));
    Keys(QStringLiteral("Return"));
    QVERIFY(w->LabOpen);
    seen.clear();
    // Seven laboratory controls and then the left slider, which shows that the new ones were put
    // in between and the order goes on as before.
    for (int i = 0; i < 8; ++i) {
        Keys(QStringLiteral("Tab"));
        seen << w->Controls->FocusedId();
    }
    // The steps are unavailable until the run is paused, the stops' e until they bounce.
    QCOMPARE(seen, (QStringList{"labRestart", "labRestitution", "labPause", "labSlow", "labSpringy",
                                "labSave", "labTable", "leftSlider"}));
    // Six steps back from the left slider end at labRestitution, a real widget, which must then
    // hold the keyboard focus itself.
    Keys(QStringLiteral("Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab"));
    QCOMPARE(w->focusWidget(), w->LabPanel->Restitution);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.data());
    QCOMPARE(a->child(w->Controls->IndexOf(QStringLiteral("labRestitution")))->object(),
             w->LabPanel->Restitution);
}

void TestCollisionWindow::escapeCloses()
{
    Keys(QStringLiteral("Escape"));
    // Closing only schedules the deletion; this carries it out, so the pointer can be seen to turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
}

void TestCollisionWindow::focusMarkOnlyAfterKeys()
{
    Frames(2);
    // Two frames come before the copy, so that both buffers have been drawn. The picture is the
    // reference for a window without a focus mark.
    const QImage mouseOnly = w->DXDraw1->FrontBuffer().copy();
    // focus without a key: nothing drawn yet
    w->Controls->SetFocus(w->Controls->IndexOf(QStringLiteral("leftCart")));
    Frames(2);
    QCOMPARE(w->DXDraw1->FrontBuffer(), mouseOnly);
    Keys(QStringLiteral("Tab")); // on to the weight
    Frames(2);
    // The point lies 3 px to the left of the weight's area, where the mark's frame runs and the
    // weight itself does not draw.
    QVERIFY(w->DXDraw1->Pixel(377, 44) != QColor(mouseOnly.pixelColor(377, 44)));
    // Moving on, the mark leaves no trace behind, in either buffer.
    Keys(QStringLiteral("Shift+Tab"));
    Frames(3);
    const QImage shown = w->DXDraw1->FrontBuffer().copy();
    // Redraws everything at another size and back, then compares with the frame that was reached
    // by partial redraws. The one point checked last ties the result to the picture from before
    // the mark.
    w->LayoutFor(QSize(1600, 1200));
    w->LayoutFor(QSize(800, 800));
    w->DrawFrame();
    QCOMPARE(w->DXDraw1->FrontBuffer(), shown);
    QCOMPARE(w->DXDraw1->Pixel(377, 44), QColor(mouseOnly.pixelColor(377, 44)));
}

void TestCollisionWindow::screenReaderTree()
{
    Frame();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.data());
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Zderzenia wózków"));
    QMap<QString, QAccessibleInterface*> byName;
    for (int k = 0; k < a->childCount(); ++k) {
        QAccessibleInterface* c = a->child(k);
        QVERIFY(c && c->isValid());
        // Controls that are not shown remain in the tree but are marked invisible. They are left
        // out, so a lookup by name finds only what a user can reach.
        if (!c->state().invisible)
            byName.insert(c->text(QAccessible::Name), c);
    }
    struct Want {
        const char* name;
        QAccessible::Role role;
    };
    for (const Want& want :
         {Want{"Wózek lewy", QAccessible::RadioButton},
          Want{"Wózek prawy", QAccessible::RadioButton}, Want{"Odważnik 200g", QAccessible::Button},
          Want{"Prędkość wózka lewego", QAccessible::Slider},
          Want{"Prędkość wózka prawego", QAccessible::Slider}, Want{"Start", QAccessible::Button},
          Want{"Koniec", QAccessible::Button}, Want{"M1=200g", QAccessible::StaticText},
          Want{"M2=200g", QAccessible::StaticText}}) {
        QAccessibleInterface* c = byName.value(QString::fromUtf8(want.name));
        // A missing name gives a null pointer from the map, so this check has to come before the
        // role is read.
        QVERIFY2(c, want.name);
        QCOMPARE(c->role(), want.role);
    }
    QVERIFY(byName.value(QStringLiteral("Wózek lewy"))->state().checked);
    QVERIFY(!byName.value(QStringLiteral("Wózek prawy"))->state().checked);
    QAccessibleInterface* slider = byName.value(QStringLiteral("Prędkość wózka lewego"));
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("2,00 m/s")); // as Polish is read
    // The value is in m/s, not in slider steps: 1.25 divided by 0.05 per step is setting 25.
    slider->valueInterface()->setCurrentValue(1.25);
    QCOMPARE(w->Pair.left.SpeedSetting, 25);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("1,25 m/s"));
    // The weight's rectangle on screen: the design area times the window's scale.
    QAccessibleInterface* weight = byName.value(QStringLiteral("Odważnik 200g"));
    // The same area as in areaEdges, x 380 to 402 and y 30 to 58, written as a width of 23 and a
    // height of 29 because both edges count.
    const QRectF design = w->ToWidget(QRectF(380, 30, 23, 29));
    QCOMPARE(weight->rect(), QRect(w->mapToGlobal(design.toAlignedRect().topLeft()),
                                   design.toAlignedRect().size()));
    weight->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    weight->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(w->Pair.left.WeightCount), 2);
    // The menu action stands for the right button, so it takes one weight off where the press
    // action adds one.
    weight->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(int(w->Pair.left.WeightCount), 1);
    const int massLeft = w->Controls->IndexOf(QStringLiteral("massLeft"));
    QCOMPARE(a->child(massLeft)->text(QAccessible::Name), QStringLiteral("M1=400g"));
    // The middle box sends the chosen cart to wait there: its slider is unavailable.
    byName.value(QStringLiteral("na środku"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(slider->state().disabled);
    // A cart that waits in the middle is a valid starting place. The action only asks for the
    // start, as a click does, and the frame after it begins the run.
    byName.value(QStringLiteral("Start"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Frame();
    QCOMPARE(w->Running, 1);
}

namespace {
// The listener is passed as a plain function and can capture nothing, so it shares its list with
// the test through this static. The list outlives a test and must be cleared before use.
QStringList& Heard()
{
    static QStringList heard;
    return heard;
}
void Listen(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::NameChanged)
        Heard() << e->accessibleInterface()->text(QAccessible::Name);
}
} // namespace

void TestCollisionWindow::readoutsAnnounced()
{
    tk::ControlTable::SetAnnouncer(Listen);
    Heard().clear();
    Frame();
    Click(390, 40); // a weight, by the mouse
    Frame();
    Start();
    RunUntilCollided();
    Frame();
    // Taken out again, so that events from later tests do not reach this listener.
    tk::ControlTable::SetAnnouncer(nullptr);
    QVERIFY(Heard().contains(QStringLiteral("M1=400g")));
    QVERIFY(!TextsAt({20, 158}).isEmpty());
    // the momentum after the impact, as it is read: "pęd wózków po zderzeniu = 0,00 kg·m/s"
    QVERIFY(Heard().contains(TPedForm1::SpokenReadout(TextsAt({20, 158}).value(0))));
    // Said once when it appears, not every frame.
    QCOMPARE(Heard().filter(QStringLiteral("pęd wózka lewego przed")).size(), 1);
}

namespace {
QStringList& Notes()
{
    static QStringList notes;
    return notes;
}
// Sentences arrive as notification objects being shown. The interface may be null, so it is tested
// before its role is asked for.
void ListenNotes(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
        Notes() << i->text(QAccessible::Name);
}
} // namespace

// What a screen reader says: the weight, the impact once with its momenta, and a refused
// Start with its reason, but nothing for S still held as the run goes.
void TestCollisionWindow::sentencesSpoken()
{
    tk::ControlTable::SetAnnouncer(ListenNotes);
    Notes().clear();
    Frame();
    Click(390, 40); // a weight, by the mouse: said after the next frame
    Frame();
    // The announcer speaks with a delay, so this lets the event loop run until the sentence
    // arrives or the wait runs out.
    QTRY_VERIFY(Notes().contains(QStringLiteral("Wózek lewy: 400 g.")));
    Keys(QStringLiteral("S")); // held over a frame: the run starts, the next frames refuse nothing
    Frames(2);
    RunUntilCollided();
    Frames(30);
    // Waits two gaps, so that a second sentence about the impact, if one were queued, would have
    // been spoken before the count is taken.
    QTest::qWait(2 * tk::Announcer::kGapMs);
    QCOMPARE(Notes().filter(QStringLiteral("Zderzenie po")).size(), 1);
    // The left cart has 400 g and the right one 200 g, so the momenta are 0.80 and -0.40 and their
    // sum 0.40. Numbers are spoken with a decimal comma and the minus as a word.
    QVERIFY(Notes()
                .filter(QStringLiteral("Zderzenie po"))
                .value(0)
                .endsWith(QStringLiteral(
                    "Zderzenie po 0,25 s. Pęd przed: 0,80 i minus 0,40; po zderzeniu: "
                    "0,40 kg·m/s.")));
    QVERIFY(Notes().filter(QStringLiteral("niemożliwy")).isEmpty());
    // Coupled in the middle, the carts are not at their places.
    Keys(QStringLiteral("S"));
    // The second S comes after the impact, so the frame refuses it, and the refusal has to be
    // spoken with its reason.
    QTRY_VERIFY(!Notes().filter(QStringLiteral("Start niemożliwy: wózki nie stoją")).isEmpty());
    tk::ControlTable::SetAnnouncer(nullptr);
}

void TestCollisionWindow::touch_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("weights");
    QTest::addColumn<int>("leftSetting");
    // Counts include the one weight that the test puts on first: a tap makes two, a long press
    // none, and a drag leaves it alone.
    QTest::newRow("tap adds a weight") << "tap" << 2 << 40;
    QTest::newRow("long press takes one off") << "hold" << 0 << 40;
    QTest::newRow("drag moves the knob") << "drag" << 1 << 20;
}

void TestCollisionWindow::touch()
{
    QFETCH(QString, gesture);
    QFETCH(int, weights);
    QFETCH(int, leftSetting);
    // Static, so that the device is registered once and shared by all the data rows.
    static QPointingDevice* device = QTest::createTouchDevice();
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    Click(390, 40);
    auto at = [&](int x, int y) { return w->ToWidget(QRectF(x, y, 1, 1)).topLeft().toPoint(); };
    if (gesture == QStringLiteral("drag")) {
        // 46 is the middle of the knob at setting 40, so taking hold of it does not change the
        // value. Moving on to 26 gives setting 20.
        QTest::touchEvent(w.data(), device).press(0, at(46, 302), w.data());
        QVERIFY(w->LeftKnob->AnimPos == 1); // lit under the finger
        QTest::touchEvent(w.data(), device).move(0, at(36, 302), w.data());
        QTest::touchEvent(w.data(), device).move(0, at(26, 302), w.data());
        QTest::touchEvent(w.data(), device).release(0, at(26, 302), w.data());
    } else {
        QTest::touchEvent(w.data(), device).press(0, at(390, 40), w.data());
        Frame();
        // Both points have the same x, but only the upper one lies within the hint box, so they
        // differ while it is shown.
        QVERIFY(w->DXDraw1->Pixel(420, 30) != w->DXDraw1->Pixel(420, 70)); // the hint shows
        // Called directly in place of waiting for the hold to be recognised. The release that
        // follows must then not count as a tap; if it did, the weight just taken off would be
        // added again and the count would be 1.
        if (gesture == QStringLiteral("hold"))
            w->findChild<tk::TouchMouse*>()->LongPress();
        QTest::touchEvent(w.data(), device).release(0, at(390, 40), w.data());
    }
    QCOMPARE(int(w->Pair.left.WeightCount), weights);
    QCOMPARE(w->Pair.left.SpeedSetting, leftSetting);
}
