/*
 * Runs the experiment's window: it joins the scene to a drawing surface, a panel of radio groups
 * and mass buttons, two picture buttons, the pointer, the keyboard and spoken sentences. The
 * constructor makes the widgets and hooks up the callbacks, FormCreate then starts the surface and
 * builds the scene, and DescribeControls follows because it refers to what they made. Each frame
 * DXTimer1Timer moves the scene, draws it and speaks of what has changed. Keys act through the
 * same click and press handlers as the mouse or move the match and ruler directly, so both ways
 * share one state.
 */
#include "PedDosUnit1.h"

#include "Application.h"
#include "Controls.h"
#include "PedDosSpeech.h"
#include "TGuma.h"
#include "TLinijka.h"
#include "TSpeedButton.h"
#include "TWozek.h"
#include "TZapalka.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>

// Turns null by itself when the window is deleted, which closing it brings about
// (WA_DeleteOnClose).
QPointer<TPedDosForm1> PedDosForm1;

using namespace PedDos;
namespace img = PedDosImages;

namespace {

const QColor kPanelColour(255, 255, 225); // the tooltip background
const QColor kMaroon(128, 0, 0);
constexpr int kPanelFontPx = 13;
constexpr int kRadioMarkPx = 13;
constexpr QSize kDesignSize(800, 600);

const QRect kDXDraw1Rect(0, 0, kSurfaceWidth, kSurfaceHeight);
const QRect kImage1Rect(0, 384, 800, 33);
const QRect kImage3Rect(531, 486, 243, 40);
const QRect kLabel2Rect(16, 424, 181, 16);
const QRect kLabel1Rect(440, 446, 183, 16);
const QRect kRadioGroup2Rect(24, 464, 165, 101);
const QRect kRadioGroup1Rect(230, 464, 165, 101);
constexpr int kSpeedButtonX = 440, kSpeedButtonY = 465, kSpeedButtonW = 33, kSpeedButtonH = 101;

// Picture buttons: places on the window, faces on the sheet.
constexpr int kStartX = 635, kEndX = 715, kButtonsY = 525;
constexpr int kFaceW = 59, kFaceH = 39;
// Left edges on the sheet: faces are 59 px wide with 2 px between them, so they start 61 px apart.
constexpr int kStartLeft = 0, kStartLitLeft = 61, kEndLeft = 122, kEndLitLeft = 183;

// Match and ruler on the surface.
constexpr int kMatchW = 30, kMatchH = 71;
// Limits for the match's top left corner, not for the pointer that drags it.
constexpr int kMatchMinX = 10, kMatchMaxX = 760, kMatchMinY = 10, kMatchMaxY = 300;
constexpr int kRulerW = 210, kRulerH = 24;
constexpr int kRulerMinY = 220, kRulerMaxY = 360;

// The macro marks the text for translation without translating it. Tr looks it up when it is
// shown, so FormRetext can fetch it again in another language.
const char* const kLabel2Text = QT_TRANSLATE_NOOP("TPedDosForm1", " Krople spadają co 1 sekundę.");
const char* const kLabel1Text = QT_TRANSLATE_NOOP("TPedDosForm1", "Masa pustego wózka : m=200g");
// The radio groups' captions and items; the Polish item names the item's control too.
struct RadioTexts {
    const char* caption;
    const char* items[2];
};
const RadioTexts kExperimentTexts{QT_TRANSLATE_NOOP("TPedDosForm1", "Doświadczenie"),
                                  {QT_TRANSLATE_NOOP("TPedDosForm1", "z jednym wózkiem"),
                                   QT_TRANSLATE_NOOP("TPedDosForm1", "z dwoma wózkami")}};
const RadioTexts kMassTexts{
    QT_TRANSLATE_NOOP("TPedDosForm1", "Ustaw masę dla wózka"),
    {QT_TRANSLATE_NOOP("TPedDosForm1", "lewego"), QT_TRANSLATE_NOOP("TPedDosForm1", "prawego")}};

// For the free functions and the marked constants, which have no tr() of their own. The context
// has to be the one named in the QT_TRANSLATE_NOOP marks, or the lookup gives back the Polish
// text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPedDosForm1", text);
}

// Point in a rectangle, all four edges included.
bool Inside(int x, int y, int left, int top, int width, int height)
{
    return left <= x && x <= left + width && top <= y && y <= top + height;
}

QString Path(const char* name)
{
    return QStringLiteral(":/band/%1.svg").arg(QLatin1String(name));
}

