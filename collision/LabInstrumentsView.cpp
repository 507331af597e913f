/*
 * Draws the carts' vectors, the centre of mass, the energy bars and the chosen graphs, and runs
 * the buttons that select them. A click goes to a setter, which stores the choice and calls
 * Changed; that sets the buttons from the stored state and then calls OnChange. Follow feeds the
 * gauges, from which the arrows, the marker, the bars and the spoken texts take their numbers, so
 * it must come before them. The graphs take their samples straight from the pair. DescribeValues
 * offers the same readings as text for as long as their switch or choice is on.
 */
#include "LabInstrumentsView.h"

#include "Application.h"
#include "Canvas.h"
#include "ControlTable.h"
#include "Form.h"
#include "Language.h"
#include "NumberText.h"
#include "ScaledStyle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks of the tables below, or their texts stay
// untranslated.
const char* const kContext = "TLabInstruments";
QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The switches, in the free band above the laboratory's panel, left of "Od nowa".
const QRect kVectorsRect(398, 118, 60, 19);
// Neighbouring switches lie 4 px apart: the first ends at 398 + 60 = 458 and this one starts at
// 462.
const QRect kCentreRect(462, 118, 84, 19);
const QRect kEnergyRect(550, 118, 62, 19);
constexpr int kSwitchFontPx = 10;
// The choices of each graph area, a row under its title in the bottom panel.
constexpr int kChoiceTop = 556, kChoiceWidth = 38, kChoiceHeight = 16, kChoiceGap = 3;
constexpr int kChoiceFontPx = 10;
constexpr int kTitleCentre[] = {190, 612}; // as the bottom panel writes its captions
constexpr int kTitleTop = 535, kTitleFontPx = 13;
// The room each title may take (between the panel's edge, the legend and Koniec).
constexpr int kTitleLeft[] = {8, 514}, kTitleRight[] = {294, 792};
// The bottom is exclusive: rows 533 to 552 are painted.
constexpr int kTitleBandTop = 533, kTitleBandBottom = 553;
// The bottom panel's paper: a gradient from its top to its bottom.
constexpr int kPaperTop = 527, kPaperBottom = 595;
const QColor kPaperTopColour(0xFF, 0xFF, 0xF6), kPaperBottomColour(0xF6, 0xF1, 0xDC);

struct QuantityText {
    const char* choice; // on the choice's button
    const char* name;   // what a screen reader says for it
    const char* title;  // the graph's title
    const char* axis;   // the value axis's label
};
// Indexed by the number of a lab::Quantity, so the rows must keep the enum's order: position,
// velocity, momentum, energy.
const QuantityText kQuantityTexts[lab::kQuantities] = {
    {QT_TRANSLATE_NOOP("TLabInstruments", "x(t)"),
     QT_TRANSLATE_NOOP("TLabInstruments", "położenie"),
     QT_TRANSLATE_NOOP("TLabInstruments", "Zależność położenia od czasu"),
     QT_TRANSLATE_NOOP("TLabInstruments", "x(m)")},
    {QT_TRANSLATE_NOOP("TLabInstruments", "v(t)"), QT_TRANSLATE_NOOP("TLabInstruments", "prędkość"),
     QT_TRANSLATE_NOOP("TLabInstruments", "Zależność prędkości od czasu"),
     QT_TRANSLATE_NOOP("TLabInstruments", "v(m/s)")},
    {QT_TRANSLATE_NOOP("TLabInstruments", "p(t)"), QT_TRANSLATE_NOOP("TLabInstruments", "pęd"),
     QT_TRANSLATE_NOOP("TLabInstruments", "Zależność pędu od czasu"),
     QT_TRANSLATE_NOOP("TLabInstruments", "p(kgm/s)")},
    {QT_TRANSLATE_NOOP("TLabInstruments", "Ek(t)"),
     QT_TRANSLATE_NOOP("TLabInstruments", "energia kinetyczna"),
     QT_TRANSLATE_NOOP("TLabInstruments", "Zależność energii kinetycznej od czasu"),
     QT_TRANSLATE_NOOP("TLabInstruments", "Ek(J)")},
};
const char* const kAreaNames[] = {QT_TRANSLATE_NOOP("TLabInstruments", "Lewy wykres"),
                                  QT_TRANSLATE_NOOP("TLabInstruments", "Prawy wykres")};

