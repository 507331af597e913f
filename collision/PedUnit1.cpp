/*
 * Runs the cart collision window: it draws an 800 by 600 scene, takes mouse, keyboard and screen
 * reader input, and plays either a coupling experiment or the laboratory. Input changes the model
 * in Pair or raises StartRequested; DXTimer1Timer then starts runs, advances Pair, rebuilds the
 * readouts and draws the frame. Keys act by imitating the mouse, so both follow one path. After a
 * change to Pair the sprites are stale until ShowCarts copies it to them. The graph scales are
 * shared in Run, so curves have to be drawn right after their own axes.
 */
#include "PedUnit1.h"

#include "Application.h"
#include "LabExport.h"
#include "Language.h"
#include "NumberText.h"
#include "Platform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

// A QPointer turns null by itself when the form is deleted, so code that holds on to it can test
// whether the window still exists.
QPointer<TPedForm1> PedForm1;

namespace {

// Every coordinate below is in this design space; the form scales it to the real window.
constexpr QSize kSurface(800, 600);

// Hit areas, both edges included.
struct Area {
    int left, top, right, bottom;
    // Both edges count, so kStartArea, from 375 to 425, is 51 px wide, one more than the 50 px
    // picture.
    bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool Contains(QPoint p) const { return Contains(p.x(), p.y()); }
};
constexpr Area kKoniecArea{698, 558, 748, 581};
constexpr Area kStartArea{375, 293, 425, 316};
constexpr Area kLeftCartBox{210, 44, 222, 56};
constexpr Area kRightCartBox{579, 44, 591, 56};
constexpr Area kLauncherBox{311, 80, 323, 92};
constexpr Area kMiddleBox{427, 80, 439, 92};
constexpr Area kWeightArea{380, 30, 402, 58};
// Pointer positions 6 to 86 less kKnobHalf and kLeftKnobBase give settings 0 to 80. The right
// slider gives the same range from 710 to 790, so an area and its knob base must be moved
// together.
constexpr Area kLeftSlider{6, 295, 86, 309};
constexpr Area kRightSlider{710, 295, 790, 309};
constexpr Area kLabSwitchArea{694, 118, 789, 137};
// Saved CSV files follow the lesson's language.
lab::CsvConvention LessonCsv()
{
    // The language is read at the moment of saving, so a change of language made while the window
    // is open counts.
    return lab::CsvConventionFor(std::string(tk::LanguageCode(tk::CurrentLanguage())));
}

// The image list, in index order.
struct ImageSpec {
    // Serves twice: as the name in the image list and as the file name in the resource path the
    // constructor builds.
    const char* name;
    int patternWidth, patternHeight;
    bool transparent;
};
constexpr ImageSpec kImages[] = {
    {"tlo", 80, 60, false},
    {"duzyWozek", 109, 55, true},
    {"OknoParametrowWozka", 195, 112, true},
    {"TabliczkiNazwWozkow", 62, 18, false},
    {"InstrukcjaParametrow", 410, 112, false},
    {"ptaszek", 12, 12, false},
    {"200g", 22, 28, true},
    {"malyOdwaznik", 11, 14, true},
    {"TekstDodajOdwaznik", 81, 38, true},
    {"wozki", 53, 25, true},
    {"Droga", 40, 2, false},
    {"WyrzutniaL", 61, 19, true},
    {"WyrzutniaP", 61, 19, true},
    {"PanelPredkosci", 800, 56, true},
    {"pion", 5, 144, false},
    {"Suwak", 7, 14, false},
    {"DolnyPanel", 800, 78, false},
    {"Start", 50, 23, false},
    {"Koniec", 50, 23, false},
    {"Laboratorium", 96, 20, true},
};
// These are positions in kImages, counted from 0. Inserting or moving a picture there shifts them,
// so both lists must change together.
enum ImageIndex {
    kPtaszek = 5,
    k200g = 6,
    kTekstDodajOdwaznik = 8,
    kStart = 17,
    kKoniec = 18,
    kLaboratorium = 19
};
// The laboratory switch's patterns.
enum LabSwitchPattern { kLabSwitchRest = 0, kLabSwitchLit = 1, kLabSwitchOpen = 2 };

// Panels, big carts, knobs and ticks share the lower level; the launchers, the weights and the
// weight button sit on the upper one.
constexpr int kLowerZ = -2;
constexpr int kUpperZ = -1;

// Scene places.
constexpr int kKnobY = 295;
constexpr int kLeftKnobBase = 3; // knob x = base + setting
constexpr int kRightKnobBase = 707;
constexpr int kKnobHalf = 3; // the knob, 7 px wide, centred on the pointer
constexpr int kLauncherPattern = 7;
constexpr int kCartTickY = 44;
constexpr int kPositionTickY = 80;
constexpr QPoint kSmallWeightLeft(185, 70), kSmallWeightRight(520, 70);
// Weights are counted from 1, so the first small one on the left cart stands at 185 + 14 = 199,
// not at 185.
constexpr int kSmallWeightStep = 14;
constexpr QPoint kBigWeightLeft(41, 38), kBigWeightRight(645, 38);
constexpr int kBigWeightStep = 16;
constexpr QPoint kWeightHintAt(410, 25);
constexpr QPoint kStartLitAt(375, 293);
constexpr QPoint kKoniecLitAt(699, 558);

// Graphs.
constexpr int kPosX0 = 450, kPosY0 = 500, kPosW = 320, kPosH = 180;
constexpr double kPosMax = 1.0;
constexpr int kVelX0 = 50, kVelY0 = 430, kVelW = 320, kVelH = 80;
constexpr double kVelMax = 4.0;
// On a 320 px axis the tenth tick stands at 290 px, which leaves room for the arrow and its label.
constexpr int kTimeAxisMargin = 30; // the time ticks fill the width less this
constexpr int kThinPen = 1;         // the one-pixel line of a pen of width 0
constexpr int kLinePen = 2;
const QColor kLeftColour(255, 0, 0), kRightColour(0, 0, 255), kAfterColour(0, 128, 0);
const QColor kTextRed(255, 0, 0);
// Each cart after an impact that parts them: its own colour, lighter.
const QColor kLeftAfterColour(245, 130, 130), kRightAfterColour(120, 140, 245);
// The legend's last row, written over in the laboratory when the carts part.
const QRect kLegendAfterRow(300, 577, 208, 12);
constexpr QPoint kLegendLeftSample(306, 583), kLegendRightSample(319, 583);
constexpr int kLegendSampleW = 11;
constexpr QPoint kLegendAfterText(336, 577);
// The laboratory's readouts, under the momentum readouts.
constexpr int kReadoutX = 20, kReadoutTop = 130, kReadoutStep = 13;

// Fonts by the faces they stand for: "Arial" 8 pt and "Smal Font" 7 pt.
QFont ArialFont()
{
    return tk::PixelFont(tk::kSansFace, 11);
}
QFont SmallFont()
{
    return tk::PixelFont(tk::kSansFace, 9);
}

// Numbers on the scene, with the screen's decimal separator.
QString Num2(double v)
{
    return QString::fromStdString(tk::FixedText(v, 2, tk::ScreenSeparator()));
}

// A time tick's label: two decimals where they state it exactly, otherwise three.
QString TickText(double v)
{
    // A tenth of a 2 s axis is 0.2 and reads 0.20, while a tenth of 1.25 s is 0.125 and needs the
    // third decimal. The tolerance absorbs binary error: 0.29 times 100 is not exactly 29.
    constexpr double kHundredths = 100;
    constexpr double kExact = 1e-9;
    const bool two = std::abs(v * kHundredths - std::round(v * kHundredths)) < kExact;
    return QString::fromStdString(tk::FixedText(v, two ? 2 : 3, tk::ScreenSeparator()));
}

// The sum of numbers as they are written with two decimals, so that the parts shown add up
// to the total shown.
double ShownSum(std::initializer_list<double> parts)
{
    // Adding whole hundredths avoids a total that contradicts its parts. 1.004 and 1.004 are
    // written as 1.00 each and give 2.00 here, while their true sum 2.008 would be written 2.01.
    long long hundredths = 0;
    for (double p : parts) {
        std::string digits = prediction::Fixed2(p);
        // Without its point "1.25" reads as 125 and "-0.05" as -5, so the sign is kept for values
        // below one too.
        digits.erase(std::remove(digits.begin(), digits.end(), tk::kPoint), digits.end());
        hundredths += std::stoll(digits);
    }
    return hundredths / 100.0;
}

// Truncation toward zero, kept within what a painter can take.
int Trunc(double v)
{
    // A prediction can hold an infinite time, and converting a non-finite or huge double to int is
    // undefined. Non-finite values become 0 and the rest are clamped before the cast.
    if (!std::isfinite(v))
        return 0;
    constexpr double kLimit = 1e6;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

void Line(tk::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

namespace {

// The readouts' styles: "Arial" 8 pt black or red, "Smal Font" 7 pt red.
enum ReadoutStyle { kArialBlack, kArialRed, kSmallRed };
QFont FontOf(int style)
{
    // The style travels through the readouts as a plain number; the font and the colour are looked
    // up again from it when the text is measured and drawn.
    return style == kSmallRed ? SmallFont() : ArialFont();
}
QColor ColourOf(int style)
{
    return style == kArialBlack ? QColor(Qt::black) : kTextRed;
}

// The readouts, in drawing order.
const QString kWeightsLeft = QStringLiteral("weightsLeft"),
              kWeightsRight = QStringLiteral("weightsRight"),
              kMassLeft = QStringLiteral("massLeft"), kMassRight = QStringLiteral("massRight"),
              kSpeedLeft = QStringLiteral("speedLeft"), kSpeedRight = QStringLiteral("speedRight"),
              kMomentumLeft = QStringLiteral("momentumLeft"),
              kMomentumRight = QStringLiteral("momentumRight"),
              kMomentumBefore = QStringLiteral("momentumBefore"),
              kMomentumLeftAfter = QStringLiteral("momentumLeftAfter"),
              kMomentumRightAfter = QStringLiteral("momentumRightAfter"),
              kMomentumAfter = QStringLiteral("momentumAfter"),
              kEnergyBefore = QStringLiteral("energyBefore"),
              kEnergyAfter = QStringLiteral("energyAfter"),
              kEnergyLoss = QStringLiteral("energyLoss"), kElapsed = QStringLiteral("elapsed"),
              kTrackLength = QStringLiteral("trackLength");
// The laboratory's clock and track, under the speed panel's captions.
constexpr QPoint kElapsedAt(110, 318), kTrackLengthAt(560, 318);
constexpr QPoint kWeightsLeftAt(198, 90), kWeightsRightAt(562, 90), kMassLeftAt(10, 10),
    kMassRightAt(612, 10), kSpeedLeftAt(30, 317), kSpeedRightAt(734, 317);
// The closed mode's three momentum lines.
constexpr QPoint kMomentumLeftAt(20, 130), kMomentumRightAt(20, 144), kMomentumAfterAt(20, 158);

} // namespace

// Wires the window together in a set order: the pictures are loaded before FormCreate looks them
// up, both laboratory panels exist before DescribeControls lists their widgets, and FormCreate
// comes last because it starts the frames.
TPedForm1::TPedForm1(QWidget* parent) : tk::Form(kSurface, parent)
{
    DXDraw1 = new tk::DXDraw(kSurface, this);
    Place(DXDraw1, QRect(QPoint(0, 0), kSurface));
    RouteBarsTo(DXDraw1);
    DXDraw1->OnInitialize = [this] { DXDraw1Initialize(); };
    DXDraw1->OnFinalize = [this] { DXDraw1Finalize(); };
    DXDraw1->OnMouseDown = [this](Qt::MouseButton b, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseDown(b, held, x, y);
    };
    // A move has no button of its own, so only the buttons held down are passed on; they tell a
    // drag from a hover.
    DXDraw1->OnMouseMove = [this](Qt::MouseButton, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseMove(held, x, y);
    };
    DXDraw1->OnMouseUp = [this](Qt::MouseButton b, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseUp(b, held, x, y);
    };
    DXInput1 = new tk::Input(this);
    // S starts a run whatever has the focus; Space only when no control takes it (the
    // control table hands it on then).
    DXInput1->BindButton1({Qt::Key_S});
    DXTimer1 = new tk::FrameTimer(this);
    DXTimer1->OnTimer = [this](int lag) { return DXTimer1Timer(lag); };
    const auto path = [](const ImageSpec& s) {
        return QStringLiteral(":/collision/%1.svg").arg(QString::fromLatin1(s.name));
    };
    QStringList pictures; // parsed at once, side by side
    for (const ImageSpec& s : kImages)
        pictures.append(path(s));
    // The loop after this asks for the same paths in the same order, so both loops must go on
    // using the same path helper.
    tk::Picture::ParseAhead(pictures);
    for (const ImageSpec& s : kImages)
        DXImageList1.Add(QString::fromLatin1(s.name), path(s), s.patternWidth, s.patternHeight,
                         s.transparent);
    LabPanel = std::make_unique<TLabPanel>(*this);
    LabPanel->OnRestitution = [this](int tenths) { SetRestitution(tenths); };
    LabPanel->OnPause = [this] { ToggleLabPause(); };
    LabPanel->OnSlow = [this] { ToggleLabSlow(); };
    LabPanel->OnStep = [this] { LabStep(); };
    LabPanel->OnStepBack = [this] { LabStepBack(); };
    LabPanel->OnSpringyStops = [this](bool on) { SetSpringyStops(on); };
    LabPanel->OnStopRestitution = [this](int tenths) { SetStopRestitution(tenths); };
    LabPanel->OnChooseRun = [this](int row) { ChooseRun(row); };
    LabPanel->OnSave = [this] { SaveRuns(); };
    LabPanel->OnRestart = [this] { Restart(); };
    Instruments = std::make_unique<TLabInstruments>(*this);
    // The timer may be resting after Due::Never, for instance in a paused laboratory, so a changed
    // instrument has to ask for the frame that shows it.
    Instruments->OnChange = [this] {
        UpdateReadouts();
        DXTimer1->Wake();
    };
    PedForm1 = this;
    // Done before FormCreate, since the first frame already uses Controls for the focus mark.
    DescribeControls();
    FormCreate();
}

TPedForm1::~TPedForm1()
{
    // Finalize goes first, while DXDraw1Finalize can still be called to switch the timer off.
    // After that the callbacks are cleared, because the child widgets outlive this destructor's
    // body and must not call into a form that is going away.
    DXDraw1->Finalize();
    DXDraw1->OnInitialize = nullptr;
    DXDraw1->OnFinalize = nullptr;
    DXDraw1->OnMouseDown = DXDraw1->OnMouseMove = DXDraw1->OnMouseUp = nullptr;
    DXTimer1->OnTimer = nullptr;
    // The engine holds the sprites; the cart, knob and weight pointers here only borrow them and
    // are not used after this.
    DXSpriteEngine1.Clear();
}

void TPedForm1::FormCreate()
{
    // The order below matters. StopCarts moves the two ticks, so CreateScene must have made them,
    // and Initialize comes last because it lets the timer run.
    StartRequested = 0;
    Collided = 0;
    LeftSelected = 1;
    // Before any run is predicted the graphs are drawn with a two second axis.
    TimeSpan = 2.0;
    CreateCarts();
    Running = 0;
    CreateScene();
    StopCarts(LeftSelected);
    UpdateReadouts();
    EnterFullScreen();
    DXDraw1->Initialize();
}

void TPedForm1::DXDraw1Initialize()
{
    // A new surface brings its own font, so the settling of the axis labels over two frames has to
    // start again.
    labelsSettled_ = false;
    DXDraw1->Surface().FontColor = Qt::black;
    DXDraw1->Surface().BrushClear = true;
    DXTimer1->SetEnabled(true);
}

void TPedForm1::DXDraw1Finalize()
{
    DXTimer1->SetEnabled(false);
}

void TPedForm1::FormClose()
{
    // Deletion waits for the event loop. A handler that has called close, such as
    // DXDraw1MouseDown, can still finish on a living form.
    deleteLater();
}

// The engine keeps the sprite and the caller gets a borrowed pointer. To remove one, mark it with
// Dead and drop the pointer, as AddOrTakeWeight does.
tk::ImageSprite* TPedForm1::CreateImageSprite(const QString& name, int pattern, int x, int y, int z)
{
    auto* s = DXSpriteEngine1.Create<tk::ImageSprite>();
    s->SetImage(DXImageList1.Find(name));
    s->AnimPos = pattern;
    s->X = x;
    s->Y = y;
    s->SetZ(z);
    return s;
}

tk::BackgroundSprite* TPedForm1::CreateBackground(const QString& name, int pattern, int x, int y,
                                                  int columns, int rows)
{
    // The same pattern fills every cell, so one small picture can cover a strip.
    auto* s = DXSpriteEngine1.Create<tk::BackgroundSprite>();
    s->SetImage(DXImageList1.Find(name));
    s->SetMapSize(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s->SetCell(c, r, pattern);
    s->X = x;
    s->Y = y;
    s->SetZ(kLowerZ);
    return s;
}

void TPedForm1::CreateCarts()
{
    const tk::ImageItem* wozki = DXImageList1.Find(QStringLiteral("wozki"));
    // All state of the carts lives in Pair. The sprites and knobs made below only show it and are
    // never read back for the physics.
    Pair = carts::CartPair();
    LeftCart = DXSpriteEngine1.Create<TWozek_L>();
    RightCart = DXSpriteEngine1.Create<TWozek_P>();
    // The two sprite classes differ, so the list needs the casts to their common base before one
    // loop can set up both.
    for (tk::ImageSprite* cart :
         {static_cast<tk::ImageSprite*>(LeftCart), static_cast<tk::ImageSprite*>(RightCart)}) {
        cart->SetImage(wozki);
        cart->Y = carts::kCartY;
        cart->SetZ(carts::kCartZ);
    }
    LeftKnob = CreateImageSprite(QStringLiteral("Suwak"), 0, kLeftKnobBase + Pair.left.SpeedSetting,
                                 kKnobY, kLowerZ);
    RightKnob = CreateImageSprite(QStringLiteral("Suwak"), 0,
                                  kRightKnobBase + Pair.right.SpeedSetting, kKnobY, kLowerZ);
    ShowCarts();
}

// Copies the model to the sprites and knobs. Whatever changes Pair has to call this afterwards, or
// the scene shows the old places and speeds.
void TPedForm1::ShowCarts()
{
    LeftCart->Show(Pair.left);
    RightCart->Show(Pair.right);
    LeftKnob->X = kLeftKnobBase + Pair.left.SpeedSetting;
    RightKnob->X = kRightKnobBase + Pair.right.SpeedSetting;
}

void TPedForm1::CreateScene()
{
    LeftLauncher =
        CreateImageSprite(QStringLiteral("WyrzutniaL"), kLauncherPattern, 7, 260, kUpperZ);
    RightLauncher =
        CreateImageSprite(QStringLiteral("WyrzutniaP"), kLauncherPattern, 732, 260, kUpperZ);
    WeightButton =
        CreateImageSprite(QStringLiteral("200g"), 0, kWeightArea.left, kWeightArea.top, kUpperZ);
    CartTick =
        CreateImageSprite(QStringLiteral("Ptaszek"), 0, kLeftCartBox.left, kCartTickY, kLowerZ);
    PositionTick =
        CreateImageSprite(QStringLiteral("Ptaszek"), 0, kLauncherBox.left, kPositionTickY, kLowerZ);
    CreateBackground(QStringLiteral("PanelPredkosci"), 0, 0, 277, 1, 1);
    // Twenty pieces of the 40 px picture make the full 800 px of the window's width.
    CreateBackground(QStringLiteral("droga"), 0, 0, 275, 20, 1);
    LeftBigCart = CreateImageSprite(QStringLiteral("duzyWozek"), 0, 45, 50, kLowerZ);
    RightBigCart = CreateImageSprite(QStringLiteral("duzyWozek"), 0, 650, 50, kLowerZ);
    CreateBackground(QStringLiteral("TabliczkiNazwWozkow"), 1, 670, 4, 1, 1);
    CreateBackground(QStringLiteral("TabliczkiNazwWozkow"), 0, 70, 4, 1, 1);
    CreateBackground(QStringLiteral("OknoParametrowWozka"), 0, 605, 0, 1, 1);
    CreateBackground(QStringLiteral("OknoParametrowWozka"), 0, 0, 0, 1, 1);
    CreateBackground(QStringLiteral("DolnyPAnel"), 0, 0, 522, 1, 1);
    // Three pieces of 144 px reach from 110 down to 542, behind the edge of the lower panel at
    // 522.
    CreateBackground(QStringLiteral("Pion"), 0, 795, 110, 1, 3);
    CreateBackground(QStringLiteral("Pion"), 0, 0, 110, 1, 3);
    CreateBackground(QStringLiteral("InstrukcjaParametrow"), 0, 195, 0, 1, 1);
    tk::BackgroundSprite* tlo = CreateBackground(QStringLiteral("tlo"), 0, 0, 0, 1, 1);
    // One 80 by 60 picture is repeated over the whole window instead of being mapped cell by cell.
    tlo->Tile = true;
}

void TPedForm1::StopCarts(std::uint8_t LeftChosen)
{
    // Ends a run without undoing it. Running = 0 takes the lines off the coupling graphs, while
    // Collided is left alone, so the momentum readouts stay until something clears it.
    Running = 0;
    Pair.Halt();
    PlaceTicks(LeftChosen);
}

void TPedForm1::PlaceTicks(std::uint8_t LeftChosen)
{
    CartTick->X = LeftChosen == 1 ? kLeftCartBox.left : kRightCartBox.left;
    // The scene has one pair of position boxes for both carts. They show and change the selected
    // cart, so its AtMiddle decides where the tick goes.
    const std::uint8_t atMiddle = LeftChosen == 1 ? Pair.left.AtMiddle : Pair.right.AtMiddle;
    PositionTick->X = atMiddle == 0 ? kLauncherBox.left : kMiddleBox.left;
}

// One frame of the window. Starts come first, then the motion, the readouts and the drawing, and
// last the spoken changes, so each step sees the results of the ones before it. The returned Due
// tells the timer when the next frame is needed.
tk::Due TPedForm1::DXTimer1Timer(int lag)
{
    if (!DXDraw1->CanDraw())
        return tk::Due::Never();
    DXInput1->Update();
    const bool key = DXInput1->Button1();
    // StartRequested comes from a click on Start or from Space; key is true as long as S is held
    // down.
    if (key || StartRequested == 1) {
        if (LabOpen) {
            // A laboratory run starts from the set-up, once for each press of a key.
            if (StartRequested == 1 || !labKeyHeld_)
                StartLabRun();
        } else if (Pair.CanStart()) {
            // The coupling experiment uses restitution 0, so the carts move on together after the
            // impact.
            Pair.Start(carts::Rules::Coupling, 0);
            // PredictRun reads the velocities from Pair, so it has to follow Start.
            TimeSpan = PredictRun();
            Running = 1;
        } else if (StartRequested == 1 || !startKeyHeld_) {
            SayStartRefused(); // a key still held from the start of a run refuses nothing
        }
        // Cleared whether or not the run could start, so one click is answered once and a refusal
        // is not repeated in every frame.
        StartRequested = 0;
    }
    // Recorded after the decision above. With S held for thirty frames, the first finds the key
    // new and starts a run; the other twenty-nine find it held.
    labKeyHeld_ = key;
    startKeyHeld_ = key;
    MoveCarts(lag);
    // Weights taken off were only marked dead; the engine drops them here, before the scene is
    // drawn.
    DXSpriteEngine1.Dead();
    // Must come before DrawFrame, which draws just the readouts that are marked as shown.
    UpdateReadouts();
    DrawFrame();
    SayWhatChanged();
    // The axes' labels are written in the font the frame before left on the canvas: those of
    // the first frame (the canvas' own, black) change in the second.
    if (!labelsSettled_) {
        labelsSettled_ = true;
        // Asks for a second frame even when nothing moves; otherwise a resting scene would keep
        // the label font of the first.
        return tk::Due::EveryFrame();
    }
    // A paused laboratory runs nothing until its step key or a control is used.
    if (LabOpen && LabClock1.Paused())
        return tk::Due::Never();
    // The carts change their places every frame while the pair is on the move.
    if (Pair.Moving == 1 && !Pair.Ended())
        return tk::Due::EveryFrame();
    // Nothing is travelling, so the next frame can wait until a sprite has something new to show.
    return DXSpriteEngine1.NextChange();
}

void TPedForm1::DrawFrame()
{
    DXDraw1->Fill(Qt::black);
    // What is drawn later covers what came before: sprites, hover hints, graphs, texts and then
    // the focus mark over everything. Flip comes last, once the picture is complete.
    DXSpriteEngine1.Draw(*DXDraw1);
    DrawCheckHints();
    DrawWeightHint();
    DrawLitButtons();
    DrawGraphs();
    DrawTexts();
    DrawFocusMark();
    DXDraw1->Flip();
}

void TPedForm1::UpdateAxisSpan()
{
    // DrawAxes divides by the span, so zero, infinite or undefined times must never reach
    // axisSpan_; the last usable value stays instead.
    if (std::isfinite(TimeSpan) && TimeSpan > 0)
        axisSpan_ = TimeSpan;
}

// Controls ------------------------------------------------------------------------------------

void TPedForm1::ChangeSetup(const std::function<void()>& change, bool pressed)
{
    // A key or the screen reader has made no press: do what it would have done.
    if (!pressed)
        StopCarts(LeftSelected);
    // The change runs after the stop, so it works on a halted pair. The calls below then bring the
    // sprites, ticks and readouts in line with it. With pressed true, the mouse press is taken to
    // have stopped the run already.
    change();
    ShowCarts();
    PlaceTicks(LeftSelected);
    UpdateReadouts();
}

bool TPedForm1::OnControl(int x, int y) const
{
    // Lists every hit area of the scene. An area missing here would not stop a laboratory run when
    // it is pressed.
    for (const Area& a : {kKoniecArea, kStartArea, kLeftCartBox, kRightCartBox, kLauncherBox,
                          kMiddleBox, kWeightArea, kLeftSlider, kRightSlider, kLabSwitchArea})
        if (a.Contains(x, y))
            return true;
    return false;
}

// Handles a press in a set order: stop the run, act on the area hit, stop again and refresh the
// readouts. The areas do not overlap, so one press sets off one action. Weights are not changed
// here but on release.
void TPedForm1::DXDraw1MouseDown(Qt::MouseButton button, Qt::MouseButtons, int x, int y)
{
    pointer_ = {x, y};
    const bool left = button == Qt::LeftButton;
    // The coupling experiment stops at any press; the laboratory only for its controls, so a
    // click beside them leaves a run, paused or not, as it is.
    if (!LabOpen || OnControl(x, y))
        StopCarts(LeftSelected);
    if (kKoniecArea.Contains(x, y) && left)
        close();
    // Only a request: the run starts in the next frame. StopCarts at the end of this handler does
    // not touch the flag, so the request survives it.
    if (kStartArea.Contains(x, y) && left)
        StartRequested = 1;
    if (kLabSwitchArea.Contains(x, y) && left)
        ToggleLab();
    // Passes pressed as true because the stop was made at the top of this handler. Collided is
    // cleared since the old momenta no longer belong to the new arrangement.
    const auto setup = [this](const std::function<void()>& change) {
        ChangeSetup(
            [&] {
                change();
                Collided = 0;
            },
            true);
    };
    // The four boxes react to any mouse button, while Start, Koniec and the laboratory switch need
    // the left one.
    if (kLeftCartBox.Contains(x, y))
        setup([this] { LeftSelected = 1; });
    if (kRightCartBox.Contains(x, y))
        setup([this] { LeftSelected = 0; });
    // The first argument of SetHome and SetMiddle names the cart: true for the left, false for the
    // right. That is why each position box is tested once for each selected cart.
    if (kLauncherBox.Contains(x, y) && LeftSelected == 1)
        setup([this] { Pair.SetHome(true); });
    if (kMiddleBox.Contains(x, y) && LeftSelected == 1)
        setup([this] { Pair.SetMiddle(true); });
    if (kLauncherBox.Contains(x, y) && LeftSelected == 0)
        setup([this] { Pair.SetHome(false); });
    if (kMiddleBox.Contains(x, y) && LeftSelected == 0)
        setup([this] { Pair.SetMiddle(false); });
    if (!LabOpen || OnControl(x, y))
        StopCarts(LeftSelected);
    UpdateReadouts();
}

void TPedForm1::DXDraw1MouseMove(Qt::MouseButtons held, int x, int y)
{
    pointer_ = {x, y};
    const bool dragging = held & Qt::LeftButton;
    // The press that began the drag has stopped the run; the knob follows the pointer.
    if (kLeftSlider.Contains(x, y) && Pair.left.AtMiddle == 0) {
        // Pattern 1 lights the knob under the pointer. A drag that leaves the area has no further
        // effect, so the last setting inside it stays.
        LeftKnob->AnimPos = 1;
        if (dragging)
            SetSpeedFromKnob(true, x - kKnobHalf);
    } else {
        LeftKnob->AnimPos = 0;
    }
    // The same for the right cart. Both sliders are checked on every move, so leaving one puts its
    // light out.
    if (kRightSlider.Contains(x, y) && Pair.right.AtMiddle == 0) {
        RightKnob->AnimPos = 1;
        if (dragging)
            SetSpeedFromKnob(false, x - kKnobHalf);
    } else {
        RightKnob->AnimPos = 0;
    }
}

void TPedForm1::SetSpeedFromKnob(bool left, int knobX)
{
    // The press that began the drag (or the key's own stop) has been made already.
    ChangeSetup(
        [&] { Pair.SetSpeed(left, Trunc(knobX - (left ? kLeftKnobBase : kRightKnobBase))); }, true);
}

void TPedForm1::DXDraw1MouseUp(Qt::MouseButton button, Qt::MouseButtons, int x, int y)
{
    // Set before ChangeWeights, which tests this stored position and not the coordinates of the
    // event.
    pointer_ = {x, y};
    ChangeWeights(button);
    UpdateReadouts();
}

void TPedForm1::ChangeWeights(Qt::MouseButton button)
{
    // A release elsewhere changes nothing, even if the press was on the weight.
    if (!kWeightArea.Contains(pointer_))
        return;
    // The press on the weight (a click's, or a key's) has stopped the run.
    ChangeSetup([&] { AddOrTakeWeight(button); }, true);
}

void TPedForm1::AddOrTakeWeight(Qt::MouseButton button)
{
    // Acts on the selected cart only. ChooseRun relies on this and switches LeftSelected while it
    // loads each cart.
    const bool left = LeftSelected == 1;
    int n = left ? Pair.left.WeightCount : Pair.right.WeightCount;
    auto& small = left ? LeftSmallWeights : RightSmallWeights;
    auto& big = left ? LeftBigWeights : RightBigWeights;
    const QPoint smallAt = left ? kSmallWeightLeft : kSmallWeightRight;
    const QPoint bigAt = left ? kBigWeightLeft : kBigWeightRight;
    // The left button adds and the right one removes. At kMaxWeights or at 0 neither branch runs,
    // and the same count is stored again.
    if (n < carts::kMaxWeights && button == Qt::LeftButton) {
        ++n;
        // Each weight has two sprites, one on the small cart's panel place and one on the big
        // cart, kept under the same index. For the second weight on the left they stand at 185 +
        // 28 = 213 and 41 + 32 = 73.
        small[n] = CreateImageSprite(QStringLiteral("malyOdwaznik"), 0,
                                     smallAt.x() + kSmallWeightStep * n, smallAt.y(), kUpperZ);
        big[n] = CreateImageSprite(QStringLiteral("200g"), 0, bigAt.x() + kBigWeightStep * n,
                                   bigAt.y(), kUpperZ);
    } else if (n > 0 && button == Qt::RightButton) {
        // The engine removes the sprites later in the frame, so the pointers are cleared now,
        // before they can dangle. The index is lowered last, because n still names the weight
        // being taken.
        small[n]->Dead();
        big[n]->Dead();
        small[n] = nullptr;
        big[n] = nullptr;
        --n;
    }
    // The count goes to the model after the sprites, so both agree when ChangeSetup shows the
    // carts.
    Pair.SetWeights(left, n);
}

// Prediction and graphs -----------------------------------------------------------------------

TRunStart TPedForm1::RunStart() const
{
    // A copy of what the prediction needs, so the calculation does not touch the moving pair.
    TRunStart start;
    start.LeftVelocity = Pair.left.Velocity;
    start.RightVelocity = Pair.right.Velocity;
    start.LeftWeights = Pair.left.WeightCount;
    start.RightWeights = Pair.right.WeightCount;
    start.LeftAtMiddle = Pair.left.AtMiddle == 1;
    start.RightAtMiddle = Pair.right.AtMiddle == 1;
    return start;
}

double TPedForm1::PredictRun()
{
    // Returns the length of the run and leaves its details in Run, which DrawGraphs and the
    // momentum readouts use later.
    return prediction::PredictRun(RunStart(), Run);
}

void TPedForm1::SetAxesScales(int width, int height, double tMax, double yMax)
{
    // Run holds one pair of scales for both graphs, and each call overwrites it. A 2 s axis gives
    // 290 / 2 = 145 px per second; 1 m over 180 px gives 180 px per metre.
    Run.ScaleT = (width - kTimeAxisMargin) / tMax;
    Run.ScaleY = height / yMax;
}

// Draws both axes with arrows, ticks and labels, and leaves their scales in Run for the curves.
// Both maxima must be above zero. With symmetric set, the value axis goes as far below the time
// axis as above it.
void TPedForm1::DrawAxes(int x0, int y0, int width, int height, double tMax, double yMax,
                         const QString& hLabel, const QString& vLabel, tk::Canvas& canvas,
                         bool symmetric, int valueTicks)
{
    SetAxesScales(width, height, tMax, yMax);
    canvas.PenColor = Qt::black;
    Line(canvas, x0 - 10, y0, x0 + width, y0);
    Line(canvas, x0 + width, y0, x0 + width - 7, y0 + 3);
    Line(canvas, x0 + width, y0, x0 + width - 7, y0 - 3);
    canvas.TextOut(x0 + width - 5, y0 - 15, hLabel);
    // The axis line runs 10 px past the highest value to make room for its arrow head.
    const int top = y0 - height - 10;
    Line(canvas, x0, top, x0, symmetric ? y0 + height + 10 : y0 + 10);
    Line(canvas, x0, top, x0 - 3, y0 - height - 3);
    Line(canvas, x0, top, x0 + 3, y0 - height - 3);
    canvas.TextOut(x0 + 3, y0 - height - 11, vLabel);
    for (int i = 0; i <= 15; ++i) {
        // The ticks stand at tenths of tMax. At 29 px apart the eleventh falls at 319 and still
        // fits the 320 px axis, while the twelfth, at 348, does not; hence a loop to 15 with a
        // check of the width.
        const double p = i * tMax * Run.ScaleT / 10;
        if (p < width) {
            const int x = x0 + Trunc(p);
            Line(canvas, x, y0, x, y0 + 4);
            if (i >= 1)
                canvas.TextOut(x - 8, y0 + 4, TickText(i * tMax / 10));
        }
    }
    // A symmetric axis starts from the lowest negative tick. Zero is skipped because the time axis
    // already marks it.
    for (int i = symmetric ? -valueTicks : 1; i <= valueTicks; ++i) {
        if (i == 0)
            continue;
        // With yMax 4 on an 80 px height and four ticks, the first tick is 20 px above the
        // crossing and is labelled as 1.
        const int y = y0 - Trunc(i * yMax * Run.ScaleY / valueTicks);
        Line(canvas, x0 - 2, y, x0 + 2, y);
        canvas.TextOut(x0 - 20, y - 6, Num2(i * yMax / valueTicks));
    }
}

void TPedForm1::DrawGraphs()
{
    tk::Canvas& c = DXDraw1->Surface();
    // A start that predicts no time keeps the last axis with a length and draws no lines.
    UpdateAxisSpan();
    // The laboratory plots what the pair has recorded; the code below plots the prediction made
    // when the run started.
    if (LabOpen) {
        DrawLabGraphs(c);
        return;
    }
    // The axes are drawn in any case, the lines only for a run in progress whose predicted time is
    // usable.
    const bool lines = Running == 1 && std::isfinite(TimeSpan) && TimeSpan > 0;
    const QString t = tr("t(s)");
    c.PenWidth = kThinPen;
    DrawAxes(kPosX0, kPosY0, kPosW, kPosH, axisSpan_, kPosMax, t, tr("x(m)"), c, false);
    // Read after DrawAxes, which has just set the scale. An impact after 1 s on a 2 s axis lies
    // 145 px to the right.
    const int impactX = Trunc(Run.ImpactTime * Run.ScaleT);
    if (lines) {
        c.PenWidth = kLinePen;
        // Places are in metres from the left end: the left cart starts at 0 or at the middle, 0.5,
        // and the right one at 1 or 0.5.
        double s = Pair.left.AtMiddle == 0 ? 0.0 : 0.5;
        c.PenColor = kLeftColour;
        Line(c, kPosX0, kPosY0 - Trunc(s * Run.ScaleY), kPosX0 + impactX,
             kPosY0 - Trunc(Run.VLeft * Run.ImpactTime * Run.ScaleY) - Trunc(s * Run.ScaleY));
        s = Pair.right.AtMiddle == 0 ? 1.0 : 0.5;
        c.PenColor = kRightColour;
        // The right cart's place at the impact; the line for the joined carts starts from here.
        const QPoint e(kPosX0 + impactX, kPosY0 - Trunc(Run.VRight * Run.ImpactTime * Run.ScaleY) -
                                             Trunc(s * Run.ScaleY));
        Line(c, kPosX0, kPosY0 - Trunc(s * Run.ScaleY), e.x(), e.y());
        c.PenColor = kAfterColour;
        const int endX = kPosX0 + Trunc(Run.ImpactTime * Run.ScaleT + Run.AfterTime * Run.ScaleT);
        // The joined carts end at the top of the graph when they move right and at the time axis
        // when they move left. With no common velocity no line is drawn.
        if (Run.VCommon > 0)
            Line(c, e.x(), e.y(), endX, kPosY0 - Trunc(kPosMax * Run.ScaleY));
        else if (Run.VCommon < 0)
            Line(c, e.x(), e.y(), endX, kPosY0);
    }

    c.PenWidth = kThinPen;
    // These axes replace ScaleY with 80 / 4 = 20 px for each m/s, so the velocity lines must come
    // after them.
    DrawAxes(kVelX0, kVelY0, kVelW, kVelH, axisSpan_, kVelMax, t, tr("v(m/s)"), c, true);
    if (lines) {
        c.PenWidth = kLinePen;
        const int impact = Trunc(Run.ImpactTime * Run.ScaleT);
        // Velocity is constant up to the impact, so each cart gives one level line; leftward
        // motion falls below the time axis.
        int y = kVelY0 - Trunc(Run.VLeft * Run.ScaleY);
        c.PenColor = kLeftColour;
        Line(c, kVelX0, y, kVelX0 + impact, y);
        y = kVelY0 - Trunc(Run.VRight * Run.ScaleY);
        c.PenColor = kRightColour;
        Line(c, kVelX0, y, kVelX0 + impact, y);
        y = kVelY0 - Trunc(Run.VCommon * Run.ScaleY);
        c.PenColor = kAfterColour;
        Line(c, kVelX0 + impact, y, kVelX0 + impact + Trunc(Run.AfterTime * Run.ScaleT), y);
    }
}

void TPedForm1::DrawLabLegend()
{
    tk::Canvas& c = DXDraw1->Surface();
    // The white fill covers the legend row already in the panel's picture. It has to be repeated
    // in each frame, since the sprites are drawn again beneath it.
    c.FillRect(kLegendAfterRow, Qt::white);
    c.FillRect(QRect(kLegendLeftSample, QSize(kLegendSampleW, kLinePen)), kLeftAfterColour);
    c.FillRect(QRect(kLegendRightSample, QSize(kLegendSampleW, kLinePen)), kRightAfterColour);
    c.Font = ArialFont();
    c.FontColor = Qt::black;
    c.TextOut(kLegendAfterText.x(), kLegendAfterText.y(), tr("Po zderzeniu (jaśniej)"));
}

void TPedForm1::LabReadouts()
{
    // Shown before any run too, unlike the elapsed time, which needs a recorded trace.
    PutReadout(kTrackLength, kTrackLengthAt, kSmallRed,
               tr("długość toru = %1 m").arg(Num2(carts::kTrackMetres)));
    if (!Pair.Trace().empty())
        PutReadout(
            kElapsed, kElapsedAt, kSmallRed,
            tr("czas t = %1 s")
                .arg(QString::fromStdString(tk::FixedText(Pair.Time(), 3, tk::ScreenSeparator()))));
    // Until the carts have met, the track length and the time are all there is to show.
    const carts::Event* impact = Pair.FirstImpact();
    if (!impact)
        return;
    // All from the impact the carts made, as the table's row; each total is the sum of the
    // parts as they are written, so the lines add up.
    const lab::RunRow r = lab::RowOf(*impact);
    // The totals are sums of rounded parts, and the loss below is the difference of these totals,
    // so a reader can check each line by hand.
    const double eBefore = ShownSum({r.energyLeft, r.energyRight});
    const double eAfter = ShownSum({r.energyLeftAfter, r.energyRightAfter});
    // The order here is the order on the scene from top to bottom. Eight lines are fixed; the
    // energy loss may follow as the ninth.
    std::vector<std::pair<QString, QString>> lines = {
        {kMomentumLeft, tr("pęd wózka lewego przed zderzeniem =%1 kgm/s").arg(Num2(r.pLeft))},
        {kMomentumRight, tr("pęd wózka prawego przed zderzeniem =%1 kgm/s").arg(Num2(r.pRight))},
        {kMomentumBefore,
         tr("pęd wózków przed zderzeniem =%1 kgm/s").arg(Num2(ShownSum({r.pLeft, r.pRight})))},
        {kMomentumLeftAfter, tr("pęd wózka lewego po zderzeniu =%1 kgm/s").arg(Num2(r.pLeftAfter))},
        {kMomentumRightAfter,
         tr("pęd wózka prawego po zderzeniu =%1 kgm/s").arg(Num2(r.pRightAfter))},
        {kMomentumAfter,
         (impact->wall ? tr("pęd wózków po zderzeniu =%1 kgm/s (resztę przejęła wyrzutnia)")
                       : tr("pęd wózków po zderzeniu =%1 kgm/s"))
             .arg(Num2(ShownSum({r.pLeftAfter, r.pRightAfter})))},
        {kEnergyBefore, tr("Ek przed: lewy %1 J + prawy %2 J = %3 J")
                            .arg(Num2(r.energyLeft), Num2(r.energyRight), Num2(eBefore))},
        {kEnergyAfter, tr("Ek po: lewy %1 J + prawy %2 J = %3 J")
                           .arg(Num2(r.energyLeftAfter), Num2(r.energyRightAfter), Num2(eAfter))}};
    // Compared as written text, so a loss too small to show in two decimals leaves the line out
    // instead of printing 0.00.
    if (prediction::Fixed2(eBefore - eAfter) != "0.00")
        lines.push_back({kEnergyLoss, tr("strata energii =%1 J").arg(Num2(eBefore - eAfter))});
    // Lines are stacked 13 px apart from 130, so the ninth stands at 234.
    for (std::size_t i = 0; i < lines.size(); ++i)
        PutReadout(lines[i].first, {kReadoutX, kReadoutTop + kReadoutStep * int(i)}, kSmallRed,
                   lines[i].second);
}

// Hover feedback and texts --------------------------------------------------------------------

void TPedForm1::DrawCheckHints()
{
    tk::Canvas& c = DXDraw1->Surface();
    const tk::ImageItem& tick = *DXImageList1.Items(kPtaszek);
    // Hints appear only in a box that would change something: the other cart, or the place where
    // the selected cart is not.
    const std::uint8_t atMiddle = LeftSelected == 1 ? Pair.left.AtMiddle : Pair.right.AtMiddle;
    if (kLeftCartBox.Contains(pointer_) && LeftSelected == 0)
        c.DrawPattern(tick, 1, kLeftCartBox.left, kLeftCartBox.top);
    if (kRightCartBox.Contains(pointer_) && LeftSelected == 1)
        c.DrawPattern(tick, 1, kRightCartBox.left, kRightCartBox.top);
    if (kLauncherBox.Contains(pointer_) && atMiddle == 1)
        c.DrawPattern(tick, 1, kLauncherBox.left, kLauncherBox.top);
    if (kMiddleBox.Contains(pointer_) && atMiddle == 0)
        c.DrawPattern(tick, 1, kMiddleBox.left, kMiddleBox.top);
}

void TPedForm1::DrawWeightHint()
{
    const bool over = kWeightArea.Contains(pointer_);
    if (over) {
        tk::Canvas& c = DXDraw1->Surface();
        c.DrawPattern(*DXImageList1.Items(k200g), 1, kWeightArea.left, kWeightArea.top);
        c.DrawPattern(*DXImageList1.Items(kTekstDodajOdwaznik), 0, kWeightHintAt.x(),
                      kWeightHintAt.y());
    }
    // Called in every frame, with false as well, so the ordinary cursor returns once the pointer
    // leaves the weight.
    DXDraw1->SetHandCursor(over);
}

void TPedForm1::DrawLitButtons()
{
    tk::Canvas& c = DXDraw1->Surface();
    if (kStartArea.Contains(pointer_))
        c.DrawPattern(*DXImageList1.Items(kStart), 0, kStartLitAt.x(), kStartLitAt.y());
    if (kKoniecArea.Contains(pointer_))
        c.DrawPattern(*DXImageList1.Items(kKoniec), 0, kKoniecLitAt.x(), kKoniecLitAt.y());
    // The open state wins over hovering. Unlike Start and Koniec, the switch is drawn in every
    // frame, in one of its three patterns.
    const int lab = LabOpen                             ? kLabSwitchOpen
                    : kLabSwitchArea.Contains(pointer_) ? kLabSwitchLit
                                                        : kLabSwitchRest;
    c.DrawPattern(*DXImageList1.Items(kLaboratorium), lab, kLabSwitchArea.left, kLabSwitchArea.top);
}

void TPedForm1::DefineReadouts()
{
    // Defines every readout once, still without a place, so that the order is fixed here and not
    // by which readout happens to appear first.
    const QString all[] = {kWeightsLeft,    kWeightsRight,      kMassLeft,           kMassRight,
                           kSpeedLeft,      kSpeedRight,        kMomentumLeft,       kMomentumRight,
                           kMomentumBefore, kMomentumLeftAfter, kMomentumRightAfter, kMomentumAfter,
                           kEnergyBefore,   kEnergyAfter,       kEnergyLoss,         kElapsed,
                           kTrackLength};
    for (const QString& id : all)
        Readouts.Define(id, QRect());
}

void TPedForm1::PutReadout(const QString& id, QPoint at, int style, const QString& text)
{
    // The place is measured from the text in its own font, so the rectangle changes with the words
    // and the language. Defining the same id again updates its place and style.
    const QFontMetrics m(FontOf(style));
    Readouts.Define(id, QRect(at, QSize(m.horizontalAdvance(text), m.height())), style);
    Readouts.Set(id, text);
}

void TPedForm1::UpdateReadouts()
{
    // Everything is hidden first and then put back if it applies, so a readout whose reason is
    // gone disappears without code of its own.
    Readouts.HideAll();
    const int nL = Pair.left.WeightCount;
    const int nP = Pair.right.WeightCount;
    constexpr int kWeightGrams = 200;
    if (nL > 0)
        PutReadout(kWeightsLeft, kWeightsLeftAt, kArialBlack, tr("+%1g").arg(kWeightGrams * nL));
    if (nP > 0)
        PutReadout(kWeightsRight, kWeightsRightAt, kArialBlack, tr("+%1g").arg(kWeightGrams * nP));
    // An empty cart weighs as much as one weight: two weights give 200 * 2 + 200 = 600 g.
    PutReadout(kMassLeft, kMassLeftAt, kArialRed,
               tr("M1=%1g").arg(kWeightGrams * nL + kWeightGrams));
    PutReadout(kMassRight, kMassRightAt, kArialRed,
               tr("M2=%1g").arg(kWeightGrams * nP + kWeightGrams));
    // The readout converts the knob's setting, not the moving cart's velocity, so it does not
    // change during a run.
    const double perSetting = 1.0 / carts::kSettingsPerMetrePerSecond;
    PutReadout(kSpeedLeft, kSpeedLeftAt, kSmallRed,
               tr("%1 m/s").arg(Num2(Pair.left.SpeedSetting * perSetting)));
    PutReadout(kSpeedRight, kSpeedRightAt, kSmallRed,
               tr("%1 m/s").arg(Num2(Pair.right.SpeedSetting * perSetting)));
    if (LabOpen) {
        // A run keeps its readouts, whatever is moved after it, until the next start.
        LabReadouts();
        // Follow comes before BarsShown is asked, so the instruments have the current pair first.
        // Hiding comes after LabReadouts, which has just put the lines up.
        Instruments->Follow(Pair, Restitution);
        if (Instruments->BarsShown()) // the energy bars take the impact's lines' place
            for (const QString& id :
                 {kMomentumLeft, kMomentumRight, kMomentumBefore, kMomentumLeftAfter,
                  kMomentumRightAfter, kMomentumAfter, kEnergyBefore, kEnergyAfter, kEnergyLoss})
                Readouts.Hide(id);
    } else if (Collided == 1) {
        // Masses as they are now, velocities as the prediction recorded them at the start.
        constexpr double kWeightKg = 0.2;
        // With two weights the cart has 0.6 kg, so 1.5 m/s gives 0.9 kgm/s. Run.VLeft is signed,
        // so the two momenta may cancel.
        const double pL = (kWeightKg * nL + kWeightKg) * Run.VLeft;
        const double pP = (kWeightKg * nP + kWeightKg) * Run.VRight;
        PutReadout(kMomentumLeft, kMomentumLeftAt, kSmallRed,
                   tr("pęd wózka lewego przed zderzeniem =%1 kgm/s").arg(Num2(pL)));
        PutReadout(kMomentumRight, kMomentumRightAt, kSmallRed,
                   tr("pęd wózka prawego przed zderzeniem =%1 kgm/s").arg(Num2(pP)));
        // Coupled carts keep the total momentum, so the sum before the impact also serves as the
        // value after it.
        PutReadout(kMomentumAfter, kMomentumAfterAt, kSmallRed,
                   tr("pęd wózków po zderzeniu =%1 kgm/s").arg(Num2(pL + pP)));
    }
}

std::vector<TPedForm1::TextItem> TPedForm1::Texts() const
{
    std::vector<TextItem> t;
    // Gives the same shown readouts, in the same order, font and colour, as DrawTexts puts on the
    // canvas.
    for (const tk::Readout& r : Readouts.All())
        if (r.shown)
            t.push_back({r.place.topLeft(), r.text, FontOf(r.style), ColourOf(r.style)});
    return t;
}

void TPedForm1::DrawTexts()
{
    tk::Canvas& c = DXDraw1->Surface();
    for (const tk::Readout& r : Readouts.All()) {
        if (!r.shown)
            continue;
        // The font and colour stay set on the canvas afterwards, which is why the axis labels of
        // the next frame depend on them.
        c.Font = FontOf(r.style);
        c.FontColor = ColourOf(r.style);
        c.TextOut(r.place.left(), r.place.top(), r.text);
    }
}

// Keyboard and screen readers -----------------------------------------------------------------

namespace {

QRect RectOf(const Area& a)
{
    // QRect built from two corners includes both, just as Area does, so the focus rectangle and
    // the hit area cover the same pixels.
    return QRect(QPoint(a.left, a.top), QPoint(a.right, a.bottom));
}

QPoint Middle(const Area& a)
{
    // A point certain to lie inside the area: for Start it is 400 by 304. ClickAt is given this
    // point.
    return {(a.left + a.right) / 2, (a.top + a.bottom) / 2};
}

constexpr double kSpeedStep = 1.0 / carts::kSettingsPerMetrePerSecond;
constexpr double kSpeedPage = 0.5;
constexpr double kSpeedMax = double(carts::kMaxSpeedSetting) / carts::kSettingsPerMetrePerSecond;
constexpr int kSliderMiddleY = (kLeftSlider.top + kLeftSlider.bottom) / 2;

} // namespace

void TPedForm1::Act(const std::function<void()>& action)
{
    // A key acts where a click would, then the pointer's own hover state comes back.
    const QPoint pointer = pointer_;
    // The action moves pointer_ to the control it clicks. The saved position is put back by a move
    // with no button held, so that it cannot count as a drag.
    action();
    DXDraw1MouseMove(Qt::NoButton, pointer.x(), pointer.y());
    // Refreshed after the hover state is back, so the controls are reported as they finally stand.
    Controls->Refresh();
    SayWhatChanged();
}

void TPedForm1::ClickAt(QPoint at, Qt::MouseButton button)
{
    Act([&] {
        // Both halves are needed: most controls act on the press, but a weight is added or taken
        // on the release.
        DXDraw1MouseDown(button, button, at.x(), at.y());
        DXDraw1MouseUp(button, Qt::NoButton, at.x(), at.y());
    });
}

void TPedForm1::DragKnob(bool left, double speed)
{
    // The knob goes where a drag would put it for this setting.
    const int setting = int(std::lround(speed * carts::kSettingsPerMetrePerSecond));
    // The reverse of SetSpeedFromKnob: setting 40 on the left gives x = 3 + 40 + 3 = 46. A setting
    // of 81 would give 87, beyond the slider's edge at 86, and is ignored below.
    const int x = (left ? kLeftKnobBase : kRightKnobBase) + setting + kKnobHalf;
    Act([&] {
        // What the press that begins a drag does, then the drag.
        if (!(left ? kLeftSlider : kRightSlider).Contains(x, kSliderMiddleY))
            return;
        // No mouse press came before this, so pressed is false and ChangeSetup stops the run
        // itself before the imitated drag.
        ChangeSetup([&] { DXDraw1MouseMove(Qt::LeftButton, x, kSliderMiddleY); }, false);
    });
}

namespace {
// The window's instruction, said as it opens: the instruction panel's heading and the keys.
const char* const kInstruction = QT_TRANSLATE_NOOP(
    "TPedForm1",
    "Zderzenia wózków. Wybierz wózek, ustal jego masę i położenie, potem Start albo klawisz S. "
    "Tab przechodzi między polami, strzałki zmieniają prędkość, L otwiera laboratorium.");
const char* const kHeading =
    QT_TRANSLATE_NOOP("TPedForm1", "Wybierz wózek, ustal jego masę i położenie.");
const char* const kPlaceCaption = QT_TRANSLATE_NOOP("TPedForm1", "Położenie początkowe");
QString Tr(const char* text)
{
    // Translates at the time of the call. The constants hold only the source text, so names follow
    // a change of language.
    return QCoreApplication::translate("TPedForm1", text);
}
// Where the instruction panel writes them.
constexpr QRect kHeadingRect(264, 10, 272, 13), kPlaceCaptionRect(316, 66, 118, 11);
constexpr QRect kTrackRow(0, carts::kCartY, 800, carts::kCartHeight);
} // namespace

// Describes the window for the Tab key and screen readers. Drawn controls get a rectangle and act
// through ClickAt or DragKnob; the laboratory's real widgets are passed as they are. Controls are
// added in reading order, so the place of an Add call is part of its meaning.
void TPedForm1::DescribeControls()
{
    Controls = new tk::ControlTable(this, [this](const QRectF& r) { return ToWidget(r); });
    setAccessibleName(tr("Zderzenia wózków")); // the window shows no title
    auto add = [this](const char* id, tk::ControlRole role, const char* name, const Area& a) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.role = role;
        // A function instead of a fixed text, so that the name is translated again each time it is
        // asked for.
        d.nameOf = [name] { return Tr(name); };
        d.rect = RectOf(a);
        d.drawsOwnMark = true;
        // Keeps a reference to the area, which is sound only because the areas passed in are
        // constants that last as long as the program. A temporary Area would not do.
        d.activate = [this, &a] { ClickAt(Middle(a), Qt::LeftButton); };
        return d;
    };
    using R = tk::ControlRole;
    for (const auto& [id, text, rect] :
         {std::tuple{"heading", kHeading, kHeadingRect},
          std::tuple{"placeCaption", kPlaceCaption, kPlaceCaptionRect}}) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.role = R::StaticText;
        d.focusable = false;
        // The text is copied into the lambda by name, because C++17 does not let a lambda capture
        // a structured binding directly.
        d.nameOf = [text = text] { return Tr(text); };
        d.rect = rect;
        Controls->Add(d);
    }
    tk::ControlDesc leftCart =
        add("leftCart", R::RadioButton, QT_TRANSLATE_NOOP("TPedForm1", "Wózek lewy"), kLeftCartBox);
    // Read from the model on each query, so the state needs no separate update when the selection
    // changes.
    leftCart.checked = [this] { return LeftSelected == 1; };
    Controls->Add(leftCart);
    tk::ControlDesc weight =
        add("weight", R::Button, QT_TRANSLATE_NOOP("TPedForm1", "Odważnik 200g"), kWeightArea);
    // The secondary action stands for the right mouse button, which takes a weight off.
    weight.secondary = [this] { ClickAt(Middle(kWeightArea), Qt::RightButton); };
    // Returns true for a key it has used; other keys are left for whoever handles them next.
    weight.keys = [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Plus) {
            ClickAt(Middle(kWeightArea), Qt::LeftButton);
            return true;
        }
        if (key == Qt::Key_Minus || key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            ClickAt(Middle(kWeightArea), Qt::RightButton);
            return true;
        }
        return false;
    };
    Controls->Add(weight);
    tk::ControlDesc rightCart = add("rightCart", R::RadioButton,
                                    QT_TRANSLATE_NOOP("TPedForm1", "Wózek prawy"), kRightCartBox);
    rightCart.checked = [this] { return LeftSelected == 0; };
    Controls->Add(rightCart);
    // Both position buttons depend on the selected cart, so their state can change when the other
    // cart is chosen.
    auto atMiddle = [this] {
        return (LeftSelected == 1 ? Pair.left.AtMiddle : Pair.right.AtMiddle) == 1;
    };
    tk::ControlDesc launcher = add("launcher", R::RadioButton,
                                   QT_TRANSLATE_NOOP("TPedForm1", "przy wyrzutni"), kLauncherBox);
    launcher.checked = [atMiddle] { return !atMiddle(); };
    Controls->Add(launcher);
    tk::ControlDesc middle =
        add("middle", R::RadioButton, QT_TRANSLATE_NOOP("TPedForm1", "na środku"), kMiddleBox);
    middle.checked = atMiddle;
    Controls->Add(middle);
    tk::ControlDesc lab =
        add("lab", R::CheckBox, QT_TRANSLATE_NOOP("TPedForm1", "Laboratorium"), kLabSwitchArea);
    lab.checked = [this] { return bool(LabOpen); };
    Controls->Add(lab);
    // The laboratory's own controls, in reading order, while it is open.
    auto real = [this](const char* id, QWidget* w, bool focusable) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.widget = w;
        d.focusable = focusable;
        // click() takes the same path as a mouse click and does nothing on a disabled button, so
        // the step buttons stay idle while the clock runs.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            d.activate = [b] { b->click(); };
        // The table would take a letter to search its cells: the window's keys come first.
        if (w == LabPanel->Table)
            d.keys = [this](int key, Qt::KeyboardModifiers mods) {
                // Letters, the full stop and the comma go to the window; arrows, Enter and the
                // rest stay with the table for moving and choosing.
                if ((key < Qt::Key_A || key > Qt::Key_Z) && key != Qt::Key_Period &&
                    key != Qt::Key_Comma)
                    return false;
                QKeyEvent e(QEvent::KeyPress, key, mods);
                keyPressEvent(&e);
                // A key event starts out accepted, and keyPressEvent leaves it so for the keys it
                // handles. The answer therefore tells whether the table should still see the key.
                return e.isAccepted();
            };
        Controls->Add(d);
    };
    Instruments->DescribeSwitches(*Controls);    // left of "Od nowa"
    real("labRestart", LabPanel->Restart, true); // beside the switch
    real("labRestitutionLabel", LabPanel->RestitutionLabel, false);
    {
        // The slider's value is e itself, as the label beside it shows it.
        tk::ControlDesc e;
        e.id = QStringLiteral("labRestitution");
        e.widget = LabPanel->Restitution;
        e.role = tk::ControlRole::Slider;
        e.value = [this] { return Restitution / double(lab::kRestitutionSteps); };
        // Moves the real slider instead of setting Restitution. Its signal leads to
        // SetRestitution, the same path as a drag; rounding finds the nearest whole step.
        e.setValue = [this](double v) {
            LabPanel->Restitution->setValue(int(std::lround(v * lab::kRestitutionSteps)));
        };
        // Spoken text uses the system's decimal separator, while the texts on the scene use the
        // screen's.
        e.valueText = [this] {
            return QString::fromStdString(tk::FixedText(
                Restitution / double(lab::kRestitutionSteps), 1, tk::NativeSeparator()));
        };
        e.minimum = 0;
        e.maximum = 1;
        e.step = e.page = 1.0 / lab::kRestitutionSteps;
        Controls->Add(e);
    }
    real("labRestitutionValue", LabPanel->RestitutionValue, false);
    real("labPause", LabPanel->Pause, true);
    real("labStepBack", LabPanel->StepBack, true);
    real("labStep", LabPanel->Step, true);
    real("labSlow", LabPanel->Slow, true);
    real("labState", LabPanel->State, false);
    real("labSpringy", LabPanel->SpringyStops, true);
    {
        // Like the restitution's slider: its value is the stops' e.
        tk::ControlDesc e;
        e.id = QStringLiteral("labStopRestitution");
        e.widget = LabPanel->StopRestitution;
        e.role = tk::ControlRole::Slider;
        e.value = [this] { return StopRestitution / double(lab::kRestitutionSteps); };
        // Goes through the slider's signal to SetStopRestitution, which also stops a run in
        // progress.
        e.setValue = [this](double v) {
            LabPanel->StopRestitution->setValue(int(std::lround(v * lab::kRestitutionSteps)));
        };
        e.valueText = [this] {
            return QString::fromStdString(tk::FixedText(
                StopRestitution / double(lab::kRestitutionSteps), 1, tk::NativeSeparator()));
        };
        e.minimum = 0;
        e.maximum = 1;
        e.step = e.page = 1.0 / lab::kRestitutionSteps;
        Controls->Add(e);
    }
    real("labStopRestitutionValue", LabPanel->StopRestitutionValue, false);
    real("labSave", LabPanel->Save, true);
    real("labTable", LabPanel->Table, true);

