/*
 * Builds the laboratory's controls on the scene and carries data both ways between them and the
 * window. The constructor makes the widgets once at places in design pixels and gathers them in
 * one list, over which scaling and showing then run. What the user does goes out through the On...
 * handlers; the state comes back through ShowState, ShowStops and ShowRuns. While the first two
 * write to the controls they raise showing_, which keeps the resulting signals from being reported
 * as the user's. Source texts are Polish and are looked up again by Retext whenever the language
 * changes.
 */
#include "LabPanel.h"

#include "Prediction.h"

#include "Application.h"
#include "Form.h"
#include "Language.h"
#include "NumberText.h"
#include "ScaledStyle.h"

#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

namespace {

// Places on the scene, in the empty band between the top panels and the track.
const QRect kBackdropRect(296, 140, 496, 114);
const QRect kRestitutionLabelRect(302, 145, 130, 16);
// Tall enough for the style's whole handle above its tick marks.
const QRect kRestitutionRect(434, 141, 80, 23);
const QRect kRestitutionValueRect(516, 145, 30, 16);
const QRect kPauseRect(548, 144, 44, 18);
const QRect kStepBackRect(594, 144, 66, 18);
const QRect kStepRect(662, 144, 36, 18);
const QRect kSlowRect(700, 144, 28, 18);
const QRect kStateRect(732, 145, 56, 16);
// The end stops' row, under the restitution's; saving at its end, over the table.
const QRect kSpringyRect(302, 166, 130, 16);
const QRect kStopRestitutionRect(434, 162, 80, 23);
const QRect kStopRestitutionValueRect(516, 166, 30, 16);
// The right edge, 730 + 58 = 788, is also that of the state text (732 + 56) and of the table (300
// + 488); moving one of them breaks the line.
const QRect kSaveRect(730, 165, 58, 18);
const QRect kTableRect(300, 187, 488, 63);
// Beside the laboratory switch, above the panel.
const QRect kRestartRect(618, 118, 72, 19);
constexpr int kFontPx = 10;
constexpr int kTableFontPx = 9;
// The table is 63 px high and its heading takes kRowPx + 2 = 15, which leaves 48 px, so about
// three rows of 13 px are seen at once and the rest are scrolled to.
constexpr int kRowPx = 13;
constexpr int kScrollBarPx = 12;
constexpr int kBackdropBorderPx = 1;
constexpr int kBackdropRadiusPx = 3;

// Column headings short enough for the scene; the units go with them as tooltips and into
// what a screen reader says.
struct Column {
    const char* heading;
    const char* meaning;
};
// The order is that of the cells in RowTexts: a column added, removed or moved here needs the same
// change there. QT_TRANSLATE_NOOP only marks a text for the translators; the lookup happens in
// Retext, so the array can stay constant while the language changes.
const Column kColumns[] = {
    {"m1", QT_TRANSLATE_NOOP("TLabPanel", "masa wózka lewego [kg]")},
    {"m2", QT_TRANSLATE_NOOP("TLabPanel", "masa wózka prawego [kg]")},
    {"v1", QT_TRANSLATE_NOOP("TLabPanel", "prędkość wózka lewego przed zderzeniem [m/s]")},
    {"v2", QT_TRANSLATE_NOOP("TLabPanel", "prędkość wózka prawego przed zderzeniem [m/s]")},
    {"e", QT_TRANSLATE_NOOP("TLabPanel", "współczynnik restytucji")},
    {"p", QT_TRANSLATE_NOOP("TLabPanel", "pęd wózków przed zderzeniem [kgm/s]")},
    {"p'", QT_TRANSLATE_NOOP("TLabPanel", "pęd wózków po zderzeniu [kgm/s]")},
    {"v1'", QT_TRANSLATE_NOOP("TLabPanel", "prędkość wózka lewego po zderzeniu [m/s]")},
    {"v2'", QT_TRANSLATE_NOOP("TLabPanel", "prędkość wózka prawego po zderzeniu [m/s]")},
    {QT_TRANSLATE_NOOP("TLabPanel", "Ek"),
     QT_TRANSLATE_NOOP("TLabPanel", "energia kinetyczna przed zderzeniem [J]")},
    {QT_TRANSLATE_NOOP("TLabPanel", "Ek'"),
     QT_TRANSLATE_NOOP("TLabPanel", "energia kinetyczna po zderzeniu [J]")},
    {"ez", QT_TRANSLATE_NOOP("TLabPanel", "współczynnik odbicia zderzaków")},
    {"n", QT_TRANSLATE_NOOP("TLabPanel", "liczba zderzeń wózków")},
};

// The context must be the one given to QT_TRANSLATE_NOOP above, or the lookup finds nothing and
// the Polish source comes back. The same fallback lets unmarked headings such as m1 pass through
// unchanged.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TLabPanel", text);
}