// The radio buttons are children of the form, not of the box, so they are placed in the form's
// design coordinates and lie over the frame. The button group, not a common box, makes them
// exclude each other.
band::TRadioGroup MakeRadioGroup(tk::Form* form, const QRect& r, const RadioTexts& texts,
                                 int chosen)
{
    const QStringList items{Tr(texts.items[0]), Tr(texts.items[1])};
    band::TRadioGroup g;
    g.Box = new QGroupBox(Tr(texts.caption), form);
    g.Box->setFont(tk::PixelFont(tk::kSansFace, kPanelFontPx));
    form->Place(g.Box, r);
    g.Group = new QButtonGroup(form);
    // Items share the space under the caption evenly, as a radio group lays them out.
    constexpr int kCaption = 16, kInset = 9, kItemH = 20;
    // For a group 101 high with two items the slot is (101 - 16 - 4) / 2 = 40. With its top at 464
    // the items, centred in their slots, start at 490 and 530.
    const int slot = (r.height() - kCaption - 4) / int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], form);
        item->setFont(tk::PixelFont(tk::kSansFace, kPanelFontPx));
        item->setFocusPolicy(Qt::NoFocus);
        const int top = r.top() + kCaption + slot * i + (slot - kItemH) / 2;
        form->Place(item, QRect(r.left() + kInset, top, r.width() - 2 * kInset, kItemH));
        // The id is the item's index, which is what lets ItemIndex return checkedId() as it is.
        g.Group->addButton(item, i);
        g.Items.push_back(item);
    }
    // Checking an item from code does not send idClicked, so the choice made here runs no click
    // handler.
    g.SetItemIndex(chosen);
    return g;
}

} // namespace

namespace band {
int TRadioGroup::ItemIndex() const
{
    // -1 stands for both "no group yet" and "nothing chosen"; the click handlers treat it as
    // nothing to do.
    return Group ? Group->checkedId() : -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index outside the items is ignored and the present choice stays.
    if (index >= 0 && index < int(Items.size()))
        Items[index]->setChecked(true);
}
} // namespace band