    auto slider = [this](bool left) {
        tk::ControlDesc d;
        d.id = left ? QStringLiteral("leftSlider") : QStringLiteral("rightSlider");
        d.role = tk::ControlRole::Slider;
        d.nameOf = [this, left] {
            return left ? tr("Prędkość wózka lewego") : tr("Prędkość wózka prawego");
        };
        d.rect = RectOf(left ? kLeftSlider : kRightSlider);
        d.drawsOwnMark = true;
        // Reads the setting afresh for the value and its text, so both follow the knob wherever
        // the change came from.
        auto setting = [this, left] {
            return left ? Pair.left.SpeedSetting : Pair.right.SpeedSetting;
        };
        d.value = [setting] { return double(setting()) / carts::kSettingsPerMetrePerSecond; };
        d.setValue = [this, left](double v) { DragKnob(left, v); };
        d.valueText = [this, setting] {
            return tr("%1 m/s").arg(QString::fromStdString(tk::FixedText(
                double(setting()) / carts::kSettingsPerMetrePerSecond, 2, tk::NativeSeparator())));
        };
        // A cart in the middle cannot be launched, so its slider is disabled here just as
        // DXDraw1MouseMove ignores it.
        d.enabled = [this, left] { return (left ? Pair.left.AtMiddle : Pair.right.AtMiddle) == 0; };
        d.minimum = 0;
        d.maximum = kSpeedMax;
        d.step = kSpeedStep;
        d.page = kSpeedPage;
        return d;
    };
    // Left slider, Start, right slider: the order in which they lie across the scene.
    Controls->Add(slider(true));
    Controls->Add(add("start", R::Button, QT_TRANSLATE_NOOP("TPedForm1", "Start"), kStartArea));
    Controls->Add(slider(false));
    Instruments->DescribeChoices(*Controls); // under the graphs' titles, before Koniec
    Controls->Add(add("koniec", R::Button, QT_TRANSLATE_NOOP("TPedForm1", "Koniec"), kKoniecArea));