// Numbers in the panel, with the screen's decimal separator.
QString N2(double v)
{
    return QString::fromStdString(tk::FixedText(v, 2, tk::ScreenSeparator()));
}
QString N1(double v)
{
    return QString::fromStdString(tk::FixedText(v, 1, tk::ScreenSeparator()));
}
QString Tenths(int tenths)
{
    // The division is done in double: between whole numbers it would give 0 for every position
    // below the last.
    return N1(tenths / double(lab::kRestitutionSteps));
}
// A coefficient's label: written as the screen writes numbers, named as the language reads them.
void ShowTenths(QLabel* label, int tenths)
{
    label->setText(Tenths(tenths));
    label->setAccessibleName(QString::fromStdString(
        tk::FixedText(tenths / double(lab::kRestitutionSteps), 1, tk::NativeSeparator())));
}

// The text is what the button's face shows; the name, which can be longer and mention a key, is
// set as its accessible name.
struct ButtonTexts {
    const char* text;
    const char* name;
};
const ButtonTexts kPauseTexts{QT_TRANSLATE_NOOP("TLabPanel", "Pauza"),
                              QT_TRANSLATE_NOOP("TLabPanel", "Pauza (P)")};
const ButtonTexts kStepBackTexts{QT_TRANSLATE_NOOP("TLabPanel", "Krok wstecz"),
                                 QT_TRANSLATE_NOOP("TLabPanel", "Krok wstecz o 20 ms (przecinek)")};
const ButtonTexts kStepTexts{QT_TRANSLATE_NOOP("TLabPanel", "Krok"),
                             QT_TRANSLATE_NOOP("TLabPanel", "Krok o 20 ms (kropka)")};
const ButtonTexts kSlowTexts{"×¼", QT_TRANSLATE_NOOP("TLabPanel", "Zwolnienie ×¼ (Z)")};
const ButtonTexts kSaveTexts{QT_TRANSLATE_NOOP("TLabPanel", "Zapisz"),
                             QT_TRANSLATE_NOOP("TLabPanel", "Zapisz tabelę przebiegów")};
const ButtonTexts kRestartTexts{
    QT_TRANSLATE_NOOP("TLabPanel", "Od nowa"),
    QT_TRANSLATE_NOOP("TLabPanel", "Od nowa: wózki na wybrane miejsca i prędkości")};

} // namespace

