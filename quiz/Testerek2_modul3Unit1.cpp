/*
 * Runs a quiz window: it draws a test from a question bank, shows one question at a time, records
 * the answers and counts the points. The constructor builds the controls, FormCreate cuts the
 * buttons from a sheet image, and NewTest shuffles the questions and shows the first. Current is
 * the shared 1-based position: Order[Current - 1] names the question, Answers[Current - 1] holds
 * its reply, and 0 means none is shown. Moving changes Current and refills the controls through
 * FillQuestion. The buttons are not widgets: the mouse handlers test their rectangles and set
 * flags that choose the picture drawn.
 */
#include "Testerek2_modul3Unit1.h"

#include "Application.h"
#include "ControlTable.h"
#include "Platform.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

// A QPointer turns null by itself when the window is deleted, so a stale address is never left
// here.
QPointer<TTesterekForm1> TesterekForm1;

namespace {

constexpr QSize kDesignSize(610, 440);
constexpr int kVisibleHeight = 440;
// Matches the 36 by 36 answer buttons, so one Blank image covers a whole button place.
constexpr int kBlankSize = 36;
constexpr int kTimer1Ms = 5;
constexpr int kShownTotal = kBankSize; // the position label shows the bank's size
// Row heights in design pixels. They are applied when a row is created and again in FormRescaled,
// so both places must use the same constant.
constexpr int kListItemHeight = 17;
constexpr int kKeyItemHeight = 13;
constexpr int kFieldGap = 2;

const char* const kSheet = ":/quiz/Image2.svg";
const char* const kTitle = ":/quiz/Image7.svg";

// Control rectangles (left, top, width, height) in window pixels.
constexpr QRect kImage2(234, 448, 301, 257);
constexpr QRect kRichEdit1(16, 160, 481, 169);
// The question box's margin around its text, per pixel of its font (3 px at 16 px).
constexpr double kRichMarginPerPx = 3.0 / 16;
constexpr QRect kImage3(12, 6, 200, 150);
constexpr QRect kImage4(217, 6, 200, 150);
constexpr QRect kImage5(423, 6, 200, 150);
constexpr QRect kImage6(632, 6, 10, 135);
constexpr QRect kLabel1(130, 436, 32, 13);
constexpr QRect kListBox1(72, 420, 33, 31);
constexpr QRect kListBox2(544, 160, 93, 225);
constexpr QRect kEdit1(254, 342, 91, 28);
constexpr QRect kLabel10(164, 344, 74, 24);
constexpr QRect kLabel11(352, 344, 74, 24);
constexpr QRect kImage7(230, 48, 185, 76);
constexpr QRect kLabel2(530, 312, 85, 13);
constexpr QRect kLabel3(53, 340, 11, 20);
constexpr QRect kLabel5(190, 394, 63, 24);
constexpr QRect kLabel4(8, 136, 13, 20);
constexpr QRect kLabel6(216, 136, 14, 20);
constexpr QRect kLabel7(416, 136, 14, 20);
constexpr QRect kLabel8(624, 128, 15, 20);

// One pixel wider and taller than button D's 36, which is the area Hit accepts with both ends
// inclusive: x 500 to 536, y 290 to 326.
constexpr QRect kBallD(500, 290, 37, 37);

const QColor kRichText(89, 56, 43);
const QColor kRichBack(244, 242, 240);
const QColor kListText(180, 121, 97);
const QColor kListBack(242, 230, 230);
const QColor kEditBack(236, 230, 230);
const QColor kFieldText(121, 0, 0);
const QColor kPositionText(128, 0, 0);
const QColor kLetterBack(223, 191, 191);

// The sixteen buttons: place in the window and rectangle in the sheet.
struct ButtonCut {
    // A pointer to member rather than an address, so this one table serves whichever window object
    // applies it with this->*.
    TPrzycisk TTesterekForm1::*button;
    int x, y, w, h, srcX, srcY;
};

// In the order they are cut: grade, start, previous, next, then a, b, c, d (normal, lit).
const ButtonCut kButtons[] = {
    {&TTesterekForm1::BtnGrade, 90, 375, 70, 60, 0, 177},
    {&TTesterekForm1::BtnGradeLit, 90, 375, 70, 60, 70, 177},
    {&TTesterekForm1::BtnStart, 10, 375, 66, 57, 124, 36},
    {&TTesterekForm1::BtnStartLit, 10, 375, 66, 57, 191, 36},
    {&TTesterekForm1::BtnPrev, 20, 335, 30, 30, 0, 36},
    {&TTesterekForm1::BtnPrevLit, 20, 335, 30, 30, 31, 36},
    {&TTesterekForm1::BtnNext, 100, 335, 30, 30, 62, 36},
    {&TTesterekForm1::BtnNextLit, 100, 335, 30, 30, 93, 36},
    {&TTesterekForm1::BtnA, 500, 170, 36, 36, 0, 0},
    {&TTesterekForm1::BtnALit, 500, 170, 36, 36, 36, 0},
    {&TTesterekForm1::BtnB, 500, 210, 36, 36, 72, 0},
    {&TTesterekForm1::BtnBLit, 500, 210, 36, 36, 108, 0},
    {&TTesterekForm1::BtnC, 500, 250, 36, 36, 144, 0},
    {&TTesterekForm1::BtnCLit, 500, 250, 36, 36, 180, 0},
    {&TTesterekForm1::BtnD, 500, 290, 36, 36, 216, 0},
    {&TTesterekForm1::BtnDLit, 500, 290, 36, 36, 252, 0},
};

// Navigation pairs in drawing order: grade, start, previous, next.
constexpr std::pair<TPrzycisk TTesterekForm1::*, TPrzycisk TTesterekForm1::*> kNavigation[] = {
    {&TTesterekForm1::BtnGrade, &TTesterekForm1::BtnGradeLit},
    {&TTesterekForm1::BtnStart, &TTesterekForm1::BtnStartLit},
    {&TTesterekForm1::BtnPrev, &TTesterekForm1::BtnPrevLit},
    {&TTesterekForm1::BtnNext, &TTesterekForm1::BtnNextLit},
};

// Indexed by slot - 1. The prefix becomes part of the text in the question box, so ChoiceText
// returns it too.
const char* const kChoicePrefix[kSlots] = {"a) ", "b) ", "c) ", "d) "};

const QString kPictureFolder = QStringLiteral("Testerek");
const QString kPictureSubfolder = QStringLiteral("grafika");
// Marked for translation in the window's context, translated where shown.
const char* const kErrorCaption = QT_TRANSLATE_NOOP("TTesterekForm1", "Błąd");
const char* const kErrorText =
    QT_TRANSLATE_NOOP("TTesterekForm1", "Nie mogę załadować rysunku do pytania.\n"
                                        "Prawdopodobnie został usunięty.\n"
                                        "Sprawdź folder GRAFIKA.");
const char* const kGradeCaption = QT_TRANSLATE_NOOP("TTesterekForm1", "Informacja");
const char* const kGradeQuestion =
    QT_TRANSLATE_NOOP("TTesterekForm1", "Ocena wiąże się z zakończeniem testu!");
const char* const kTypedLabel = QT_TRANSLATE_NOOP("TTesterekForm1", "Odp.");
const char* const kAnswersCaption = QT_TRANSLATE_NOOP("TTesterekForm1", "Twoje odpowiedzi");

// Sets both role pairs because text fields and lists paint with Text and Base, while labels use
// WindowText and Window. All three groups are set so that a disabled control, such as RichEdit1,
// keeps these colours instead of the style's greyed ones.
void SetColours(QWidget* w, const QColor& text, const QColor& back)
{
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Base, back);
        pal.setColor(group, QPalette::Window, back);
    }
    w->setPalette(pal);
}