    // The readouts must be defined before they are handed to the control table, which lists them
    // in that order.
    DefineReadouts();
    Controls->AddReadouts(Readouts, &TPedForm1::SpokenReadout);
    // The graphs as short texts while they show their lines, and the laboratory's legend.
    const auto graphsShown = [this] {
        // The same condition as for the lines in DrawGraphs, so a graph is described while there
        // is a run to describe.
        return Running == 1 && std::isfinite(TimeSpan) && TimeSpan > 0;
    };
    for (const bool position : {true, false}) {
        tk::ControlDesc g;
        g.id = position ? QStringLiteral("positionGraph") : QStringLiteral("velocityGraph");
        g.role = tk::ControlRole::StaticText;
        g.focusable = false;
        g.nameOf = [this, position] { return GraphSentence(position); };
        // The velocity area is twice as tall as kVelH because its axis extends equally above and
        // below zero.
        g.rect = position ? QRect(kPosX0, kPosY0 - kPosH, kPosW, kPosH)
                          : QRect(kVelX0, kVelY0 - kVelH, kVelW, 2 * kVelH);
        // In the laboratory an area may show another quantity; it says so itself then.
        const int area = position ? 1 : 0;
        // Area 1 is the position graph and area 0 the velocity graph, as in DrawLabGraphs.
        g.visible = [this, graphsShown, area] {
            return graphsShown() &&
                   !(LabOpen && Instruments->Chosen(area) != TLabInstruments::Default(area));
        };
        Controls->Add(g);
    }
    // Where the carts are on the track, in metres from the left cart's start.
    tk::ControlDesc places;
    places.id = QStringLiteral("cartPlaces");
    places.role = tk::ControlRole::StaticText;
    places.focusable = false;
    places.nameOf = [this] { return PlacesSentence(); };
    places.rect = kTrackRow;
    Controls->Add(places);
    tk::ControlDesc legend;
    legend.id = QStringLiteral("legend");
    legend.role = tk::ControlRole::StaticText;
    legend.focusable = false;
    legend.nameOf = [this] { return tr("Po zderzeniu (jaśniej)"); };
    legend.rect = kLegendAfterRow;
    // The lighter colours are used only when the carts part, so the entry is hidden at restitution
    // 0.
    legend.visible = [this] { return RestitutionTenths() > 0; };
    Controls->Add(legend);
    Instruments->DescribeValues(*Controls);
    Controls->BindKey(Qt::Key_Escape, [this] { close(); });
    // Only raises the request, as a click on Start does; the next frame decides whether a run can
    // begin.
    Controls->BindKey(Qt::Key_Space, [this] { StartRequested = 1; });
    Controls->SayOnOpen(Tr(kInstruction));
}