TLabPanel::TLabPanel(tk::Form& form)
{
    // Every widget of the panel has to pass through here: one left out of all_ would be neither
    // rescaled nor shown and hidden with the others. Widgets start hidden and wait for SetVisible.
    const auto put = [&](QWidget* w, const QRect& r, int fontPx = kFontPx) {
        w->setFont(tk::PixelFont(tk::kSansFace, fontPx));
        form.Place(w, r);
        all_.push_back(w);
        w->hide();
    };

    // Made first because later children of the same parent are stacked above earlier ones; made
    // last, it would cover the controls.
    Backdrop = new QFrame(&form);
    Backdrop->setObjectName(QStringLiteral("labBackdrop"));
    put(Backdrop, kBackdropRect);

    RestitutionLabel = new QLabel(&form);
    put(RestitutionLabel, kRestitutionLabelRect);
    Restitution = new QSlider(Qt::Horizontal, &form);
    Restitution->setRange(0, lab::kRestitutionSteps);
    // A click in the groove or Page Up then moves by one step, like an arrow key; Qt's default
    // page is 10 values.
    Restitution->setPageStep(1);
    Restitution->setTickPosition(QSlider::TicksBelow);
    Restitution->setFocusPolicy(Qt::TabFocus);
    put(Restitution, kRestitutionRect);
    RestitutionLabel->setBuddy(Restitution);
    RestitutionValue = new QLabel(&form);
    put(RestitutionValue, kRestitutionValueRect);

    SpringyStops = new QCheckBox(&form);
    SpringyStops->setFocusPolicy(Qt::TabFocus);
    put(SpringyStops, kSpringyRect);
    StopRestitution = new QSlider(Qt::Horizontal, &form);
    StopRestitution->setRange(0, lab::kRestitutionSteps);
    StopRestitution->setPageStep(1);
    StopRestitution->setTickPosition(QSlider::TicksBelow);
    StopRestitution->setFocusPolicy(Qt::TabFocus);
    put(StopRestitution, kStopRestitutionRect);
    StopRestitutionValue = new QLabel(&form);
    put(StopRestitutionValue, kStopRestitutionValueRect);

    const auto button = [&](const QRect& r) {
        auto* b = new QPushButton(&form);
        // Clicking leaves the keyboard where it was: Space still starts a run.
        b->setFocusPolicy(Qt::TabFocus);
        put(b, r);
        return b;
    };
    // A checkable button flips itself before it emits clicked, so Pause and Slow already look
    // changed when their handlers run. ShowState then sets them to the state that really holds.
    Pause = button(kPauseRect);
    Pause->setCheckable(true);
    StepBack = button(kStepBackRect);
    Step = button(kStepRect);
    Slow = button(kSlowRect);
    Slow->setCheckable(true);
    State = new QLabel(&form);
    State->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    put(State, kStateRect);
    Save = button(kSaveRect);
    Restart = button(kRestartRect);

    Table = new QTableWidget(0, int(std::size(kColumns)), &form);
    // Retext writes into these heading items, and horizontalHeaderItem gives null for a column
    // that has none, so they must exist before it first runs.
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        Table->setHorizontalHeaderItem(c, new QTableWidgetItem);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setFocusPolicy(Qt::TabFocus);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // An always present scroll bar keeps the stretched columns at one width, instead of narrowing
    // them when the rows outgrow the table.
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    put(Table, kTableRect, kTableFontPx);
    // Both calls reach all the widgets made above, the table's headers and scroll bar included, so
    // they have to follow the last put.
    Retext();
    Rescale(1);

    // The label follows every change of value, but the handler hears only the user's. The lambdas
    // hold this and are tied to no receiver object, so the panel must live as long as its widgets
    // can emit.
    QObject::connect(Restitution, &QSlider::valueChanged, [this](int v) {
        ShowTenths(RestitutionValue, v);
        if (!showing_ && OnRestitution)
            OnRestitution(v);
    });
    // toggled is also emitted by setChecked, hence the test of showing_. The slider beside the box
    // is not enabled here but in ShowStops, so the handler has to lead back to that call.
    QObject::connect(SpringyStops, &QCheckBox::toggled, [this](bool on) {
        if (!showing_ && OnSpringyStops)
            OnSpringyStops(on);
    });
    QObject::connect(StopRestitution, &QSlider::valueChanged, [this](int v) {
        ShowTenths(StopRestitutionValue, v);
        if (!showing_ && OnStopRestitution)
            OnStopRestitution(v);
    });
    // A click chooses a row; so does Enter on the current one (and a double click).
    const auto choose = [this](const QModelIndex& index) {
        // The handler gets the position in RunTable::Rows(), not the run's number: after 103 runs
        // with 100 kept, row 0 is run 4. One double click can arrive more than once for the same
        // row, so the handler must bear repeats.
        if (!showing_ && index.isValid() && OnChooseRun)
            OnChooseRun(index.row());
    };
    QObject::connect(Table, &QAbstractItemView::clicked, choose);
    QObject::connect(Table, &QAbstractItemView::activated, choose);
    // Takes the address of the handler, not a copy: the window may assign it after construction,
    // and each click looks at what it holds then. An empty handler is passed over.
    const auto forward = [this](QPushButton* b, std::function<void()>* handler) {
        QObject::connect(b, &QPushButton::clicked, [this, handler] {
            if (!showing_ && *handler)
                (*handler)();
        });
    };
    forward(Pause, &OnPause);
    forward(StepBack, &OnStepBack);
    forward(Step, &OnStep);
    forward(Slow, &OnSlow);
    forward(Save, &OnSave);
    forward(Restart, &OnRestart);
    ShowState(0, false, false);
    ShowStops(false, 0);
}