// The graph areas as the window draws its own graphs there: the velocity graph's (left) and
// the position graph's (right). A graph of the other kind (from zero, or either side of it) is
// laid into the same room.
struct GraphRoom {
    int x0, width;
    int symmetricY0, symmetricHeight; // axis in the middle
    int baseY0, baseHeight;           // axis at the bottom
};
// Both kinds of graph on the left reach up to the same row, 430 - 80 = 350 and 505 - 155 = 350; on
// the right they reach 340 and 320.
constexpr GraphRoom kRooms[] = {{50, 320, 430, 80, 505, 155}, {450, 320, 420, 80, 500, 180}};
constexpr int kTimeAxisMargin = 30; // as the window's graphs: the ticks fill the width less this

// Colours: the carts' own (as the graphs' legend), the pair's total in black.
const QColor kLeftColour(255, 0, 0), kRightColour(0, 0, 255), kAfterColour(0, 128, 0);
const QColor kLeftAfterColour(245, 130, 130), kRightAfterColour(120, 140, 245);
const QColor kTotalColour(0, 0, 0);
const QColor kLostColour(150, 150, 150);
const QColor kBarBackColour(236, 232, 214), kBarFrameColour(154, 154, 144);
const QColor kHalo(255, 255, 255);
constexpr int kLinePen = 2, kThinPen = 1;

// Arrows: the full scale of a run is this long; rows over the carts and under the track.
constexpr int kArrowFullPx = 120;
// A head takes 3 px on either side of its row, so the rows cover 257 to 263 and 265 to 271 and the
// heads of one stay off the other.
constexpr int kVelocityRowY = 260, kMomentumRowY = 268; // over the carts' bodies
constexpr int kSumRowY = 281, kCentreRowY = 291;        // under the track
constexpr int kHeadLength = 5, kHeadHalf = 3;
constexpr int kValueGap = 3;
constexpr int kValueFontPx = 9;
// The centre of mass's marker on the track.
constexpr int kTrackY = 276, kMarkerHalf = 3, kMarkerCore = 1;

// The energy bars, in the readouts' place.
constexpr int kBars = 4, kBarsTop = 130, kBarsStep = 15, kBarHeight = 9;
// A full bar ends at 74 + 150 = 224 and its frame one pixel further, which leaves a gap before the
// value at 230.
constexpr int kBarLabelX = 20, kBarX = 74, kBarFullPx = 150, kBarValueX = 230, kBarValueWidth = 60;
constexpr int kBarsFontPx = 9;

QString Screen(double value, int decimals)
{
    return QString::fromStdString(tk::FixedText(value, decimals, tk::ScreenSeparator()));
}
QString Spoken(double value, int decimals)
{
    return QString::fromStdString(tk::SpokenText(value, decimals));
}

// Cuts toward zero: 3.9 gives 3 and -3.9 gives -3. Infinities and NaN give 0, and the rest is
// clamped before the cast, because converting a double outside int's range is undefined.
int Trunc(double v)
{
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

// A level arrow from x, `length` px (signed), with its value.
struct Arrow {
    // The sign of the length is the direction: negative points left.
    int x = 0, length = 0;
    QColor colour;
    QString value;
};

// The arrows of one row: the shafts first, then each value just past its tip; a value that
// would run across another arrow of the row is written inside its own arrow, on white.
void ArrowRow(tk::Canvas& c, int y, const std::vector<Arrow>& arrows)
{
    c.Font = tk::PixelFont(tk::kSansFace, kValueFontPx);
    std::vector<QRect> spans, labels;
    for (const Arrow& a : arrows) {
        // From x 100 a length of -30 puts the tip at 70 and the back of the head at 75. An arrow
        // shorter than a head gets a head of its own length, so the head does not reach behind the
        // start.
        const int tip = a.x + a.length, dir = a.length > 0 ? 1 : -1;
        const int back = tip - dir * std::min(kHeadLength, std::abs(a.length));
        // A white halo first, so the arrow reads over the carts and the track.
        for (const auto& [pen, col] :
             {std::pair{kLinePen + 2, kHalo}, std::pair{kLinePen, a.colour}}) {
            // Each arrow is drawn twice, 4 px wide in white and then 2 px wide in its colour,
            // which leaves a white rim.
            c.PenWidth = pen;
            c.PenColor = col;
            Line(c, a.x, y, tip, y);
            Line(c, tip, y, back, y - kHeadHalf);
            Line(c, tip, y, back, y + kHeadHalf);
        }
        const int w = c.TextWidth(a.value), h = c.TextHeight(a.value);
        // The shaft includes both end pixels, hence the 1 added to the width. The height is that
        // of the head.
        spans.push_back(
            QRect(std::min(a.x, tip), y - kHeadHalf, std::abs(a.length) + 1, 2 * kHeadHalf + 1));
        // To the right of a tip the text starts after the gap; to the left it has to end before
        // the gap, so its width is taken off as well.
        labels.push_back(QRect(dir > 0 ? tip + kValueGap : tip - kValueGap - w, y - h / 2, w, h));
    }
    c.PenWidth = kThinPen;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Arrow& a = arrows[i];
        QRect label = labels[i];
        bool clash = false;
        // An arrow's own span is left out, since only the others can be covered by its text. The
        // spans of all the arrows must be known by now, which is why the texts wait for a second
        // loop.
        for (std::size_t j = 0; j < arrows.size(); ++j)
            clash |= j != i && label.intersects(spans[j]);
        c.FontColor = a.colour;
        if (clash) {
            const int tip = a.x + a.length, dir = a.length > 0 ? 1 : -1;
            // One pixel behind the head: an arrow from 100 to 160 has its text end at 154. For an
            // arrow to the left the text starts there instead.
            const int back = tip - dir * (std::min(kHeadLength, std::abs(a.length)) + 1);
            label.moveLeft(dir > 0 ? back - label.width() : back);
            c.BrushClear = false;
            c.BrushColor = kHalo;
        }
        c.TextOut(label.left(), label.top(), a.value);
        // Back to clear after every text, or the next one without a clash would get a white ground
        // too.
        c.BrushClear = true;
    }
}