TPedDosForm1::TPedDosForm1(QWidget* parent) : tk::Form(kDesignSize, parent), DXTimer1(this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Dynamiczne skutki oddziaływania ciał"));
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);
    setFont(tk::PixelFont(tk::kSansFace, 11));
    EnableCanvasLayer(kPanelColour);

    // Every picture of the window is parsed at once, side by side.
    QStringList pictures = {QStringLiteral(":/band/Image1.svg"),
                            QStringLiteral(":/band/Image3.svg")};
    for (const img::Item& item : img::kItems)
        pictures.append(Path(item.name));
    // The paths have to be spelt as they are further down, where the pictures are asked for again.
    for (int n = 1; n <= int(SpeedButtons.size()); ++n)
        pictures.append(QStringLiteral(":/band/SpeedButton%1.svg").arg(n));
    tk::Picture::ParseAhead(pictures);
    // The scene asks for pictures by index, so the list is filled in the order of kItems.
    for (const img::Item& item : img::kItems)
        DXImageList1.Add(QLatin1String(item.name), Path(item.name), item.patternWidth,
                         item.patternHeight, item.transparent);

    Image1 = new tk::TImage(this);
    Image1->Stretch = true;
    Image1->SetPicture(tk::Picture(QStringLiteral(":/band/Image1.svg")));
    Place(Image1, kImage1Rect);

    DXDraw1 = new tk::DXDraw(QSize(kSurfaceWidth, kSurfaceHeight), this);
    Place(DXDraw1, kDXDraw1Rect);
    RouteBarsTo(DXDraw1);
    // What moves keeps its rasterised size; the fixed pieces meet without seams.
    DXDraw1->SetPatternsAtOwnSize(true);
    // The callbacks are set before FormCreate initialises the surface, since DXDraw1Initialize is
    // what starts the frame timer.
    DXDraw1->OnInitialize = [this] { DXDraw1Initialize(); };
    DXDraw1->OnFinalize = [this] { DXDraw1Finalize(); };
    DXDraw1->OnMouseDown = [this](Qt::MouseButton b, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseDown(b, held, x, y);
    };
    DXDraw1->OnMouseMove = [this](Qt::MouseButton, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseMove(held, x, y);
    };
    DXDraw1->OnMouseUp = [this](Qt::MouseButton b, Qt::MouseButtons held, int x, int y) {
        DXDraw1MouseUp(b, held, x, y);
    };
    DXTimer1.OnTimer = [this](int lag) { return DXTimer1Timer(lag); };

    Label2 = new QLabel(Tr(kLabel2Text), this);
    Label2->setFont(tk::PixelFont(tk::kSansFace, kPanelFontPx));
    QPalette maroon = Label2->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    Label2->setPalette(maroon);
    Place(Label2, kLabel2Rect);

    // Item 1, two sleds, matches the TwoCarts = 1 that FormCreate sets. The groups' own click
    // signals are connected after the first choice is made.
    RadioGroup2 = MakeRadioGroup(this, kRadioGroup2Rect, kExperimentTexts, 1);
    connect(RadioGroup2.Group, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    RadioGroup1 = MakeRadioGroup(this, kRadioGroup1Rect, kMassTexts, 0);
    connect(RadioGroup1.Group, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    Label1 = new QLabel(Tr(kLabel1Text), this);
    Label1->setFont(tk::PixelFont(tk::kSansFace, kPanelFontPx));
    Place(Label1, kLabel1Rect);

    SpeedButtonGroup = new QButtonGroup(this);
    SpeedButtonGroup->setExclusive(true);
    // Button ids count from 1, as SpeedButtonClick and the picture names do, while the array
    // counts from 0.
    for (int n = 1; n <= int(SpeedButtons.size()); ++n) {
        auto* b =
            new band::TSpeedButton(tk::Picture(QStringLiteral(":/band/SpeedButton%1.svg").arg(n)),
                                   QSize(kSpeedButtonW, kSpeedButtonH), this);
        Place(b, QRect(kSpeedButtonX + kSpeedButtonW * (n - 1), kSpeedButtonY, kSpeedButtonW,
                       kSpeedButtonH));
        SpeedButtonGroup->addButton(b, n);
        SpeedButtons[n - 1] = b;
    }
    connect(SpeedButtonGroup, &QButtonGroup::idClicked, this,
            [this](int n) { SpeedButtonClick(n); });

    // This picture is never shown: it is the sheet that CreateButtons cuts the faces from, so it
    // has to be loaded before FormCreate runs.
    Image3 = new tk::TImage(this);
    Image3->SetPicture(tk::Picture(QStringLiteral(":/band/Image3.svg")));
    Place(Image3, kImage3Rect);
    Image3->hide();

    // The drop clocks keep real time as the sleds do; they are read only while a sled travels.
    Timer1.OnTick = [this] { Timer1Timer(); };
    // The pointers are tested because FormCreate turns the timer on before CreateCarts has made
    // the sleds.
    Timer1.Needed = [this] {
        return TwoCarts == 1 && ((CartL && CartL->Moving == 1) || (CartP && CartP->Moving == 1));
    };

    FormCreate();
    SetMassNames();
    DescribeControls();
    // Starts from the present state, so that the first frame finds no change to speak of.
    heard_ = {BandPresent, CartL->Moving, CartP->Moving};
}

// Both timers call back into this object, so they are stopped before its members go.
TPedDosForm1::~TPedDosForm1()
{
    DXTimer1.SetEnabled(false);
    Timer1.stop();
}

// Called once the widgets exist: it needs Image3 for the faces and DXDraw1 for the surface. The
// frame handler uses both sleds without checking them, so the scene has to be complete before a
// first frame is drawn.
void TPedDosForm1::FormCreate()
{
    MatchDragging = 0;
    CreateButtons();
    TwoCarts = 1;
    BlotCountL = 0;
    BlotCountP = 0;
    // A surface that is already running is closed first, so that Initialize below starts from a
    // closed one.
    if (DXDraw1->Initialized())
        DXDraw1->Finalize();
    EnterFullScreen();
    DXDraw1->Initialize();
    SetTimer1Enabled(true);
    BuildScene();
    CreateCarts();
}

const tk::SpriteImage* TPedDosForm1::Image(int index) const
{
    return DXImageList1.Items(index);
}

void TPedDosForm1::CatchUpDropClocks()
{
    Timer1.CatchUp();
}

// The scene's own flag is kept in step, since Timer1Enabled() answers from it. A timer that is
// already running is not started again, so StartRun does not disturb its interval.
void TPedDosForm1::SetTimer1Enabled(bool enabled)
{
    TPedDosScene::SetTimer1Enabled(enabled);
    if (enabled && !Timer1.isActive())
        Timer1.start();
    else if (!enabled)
        Timer1.stop();
}

void TPedDosForm1::DXDraw1Initialize()
{
    DXTimer1.SetEnabled(true);
}

void TPedDosForm1::DXDraw1Finalize()
{
    DXTimer1.SetEnabled(false);
}

// Moves, draws, then speaks, so that the sentences describe the state just drawn. The result tells
// the timer when the next frame is due: when the engine next changes, or never while the surface
// cannot be drawn on.
tk::Due TPedDosForm1::DXTimer1Timer(int lag)
{
    if (!DXDraw1->CanDraw())
        return tk::Due::Never();
    MoveFrame(lag);
    DrawScene();
    SayWhatChanged();
    return DXSpriteEngine1.NextChange();
}

void TPedDosForm1::Say(const QString& sentence)
{
    // Null until DescribeControls has run; sentences before that are dropped.
    if (Controls)
        Controls->Say(sentence);
}

// Compares the state after this frame with the one kept from the last call. The band going from 1
// to 0 means it has burnt through; what follows from that depends on TwoCarts.
void TPedDosForm1::SayWhatChanged()
{
    const Heard now{BandPresent, CartL->Moving, CartP->Moving};
    if (heard_.band == 1 && now.band == 0)
        Say(TwoCarts == 1 ? tr("Sznurek przepalony. Sanki ruszają.")
                          : tr("Sznurek przepalony. Zderzak się prostuje, sanki stoją."));
    // Either sled counts as movement, so when one reaches its stand before the other nothing is
    // said until the second has stopped too.
    const bool wasMoving = heard_.movingL == 1 || heard_.movingP == 1;
    const bool moving = now.movingL == 1 || now.movingP == 1;
    if (TwoCarts == 1 && wasMoving && !moving)
        Say(tr("Sanki stoją. %1 %2")
                .arg(QString::fromStdString(PedDosSpeech::DropCountSentence(*this)),
                     QString::fromStdString(PedDosSpeech::SledsSentence(*this))));
    // Kept last, after both comparisons; otherwise the same change would be announced in each
    // frame.
    heard_ = now;
}

// Draws the present state without letting time pass. MoveStep normally sets the sleds' patterns,
// so they are set here as well, or a changed SpringStep would not show.
void TPedDosForm1::Redraw()
{
    if (!DXDraw1->CanDraw())
        return;
    CartL->AnimPos = PedDosUnit1::SpringTableL[CartL->SpringStep];
    CartP->AnimPos = PedDosUnit1::SpringTableP[CartP->SpringStep];
    DrawScene();
}

void TPedDosForm1::DrawScene()
{
    // The engine draws first, so the weights lie over all its sprites; they are not sprites
    // themselves and follow the sleds by offset. A left sled at 321, 72 has its weights at 337,
    // 158.
    DXSpriteEngine1.Draw(*DXDraw1);
    const tk::ImageItem* weights = DXImageList1.Items(img::Ciezarki);
    DXDraw1->DrawPattern(*weights, CartL->WeightPattern, int(CartL->X) + kWeightsLX,
                         int(CartL->Y) + kWeightsY);
    DXDraw1->DrawPattern(*weights, CartP->WeightPattern, int(CartP->X) + kWeightsPX,
                         int(CartP->Y) + kWeightsY);
    // The focus mark goes onto the surface before Flip, so it appears together with the scene it
    // belongs to.
    if (Controls)
        Controls->DrawMark(DXDraw1->Surface());
    DXDraw1->Flip();
}

// --- Panel -------------------------------------------------------------------------------------

void TPedDosForm1::RadioGroup2Click()
{
    // The sleds are halted before the choice is read, so they stop even if no item is chosen.
    CartL->Moving = 0;
    CartP->Moving = 0;
    switch (RadioGroup2.ItemIndex()) {
    case 0:
        TwoCarts = 0;
        break;
    case 1:
        TwoCarts = 1;
        break;
    default:
        return;
    }
    // TwoCarts has to be set by now: the reset reads it to place the sleds and to pick the band.
    ResetExperiment();
}

// Shows the chosen sled's mass on the buttons. It changes no mass: the buttons from now on act on
// this sled.
void TPedDosForm1::RadioGroup1Click()
{
    TWozek* cart = nullptr;
    switch (RadioGroup1.ItemIndex()) {
    case 0:
        cart = CartL;
        break;
    case 1:
        cart = CartP;
        break;
    default:
        return;
    }
    for (std::size_t k = 0; k < kMasses.size(); ++k)
        if (cart->Mass == kMasses[k]) {
            // The exclusive group releases the button that was down. Checking from code sends no
            // idClicked, so SpeedButtonClick does not run and nothing is spoken.
            SpeedButtons[k]->setChecked(true);
            cart->WeightPattern = std::uint8_t(k);
        }
}

// Gives the chosen sled the mass of button n: button 3 is kMasses[2], 300 g. The speed is not
// worked out here; StartRun does that from the masses it finds.
void TPedDosForm1::SpeedButtonClick(int n)
{
    if (n < 1 || n > int(kMasses.size()))
        return;
    const auto m = std::uint16_t(kMasses[n - 1]);
    if (RadioGroup1.ItemIndex() == 0)
        CartL->Mass = m;
    else if (RadioGroup1.ItemIndex() == 1)
        CartP->Mass = m;
    // The sled's weight picture depends on Mass, so it is brought up to date after the change.
    UpdateWeightPatterns();
    if (RadioGroup1.ItemIndex() >= 0 && Controls)
        Controls->Say(
            (RadioGroup1.ItemIndex() == 0 ? tr("Sanki lewe: %1 g") : tr("Sanki prawe: %1 g"))
                .arg(m));
}

// --- Picture buttons ---------------------------------------------------------------------------

void TPedDosForm1::CutButton(int x, int y, band::TPrzycisk& button, const tk::Picture& sheet,
                             int top, int left, int height, int width)
{
    button.Selected = 0;
    button.Lit = 0;
    button.Shown = 0;
    button.X = x;
    button.Y = y;
    // The parameters come as top, left, height, width, but QRect takes left, top, width, height;
    // mind the order when changing a call.
    button.Picture =
        std::make_unique<band::Face>(band::Face{sheet, QRect(left, top, width, height)});
}

// The plain and the lit face of a button share one place on the window and differ in where they
// are cut from the sheet.
void TPedDosForm1::CreateButtons()
{
    const tk::Picture& sheet = Image3->GetPicture();
    CutButton(kStartX, kButtonsY, StartButton, sheet, 0, kStartLeft, kFaceH, kFaceW);
    CutButton(kStartX, kButtonsY, StartButtonLit, sheet, 0, kStartLitLeft, kFaceH, kFaceW);
    CutButton(kEndX, kButtonsY, EndButton, sheet, 0, kEndLeft, kFaceH, kFaceW);
    CutButton(kEndX, kButtonsY, EndButtonLit, sheet, 0, kEndLitLeft, kFaceH, kFaceW);
}

// The choice hangs on the lit button's Lit alone; the plain button's flag is not read. Faces
// without a picture, as after FormClose, are skipped.
void TPedDosForm1::DrawButton(const band::TPrzycisk& normal, const band::TPrzycisk& lit)
{
    const band::TPrzycisk& face = lit.Lit == 1 ? lit : normal;
    if (!face.Picture)
        return;
    tk::Canvas& c = CanvasLayer();
    const QRect target(face.X, face.Y, face.Picture->Width(), face.Picture->Height());
    c.FillRect(target, kPanelColour); // a face is an opaque bitmap
    c.CopyRect(target, face.Picture->sheet, face.Picture->source);
    c.Release();
    // The face is drawn in design coordinates, while update() wants the widget's own, rounded
    // outwards so that no edge is left unpainted.
    update(ToWidget(QRectF(target)).toAlignedRect());
}

// Wipes the whole layer, so both faces have to be drawn again after it.
void TPedDosForm1::FormPaint()
{
    CanvasLayer().FillRect(QRect(QPoint(0, 0), DesignSize()), kPanelColour);
    DrawButton(StartButton, StartButtonLit);
    DrawButton(EndButton, EndButtonLit);
}

void TPedDosForm1::FormMouseMove(Qt::MouseButtons, int x, int y)
{
    const auto hover = [&](band::TPrzycisk& normal, band::TPrzycisk& lit) {
        if (!lit.Picture)
            return;
        const int x0 = lit.X, y0 = lit.Y;
        // The border itself does not light a face: for the start button x has to be 636 to 693 and
        // y 526 to 563.
        lit.Lit = x0 < x && x < x0 + kFaceW && y0 < y && y < y0 + kFaceH ? 1 : 0;
        DrawButton(normal, lit);
    };
    hover(StartButton, StartButtonLit);
    hover(EndButton, EndButtonLit);
}

void TPedDosForm1::FormMouseDown(Qt::MouseButton, Qt::MouseButtons, int x, int y)
{
    // Any mouse button will do. The two faces lie apart, at 635 to 694 and 715 to 774, so one
    // press cannot hit both.
    if (Inside(x, y, StartButtonLit.X, StartButtonLit.Y, kFaceW, kFaceH)) {
        ResetExperiment();
        // Brings the remembered state up to the reset, so that sleds halted by it are not
        // announced as having arrived; the sentence below is said instead.
        heard_ = {BandPresent, CartL->Moving, CartP->Moving};
        if (Controls)
            Controls->Say(tr("Sanki na miejscach, sznurek zawiązany, papier czysty."));
    }
    if (Inside(x, y, EndButtonLit.X, EndButtonLit.Y, kFaceW, kFaceH))
        close();
}

void TPedDosForm1::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TPedDosForm1::keyPressEvent(QKeyEvent* event)
{
    // Escape ends here and is not passed on; the other keys go to the base form.
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(event->key());
        return;
    }
    tk::Form::keyPressEvent(event);
}