// Can be called at any time, as it reads the values from the controls themselves. The numbers are
// written again too, since their decimal separator may change. The table's cells are not: they
// keep the separator of the last ShowRuns, which has to be called again for them.
void TLabPanel::Retext()
{
    RestitutionLabel->setText(tr("Współczynnik restytucji e:"));
    Restitution->setAccessibleName(tr("Współczynnik restytucji"));
    ShowTenths(RestitutionValue, Restitution->value());
    SpringyStops->setText(tr("Zderzaki sprężynowe:"));
    SpringyStops->setAccessibleName(tr("Zderzaki sprężynowe"));
    StopRestitution->setAccessibleName(tr("Współczynnik odbicia zderzaków"));
    ShowTenths(StopRestitutionValue, StopRestitution->value());
    for (const auto& [b, texts] :
         {std::pair{Pause, &kPauseTexts}, std::pair{StepBack, &kStepBackTexts},
          std::pair{Step, &kStepTexts}, std::pair{Slow, &kSlowTexts}, std::pair{Save, &kSaveTexts},
          std::pair{Restart, &kRestartTexts}}) {
        // The face of Slow is a symbol that is not marked for translation, so it is taken as it
        // stands.
        b->setText(b == Slow ? QString::fromUtf8(texts->text) : Tr(texts->text));
        b->setAccessibleName(Tr(texts->name));
    }
    State->setText(StateText(Pause->isChecked(), Slow->isChecked()));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        QTableWidgetItem* heading = Table->horizontalHeaderItem(c);
        heading->setText(Tr(kColumns[c].heading));
        heading->setToolTip(Tr(kColumns[c].meaning));
        heading->setData(Qt::AccessibleTextRole, Tr(kColumns[c].meaning));
    }
    Table->setAccessibleName(tr("Tabela przebiegów"));
    Table->setAccessibleDescription(
        tr("Enter lub kliknięcie w wiersz ustawia ten przebieg ponownie"));
}

void TLabPanel::Rescale(double scale)
{
    // What the style measures (slider, scroll bar, frames, margins) follows the scale, and so
    // do the sizes set here in design pixels.
    for (QWidget* w : all_)
        tk::ApplyScaledStyle(w, scale);
    // Rounds to whole pixels but never below 1, so thin lines survive a small scale: at 0.4 the 1
    // px border gives 0.4, rounds to 0 and is kept at 1. At 1.5 a 13 px row gives 19.5 and becomes
    // 20.
    const auto px = [scale](int design) { return std::max(1, int(std::lround(design * scale))); };
    // The selector is the object name set in the constructor; the two must change together, or the
    // frame loses its background and border.
    Backdrop->setStyleSheet(
        QStringLiteral("#labBackdrop { background: #FFFCEA; border: %1px solid #9A9A90; "
                       "border-radius: %2px; }")
            .arg(px(kBackdropBorderPx))
            .arg(px(kBackdropRadiusPx)));
    // The style's own minimum height for a row may exceed 13 px and would then hold the rows
    // taller, so it is lowered first.
    Table->verticalHeader()->setMinimumSectionSize(1);
    Table->verticalHeader()->setDefaultSectionSize(px(kRowPx));
    Table->horizontalHeader()->setFixedHeight(px(kRowPx + 2));
    Table->verticalScrollBar()->setFixedWidth(px(kScrollBarPx));
}