void TPedForm1::DrawFocusMark()
{
    // Runs after UpdateReadouts has filled in this frame's values and even when no control has a
    // mark to draw.
    Controls->Refresh(); // readouts that changed this frame are announced
    const QRect r = Controls->MarkRect();
    if (r.isEmpty())
        return;
    Controls->DrawMark(DXDraw1->Surface());
}

// Laboratory mode ------------------------------------------------------------------------------

void TPedForm1::ToggleLab()
{
    // Switched first, because the calls below, down to UpdateReadouts, act for the new mode. The
    // table of runs and the chosen coefficients are kept for the next opening.
    LabOpen = !LabOpen;
    // A run does not change its rules halfway, and a closed mode leaves no time control behind.
    StopCarts(LeftSelected);
    // The recorded trace belongs to the old mode, so the graphs and impact readouts must not find
    // it in the new one.
    Pair.Forget();
    LabClock1 = lab::LabClock();
    LabPanel->ShowState(Restitution, LabClock1.Paused(), LabClock1.Slow());
    LabPanel->ShowStops(SpringyStops, StopRestitution);
    LabPanel->SetVisible(LabOpen);
    Instruments->SetVisible(LabOpen);
    // The focus may have been on a control that has just been hidden; the form takes it back so
    // the window's keys still work.
    if (!LabOpen)
        setFocus();
    UpdateReadouts();
}

