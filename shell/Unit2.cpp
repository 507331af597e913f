#include "Unit2.h"

#include "Application.h"
#include "Form.h"
#include "MenuTexts.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace {

struct Geometry {
    int x, y, w, h;
};

// Frame controls, at their design rectangles (frame coordinates).
constexpr Geometry kImage1{0, 0, 686, 10};
constexpr Geometry kImage2{0, 9, 15, 510};
constexpr Geometry kImage3{662, 9, 24, 524};
constexpr Geometry kImage4{0, 519, 686, 30};
constexpr Geometry kImage5{496, 24, 154, 42};
constexpr Geometry kImage7{32, 16, 89, 73};
constexpr Geometry kLabel3{64, 152, 564, 40};
constexpr Geometry kLabel5{64, 248, 65, 40};
constexpr Geometry kLabel1{136, 56, 295, 27};
constexpr Geometry kLabel6{133, 55, 295, 27};
constexpr Geometry kImage6{288, 256, 329, 217};
constexpr Geometry kLabel2{64, 200, 276, 40};
constexpr Geometry kLabel7{552, 96, 93, 19};
constexpr Geometry kLabel4{504, 84, 139, 14};
constexpr Geometry kLabel8{504, 520, 160, 13};
constexpr Geometry kMemo1{48, 384, 233, 113};

// How far a longer translation may reach (frame x), in how many lines, at how small a type;
// and how far to the left it may move.
struct Room {
    int right;
    int lines;
    int minPx;
    int left = 0; // 0: it stays where it starts
};
constexpr Room kTitleRoom{490, 2, kTitleMinFontPx};
constexpr Room kTopicRoom{650, 1, kTopicMinFontPx};
constexpr Room kSmallRoom{658, 1, kSmallFontPx, 300};

const QString kBorderTop = QStringLiteral(":/shell/border_top.svg");
const QString kBorderLeft = QStringLiteral(":/shell/border_left.svg");
const QString kBorderRight = QStringLiteral(":/shell/border_right.svg");
const QString kBorderBottom = QStringLiteral(":/shell/border_bottom.svg");
const QString kTexture = QStringLiteral(":/shell/texture.png");
const QString kLogo = QStringLiteral(":/shell/logo.svg");
const QString kExperiment = QStringLiteral(":/shell/experiment.svg");

void Put(QWidget* w, const Geometry& g)
{
    tk::PlaceInForm(w, QRect(g.x, g.y, g.w, g.h));
}

// Children that take no part in hovering keep their moves to themselves.
void Quiet(QWidget* w)
{
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_NoMousePropagation);
}

// Our faces' hinting can make a text a few pixels wider than its box: grow the box to the
// right rather than cut the last letter off.
Geometry Grown(const Geometry& g, const QFontMetrics& fm, const QString& text)
{
    return {g.x, g.y, std::max(g.w, fm.horizontalAdvance(text) + 2), std::max(g.h, fm.height())};
}

// The text broken into at most `lines` lines no wider than `width`: at a sentence's end when
// both halves fit (or, unless `sentences`, between words); empty when it cannot be done.
QString Broken(const QString& text, const QFontMetrics& fm, int width, int lines, bool sentences)
{
    if (fm.horizontalAdvance(text) <= width)
        return text;
    if (lines < 2)
        return {};
    for (qsizetype at = text.indexOf(QLatin1String(". ")); at >= 0;
         at = text.indexOf(QLatin1String(". "), at + 1)) {
        const QString first = text.left(at + 1), second = text.mid(at + 2);
        if (fm.horizontalAdvance(first) <= width && fm.horizontalAdvance(second) <= width &&
            lines == 2)
            return first + QLatin1Char('\n') + second;
    }
    if (sentences)
        return {};
    QStringList out{QString()};
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = out.last().isEmpty() ? word : out.last() + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(longer) <= width || out.last().isEmpty())
            out.last() = longer;
        else
            out.append(word);
    }
    if (out.size() > lines)
        return {};
    for (const QString& line : out)
        if (fm.horizontalAdvance(line) > width)
            return {};
    return out.join(QLatin1Char('\n'));
}