// Changes only the foreground, so a label coloured this way leaves its background roles alone.
void SetTextColour(QWidget* w, const QColor& text)
{
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, text);
    w->setPalette(pal);
}

} // namespace

// Gives the width in design pixels whatever the scale, because CutButton stores the scale as the
// picture's pixel ratio. Rounding undoes what the cut lost: 57 at scale 1.25 is cut as 71 pixels,
// 71 / 1.25 is 56.8, and the result is 57 again.
int TPrzycisk::Width() const
{
    return int(std::lround(Picture.deviceIndependentSize().width()));
}

int TPrzycisk::Height() const
{
    return int(std::lround(Picture.deviceIndependentSize().height()));
}

// The order matters at the end: FormCreate already shows a question, so every control, the timer
// and Controls must be in place before it runs.
TTesterekForm1::TTesterekForm1(QWidget* parent) : tk::Form(kDesignSize, parent)
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(tk::PixelFont(tk::kSansFace, 11));
    EnableCanvasLayer(Qt::white);

    // Labels let the mouse through because the buttons lie on the window beneath them. Label2, for
    // one, starts at x 530 and reaches into button D's area, and would otherwise swallow clicks
    // there.
    auto label = [this](const QRect& r, int px, int style, const QColor& colour) {
        auto* l = new QLabel(this);
        l->setFont(tk::PixelFont(tk::kSansFace, px, style));
        SetTextColour(l, colour);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place(l, r);
        return l;
    };
    auto image = [this](const QRect& r) {
        auto* i = new tk::TImage(this);
        i->SetDesignSize(r.size());
        i->setAttribute(Qt::WA_TransparentForMouseEvents);
        Place(i, r);
        return i;
    };

    // Serves only as the store from which CreateButtons cuts, so the picture must be set before
    // FormCreate is called.
    Image2 = image(kImage2);
    Image2->SetPicture(tk::Picture(QString::fromLatin1(kSheet)));
    Image2->hide();

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setFont(tk::PixelFont(tk::kSansFace, 16));
    SetColours(RichEdit1, kRichText, kRichBack);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setEnabled(false);
    Place(RichEdit1, kRichEdit1);

    Image3 = image(kImage3);
    Image4 = image(kImage4);
    Image5 = image(kImage5);
    Image6 = image(kImage6);
    for (tk::TImage* slot : {Image3, Image4, Image5, Image6})
        slot->Stretch = true;

    Label1 = label(kLabel1, 11, tk::Plain, Qt::black);
    Label1->hide();

    ListBox1 = new QListWidget(this);
    ListBox1->setFont(tk::PixelFont(tk::kSansFace, 11));
    Place(ListBox1, kListBox1);
    ListBox1->hide();

    ListBox2 = new QListWidget(this);
    ListBox2->setFont(tk::PixelFont(tk::kSansFace, 15, tk::Bold | tk::Italic));
    SetColours(ListBox2, kListText, kListBack);
    ListBox2->setFrameShape(QFrame::NoFrame);
    ListBox2->setUniformItemSizes(true);
    Place(ListBox2, kListBox2);

    Edit1 = new QLineEdit(this);
    Edit1->setFont(tk::PixelFont(tk::kSansFace, 16, tk::Bold));
    SetColours(Edit1, Qt::black, kEditBack);
    Place(Edit1, kEdit1);
    Edit1->hide();
    // textChanged also fires when the code itself clears or sets the field, not just when the
    // pupil types. Each such change therefore reaches Edit1Change and is stored under the position
    // that is Current at that moment.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });

    Label10 = label(kLabel10, 19, tk::Bold, kFieldText);
    Label10->hide();
    Label11 = label(kLabel11, 19, tk::Bold, kFieldText);
    Label11->hide();

    Image7 = image(kImage7);
    Image7->SetPicture(tk::Picture(QString::fromLatin1(kTitle)));

    Label2 = label(kLabel2, 11, tk::Plain, Qt::white);
    CaptionAnswers();
    Label3 = label(kLabel3, 16, tk::Bold, kPositionText);
    Label5 = label(kLabel5, 19, tk::Bold, kFieldText);

    // Unlike the other labels these fill their background, so they need the Window role that
    // SetColours sets. They start hidden and ShowPictures reveals each along with its picture.
    auto letter = [&](const QRect& r, const QString& text) {
        QLabel* l = label(r, 16, tk::Bold, Qt::black);
        SetColours(l, Qt::black, kLetterBack);
        l->setAutoFillBackground(true);
        SetCaption(l, text);
        l->hide();
        return l;
    };
    Label4 = letter(kLabel4, QStringLiteral("A"));
    Label6 = letter(kLabel6, QStringLiteral("B"));
    Label7 = letter(kLabel7, QStringLiteral("C"));
    Label8 = letter(kLabel8, QStringLiteral("D"));

    // Windowed controls stand above the window's pictures and labels.
    for (QWidget* w : {static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(ListBox1),
                       static_cast<QWidget*>(ListBox2), static_cast<QWidget*>(Edit1)})
        w->raise();

    // The blanking only has work after a question leaves answer buttons unused, so the timer
    // is armed then and stops itself once they are wiped.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1Ms);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Controls starts as null and SayQuestion speaks through it as soon as the first question is
    // shown, so this has to come before FormCreate.
    DescribeControls();
    RetextControls();

    FormCreate();
}