void TPedForm1::SetRestitution(int tenths)
{
    // Does not stop the run: the pair was given its coefficient at the start, so the new value
    // counts from the next start. The end stops' coefficient is treated differently and does stop
    // it.
    Restitution = std::clamp(tenths, 0, lab::kRestitutionSteps);
    LabPanel->ShowState(Restitution, LabClock1.Paused(), LabClock1.Slow());
    UpdateReadouts();
}

void TPedForm1::ToggleLabPause()
{
    // The button and the P key both arrive here. ShowState then sets the button from the clock, so
    // the two cannot disagree.
    LabClock1.SetPaused(!LabClock1.Paused());
    LabPanel->ShowState(Restitution, LabClock1.Paused(), LabClock1.Slow());
}

void TPedForm1::ToggleLabSlow()
{
    // Slow motion changes how much real time becomes motion, not the size of a tick, so the run
    // passes through the same states.
    LabClock1.SetSlow(!LabClock1.Slow());
    LabPanel->ShowState(Restitution, LabClock1.Paused(), LabClock1.Slow());
}

void TPedForm1::LabStep()
{
    // The step is carried out when MoveCarts next asks the clock how far to go.
    LabClock1.RequestStep();
}

void TPedForm1::LabStepBack()
{
    // Works only while paused, and goes back 20 ms, as far as a forward step goes. It ends here
    // when the pair cannot step back.
    if (!LabClock1.Paused() || !Pair.StepBack(lab::LabClock::kStepMs))
        return;
    ShowCarts();
    // Stepping back past the first impact undoes it, so the flag is taken from the pair again and
    // not left at 1.
    Collided = Pair.FirstImpact() ? 1 : 0;
    UpdateReadouts();
    // A paused laboratory has no next frame planned, so one is asked for to show the new places.
    DXTimer1->Wake();
}