void TPedDosForm1::resizeEvent(QResizeEvent* event)
{
    // The base comes first, so that Scale() already answers for the new size.
    tk::Form::resizeEvent(event);
    // The radio marks grow with the panel's letters.
    const int mark = std::max(1, int(std::lround(kRadioMarkPx * Scale())));
    // Style sheets take whole window pixels. At a scale of 1.5 the mark is 13 * 1.5 = 19.5,
    // rounded to 20; it never falls below 1.
    const QString sheet =
        QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(mark);
    for (const band::TRadioGroup* g : {&RadioGroup1, &RadioGroup2})
        for (QRadioButton* item : g->Items)
            item->setStyleSheet(sheet);
    FitTexts(); // the larger mark leaves the text less room
}

// The buttons are pictures without text, so a screen reader needs a name for each. The names are
// translated, hence the second call from FormRetext.
void TPedDosForm1::SetMassNames()
{
    for (int n = 1; n <= int(SpeedButtons.size()); ++n)
        SpeedButtons[std::size_t(n - 1)]->setAccessibleName(
            tr("Masa %1g").arg(kMasses[std::size_t(n - 1)]));
}

// Fetches the window's texts again in the language now in force. New words may be longer, so the
// layout follows the texts, and the control table is refreshed last. The radio items' ids stay the
// untranslated Polish words.
void TPedDosForm1::FormRetext()
{
    setWindowTitle(tr("Dynamiczne skutki oddziaływania ciał"));
    Label2->setText(Tr(kLabel2Text));
    Label1->setText(Tr(kLabel1Text));
    for (const auto& [g, texts] :
         {std::pair{&RadioGroup2, &kExperimentTexts}, std::pair{&RadioGroup1, &kMassTexts}}) {
        g->Box->setTitle(Tr(texts->caption));
        for (std::size_t i = 0; i < g->Items.size(); ++i)
            g->Items[i]->setText(Tr(texts->items[i]));
    }
    SetMassNames();
    // The fonts start again from the design's sizes and step down where the new words need it.
    LayoutFor(size());
    if (Controls)
        Controls->Refresh();
}