TTesterekForm1::~TTesterekForm1()
{
    FormDestroy();
}

// CreateButtons has to run before NewTest: cutting a button resets its Selected, Lit and Shown
// flags, and would wipe the ones the first question has just set. Blank comes first because the
// timer paints with it.
void TTesterekForm1::FormCreate()
{
    Blank = QImage(kBlankSize, kBlankSize, QImage::Format_ARGB32_Premultiplied);
    FillCanvas(Blank, Qt::white);
    CreateButtons();
    NewTest();
    Timer1->start();
}

// The timer is stopped before the images are released, so no blanking can run on an empty Blank.
void TTesterekForm1::FormDestroy()
{
    Timer1->stop();
    Blank = QImage();
    for (const ButtonCut& cut : kButtons)
        (this->*cut.button).Picture = QImage();
}

void TTesterekForm1::FillCanvas(QImage& image, const QColor& colour)
{
    image.fill(colour);
}

// Coordinates come in design pixels. Place and size are kept or recovered in that unit, while the
// cut itself is made in the pixels of the scaled sheet, so source must have been rendered at the
// same scale. At scale 1.5 a cut at 70 with width 70 becomes 105 and 105. The copy owns its pixels
// and does not depend on the sheet afterwards.
void TTesterekForm1::CutButton(int x, int y, int w, int h, int srcX, int srcY, const QImage& source,
                               double scale, TPrzycisk& button)
{
    button.Selected = button.Lit = button.Shown = 0;
    button.X = x;
    button.Y = y;
    const auto px = [scale](int v) { return int(std::lround(v * scale)); };
    button.Picture = source.copy(QRect(px(srcX), px(srcY), px(w), px(h)));
    button.Picture.setDevicePixelRatio(scale);
}