void TPedForm1::SetSpringyStops(bool on)
{
    // Changes the conditions of a run, so ChangeSetup stops the run first; false tells it that no
    // mouse press has done so.
    ChangeSetup([&] { SpringyStops = on; }, false);
    LabPanel->ShowStops(SpringyStops, StopRestitution);
}

void TPedForm1::SetStopRestitution(int tenths)
{
    // The value is limited before it is stored, so the panel shown next gets a step within its
    // range.
    ChangeSetup([&] { StopRestitution = std::clamp(tenths, 0, lab::kRestitutionSteps); }, false);
    LabPanel->ShowStops(SpringyStops, StopRestitution);
}

void TPedForm1::ChooseRun(int row)
{
    // The index comes from the table widget, so it is checked before it is used on the deque.
    if (row < 0 || row >= int(LabRuns.Rows().size()))
        return;
    // Copied, so the set-up no longer depends on the row it came from.
    const carts::Setup s = LabRuns.Rows()[std::size_t(row)].setup;
    ChangeSetup(
        [&] {
            // The weights' sprites come and go one by one, as the weight button makes them.
            const std::uint8_t selected = LeftSelected;
            // AddOrTakeWeight works on the selected cart, so each cart is selected in turn and the
            // user's choice is put back after the loop.
            for (bool left : {true, false}) {
                LeftSelected = left ? 1 : 0;
                const int want = left ? s.weightsLeft : s.weightsRight;
                // Asks the pair again on every pass. A cart with three weights and a stored one
                // takes two off. The stored count must lie between 0 and kMaxWeights, as adding
                // stops there and the loop would not end.
                const auto has = [&] {
                    return int(left ? Pair.left.WeightCount : Pair.right.WeightCount);
                };
                while (has() < want)
                    AddOrTakeWeight(Qt::LeftButton);
                while (has() > want)
                    AddOrTakeWeight(Qt::RightButton);
            }
            LeftSelected = selected;
            // Comes after the weights, so the stored places and speeds are the last thing applied
            // to the pair.
            Pair.SetUp(s);
            Restitution = s.tenths;
            // A stored 0 means the stops held. The slider then keeps its own value, ready for when
            // the springs are switched on again.
            SpringyStops = s.stopTenths > 0;
            if (SpringyStops)
                StopRestitution = s.stopTenths;
            Collided = 0;
        },
        false);
    LabPanel->ShowState(Restitution, LabClock1.Paused(), LabClock1.Slow());
    LabPanel->ShowStops(SpringyStops, StopRestitution);
    // The laboratory may be paused, with no frame due, so the restored arrangement asks for one.
    DXTimer1->Wake();
}