void TPedDosForm1::FormLaidOut()
{
    KeepItemsInsideFrames();
}

void TPedDosForm1::KeepItemsInsideFrames()
{
    // The style keeps its caption's margins in window pixels, so at a small scale its frame
    // starts lower than the design has it. Where an item would reach the frame, the items
    // share the room inside it (as the style measures it for the box's font as shown).
    for (const band::TRadioGroup* g : {&RadioGroup1, &RadioGroup2}) {
        // A layout can happen inside the constructor, before both groups are made.
        if (!g->Box) // still being built
            continue;
        QStyleOptionGroupBox option;
        // Takes over the box's present font, size and state, on which the style's answer depends.
        option.initFrom(g->Box);
        option.text = g->Box->title();
        option.subControls = QStyle::SC_All;
        // The style answers in the box's coordinates; moving the result by the box's position
        // makes it comparable with the items, which are the form's children.
        const QRect inside =
            g->Box->style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, g->Box)
                .translated(g->Box->pos());
        // One item outside the frame is enough to move all of the group, so that the spacing stays
        // even.
        const bool onEdge = std::any_of(g->Items.begin(), g->Items.end(), [&](QRadioButton* item) {
            return !inside.contains(item->geometry());
        });
        if (!onEdge)
            continue;
        const int n = int(g->Items.size());
        // With 70 px inside and two items 20 high, the slot is 35 and the items start 7 and 42
        // below the inner top. Their left edge is kept.
        const int slot = inside.height() / n;
        for (int i = 0; i < n; ++i) {
            QRadioButton* item = g->Items[std::size_t(i)];
            item->move(item->x(), inside.top() + slot * i + (slot - item->height()) / 2);
        }
    }
}