void TTesterekForm1::CreateButtons()
{
    // The sheet is rendered at the canvas layer's resolution so the buttons stay crisp.
    const double scale = CanvasLayer().Scale();
    const QImage& sheet = Image2->GetPicture().At(scale);
    for (const ButtonCut& cut : kButtons)
        CutButton(cut.x, cut.y, cut.w, cut.h, cut.srcX, cut.srcY, sheet, scale, this->*cut.button);
}

// Slots count from 1 here and in the three lookups below, and the index is not checked: the caller
// must pass 1 to kSlots.
TPrzycisk& TTesterekForm1::AnswerButton(int slot)
{
    static constexpr TPrzycisk TTesterekForm1::*normal[kSlots] = {
        &TTesterekForm1::BtnA, &TTesterekForm1::BtnB, &TTesterekForm1::BtnC, &TTesterekForm1::BtnD};
    return this->*normal[slot - 1];
}

TPrzycisk& TTesterekForm1::AnswerButtonLit(int slot)
{
    static constexpr TPrzycisk TTesterekForm1::*lit[kSlots] = {
        &TTesterekForm1::BtnALit, &TTesterekForm1::BtnBLit, &TTesterekForm1::BtnCLit,
        &TTesterekForm1::BtnDLit};
    return this->*lit[slot - 1];
}

tk::TImage* TTesterekForm1::PictureSlot(int slot) const
{
    tk::TImage* const images[kSlots] = {Image3, Image4, Image5, Image6};
    return images[slot - 1];
}

// The labels are not numbered in sequence: slots 1 to 4 map to Label4, Label6, Label7 and Label8.
QLabel* TTesterekForm1::LetterLabel(int slot) const
{
    QLabel* const labels[kSlots] = {Label4, Label6, Label7, Label8};
    return labels[slot - 1];
}

// Takes x and y in the same design pixels as the button's place. Because both ends count, a 36
// pixel button at 500 accepts 37 columns, 500 to 536.
bool TTesterekForm1::Hit(const TPrzycisk& b, int x, int y)
{
    return x >= b.X && x <= b.X + b.Width() && y >= b.Y && y <= b.Y + b.Height();
}

// Draws into the canvas layer and then asks for a repaint of just that part of the window. The
// target size is the image's size without its pixel ratio, so a picture cut at a higher scale
// still covers its design rectangle. toAlignedRect rounds outwards, so pixels covered only in part
// are refreshed too. With no active painter nothing is drawn.
void TTesterekForm1::DrawImageAt(int x, int y, const QImage& image)
{
    QPainter& p = CanvasLayer().Painter();
    if (!p.isActive())
        return;
    const QRectF target(QPointF(x, y), image.deviceIndependentSize());
    p.drawImage(target, image);
    update(ToWidget(target).toAlignedRect());
}

void TTesterekForm1::DrawButton(const TPrzycisk& button)
{
    DrawImageAt(button.X, button.Y, button.Picture);
}

// Keeps the window at its visible height, for example 660 pixels at scale 1.5. The resize is put
// off to the event loop because changing the size in the middle of painting would start another
// paint from within this one, and with this as context it is dropped if the window is gone by
// then.
void TTesterekForm1::FormPaint()
{
    const int visible = int(std::lround(kVisibleHeight * WindowScale()));
    if (height() != visible)
        QTimer::singleShot(0, this, [this, visible] { resize(width(), visible); });
    for (const auto& [normal, lit] : kNavigation)
        DrawButton((this->*lit).Lit == 1 ? this->*lit : this->*normal);
    for (int s = 1; s <= kSlots; ++s) {
        if (AnswerButton(s).Shown == 1)
            DrawButton(AnswerButtonLit(s).Lit == 1 ? AnswerButtonLit(s) : AnswerButton(s));
    }
}

// Recomputes the lit flags from the mouse position and redraws at once, without waiting for
// FormPaint. Once another answer is chosen, the former one has lost its Selected flag, so the next
// move recomputes its Lit and draws it plain again.
void TTesterekForm1::FormMouseMove(Qt::MouseButtons, int x, int y)
{
    for (const auto& [normal, lit] : kNavigation) {
        TPrzycisk& l = this->*lit;
        l.Lit = Hit(l, x, y) ? 1 : 0;
        DrawButton(l.Lit == 1 ? l : this->*normal);
    }
    for (int s = 1; s <= kSlots; ++s) {
        if (AnswerButton(s).Shown != 1)
            continue;
        TPrzycisk& l = AnswerButtonLit(s);
        // A chosen answer keeps its last lit state, so it stays lit wherever the mouse is.
        if (l.Selected != 1)
            l.Lit = Hit(l, x, y) ? 1 : 0;
        const bool lit = l.Lit == 1, selected = l.Selected == 1;
        // A button both lit and chosen needs no redraw; one that is chosen but not yet lit, as
        // after returning to an answered question, falls through and gets its lit picture.
        if (lit && selected)
            continue;
        DrawButton(lit || selected ? l : AnswerButton(s));
    }
}