// Scales a value so that the full scale is 120 px, keeping its sign: 0.5 on a scale of 2 is 30 px.
// Less than half a pixel rounds to 0, and the callers then draw neither arrow nor text. A scale of
// zero gives 0 instead of a division.
int ArrowPx(double value, double fullScale)
{
    return fullScale > 0 ? int(std::lround(value / fullScale * kArrowFullPx)) : 0;
}

} // namespace

TLabInstruments::TLabInstruments(tk::Form& form)
{
    // The form is the parent of each button and deletes it; all_ only lists them for Rescale and
    // SetVisible. They start hidden and wait for SetVisible.
    const auto put = [&](QPushButton* b, const QRect& r, int fontPx) {
        b->setFont(tk::PixelFont(tk::kSansFace, fontPx));
        b->setCheckable(true);
        // Clicking leaves the keyboard where it was: Space still starts a run.
        b->setFocusPolicy(Qt::TabFocus);
        form.Place(b, r);
        all_.push_back(b);
        b->hide();
    };
    VectorsSwitch = new QPushButton(&form);
    put(VectorsSwitch, kVectorsRect, kSwitchFontPx);
    CentreSwitch = new QPushButton(&form);
    put(CentreSwitch, kCentreRect, kSwitchFontPx);
    EnergySwitch = new QPushButton(&form);
    put(EnergySwitch, kEnergyRect, kSwitchFontPx);
    // `toggled` also fires when Changed sets the button itself, so showing_ lets through only what
    // the user did.
    QObject::connect(VectorsSwitch, &QPushButton::toggled, [this](bool on) {
        if (!showing_)
            SetVectors(on);
    });
    QObject::connect(CentreSwitch, &QPushButton::toggled, [this](bool on) {
        if (!showing_)
            SetCentre(on);
    });
    QObject::connect(EnergySwitch, &QPushButton::toggled, [this](bool on) {
        if (!showing_)
            SetEnergy(on);
    });
    for (int a = 0; a < kAreas; ++a) {
        groups_[std::size_t(a)] = new QButtonGroup(&form);
        // Four buttons of 38 px and three gaps of 3 make 161 px; centred on 190 the row starts at
        // 110, with buttons at 110, 151, 192 and 233.
        const int rowWidth = lab::kQuantities * kChoiceWidth + (lab::kQuantities - 1) * kChoiceGap;
        const int left = kTitleCentre[a] - rowWidth / 2;
        for (int q = 0; q < lab::kQuantities; ++q) {
            auto* b = new QPushButton(&form);
            put(b,
                QRect(left + q * (kChoiceWidth + kChoiceGap), kChoiceTop, kChoiceWidth,
                      kChoiceHeight),
                kChoiceFontPx);
            // The quantity's number serves as the button's id, and idClicked hands it back to
            // Choose. The group is exclusive, so checking one choice releases the other.
            groups_[std::size_t(a)]->addButton(b, q);
            Choices[std::size_t(a)][std::size_t(q)] = b;
        }
        Choices[std::size_t(a)][std::size_t(Default(a))]->setChecked(true);
        QObject::connect(groups_[std::size_t(a)], &QButtonGroup::idClicked, [this, a](int q) {
            if (!showing_)
                Choose(a, lab::Quantity(q));
        });
    }
    // Both go through all the buttons, so they have to wait until the last one exists.
    Retext();
    Rescale(1);
}