void TPedDosForm1::FormClose()
{
    // Without pictures the hover and drawing code leaves the faces alone, should a late event
    // still arrive.
    for (band::TPrzycisk* b : {&StartButton, &StartButtonLit, &EndButton, &EndButtonLit})
        b->Picture.reset();
    Timer1.stop();
    // Closing the surface also stops the frame timer, through DXDraw1Finalize.
    DXDraw1->Finalize();
}

// --- Pointer on the scene ----------------------------------------------------------------------

void TPedDosForm1::DXDraw1MouseDown(Qt::MouseButton, Qt::MouseButtons shift, int x, int y)
{
    // A left press on the match picks it up. From then on it follows the pointer until a right
    // button is released, whether or not the left one is still held.
    if (Inside(x, y, int(Match->X), int(Match->Y), kMatchW, kMatchH) && (shift & Qt::LeftButton))
        MatchDragging = 1;
    if (Inside(x, y, int(Ruler->X), int(Ruler->Y), kRulerW, kRulerH)) {
        // Remembers where on the ruler it was gripped, so that the ruler does not jump to put its
        // corner under the pointer.
        RulerGrabX = x - int(Ruler->X);
        RulerGrabY = y - int(Ruler->Y);
    }
}

void TPedDosForm1::DXDraw1MouseMove(Qt::MouseButtons shift, int x, int y)
{
    DragRuler(x, y, shift);
    if (MatchDragging == 1) {
        // The match is centred under the pointer and then held within its limits: at x = 800 it
        // would stand at 785 and is brought back to 760.
        Match->X = x - kMatchW / 2;
        Match->Y = y - kMatchH / 2;
        if (Match->Y > kMatchMaxY)
            Match->Y = kMatchMaxY;
        if (Match->Y < kMatchMinY)
            Match->Y = kMatchMinY;
        if (Match->X < kMatchMinX)
            Match->X = kMatchMinX;
        if (Match->X > kMatchMaxX)
            Match->X = kMatchMaxX;
    }
}

void TPedDosForm1::DragRuler(int x, int y, Qt::MouseButtons shift)
{
    // The ruler has no dragging flag: it moves while the left button is held and the pointer is on
    // the place it had before this move.
    if (!Inside(x, y, int(Ruler->X), int(Ruler->Y), kRulerW, kRulerH) || !(shift & Qt::LeftButton))
        return;
    Ruler->X = x - RulerGrabX;
    Ruler->Y = y - RulerGrabY;
    if (Ruler->Y < kRulerMinY)
        Ruler->Y = kRulerMinY;
    if (Ruler->Y > kRulerMaxY)
        Ruler->Y = kRulerMaxY;
}

void TPedDosForm1::DXDraw1MouseUp(Qt::MouseButton button, Qt::MouseButtons, int, int)
{
    // Releasing the right button puts the match down; a left release changes nothing.
    if (button == Qt::RightButton)
        MatchDragging = 0;
}

// --- Keyboard and screen readers -----------------------------------------------------------------