// Sets a label's text in its box: the box grows to the text as Grown does; a text too long
// for its room is broken into lines, or set in smaller type, within the room's limits.
void Fit(QLabel* l, const Geometry& g, int designPx, const Room& room, const QString& text)
{
    QFont font = l->font();
    QString shown;
    int px = designPx;
    const int width = room.right - (room.left > 0 ? room.left : g.x);
    // Whole sentences on their lines first, in type as large as will do; then between words.
    for (bool sentences : {true, false}) {
        for (px = designPx;; --px) {
            font.setPixelSize(px);
            shown = Broken(text, QFontMetrics(font), width, room.lines, sentences);
            if (!shown.isEmpty() || px <= room.minPx)
                break;
        }
        if (!shown.isEmpty())
            break;
    }
    if (shown.isEmpty())
        shown = text;
    const QFontMetrics fm(font);
    const qsizetype lines = shown.count(QLatin1Char('\n')) + 1;
    Geometry r = lines == 1 ? Grown(g, fm, shown)
                            : Geometry{g.x, g.y, std::max(g.w, tk::WidestLine(fm, shown) + 2),
                                       std::max(g.h, int(lines) * (fm.lineSpacing() + 2))};
    if (room.left > 0 && r.x + r.w > room.right)
        r.x = std::max(room.left, room.right - r.w);
    l->setFont(font);
    l->setText(shown);
    tk::PlaceInForm(l, QRect(r.x, r.y, r.w, r.h), px);
}

tk::TImage* MakeImage(QWidget* parent, const Geometry& g, const QString& path, bool stretch)
{
    auto* img = new tk::TImage(parent);
    img->SetDesignSize(QSize(g.w, g.h));
    Put(img, g);
    if (!path.isEmpty())
        img->SetPicture(tk::Picture(path));
    img->Stretch = stretch;
    Quiet(img);
    return img;
}

QLabel* Label(QWidget* parent, const Geometry& g, const QString& text, const QFont& font,
              const QColor& colour, bool transparent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    const QFontMetrics fm(font);
    Put(l, Grown(g, fm, text));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setAutoFillBackground(!transparent);
    Quiet(l);
    return l;
}

} // namespace

QStringList TFrame2::PicturesShownFirst()
{
    return {kBorderTop, kBorderLeft, kBorderRight, kBorderBottom, kTexture, kLogo, kExperiment};
}

TFrame2::TFrame2(QWidget* parent) : QWidget(parent)
{
    resize(kFrameSize);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
    setPalette(pal);
    setMouseTracking(true);

    using namespace tk;
    const QFont topic = PixelFont(kSerifFace, kTopicFontPx, Bold);
    const QFont title = PixelFont(kSerifFace, kTitleFontPx, Underline);

    // Created in drawing order: later siblings lie over earlier ones.
    Image1 = MakeImage(this, kImage1, kBorderTop, true);
    Image2 = MakeImage(this, kImage2, kBorderLeft, true);
    Image3 = MakeImage(this, kImage3, kBorderRight, true);
    Image4 = MakeImage(this, kImage4, kBorderBottom, true);
    // The strips continue the window's texture: lay it under them where the window's tiling has it.
    const tk::Picture texture(kTexture);
    const std::pair<tk::TImage*, Geometry> strips[] = {
        {Image1, kImage1}, {Image2, kImage2}, {Image3, kImage3}, {Image4, kImage4}};
    for (const auto& [strip, g] : strips)
        strip->SetUnderlay(texture, -(kFramePos + QPoint(g.x, g.y)));
    // The logo's words may still be being translated (Tmodul1::TranslatePicturesAhead): its
    // picture is taken last.
    Image5 = MakeImage(this, kImage5, QString(), true);
    Image7 = MakeImage(this, kImage7, kExperiment, true);
    Label3 = Label(this, kLabel3, QString(), topic, kNavy, false);
    Label5 = Label(this, kLabel5, QString(), topic, kNavy, false);
    Label1 = Label(this, kLabel1, QString(), title, kShadowGrey, true);
    Label6 = Label(this, kLabel6, QString(), title, kMaroon, true);
    Image6 = MakeImage(this, kImage6, QString(), true);
    Label2 = Label(this, kLabel2, QString(), topic, kNavy, false);
    Label7 = Label(this, kLabel7, QString(), PixelFont(kSansFace, kWebFontPx, Bold | Underline),
                   kNavy, false);
    Label7->setCursor(Qt::PointingHandCursor);
    Label4 = Label(this, kLabel4, QString(), PixelFont(kSansFace, kSmallFontPx), kPurple, false);
    Label8 = Label(this, kLabel8, QString(), PixelFont(kSansFace, kSmallFontPx), kSilver, false);

    // The empty box looks as the page under it: it can wait until the menu is on the screen.
    tk::AfterFirstPaint(this, [this] { Memo1(); });

    tk::OnClick(Label7, [this] { Label7Click(); });
    tk::OnClick(Image5, [this] { Image5Click(); });
    webAddress_ = QStringLiteral(PED_WEB_ADDRESS);
    webCaption_ = QStringLiteral(PED_WEB_CAPTION);
    Retext();
    Image5->SetPicture(tk::Picture(kLogo));
}