TLabInstruments::~TLabInstruments() = default;

// Takes every text anew from the current translation, so it must be called again after a change of
// language. The accessible name spells out what the short face cannot: "x(t)" on the left is read
// as "Lewy wykres: położenie".
void TLabInstruments::Retext()
{
    VectorsSwitch->setText(tr("Wektory"));
    VectorsSwitch->setAccessibleName(tr("Wektory prędkości i pędu (W czyta wartości)"));
    CentreSwitch->setText(tr("Środek masy"));
    CentreSwitch->setAccessibleName(tr("Środek masy"));
    EnergySwitch->setText(tr("Energia"));
    EnergySwitch->setAccessibleName(tr("Słupki energii kinetycznej"));
    for (int a = 0; a < kAreas; ++a)
        for (int q = 0; q < lab::kQuantities; ++q) {
            QPushButton* b = Choices[std::size_t(a)][std::size_t(q)];
            b->setText(Tr(kQuantityTexts[q].choice));
            b->setAccessibleName(Tr(kAreaNames[a]) + QStringLiteral(": ") +
                                 Tr(kQuantityTexts[q].name));
        }
}

void TLabInstruments::Rescale(double scale)
{
    for (QWidget* w : all_)
        tk::ApplyScaledStyle(w, scale);
}

// The flag is kept besides the widgets' own state because Draw and the spoken values depend on it
// as well.
void TLabInstruments::SetVisible(bool visible)
{
    visible_ = visible;
    for (QWidget* w : all_)
        w->setVisible(visible);
}

// The quantity whose caption the bottom panel already carries in that area. DrawGraphs writes a
// title, and DescribeValues offers a text, only where the choice differs from it.
lab::Quantity TLabInstruments::Default(int area)
{
    return area == 0 ? lab::Quantity::Velocity : lab::Quantity::Position;
}

void TLabInstruments::Changed()
{
    // While this is set the buttons' handlers do nothing. Without it, each button that changes
    // here would call its setter and so come back into Changed.
    showing_ = true;
    VectorsSwitch->setChecked(vectors_);
    CentreSwitch->setChecked(centre_);
    EnergySwitch->setChecked(energy_);
    for (int a = 0; a < kAreas; ++a)
        Choices[std::size_t(a)][std::size_t(Chosen(a))]->setChecked(true);
    // Released before OnChange, so that whatever the callback does to the buttons is handled as
    // usual.
    showing_ = false;
    if (OnChange)
        OnChange();
}

void TLabInstruments::SetVectors(bool on)
{
    vectors_ = on;
    Changed();
}

void TLabInstruments::SetCentre(bool on)
{
    centre_ = on;
    Changed();
}

void TLabInstruments::SetEnergy(bool on)
{
    energy_ = on;
    Changed();
}

void TLabInstruments::Choose(int area, lab::Quantity q)
{
    // An area out of range is drawn to the nearest one, -1 to the left graph, so the index stays
    // inside the array.
    chosen_[std::size_t(std::clamp(area, 0, kAreas - 1))] = q;
    Changed();
}

void TLabInstruments::DescribeSwitches(tk::ControlTable& controls)
{
    for (const auto& [id, b] :
         {std::pair{"labVectors", VectorsSwitch}, std::pair{"labCentre", CentreSwitch},
          std::pair{"labEnergy", EnergySwitch}}) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.widget = b;
        // Clicking the button sends this through the same handlers as the mouse. The pointer is
        // copied into the lambda because the loop's own `b` is gone by the time it is called.
        d.activate = [b = b] { b->click(); };
        controls.Add(d);
    }
}