namespace {

constexpr int kMoveStep = 1, kMoveShiftStep = 10; // design pixels a press
// 800 - 210 = 590, so for keyboard moves the whole width of the ruler stays on the surface.
constexpr int kRulerMinX = 0, kRulerMaxX = kSurfaceWidth - kRulerW;

// The window's instruction (the scene's title and the note under the match, for the keyboard).
QString Instruction()
{
    return QCoreApplication::translate(
        "TPedDosForm1",
        "Dynamiczne skutki wzajemnego oddziaływania ciał. Przesuń zapałkę i przepal sznurek "
        "łączący sanki: Tab do zapałki, strzałki ją przesuwają. Linijka: strzałki, a Page Down "
        "i Page Up przykładają jej zero do następnej lub poprzedniej kropli.");
}
constexpr QRect kInstructionRect(150, 20, 479, 32); // the title
// The same place the scene gives the paper: 17 cells of 41 px from 30, 240.
constexpr QRect kPaperRect(30, 240, 17 * 41, 60);

// An arrow key as a step; zero for any other key.
QPoint ArrowStep(int key, Qt::KeyboardModifiers mods)
{
    // A step is never 0, so a null point tells the callers that the key was not an arrow.
    const int d = mods & Qt::ShiftModifier ? kMoveShiftStep : kMoveStep;
    switch (key) {
    case Qt::Key_Left:
        return {-d, 0};
    case Qt::Key_Right:
        return {d, 0};
    case Qt::Key_Up:
        return {0, -d};
    case Qt::Key_Down:
        return {0, d};
    default:
        return {};
    }
}

} // namespace

void TPedDosForm1::MoveRulerToDrop(bool forward)
{
    const std::vector<PedDosSpeech::Drop> drops = PedDosSpeech::Drops(*this);
    // The search starts from the ruler's zero, not its edge: with X at 130 the zero is at 132, and
    // the next drop is sought to the right of that.
    const int k = PedDosSpeech::NextDrop(drops, Ruler->X + PedDosSpeech::kRulerZero, forward);
    if (k < 0) {
        Say(forward ? tr("Dalej w prawo nie ma kropli.") : tr("Dalej w lewo nie ma kropli."));
        return;
    }
    // Lays the zero on the drop: one at 134 puts the ruler's edge at 132. The clamp keeps the
    // ruler on the surface, so near an end the zero may stop short of the drop.
    Ruler->X = std::clamp(int(std::lround(drops[std::size_t(k)].x)) - PedDosSpeech::kRulerZero,
                          kRulerMinX, kRulerMaxX);
    Say(QString::fromStdString(PedDosSpeech::DropSentence(drops, k)));
}