QPlainTextEdit* TFrame2::Memo1()
{
    if (memo_)
        return memo_;
    using namespace tk;
    memo_ = new QPlainTextEdit(this);
    memo_->setFont(PixelFont(kSansFace, kMemoFontPx, Italic));
    Put(memo_, kMemo1);
    memo_->setReadOnly(true);
    memo_->setFrameStyle(QFrame::NoFrame);
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setTextInteractionFlags(Qt::NoTextInteraction);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette mp = memo_->palette();
    mp.setColor(QPalette::Base, palette().color(QPalette::Base));
    mp.setColor(QPalette::Text, kDescriptionGrey);
    memo_->setPalette(mp);
    memo_->document()->setDocumentMargin(2);
    memo_->setPlainText(QString()); // one empty line
    Quiet(memo_);
    Quiet(memo_->viewport());
    memo_->show();
    return memo_;
}

QString TFrame2::Description() const
{
    return memo_ ? memo_->toPlainText() : QString();
}

void TFrame2::Retext()
{
    using namespace tk;
    Fit(Label3, kLabel3, kTopicFontPx, kTopicRoom, MenuText(kTopic1Title));
    Fit(Label2, kLabel2, kTopicFontPx, kTopicRoom, MenuText(kTopic2Title));
    Fit(Label5, kLabel5, kTopicFontPx, kTopicRoom, MenuText(kTopic3Title));
    // The title's shadow lies under it, a little to the right and down, line for line.
    Fit(Label6, kLabel6, kTitleFontPx, kTitleRoom, MenuText(kLessonTitle));
    Fit(Label1, kLabel1, kTitleFontPx,
        {kTitleRoom.right + kLabel1.x - kLabel6.x, 2, kTitleMinFontPx}, MenuText(kLessonTitle));
    Fit(Label4, kLabel4, kSmallFontPx, kSmallRoom, MenuText(kOtherPrograms));
    Fit(Label8, kLabel8, kSmallFontPx, kSmallRoom, MenuText(PED_CREDITS));
    SetWebAddress(webAddress_, webCaption_);
}

void TFrame2::SetWebAddress(const QString& address, const QString& caption)
{
    webAddress_ = address.trimmed();
    webCaption_ = caption;
    const bool any = !webAddress_.isEmpty();
    // A publisher's caption is translated when the translations hold it.
    Label7->setText(caption.isEmpty()
                        ? webAddress_
                        : QCoreApplication::translate(kMenuContext, caption.toUtf8().constData()));
    QFont designFont = Label7->font();
    designFont.setPixelSize(kWebFontPx);
    Put(Label7, Grown(kLabel7, QFontMetrics(designFont), Label7->text()));
    Label7->setVisible(any);
    Label4->setVisible(any);
    if (any)
        Image5->setCursor(Qt::PointingHandCursor);
    else
        Image5->unsetCursor();
}

void TFrame2::Label7Click()
{
    if (!webAddress_.isEmpty())
        tk::platform().OpenUrl(webAddress_);
}

void TFrame2::Image5Click()
{
    Label7Click();
}

void TFrame2::mouseMoveEvent(QMouseEvent*)
{
    if (OnBackgroundMove)
        OnBackgroundMove();
}