void TLabInstruments::DescribeChoices(tk::ControlTable& controls)
{
    // In the enum's order; with the area's number they give ids from labGraph0_x to labGraph1_ek.
    static const char* const kIds[] = {"x", "v", "p", "ek"};
    for (int a = 0; a < kAreas; ++a)
        for (int q = 0; q < lab::kQuantities; ++q) {
            QPushButton* b = Choices[std::size_t(a)][std::size_t(q)];
            tk::ControlDesc d;
            d.id = QStringLiteral("labGraph%1_%2").arg(a).arg(QString::fromLatin1(kIds[q]));
            d.widget = b;
            d.activate = [b] { b->click(); };
            controls.Add(d);
        }
}

void TLabInstruments::DescribeValues(tk::ControlTable& controls)
{
    // Name and visibility are passed as functions, so that they are worked out when asked for and
    // follow the carts without a new description. They hold `this`, which must therefore outlive
    // the entries in the table.
    const auto text = [&](const char* id, std::function<QString()> name, QRect rect,
                          std::function<bool()> shown) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.role = tk::ControlRole::StaticText;
        d.focusable = false;
        d.nameOf = std::move(name);
        d.rect = rect;
        d.visible = std::move(shown);
        controls.Add(d);
    };
    // Captured by value in the lambdas below, because they are called after this method has
    // returned and its locals are gone.
    const auto ready = [this] { return visible_ && gauges_.Shown(); };
    text(
        "labVectorValues", [this] { return VectorsText(); },
        QRect(0, kVelocityRowY - kHeadHalf, 800, kSumRowY + kHeadHalf - kVelocityRowY),
        [this, ready] { return ready() && vectors_; });
    text(
        "labCentreValues", [this] { return CentreText(); },
        QRect(0, kTrackY - kMarkerHalf, 800, kCentreRowY + kHeadHalf - kTrackY),
        [this, ready] { return ready() && centre_; });
    for (int a = 0; a < kAreas; ++a) {
        const GraphRoom& room = kRooms[a];
        text(
            a == 0 ? "labGraph0Values" : "labGraph1Values", [this, a] { return GraphText(a); },
            QRect(room.x0, room.symmetricY0 - room.symmetricHeight, room.width,
                  room.baseY0 - room.symmetricY0 + room.symmetricHeight),
            [this, a, ready] { return ready() && Chosen(a) != Default(a); });
    }
    text(
        "labEnergyValues", [this] { return EnergyText(); },
        QRect(kBarLabelX, kBarsTop, kBarValueX + kBarValueWidth - kBarLabelX,
              (kBars + 1) * kBarsStep),
        [this, ready] { return ready() && energy_; });
}

void TLabInstruments::Follow(const carts::CartPair& pair, int tenths)
{
    gauges_.Follow(pair, tenths);
}

// Drawing --------------------------------------------------------------------------------------

void TLabInstruments::DrawTitle(tk::Canvas& c, int area) const
{
    // The panel's own caption covered with its paper, row by row as its gradient runs.
    for (int y = kTitleBandTop; y < kTitleBandBottom; ++y) {
        // The share of the way down the paper: 6/68 at row 533 and 25/68 at row 552, where blue
        // has gone from 246 to 236. It must follow the panel's own gradient, or the covered band
        // would show as a patch.
        const double f = double(y - kPaperTop) / (kPaperBottom - kPaperTop);
        const auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
        const QColor row(mix(kPaperTopColour.red(), kPaperBottomColour.red()),
                         mix(kPaperTopColour.green(), kPaperBottomColour.green()),
                         mix(kPaperTopColour.blue(), kPaperBottomColour.blue()));
        // Two rows high, so that at any scale each row covers the seam of the one above.
        const int rows = y + 1 < kTitleBandBottom ? 2 : 1;
        c.FillRect(QRect(kTitleLeft[area], y, kTitleRight[area] - kTitleLeft[area], rows), row);
    }
    c.Font = tk::PixelFont(tk::kSansFace, kTitleFontPx, tk::Bold);
    c.FontColor = QColor(0x20, 0x20, 0x20);
    const QString title = Tr(kQuantityTexts[int(Chosen(area))].title);
    const int w = c.TextWidth(title);
    // Centres the title and then keeps it in its room. If it is wider than the room the upper
    // limit would fall below the lower, which clamp does not allow; the max makes them equal, and
    // the title starts at the left edge.
    const int x = std::clamp(kTitleCentre[area] - w / 2, kTitleLeft[area],
                             std::max(kTitleLeft[area], kTitleRight[area] - w));
    c.TextOut(x, kTitleTop, title);
}