void TLabPanel::SetVisible(bool visible)
{
    visible_ = visible;
    for (QWidget* w : all_)
        w->setVisible(visible);
}

// Empty when neither holds, and both words with a space between them, "Pauza ×¼" in Polish, when
// the motion is paused and slow.
QString TLabPanel::StateText(bool paused, bool slow)
{
    QStringList words;
    if (paused)
        words << tr("Pauza");
    if (slow)
        words << QStringLiteral("×¼");
    return words.join(QLatin1Char(' '));
}

void TLabPanel::ShowState(int restitutionTenths, bool paused, bool slow)
{
    showing_ = true;
    Restitution->setValue(restitutionTenths);
    // setValue emits nothing when the value stays the same, so the label cannot be left to the
    // signal alone.
    ShowTenths(RestitutionValue, restitutionTenths);
    Pause->setChecked(paused);
    Slow->setChecked(slow);
    // Single steps exist only in a pause, so both step buttons are greyed while the motion runs.
    Step->setEnabled(paused);
    StepBack->setEnabled(paused);
    State->setText(StateText(paused, slow));
    showing_ = false;
}

// With stops that hold, the slider and its number are greyed but still show stopTenths.
void TLabPanel::ShowStops(bool springy, int stopTenths)
{
    showing_ = true;
    SpringyStops->setChecked(springy);
    StopRestitution->setValue(stopTenths);
    StopRestitution->setEnabled(springy);
    ShowTenths(StopRestitutionValue, stopTenths);
    StopRestitutionValue->setEnabled(springy);
    showing_ = false;
}

// One text for each entry of kColumns, in the same order. The momenta are sums over both carts
// with their signs: 0.4 kg at 1 m/s against 0.2 kg at -0.5 m/s gives 0.4 - 0.1 = 0.30.
QStringList TLabPanel::RowTexts(const lab::RunRow& r)
{
    return {N2(r.massLeft),
            N2(r.massRight),
            N2(r.vLeft),
            N2(r.vRight),
            N1(r.restitution),
            N2(r.PBefore()),
            N2(r.PAfter()),
            N2(r.vLeftAfter),
            N2(r.vRightAfter),
            N2(r.energyBefore),
            N2(r.energyAfter),
            N1(r.stopRestitution),
            QString::number(r.impacts)};
}

// Rewrites the whole table from the record, because once it is full each new run shifts every row:
// runs 1 to 100 become 2 to 101 while the row count stays at 100. Items already there are reused.
void TLabPanel::ShowRuns(const lab::RunTable& runs)
{
    const auto& rows = runs.Rows();
    Table->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const QStringList cells = RowTexts(rows[std::size_t(i)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = Table->item(i, c);
            // Rows added by setRowCount have no items yet. The table owns an item once it is set,
            // and deletes it when the row goes.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Table->setItem(i, c, item);
            }
            item->setText(cells[c]);
        }
        // The row's heading is the run's number, which goes on past the runs that gave way.
        auto* heading = Table->verticalHeaderItem(i);
        if (!heading) {
            heading = new QTableWidgetItem;
            Table->setVerticalHeaderItem(i, heading);
        }
        heading->setText(QString::number(rows[std::size_t(i)].number));
    }
    // The rows run from the oldest to the newest, so the latest run is at the bottom.
    Table->scrollToBottom();
}