// Any press first removes the grade shown in Label5, and GradeTest may then set a new one. The
// tests need no else because the button rectangles do not overlap, so one press starts at most one
// action. Answer places without a choice are skipped through Shown.
void TTesterekForm1::FormMouseDown(Qt::MouseButton, Qt::MouseButtons, int x, int y)
{
    SetCaption(Label5, QString());
    if (Hit(BtnPrevLit, x, y))
        PreviousQuestion();
    if (Hit(BtnNextLit, x, y))
        NextQuestion();
    if (Hit(BtnGradeLit, x, y))
        GradeTest();
    if (Hit(BtnStartLit, x, y))
        NewTest();
    for (int s = 1; s <= kSlots; ++s)
        if (AnswerButton(s).Shown == 1 && Hit(AnswerButtonLit(s), x, y))
            ChooseAnswer(s);
}

// Wipes the places of answer buttons the question does not use, since the canvas keeps what an
// earlier question drew there. With three choices, only D's place is painted over.
void TTesterekForm1::Timer1Timer()
{
    for (int s = 1; s <= kSlots; ++s) {
        const TPrzycisk& b = AnswerButton(s);
        if (b.Shown != 1)
            DrawImageAt(b.X, b.Y, Blank);
    }
    // Nothing draws on an unused place again until the next question, which re-arms it.
    Timer1->stop();
}

// --- building a test and showing its questions

const TPytanie& TTesterekForm1::Question() const
{
    const int p = std::clamp<int>(Current, 1, kMaxPositions);
    const std::uint16_t id = Order[p - 1].QuestionId;
    return Bank()[id < kBankSize ? id : 0];
}

// Keeps the label's left, top and height and fits only its width, which becomes 0 for an empty
// text. The width is measured with the design font because Place takes design pixels;
// ShowFramedField relies on it to line up the field.
void TTesterekForm1::SetCaption(QLabel* label, const QString& text)
{
    // Labels size themselves to their text.
    label->setText(text);
    const QRect r = DesignRect(label);
    Place(label, QRect(r.left(), r.top(), QFontMetrics(DesignFont(label)).horizontalAdvance(text),
                       r.height()));
}

void TTesterekForm1::MoveLeft(QWidget* w, int left)
{
    const QRect r = DesignRect(w);
    Place(w, QRect(left, r.top(), r.width(), r.height()));
}

// Takes at most kMaxPositions questions of the module. The key in Label1 and ListBox1, both
// hidden, is written after ShuffleTest because it reads the finished Order.
void TTesterekForm1::NewTest()
{
    RichEdit1->clear();
    QuestionCount = 0;
    ModuleFilter = kTestModule;
    QuestionCount = std::uint16_t(std::min(CountModule(Bank(), ModuleFilter), kMaxPositions));
    ShuffleTest(QuestionCount);

    Label1->setText(OrderCaption(QuestionCount, Order));
    ListBox1->clear();
    for (int p = 1; p <= QuestionCount; ++p) {
        const TPozycja& pos = Order[p - 1];
        auto* item = new QListWidgetItem(KeyLine(p, pos, Bank()[pos.QuestionId]), ListBox1);
        item->setSizeHint(QSize(0, Scaled(kKeyItemHeight)));
    }
}

// Resets the test and fills Order. n must not exceed the number of questions the module has, which
// NewTest ensures. Current goes to 0 so that the closing NextQuestion lands on position 1; with n
// at 0 it returns at once and no question is shown.
void TTesterekForm1::ShuffleTest(int n)
{
    SetCaption(Label3, QString());
    SetCaption(Label5, QString());
    Label10->hide();
    Label11->hide();
    Edit1->hide();
    Current = 0;
    for (TPozycja& pos : Order)
        pos = TPozycja{};
    ClearAnswers(Answers);

    // Collects the module's ids in bank order; the shuffled walk then picks from them by index. If
    // the ids were 4, 7, 9 and the walk 2, 0, 1, the test would run 9, 4, 7.
    std::array<std::uint16_t, kMaxPositions> list{};
    int found = 0;
    for (const TPytanie& q : Bank())
        if (q.Module == ModuleFilter && found < kMaxPositions)
            list[found++] = q.Id;

    // The generator was seeded from the clock at start-up; its stream continues here.
    const std::array<int, kMaxPositions> walk = ShuffleSlots(n);
    for (int k = 0; k < n; ++k)
        Order[k].QuestionId = list[walk[k]];

    // The drawn slot is 1-based but is stored as a flag: a draw of 3 sets CorrectSlot[2]. A result
    // of 0 sets none. This must precede NextQuestion, since showing a question reads the flags.
    for (int p = 0; p < n; ++p) {
        const int slot = DrawCorrectSlot(::ChoiceCount(Bank()[Order[p].QuestionId]));
        if (slot > 0)
            Order[p].CorrectSlot[slot - 1] = 1;
    }
    NextQuestion();
}