void TLabInstruments::DrawGraphs(tk::Canvas& c, const carts::CartPair& pair, double leastSpan,
                                 const Axes& axes) const
{
    const std::vector<carts::Sample> seen = lab::Seen(pair);
    // Null until the carts have met, so the colours below test it before using its time.
    const carts::Event* impact = pair.FirstImpact();
    // With tenths above zero each cart keeps a paler shade of its own colour after the impact; at
    // zero both lines turn to one green.
    const bool parted = pair.RunTenths() > 0;
    const int mL = pair.left.MassUnits(), mR = pair.right.MassUnits();
    for (int a = 0; a < kAreas; ++a) {
        if (!DrawsGraph(a))
            continue;
        const lab::Series s = lab::SeriesOf(seen, mL, mR, Chosen(a), leastSpan);
        const GraphRoom& room = kRooms[a];
        // A symmetric graph needs room below its axis, so its zero line lies higher and its height
        // is that of one half.
        const int y0 = s.symmetric ? room.symmetricY0 : room.baseY0;
        const int h = s.symmetric ? room.symmetricHeight : room.baseHeight;
        c.PenWidth = kThinPen;
        // The callback draws the axes and returns the px per second and the px per unit of value,
        // which place every line below on the same grid.
        const QPointF scale = axes(room.x0, y0, room.width, h, s.tTop, s.valueTop,
                                   Tr(kQuantityTexts[int(s.quantity)].axis), s.symmetric, s.ticks);
        const auto px = [&](double t, double v) {
            // Screen rows grow downward, so the value is subtracted: at 10 px per unit, -2 lands
            // 20 px below the axis.
            return QPoint(room.x0 + Trunc(t * scale.x()), y0 - Trunc(v * scale.y()));
        };
        if (s.quantity == lab::Quantity::Position) {
            // The track's far end, dashed.
            c.PenColor = Qt::black;
            const int end = y0 - Trunc(carts::kTrackMetres * scale.y());
            // Dashes begin every 8 px, from 4 px inside the axis up to where the time ticks end:
            // on the left from 54 to below 340.
            for (int x = room.x0 + 4; x < room.x0 + room.width - kTimeAxisMargin; x += 8)
                Line(c, x, end, x + 3, end);
        }
        c.PenWidth = kLinePen;
        // The velocity graph's third line is the centre of mass's, shown with it.
        const bool total = s.quantity != lab::Quantity::Velocity || centre_;
        // For positions the third line is empty, so its round draws nothing.
        for (int line = 0; line < (total ? 3 : 2); ++line) {
            for (const lab::Segment& g : s.lines[std::size_t(line)]) {
                // A piece that starts at the moment of impact belongs to the time after it; the
                // piece that ends there still has the colours from before.
                const bool after = impact && g.t0 >= impact->time;
                c.PenColor = line == 2 ? kTotalColour
                             : !after  ? (line == 0 ? kLeftColour : kRightColour)
                             : parted  ? (line == 0 ? kLeftAfterColour : kRightAfterColour)
                                       : kAfterColour;
                const QPoint p0 = px(g.t0, g.v0), p1 = px(g.t1, g.v1);
                Line(c, p0.x(), p0.y(), p1.x(), p1.y());
            }
        }
        // The pair's total is named where its line ends.
        if (!s.lines[2].empty() && total) {
            const lab::Segment& last = s.lines[2].back();
            const QPoint end = px(last.t1, last.v1);
            c.Font = tk::PixelFont(tk::kSansFace, kValueFontPx);
            c.FontColor = kTotalColour;
            c.TextOut(end.x() + kValueGap, end.y() - kValueFontPx - 2,
                      s.quantity == lab::Quantity::Velocity ? tr("środek masy") : tr("razem"));
        }
        c.PenWidth = kThinPen;
    }
    // Only where the choice differs from the panel's own graph; elsewhere its caption is still
    // right and stays uncovered.
    for (int a = 0; a < kAreas; ++a)
        if (Chosen(a) != Default(a))
            DrawTitle(c, a);
}