void TPedDosForm1::DescribeControls()
{
    // Areas are described in design coordinates, and the table turns them into window ones through
    // this function, so they follow the window's scale.
    Controls = new tk::ControlTable(this, [this](const QRectF& r) { return ToWidget(r); });
    // The radio items: Up and Left choose the one before, Down and Right the one after.
    for (band::TRadioGroup* g : {&RadioGroup2, &RadioGroup1}) {
        const RadioTexts& texts = g == &RadioGroup2 ? kExperimentTexts : kMassTexts;
        for (std::size_t i = 0; i < g->Items.size(); ++i) {
            tk::ControlDesc d;
            d.id = QString::fromUtf8(texts.items[i]);
            d.widget = g->Items[i];
            d.activate = [item = g->Items[i]] { item->click(); };
            // The lambda outlives this loop, so it takes the group's address, the index by value
            // and the address of the constant texts, which last as long as the program.
            d.keys = [this, g, i, texts = &texts](int key, Qt::KeyboardModifiers) {
                const int by = key == Qt::Key_Up || key == Qt::Key_Left      ? -1
                               : key == Qt::Key_Down || key == Qt::Key_Right ? 1
                                                                             : 0;
                const int to = int(i) + by;
                // At either end an arrow is still reported as used, though nothing moves: Down on
                // the last of two items gives to = 2, past the end.
                if (by == 0 || to < 0 || to >= int(g->Items.size()))
                    return by != 0;
                // click() sends idClicked as a mouse click does, so the group's handler runs;
                // setChecked() would skip it.
                g->Items[std::size_t(to)]->click();
                Controls->SetFocus(Controls->IndexOf(QString::fromUtf8(texts->items[to])));
                return true;
            };
            Controls->Add(d);
        }
    }
    for (int n = 1; n <= int(SpeedButtons.size()); ++n) {
        band::TSpeedButton* b = SpeedButtons[std::size_t(n - 1)];
        tk::ControlDesc d;
        d.id = QStringLiteral("mass%1").arg(n);
        d.widget = b;
        d.activate = [b] { b->click(); };
        Controls->Add(d);
    }
    // The face is kept by reference, which holds because the callers pass members of this form.
    auto picture = [this](const char* id, const char* name, const band::TPrzycisk& face) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.nameOf = [name] { return Tr(name); };
        d.rect = QRect(face.X, face.Y, kFaceW, kFaceH);
        // Presses the middle of the face, for Start 664, 544, so that key and mouse share
        // FormMouseDown.
        d.activate = [this, &face] {
            FormMouseDown(Qt::LeftButton, Qt::LeftButton, face.X + kFaceW / 2, face.Y + kFaceH / 2);
        };
        Controls->Add(d);
    };
    picture("start", QT_TRANSLATE_NOOP("TPedDosForm1", "Start"), StartButtonLit);
    picture("koniec", QT_TRANSLATE_NOOP("TPedDosForm1", "Koniec"), EndButtonLit);

    // The match and the ruler move with the arrows within the limits a drag has.
    tk::ControlDesc match;
    match.id = QStringLiteral("match");
    match.role = tk::ControlRole::Graphic;
    match.nameOf = [] { return Tr(QT_TRANSLATE_NOOP("TPedDosForm1", "Zapałka")); };
    match.drawsOwnMark = true;
    match.rectOf = [this] { return QRect(int(Match->X), int(Match->Y), kMatchW, kMatchH); };
    // Picks the match up as a press at its middle does; the secondary action puts it down as a
    // right release does.
    match.activate = [this] {
        DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, int(Match->X) + kMatchW / 2,
                         int(Match->Y) + kMatchH / 2);
    };
    match.secondary = [this] { DXDraw1MouseUp(Qt::RightButton, Qt::NoButton, 0, 0); };
    match.keys = [this](int key, Qt::KeyboardModifiers mods) {
        const QPoint d = ArrowStep(key, mods);
        // Keys other than arrows are left for others to handle.
        if (d.isNull())
            return false;
        // Arrows move the match whether or not it has been picked up.
        Match->X = std::clamp(int(Match->X) + d.x(), kMatchMinX, kMatchMaxX);
        Match->Y = std::clamp(int(Match->Y) + d.y(), kMatchMinY, kMatchMaxY);
        // The string burns in the next frame when the match reaches it; until then the way.
        Say(QString::fromStdString(PedDosSpeech::MatchSentence(*this)));
        return true;
    };
    Controls->Add(match);
    tk::ControlDesc ruler;
    ruler.id = QStringLiteral("ruler");
    ruler.role = tk::ControlRole::Graphic;
    ruler.nameOf = [] { return Tr(QT_TRANSLATE_NOOP("TPedDosForm1", "Linijka")); };
    ruler.drawsOwnMark = true;
    ruler.rectOf = [this] { return QRect(int(Ruler->X), int(Ruler->Y), kRulerW, kRulerH); };
    ruler.keys = [this](int key, Qt::KeyboardModifiers mods) {
        // Page Down and Page Up lay the zero on the next or the previous drop.
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            MoveRulerToDrop(key == Qt::Key_PageDown);
            // Reported as used even when there was no drop to go to, since that has been said
            // aloud.
            return true;
        }
        const QPoint d = ArrowStep(key, mods);
        if (d.isNull())
            return false;
        Ruler->X = std::clamp(int(Ruler->X) + d.x(), kRulerMinX, kRulerMaxX);
        Ruler->Y = std::clamp(int(Ruler->Y) + d.y(), kRulerMinY, kRulerMaxY);
        Say(QString::fromStdString(PedDosSpeech::RulerSentence(*this)));
        return true;
    };
    Controls->Add(ruler);

    // What is only drawn or only a caption, for reviewing.
    auto text = [this](const char* id, std::function<QString()> name, std::function<QRect()> at) {
        tk::ControlDesc d;
        d.id = QString::fromLatin1(id);
        d.role = tk::ControlRole::StaticText;
        d.focusable = false;
        // Name and place are functions, not fixed values, because counts, distances and positions
        // change during the experiment.
        d.nameOf = std::move(name);
        d.rectOf = std::move(at);
        Controls->Add(d);
    };
    text(
        "instruction", [] { return Instruction(); }, [] { return kInstructionRect; });
    text(
        "sleds", [this] { return QString::fromStdString(PedDosSpeech::SledsSentence(*this)); },
        [this] {
            // Spans from the left sled's left edge to the right sled's right edge: with the sleds
            // at 321 and 364 that is 364 + 61 - 321 = 104 px wide.
            return QRect(int(CartL->X), int(CartL->Y),
                         int(CartP->X) + PedDos::kCartWidth - int(CartL->X), PedDos::kCartHeight);
        });
    text(
        "drops", [this] { return QString::fromStdString(PedDosSpeech::DropCountSentence(*this)); },
        [] { return kPaperRect; });
    text(
        "rulerReads", [this] { return QString::fromStdString(PedDosSpeech::RulerSentence(*this)); },
        [this] { return QRect(int(Ruler->X), int(Ruler->Y), kRulerW, kRulerH); });
    for (const band::TRadioGroup* g : {&RadioGroup2, &RadioGroup1}) {
        // A copy of the pointer for the lambdas, which run long after this loop variable is gone.
        QGroupBox* box = g->Box;
        text(
            g == &RadioGroup2 ? "experimentCaption" : "massCaption", [box] { return box->title(); },
            [this, box] { return DesignRect(box); });
    }
    Controls->SayOnOpen(Instruction());
    // The two labels already exist as widgets, so they are handed over as such and need no area or
    // name function.
    for (QLabel* label : {Label2, Label1}) {
        tk::ControlDesc d;
        d.id = label == Label2 ? QStringLiteral("period") : QStringLiteral("mass");
        d.widget = label;
        d.focusable = false;
        Controls->Add(d);
    }
}