void TPedForm1::MoveCarts(int lag)
{
    // One cap on every frame's lag (tk::kMaxFrameLagMs): the coupling experiment cuts it into
    // short steps, the laboratory's clock into its uniform ticks.
    const std::vector<carts::Event> events =
        LabOpen ? Pair.Advance(LabClock1.Advance(lag)) : Pair.Frame(lag);
    // The sprites are brought up to date before the events are taken, so what reacts to an impact
    // finds the scene in its new state.
    ShowCarts();
    TakeEvents(events);
}

void TPedForm1::TakeEvents(const std::vector<carts::Event>& events)
{
    for (const carts::Event& e : events) {
        // Here a stop event counts only on the left side. Reaching the right stop without an
        // impact shows no momenta.
        if (!LabOpen) {
            // The coupling experiment: the impact and the left end stop show the momenta.
            if (e.kind == carts::Event::Impact || e.left)
                Collided = 1;
            continue;
        }
        if (e.kind == carts::Event::Impact) {
            // The run's row, from the impact that moved the carts; later ones are counted in it.
            Collided = 1;
            // TakeImpact tells whether a row was added or its count changed; the widget is
            // refilled only then.
            if (LabRuns.TakeImpact(Pair, e))
                LabPanel->ShowRuns(LabRuns);
        }
    }
}