void TLabInstruments::DrawArrows(tk::Canvas& c) const
{
    const lab::Moment& m = gauges_.Now();
    const lab::RunScales& k = gauges_.Scales();
    constexpr double kHalf = carts::kCartWidth / 2.0;
    const QString ms = tr(" m/s"), kgms = tr(" kgm/s");
    std::vector<Arrow> velocities, momenta;
    for (bool left : {true, false}) {
        // The position is the left edge of the box, so half a width is added to start the arrow
        // from the cart's middle.
        const int x = Trunc((left ? m.xLeft : m.xRight) + kHalf);
        const double v = left ? m.vLeft : m.vRight;
        const double p = left ? m.PLeft() : m.PRight();
        const QColor& colour = left ? kLeftColour : kRightColour;
        const int lv = ArrowPx(v, k.velocity), lp = ArrowPx(p, k.momentum);
        // Over each cart as it moves.
        if (lv != 0)
            velocities.push_back({x, lv, colour, QStringLiteral("v=") + Screen(v, 2) + ms});
        if (lp != 0)
            momenta.push_back({x, lp, colour, QStringLiteral("p=") + Screen(p, 2) + kgms});
    }
    // Both carts' arrows go in one call, since ArrowRow looks for clashes only among the arrows it
    // is given.
    ArrowRow(c, kVelocityRowY, velocities);
    ArrowRow(c, kMomentumRowY, momenta);
    // The pair's momentum, from its centre of mass: through an impact it does not change.
    const double total = m.PTotal();
    // On the carts' own momentum scale, so that the lengths compare: carts at 60 and -20 px give a
    // total of 40, to within rounding.
    const int lt = ArrowPx(total, k.momentum);
    if (lt != 0)
        ArrowRow(
            c, kSumRowY,
            {{Trunc(m.CentreX()), lt, kTotalColour, tr("p razem=") + Screen(total, 2) + kgms}});
}

void TLabInstruments::DrawCentre(tk::Canvas& c) const
{
    const lab::Moment& m = gauges_.Now();
    const int x = Trunc(m.CentreX());
    // A black square with a white core on the track, the pair's balance point.
    c.FillRect(QRect(x - kMarkerHalf - 1, kTrackY - kMarkerHalf - 1, 2 * kMarkerHalf + 3,
                     2 * kMarkerHalf + 3),
               kHalo);
    c.FillRect(
        QRect(x - kMarkerHalf, kTrackY - kMarkerHalf, 2 * kMarkerHalf + 1, 2 * kMarkerHalf + 1),
        kTotalColour);
    c.FillRect(
        QRect(x - kMarkerCore, kTrackY - kMarkerCore, 2 * kMarkerCore + 1, 2 * kMarkerCore + 1),
        kHalo);
    const double v = m.CentreVelocity();
    // Measured on the same scale as the carts' velocities, so the three arrows can be compared.
    const int length = ArrowPx(v, gauges_.Scales().velocity);
    if (length != 0)
        ArrowRow(c, kCentreRowY,
                 {{x, length, kTotalColour, tr("v środka masy=") + Screen(v, 2) + tr(" m/s")}});
}

void TLabInstruments::DrawBars(tk::Canvas& c) const
{
    const lab::Moment& m = gauges_.Now();
    // One scale for the four bars, so that the carts' two add up to the total, and the total with
    // the lost energy to what the run began with, to within rounding.
    const double full = gauges_.Scales().energy;
    struct Bar {
        QString label;
        double value;
        QColor colour;
    };
    const Bar bars[kBars] = {{tr("Ek lewy"), m.ELeft(), kLeftColour},
                             {tr("Ek prawy"), m.ERight(), kRightColour},
                             {tr("Ek razem"), m.ETotal(), kTotalColour},
                             {tr("stracona"), gauges_.LostEnergy(), kLostColour}};
    c.Font = tk::PixelFont(tk::kSansFace, kBarsFontPx);
    for (int i = 0; i < kBars; ++i) {
        const Bar& b = bars[i];
        const int y = kBarsTop + i * kBarsStep;
        c.FontColor = Qt::black;
        c.TextOut(kBarLabelX, y - 1, b.label);
        // Frame, empty bar and filled part are laid over one another in this order; the frame
        // shows as one pixel around the rest.
        c.FillRect(QRect(kBarX - 1, y - 1, kBarFullPx + 2, kBarHeight + 2), kBarFrameColour);
        c.FillRect(QRect(kBarX, y, kBarFullPx, kBarHeight), kBarBackColour);
        // The share is held between 0 and 1, so a small negative loss left by rounding draws
        // nothing and no bar leaves its frame: 0.6 J on a scale of 2 J fills 45 of the 150 px. The
        // text beside it shows the value as it is.
        const int w =
            full > 0 ? int(std::lround(std::clamp(b.value / full, 0.0, 1.0) * kBarFullPx)) : 0;
        if (w > 0)
            c.FillRect(QRect(kBarX, y, w, kBarHeight), b.colour);
        c.TextOut(kBarValueX, y - 1, Screen(b.value, 2) + tr(" J"));
    }
    c.FontColor = Qt::black;
    c.TextOut(kBarX, kBarsTop + kBars * kBarsStep - 2,
              tr("skala: %1 J na całą długość").arg(Screen(full, 2)));
}