// At position 1 this stays there but still fills and speaks the question again: max(1, 1 - 1) is
// 1. The subtraction is done in int, so the unsigned position cannot wrap.
void TTesterekForm1::PreviousQuestion()
{
    if (Current == 0)
        return;
    SetCaption(Label11, QString());
    SetCaption(Label10, QString());
    HidePictures();
    Current = std::uint16_t(std::max(1, Current - 1));
    ShowQuestion();
}

// On the last position it returns before touching anything, so the question on the screen is left
// as it is. Pictures are hidden first because ShowPictures only ever opens slots.
void TTesterekForm1::NextQuestion()
{
    if (Current >= QuestionCount)
        return;
    SetCaption(Label11, QString());
    SetCaption(Label10, QString());
    HidePictures();
    Current = std::uint16_t(std::min<int>(QuestionCount, Current + 1));
    ShowQuestion();
}

// The order of steps counts. The question text goes in before the choices, so that choice n is
// text block n, as ChoiceText expects; this holds while the texts bring no line breaks of their
// own. ShowFramedField follows ShowTypedField because it may show again what that one hid.
// SpaceLines comes after all the text, as it formats only blocks that exist.
void TTesterekForm1::FillQuestion()
{
    // Plain text throughout: question texts carry no markup ("<H>" is three characters).
    RichEdit1->clear();
    QTextCursor cursor(RichEdit1->document());
    cursor.insertText(BankText(Question().Text));
    ShowChoices();
    ShowPictures();
    ShowTypedField();
    ShowFramedField();
    SpaceLines();
    // Puts the cursor back to the top, so that the box shows the question from its first line.
    QTextCursor start(RichEdit1->document());
    start.movePosition(QTextCursor::Start);
    RichEdit1->setTextCursor(start);
    RichEdit1->ensureCursorVisible();
    RefreshAnswerList();
    RestoreAnswer();
    SetCaption(Label3, QString::number(Current) + QLatin1Char('/') + QString::number(kShownTotal));
}

void TTesterekForm1::ShowQuestion()
{
    FillQuestion();
    SayQuestion();
}

// Cuts button D's area out of the caption. At scale 1 the ball, moved into the label's own
// coordinates, starts at 500 - 530 = -30 and is 37 wide, so it covers the caption's first 7
// columns, 0 to 6.
void TTesterekForm1::CaptionAnswers()
{
    SetCaption(Label2, tr(kAnswersCaption));
    // The window draws its buttons over the caption; keep the caption off ball D's place.
    Label2->setMask(QRegion(0, 0, Label2->width(), Label2->height()) -
                    QRegion(kBallD.translated(-kLabel2.topLeft())));
}

void TTesterekForm1::FormRetext()
{
    RetextControls();
    CaptionAnswers();
    if (Current >= 1 && Current <= QuestionCount) {
        // The question again in the new language; the answer typed so far stays.
        const QString typed = Answers[Current - 1].Typed;
        FillQuestion();
        Edit1->setText(typed);
        Answers[Current - 1].Typed = typed;
        RefreshAnswerList();
    }
    // The text in Label5 tells whether a grade is still on view, since a press clears the label
    // but leaves gradePoints_ as it was.
    if (gradePoints_ >= 0 && !Label5->text().isEmpty())
        SetCaption(Label5, GradeCaption(gradePoints_, QuestionCount));
    Controls->Refresh();
}

// Needs Current to be at least 1, which both callers of ShowQuestion ensure. isVisibleTo is asked
// instead of isVisible because the first question is spoken from the constructor, when the window
// itself is not yet shown.
void TTesterekForm1::SayQuestion()
{
    // "2 z 12", the question with its choices, and the answer field with its caption and unit.
    QStringList parts{tr("%1 z %2.").arg(Current).arg(kShownTotal),
                      RichEdit1->toPlainText().simplified()};
    if (Edit1->isVisibleTo(this)) {
        QString field = tr("Pole odpowiedzi");
        if (Label10->isVisibleTo(this) && !Label10->text().isEmpty())
            field += QLatin1Char(' ') + Label10->text();
        if (Label11->isVisibleTo(this) && !Label11->text().isEmpty())
            field += tr(", w %1", "the unit the answer is given in").arg(Label11->text());
        parts << field + QLatin1Char('.');
    }
    const TOdpowiedz& answer = Answers[Current - 1];
    for (int s = 1; s <= kSlots; ++s)
        if (answer.Chosen[s - 1] == 1)
            parts << tr("Wybrana odpowiedź: %1.").arg(ChoiceText(s));
    // Said as it shows; a window not yet on the screen says it once it is active.
    Controls->SayOnOpen(parts.join(QLatin1Char(' ')), false);
}

// Block 0 is the question, so the slot number is also the block number. Without such a block the
// bare letter is returned: slot 2 gives "b".
QString TTesterekForm1::ChoiceText(int slot) const
{
    const QTextBlock block = RichEdit1->document()->findBlockByNumber(slot);
    return block.isValid() ? block.text().simplified() : QString(QChar(u'a' + slot - 1));
}