namespace {

// The laboratory's axes: the time axis in tenths of a round span that holds the whole run,
// the velocity axis in quarters of a round span that holds the largest speed.
constexpr double kLeastTimeStep = 0.1;     // s: a time axis of at least a second
// The axis has four steps on each side, so the smallest step of 0.5 makes it reach 2 m/s.
constexpr double kLeastVelocityStep = 0.5; // m/s: a velocity axis of at least 2 m/s
using lab::RoundUp;
using lab::TrackMetres;
constexpr double kLabPositionTop = lab::kPositionTop;
constexpr int kLabPositionTicks = lab::kPositionTicks;

} // namespace

void TPedForm1::StartLabRun()
{
    // Stop, restore, start: the carts go back to their chosen places before they are launched, so
    // a run can be repeated from wherever the last one ended.
    StopCarts(LeftSelected);
    Pair.Restore();
    // The third value is the stops' coefficient; 0 stands for stops that hold. The row in the
    // table comes later, with the first impact.
    Pair.Start(carts::Rules::Laboratory, Restitution, SpringyStops ? StopRestitution : 0);
    ShowCarts();
    Collided = 0;
    Running = 1;
}

void TPedForm1::Restart()
{
    // The same way back as StartLabRun but without a launch, so the carts wait at their places.
    StopCarts(LeftSelected);
    Pair.Restore();
    ShowCarts();
    Collided = 0;
    UpdateReadouts();
}

void TPedForm1::DrawLabGraphs(tk::Canvas& c)
{
    // Measured from the motion, as a motion sensor would: each cart's facing end on the track
    // and its velocity, on the laboratory's clock, up to now.
    std::vector<carts::Sample> seen = Pair.Trace();
    // The trace may end before the present moment, so the current state is added while the pair
    // moves and the curves reach the carts' actual places.
    if (!seen.empty() && Pair.Moving == 1)
        seen.push_back(
            {Pair.Time(), Pair.left.X, Pair.right.X, Pair.left.Velocity, Pair.right.Velocity});
    // The axes grow with the run, in round steps: the time axis holds all of it so far, the
    // velocity axis its largest speed.
    double vMax = 0, tMax = 0;
    for (const carts::Sample& s : seen) {
        vMax = std::max({vMax, std::abs(s.vLeft), std::abs(s.vRight)});
        tMax = std::max(tMax, s.time);
    }
    // With the carts at rest this gives 4 * 0.5 = 2 m/s, so the axis has a height even before
    // anything moves.
    const double vTop = 4 * RoundUp(vMax / carts::kPxPerMetre / 4, kLeastVelocityStep);
    // With no samples the last usable span is kept; otherwise a very short run still gets 10 * 0.1
    // = 1 s.
    const double span = seen.empty() ? axisSpan_ : 10 * RoundUp(tMax / 10, kLeastTimeStep);
    const carts::Event* impact = Pair.FirstImpact();
    // Taken from the run itself, not from the slider, so moving the slider does not recolour a
    // curve already drawn.
    const bool parted = Pair.RunTenths() > 0;
    const QString t = tr("t(s)");
    const auto lines = [&](bool position) {
        c.PenWidth = kLinePen;
        const int x0 = position ? kPosX0 : kVelX0, y0 = position ? kPosY0 : kVelY0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const carts::Sample& a = seen[i - 1];
            const carts::Sample& b = seen[i];
            // A segment belongs to the time after the impact when its first sample does, so the
            // colour changes exactly at the sample of the impact.
            const bool after = impact && a.time >= impact->time;
            for (bool left : {true, false}) {
                c.PenColor = !after   ? (left ? kLeftColour : kRightColour)
                             : parted ? (left ? kLeftAfterColour : kRightAfterColour)
                                      : kAfterColour;
                // Uses the scales left by the last DrawAxes, so this helper has to be called
                // straight after the axes of its own graph.
                const int xa = x0 + Trunc(a.time * Run.ScaleT),
                          xb = x0 + Trunc(b.time * Run.ScaleT);
                if (position) {
                    const double ya = TrackMetres(left ? a.xLeft : a.xRight, left);
                    const double yb = TrackMetres(left ? b.xLeft : b.xRight, left);
                    Line(c, xa, y0 - Trunc(ya * Run.ScaleY), xb, y0 - Trunc(yb * Run.ScaleY));
                } else {
                    // Each sample's velocity is held level until the next sample, so a jump at the
                    // impact shows as a gap and not as a slope.
                    const double v = (left ? a.vLeft : a.vRight) / carts::kPxPerMetre;
                    Line(c, xa, y0 - Trunc(v * Run.ScaleY), xb, y0 - Trunc(v * Run.ScaleY));
                }
            }
        }
    };
    // Each area shows its own graph unless another quantity is chosen for it.
    if (!Instruments->DrawsGraph(1)) {
        c.PenWidth = kThinPen;
        DrawAxes(kPosX0, kPosY0, kPosW, kPosH, span, kLabPositionTop, t, tr("x(m)"), c, false,
                 kLabPositionTicks);
        // The track's far end.
        const int end = kPosY0 - Trunc(carts::kTrackMetres * Run.ScaleY);
        c.PenColor = Qt::black;
        // A dashed line: strokes of 3 px every 8 px, from 454 up to the end of the time ticks at
        // 740.
        for (int x = kPosX0 + 4; x < kPosX0 + kPosW - kTimeAxisMargin; x += 8)
            Line(c, x, end, x + 3, end);
        lines(true);
    }
    if (!Instruments->DrawsGraph(0)) {
        c.PenWidth = kThinPen;
        // The time span is the same as for the position graph, so equal times lie at equal
        // distances in both.
        DrawAxes(kVelX0, kVelY0, kVelW, kVelH, span, vTop, t, tr("v(m/s)"), c, true);
        lines(false);
    }
    // The instruments draw their own curves but borrow these axes. The callback returns the scales
    // because DrawAxes leaves them in Run, which the instruments are not given.
    Instruments->DrawGraphs(c, Pair, axisSpan_,
                            [&](int x0, int y0, int w, int h, double tMax, double yMax,
                                const QString& label, bool symmetric, int ticks) {
                                DrawAxes(x0, y0, w, h, tMax, yMax, t, label, c, symmetric, ticks);
                                return QPointF(Run.ScaleT, Run.ScaleY);
                            });
    if (parted)
        DrawLabLegend();
    // Drawn last, over the graphs and the legend.
    Instruments->Draw(c);
}

void TPedForm1::SaveRuns()
{
    // An empty table is reported before the file dialog opens, so the user does not choose a name
    // for nothing.
    if (LabRuns.Empty()) {
        tk::platform().MessageBox(this, tr("Zapisz"), tr("Tabela przebiegów jest jeszcze pusta."),
                                  tk::MsgButtons::Ok, tk::MsgIcon::Information);
        return;
    }
    QString filter;
    const QString chosen = tk::platform().SaveFileName(
        this, tr("Zapisz tabelę przebiegów"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(tr("przebiegi.xlsx")),
        lab::DialogFilters(), &filter);
    // An empty name means the dialog was cancelled; nothing is written or reported.
    if (chosen.isEmpty())
        return;
    // Both the chosen filter and the typed name take part in the decision, and the suffix is then
    // made to fit the format.
    const lab::FileFormat format = lab::FormatOf(filter, chosen);
    const QString path = lab::WithSuffix(chosen, format);
    // The dialog asked about the name typed, not about the one with its suffix added.
    if (path != chosen && QFileInfo::exists(path) &&
        tk::platform().MessageBox(
            this, tr("Zapisz"),
            tr("Plik %1 już istnieje. Czy zastąpić go?").arg(QDir::toNativeSeparators(path)),
            tk::MsgButtons::OkCancel, tk::MsgIcon::None) != tk::MsgResult::Ok)
        return;
    // An empty text means success; anything else is the message to show.
    const QString error = lab::SaveRuns(LabRuns, format, LessonCsv(), path);
    if (!error.isEmpty())
        tk::platform().MessageBox(this, tr("Błąd"), error, tk::MsgButtons::Ok, tk::MsgIcon::None);
}

void TPedForm1::FormRescaled()
{
    // The checks allow a rescale that comes before the constructor has made the panels.
    if (LabPanel)
        LabPanel->Rescale(Scale());
    if (Instruments)
        Instruments->Rescale(Scale());
}

void TPedForm1::FormRetext()
{
    // The drawn texts are drawn from the readouts every frame; the laboratory's controls are
    // real ones.
    setAccessibleName(tr("Zderzenia wózków"));
    if (LabPanel) {
        // Captions first, then the runs, so the table is filled again under its new headings.
        LabPanel->Retext();
        LabPanel->ShowRuns(LabRuns);
    }
    if (Instruments)
        Instruments->Retext();
    // The readouts store finished sentences, so they must be built again in the new language, and
    // their places measured again.
    UpdateReadouts();
    // The fonts start again from the design's sizes and step down where the new words need it.
    LayoutFor(size());
    if (Controls)
        Controls->Refresh();
}

void TPedForm1::keyPressEvent(QKeyEvent* event)
{
    // Returning without a call to ignore leaves the event accepted. The table's key handler in
    // DescribeControls depends on that to know the key was used.
    const int key = event->key();
    // L works in both modes because it opens the laboratory as well as closing it. The other keys
    // need it open and otherwise fall through to the base class.
    if (key == Qt::Key_L) {
        ToggleLab();
        return;
    }
    if (LabOpen && key == Qt::Key_P) {
        ToggleLabPause();
        return;
    }
    if (LabOpen && key == Qt::Key_Z) {
        ToggleLabSlow();
        return;
    }
    if (LabOpen && key == Qt::Key_Period) {
        LabStep();
        return;
    }
    if (LabOpen && key == Qt::Key_W) {
        // What the laboratory's instruments show now.
        Controls->Say(Instruments->ValuesSentence(), QStringLiteral("values"));
        return;
    }
    if (LabOpen && key == Qt::Key_Comma) {
        LabStepBack();
        return;
    }
    tk::Form::keyPressEvent(event);
}