void TLabInstruments::Draw(tk::Canvas& c) const
{
    // Nothing is drawn when carts at rest stand away from their set-up places, for then there is
    // neither a run nor a start to show.
    if (!visible_ || !gauges_.Shown())
        return;
    // The marker comes before the arrows, so where they meet an arrow lies on top.
    if (energy_)
        DrawBars(c);
    if (centre_)
        DrawCentre(c);
    if (vectors_)
        DrawArrows(c);
    // Leaves the canvas with a thin black pen for whatever is drawn after this.
    c.PenWidth = kThinPen;
    c.PenColor = Qt::black;
}

// Texts ----------------------------------------------------------------------------------------

QString TLabInstruments::VectorsText() const
{
    const lab::Moment& m = gauges_.Now();
    // All the values are put in by one call of arg, so the text of one is not searched for the
    // place marks of the next.
    return tr("Prędkości: lewy %1, prawy %2 m/s. Pędy: lewy %3, prawy %4, razem %5 kg·m/s.")
        .arg(Spoken(m.vLeft, 2), Spoken(m.vRight, 2), Spoken(m.PLeft(), 2), Spoken(m.PRight(), 2),
             Spoken(m.PTotal(), 2));
}

QString TLabInstruments::CentreText() const
{
    const lab::Moment& m = gauges_.Now();
    // Metres from kLeftStartX, the origin TrackMetres uses for the left cart.
    return tr("Środek masy na %1 m toru, prędkość %2 m/s.")
        .arg(Spoken((m.CentreX() - carts::kLeftStartX) / carts::kPxPerMetre, 2),
             Spoken(m.CentreVelocity(), 2));
}

QString TLabInstruments::EnergyText() const
{
    const lab::Moment& m = gauges_.Now();
    return tr("Energia kinetyczna: lewy %1, prawy %2, razem %3 J, stracona %4 J.")
        .arg(Spoken(m.ELeft(), 2), Spoken(m.ERight(), 2), Spoken(m.ETotal(), 2),
             Spoken(gauges_.LostEnergy(), 2));
}

QString TLabInstruments::GraphText(int area) const
{
    // In the enum's order, as q is the index.
    static const char* const kUnits[lab::kQuantities] = {
        QT_TRANSLATE_NOOP("TLabInstruments", "m"), QT_TRANSLATE_NOOP("TLabInstruments", "m/s"),
        QT_TRANSLATE_NOOP("TLabInstruments", "kg·m/s"), QT_TRANSLATE_NOOP("TLabInstruments", "J")};
    const lab::Quantity q = Chosen(area);
    const lab::Values v = lab::ValuesOf(gauges_.Now(), q);
    const QString unit = Tr(kUnits[int(q)]);
    // The unit stands twice in the pattern, and the one argument fills both places.
    QString text =
        Tr(kQuantityTexts[int(q)].title) + tr(": teraz wózek lewy %1 %3, prawy %2 %3")
                                               .arg(Spoken(v.left, 2), Spoken(v.right, 2), unit);
    // Only these two have a true sum. The third value for velocity is that of the centre of mass,
    // which CentreText reads out, and positions have none.
    if (q == lab::Quantity::Momentum || q == lab::Quantity::Energy)
        text += tr(", razem %1 %2").arg(Spoken(v.total, 2), unit);
    return text + QLatin1Char('.');
}

QString TLabInstruments::ValuesSentence() const
{
    // Without a run or a ready set-up the stored numbers describe no state worth reading, so the
    // sentence tells the pupil what to press instead.
    if (!gauges_.Shown())
        return tr("Wózki nie stoją na wybranych miejscach: Od nowa albo Start.");
    // Momenta and energies are read whether or not their switches are on, unlike the entries of
    // DescribeValues.
    return tr("Czas t = %1 s. ").arg(Spoken(gauges_.Now().time, 2)) + VectorsText() +
           QLatin1Char(' ') + EnergyText();
}