// Must be repeated whenever the text or the font's size changes. The margin follows the real pixel
// size of the font: 16 gives 3, and 24 gives 4.5, rounded to 5. Merging changes the line height
// and leaves the rest of each block's format.
void TTesterekForm1::SpaceLines()
{
    // The box cannot scroll, so the longest question (nine lines) must fit whole: lines at the
    // face's own spacing, without the layout's rounding up to the next pixel, and a narrow margin.
    const QFont font = RichEdit1->font();
    RichEdit1->document()->setDocumentMargin(
        std::max(1, int(std::lround(QFontInfo(font).pixelSize() * kRichMarginPerPx))));
    QTextBlockFormat format;
    format.setLineHeight(QFontMetrics(font).lineSpacing(), QTextBlockFormat::FixedHeight);
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

int TTesterekForm1::Scaled(int designPx) const
{
    return std::max(1, int(std::lround(designPx * WindowScale())));
}

void TTesterekForm1::FormRescaled()
{
    // What the style sizes by itself follows the window's scale too.
    RichEdit1->verticalScrollBar()->setFixedWidth(
        Scaled(RichEdit1->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    for (auto [list, height] : {std::pair{ListBox1, kKeyItemHeight}, {ListBox2, kListItemHeight}})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSizeHint(QSize(0, Scaled(height)));
    SpaceLines();
}

// Returns to the state without pictures, in which the title image is visible; opening any picture
// slot hides the title again.
void TTesterekForm1::HidePictures()
{
    for (int s = 1; s <= kSlots; ++s) {
        PictureSlot(s)->hide();
        LetterLabel(s)->hide();
    }
    Image7->show();
}

// Appends the choices to the question text already in the box, in the order ArrangeChoices gives
// for this position. The leading :: is needed because the member ChoiceCount hides the function of
// that name.
void TTesterekForm1::ShowChoices()
{
    const TPytanie& q = Question();
    ChoiceCount = std::uint8_t(::ChoiceCount(q));
    for (int s = 1; s <= kSlots; ++s)
        AnswerButton(s).Shown = s <= ChoiceCount ? 1 : 0;
    const std::array<QString, kSlots> texts = ArrangeChoices(q, Order[Current - 1]);
    QTextCursor cursor(RichEdit1->document());
    cursor.movePosition(QTextCursor::End);
    for (int s = 1; s <= ChoiceCount; ++s) {
        cursor.insertBlock();
        cursor.insertText(QString::fromLatin1(kChoicePrefix[s - 1]) + texts[s - 1]);
    }
    if (ChoiceCount < kSlots)
        Timer1->start();
}

// picture is the entry in the question's list and slot the place on the screen, both 1-based and
// often different. folder must end with a separator. A file that cannot be read brings up a
// message and leaves the slot's picture unchanged.
bool TTesterekForm1::LoadPicture(int picture, int slot, const QString& folder)
{
    QImageReader reader(folder + Question().Pictures[picture - 1].FileName);
    const QImage image = reader.read();
    if (image.isNull()) {
        tk::platform().MessageBox(this, tr(kErrorCaption), tr(kErrorText), tk::MsgButtons::Ok,
                                  tk::MsgIcon::Information);
        return false;
    }
    PictureSlot(slot)->SetPicture(tk::Picture(image));
    return true;
}

void TTesterekForm1::ShowPictures()
{
    const TPytanie& q = Question();
    const QString folder = ProgramFolder() + kPictureFolder + QDir::separator() +
                           kPictureSubfolder + QDir::separator();
    // The number of the correct choice, or 0 if there is none; with several marked, the last one
    // counts.
    int r = 0;
    for (int i = 1; i <= kSlots; ++i)
        if (q.Choices[i - 1].Correct == 1)
            r = i;
    int pictures = 0;
    for (const TRysunek& pic : q.Pictures)
        if (pic.Present == 1)
            ++pictures;
    std::array<bool, kSlots> used{};
    int placed = 0;
    auto open = [this](int s) {
        PictureSlot(s)->show();
        LetterLabel(s)->show();
        Image7->hide();
    };
    // The correct choice's picture goes to the slot drawn for it in ShuffleTest. This needs at
    // least two pictures, so a lone picture is left to the loop below.
    if (r > 0 && q.Pictures[r - 1].Present == 1 && pictures >= 2) {
        const int s = SetSlot(Order[Current - 1].CorrectSlot);
        if (s > 0) {
            open(s);
            LoadPicture(r, s, folder);
            placed = s;
            used[r - 1] = true;
        }
    }
    // The other slots take the remaining pictures in order. With four pictures, the correct one
    // being 2 and its drawn slot 4, picture 2 is already in slot 4, and slots 1, 2 and 3 receive
    // 1, 3 and 4. The search runs only up to the number of pictures, so those present must fill
    // the first entries of the list.
    for (int s = 1; s <= kSlots; ++s) {
        if (s == placed || q.Pictures[s - 1].Present != 1)
            continue;
        for (int i = 1; i <= pictures; ++i) {
            if (q.Pictures[i - 1].Present == 1 && !used[i - 1]) {
                LoadPicture(i, s, folder);
                open(s);
                used[i - 1] = true;
                break;
            }
        }
    }
    // A single picture is shown without a letter.
    if (pictures == 1)
        for (int s = 1; s <= kSlots; ++s)
            LetterLabel(s)->hide();
}

void TTesterekForm1::ShowTypedField()
{
    const TPytanie& q = Question();
    Edit1->clear();
    SetCaption(Label10, tr(kTypedLabel));
    Edit1->setVisible(q.Typed.Present == 1);
    Label10->setVisible(q.Typed.Present == 1);
}

// Applies only when the question has no typed field, which takes precedence if both are present.
// The row is laid out from left to right, each part placed after the one before it: with a caption
// 40 wide at 164, the field starts at 164 + 40 + 2 = 206, and the unit at 206 + 91 + 2 = 299.
// Without a caption the field is not moved.
void TTesterekForm1::ShowFramedField()
{
    const TPytanie& q = Question();
    Edit1->clear();
    if (q.Framed.Present == 1 && q.Typed.Present != 1) {
        Edit1->show();
        if (q.Framed.LabelPresent == 1) {
            SetCaption(Label10, BankText(q.Framed.LabelText));
            Label10->show();
            const QRect l = DesignRect(Label10);
            MoveLeft(Edit1, l.left() + l.width() + kFieldGap);
        }
        if (q.Framed.UnitPresent == 1) {
            const QRect e = DesignRect(Edit1);
            MoveLeft(Label11, e.left() + e.width() + kFieldGap);
            SetCaption(Label11, BankText(q.Framed.UnitText));
            Label11->show();
        }
    }
    if (q.Framed.Present != 1 && q.Typed.Present != 1) {
        Edit1->hide();
        Label10->hide();
        Label11->hide();
    }
}

// Rebuilds the whole list from Answers, and does so on every change of the typed text. Row heights
// are set anew because they belong to the items just deleted.
void TTesterekForm1::RefreshAnswerList()
{
    ListBox2->clear();
    for (int p = 1; p <= QuestionCount; ++p) {
        auto* item = new QListWidgetItem(AnswerLine(p, Answers[p - 1]), ListBox2);
        item->setSizeHint(QSize(0, Scaled(kListItemHeight)));
    }
}

// Clears the marks of the previous question, then sets at most one button as chosen. Lit is left
// alone, so the picture follows with the next mouse move.
void TTesterekForm1::RestoreAnswer()
{
    for (int s = 1; s <= kSlots; ++s)
        AnswerButtonLit(s).Selected = 0;
    const TOdpowiedz& answer = Answers[Current - 1];
    for (int s = 1; s <= kSlots; ++s) {
        if (answer.Chosen[s - 1] == 1) {
            for (int o = 1; o <= kSlots; ++o)
                AnswerButtonLit(o).Selected = o == s ? 1 : 0;
        }
    }
    if (!answer.Typed.isEmpty())
        Edit1->setText(answer.Typed);
}

// ShowPictures appends a folder name directly to this path, so it has to end with a separator.
QString TTesterekForm1::ProgramFolder() const
{
    // Installed, the program's own files live in its data folder rather than beside it.
    return tk::platform().DataFolder();
}

// --- answering and grading

void TTesterekForm1::ChooseAnswer(int slot)
{
    if (slot < 1 || slot > kSlots || Current < 1 || Current > QuestionCount)
        return;
    for (int s = 1; s <= kSlots; ++s)
        AnswerButtonLit(s).Selected = s == slot ? 1 : 0;
    TOdpowiedz& answer = Answers[Current - 1];
    answer.Chosen.fill(0);
    answer.Chosen[slot - 1] = 1;
    RefreshAnswerList();
    Controls->Say(tr("Wybrana odpowiedź: %1.").arg(ChoiceText(slot)));
}

void TTesterekForm1::Edit1Change()
{
    // While a test is being built no position is shown and there is nowhere to store.
    if (Current < 1 || Current > QuestionCount)
        return;
    Answers[Current - 1].Typed = Edit1->text();
    RefreshAnswerList();
}

// Cancelling leaves the answers untouched. The points are counted before ClearAnswers, as they
// would otherwise be taken from empty answers. ListBox2 is not rebuilt here, so the given answers
// stay in view beside the grade until its next refresh.
void TTesterekForm1::GradeTest()
{
    if (tk::platform().MessageBox(this, tr(kGradeCaption), tr(kGradeQuestion),
                                  tk::MsgButtons::OkCancel, tk::MsgIcon::None) != tk::MsgResult::Ok)
        return;
    const int points = CountPoints(Bank(), Order, Answers, QuestionCount);
    // Kept so that FormRetext can write the same grade in another language after the answers have
    // been cleared.
    gradePoints_ = points;
    SetCaption(Label5, GradeCaption(points, QuestionCount));
    Controls->Say(GradeSentence(points, QuestionCount));
    ClearAnswers(Answers);
}
