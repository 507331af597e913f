#include "Unit1.h"

#include "Application.h"
#include "MenuTexts.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"
#include "Translations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QWindow>

#include <cmath>

QPointer<Tmodul1> modul1;

namespace {

const QString kTexturePath = QStringLiteral(":/shell/texture.png");
const QString kButtonUnlitPath = QStringLiteral(":/shell/button_unlit.svg");
const QString kPlaquePath = QStringLiteral(":/shell/plaque.svg");

const std::array<const char*, 3> kTopicTexts{kTopic1Text, kTopic2Text, kTopic3Text};

constexpr QRect kPlaque{16, 128, 70, 40};
constexpr QRect kButton1{16, 176, 73, 39};
constexpr QRect kButton2{16, 224, 73, 39};
constexpr QRect kButton3{16, 272, 73, 39};
// The language control: the three names one under another below the topic buttons, clear of
// the test window, which opens over the menu's page.
constexpr QPoint kLanguageColumn{16, 332};
constexpr int kLanguageStep = 17;
constexpr int kLanguageHeight = 16;

tk::TImage* Holder(QWidget* parent, const QString& path)
{
    auto* img = new tk::TImage(parent);
    if (!path.isEmpty())
        img->SetPicture(tk::Picture(path));
    img->hide();
    return img;
}

tk::TImage* Shown(tk::Form* parent, const QRect& r, const tk::Picture& picture)
{
    auto* img = new tk::TImage(parent);
    img->SetDesignSize(r.size());
    parent->Place(img, r);
    img->Stretch = true;
    img->SetPicture(picture);
    img->setMouseTracking(true);
    img->setAttribute(Qt::WA_NoMousePropagation);
    return img;
}

// Closes any open experiment window: they cover the screen, so only one may be open.
void CloseExperiments()
{
    if (PedDosForm1)
        PedDosForm1->close();
    if (PedForm1)
        PedForm1->close();
}

void SetLabelColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

QStringList Tmodul1::PicturesShownFirst()
{
    QStringList paths{kTexturePath, kButtonUnlitPath, kPlaquePath};
    paths += TFrame2::PicturesShownFirst();
    return paths;
}

void Tmodul1::ReadPicturesAhead()
{
    tk::Picture::ReadAhead(PicturesShownFirst());
}

void Tmodul1::TranslatePicturesAhead()
{
    tk::Picture::TranslateAhead(PicturesShownFirst());
}

Tmodul1::Tmodul1(QWidget* parent) : tk::Form(kMenuOuterSize, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    EnableCanvasLayer(Qt::white);

    Image8 = Holder(this, kTexturePath);
    Image9 = Holder(this, kButtonUnlitPath);
    // The lit button and the previews show only under the pointer: read when first needed,
    // or at the first idle moment after the menu is painted.
    Image10 = Holder(this, QString());
    Image1 = Holder(this, QString());
    Image11 = Holder(this, QString());
    Image12 = Holder(this, QString());
    tk::AfterFirstPaint(this, [this] { LoadHoverPictures(); });

    // The plaque's words may still be being translated: its picture is taken last.
    Image4 = Shown(this, kPlaque, tk::Picture());
    Image5 = Shown(this, kButton1, Image9->GetPicture());
    Image6 = Shown(this, kButton2, Image9->GetPicture());
    Image7 = Shown(this, kButton3, Image9->GetPicture());
    ramka1 = new TFrame2(this);
    Place(ramka1, QRect(kFramePos, kFrameSize));

    tk::OnMouseMove(Image5, [this] { Image5MouseMove(); });
    tk::OnMouseMove(Image6, [this] { Image6MouseMove(); });
    tk::OnMouseMove(Image7, [this] { Image7MouseMove(); });
    tk::OnClick(Image5, [this] { Image5Click(); });
    tk::OnClick(Image6, [this] { Image6Click(); });
    tk::OnClick(Image7, [this] { Image7Click(); });
    tk::OnMouseMove(ramka1->Label3, [this] { Image5MouseMove(); });
    tk::OnMouseMove(ramka1->Label2, [this] { Image6MouseMove(); });
    tk::OnMouseMove(ramka1->Label5, [this] { Image7MouseMove(); });
    tk::OnClick(ramka1->Label3, [this] { Image5Click(); });
    tk::OnClick(ramka1->Label2, [this] { Image6Click(); });
    tk::OnClick(ramka1->Label5, [this] { Image7Click(); });
    ramka1->OnBackgroundMove = [this] { LeaveTopics(); };
    for (std::size_t k = 0; k < std::size(kLanguageNames); ++k) {
        auto* l = new QLabel(QString::fromUtf8(kLanguageNames[k].name), this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setContentsMargins(0, 0, 0, 0);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->setAttribute(Qt::WA_NoMousePropagation);
        const tk::Language language = kLanguageNames[k].language;
        tk::OnClick(l, [language] { tk::ChooseLanguage(language); });
        tk::OnMouseMove(l, [this] { LeaveTopics(); });
        Languages.push_back(l);
    }
    DescribeControls();
    FormRetext();
    Image4->SetPicture(tk::Picture(kPlaquePath));

    FormCreate();
}

void Tmodul1::FormCreate()
{
    // The screen's device pixels decide, whatever the desktop's scale.
    const QSize screen = tk::platform().ScreenSize();
    if (screen.width() < kMinScreenWidth || screen.height() < kMinScreenHeight) {
        tk::platform().MessageBox(nullptr, MenuText(kResolutionCaption), MenuText(kResolutionText),
                                  tk::MsgButtons::Ok, tk::MsgIcon::None);
        terminated_ = true;
    }
    texture_ = Image8->GetPicture();
    SetWindowScale(tk::FitWindowScale(kMenuOuterSize));
    const QSize outer = OuterDeviceSize();
    PlaceOuter(
        QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    Place(ramka1, QRect(kFramePos, kFrameSize));
    Lit = {false, false, false};
}

QSize Tmodul1::OuterDeviceSize() const
{
    // Rounded down: a menu shrunk to the screen's own size stays on it.
    const double k = WindowScale() * tk::platform().ScreenScale();
    return {int(std::floor(kMenuOuterSize.width() * k + 1e-6)),
            int(std::floor(kMenuOuterSize.height() * k + 1e-6))};
}

void Tmodul1::PlaceOuter(QPoint deviceTopLeft)
{
    // The outer rectangle holds the frame: the client area is what is left inside it.
    outerPos_ = deviceTopLeft;
    placedMargins_ = tk::FrameMarginsInDevicePixels(this);
    tk::FixWindowDeviceSize(this, OuterDeviceSize().shrunkBy(placedMargins_));
    placedOnScreen_ = tk::MoveFrameToDevicePixel(this, deviceTopLeft);
    const double desktop = tk::platform().ScreenScale();
    if (!placedOnScreen_)
        move(int(std::lround(deviceTopLeft.x() / desktop)),
             int(std::lround(deviceTopLeft.y() / desktop)));
}

void Tmodul1::LoadHoverPictures()
{
    if (hoverPictures_)
        return;
    hoverPictures_ = true;
    Image10->SetPicture(tk::Picture(QStringLiteral(":/shell/button_lit.svg")));
    Image1->SetPicture(tk::Picture(QStringLiteral(":/shell/preview1.png")));
    Image11->SetPicture(tk::Picture(QStringLiteral(":/shell/preview2.png")));
    Image12->SetPicture(tk::Picture(QStringLiteral(":/shell/preview3.png")));
}

bool Tmodul1::event(QEvent* e)
{
    const bool done = tk::Form::event(e);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WinIdChange:
    case QEvent::PlatformSurface:
        FollowFrame();
        break;
    default:
        break;
    }
    return done;
}

void Tmodul1::FollowFrame()
{
    // The window manager adds its frame only after the window is mapped, and may change it
    // later: each time it does, size and place the window again by its outer rectangle.
    if (!windowHandle() || !isVisible())
        return;
    // Until the window is placed in device pixels (once framed), its position is the one
    // asked for rounded to scaled pixels, not where the pupil moved it.
    const QMargins margins = tk::FrameMarginsInDevicePixels(this);
    if (margins != placedMargins_ || (!placedOnScreen_ && !margins.isNull())) {
        PlaceOuter(outerPos_);
        return;
    }
    // A move by the pupil (or the window manager) is where the window now stays.
    if (placedOnScreen_)
        outerPos_ = tk::FramePositionInDevicePixels(this);
}

void Tmodul1::FormPaint()
{
    tk::Canvas& c = CanvasLayer();
    for (int col = 0; col < kTextureColumns; ++col)
        for (int row = 0; row < kTextureRows; ++row)
            c.CopyRect(QRect(kTextureTile * col, kTextureTile * row, kTextureTile, kTextureTile),
                       texture_, QRect(0, 0, kTextureTile, kTextureTile));
}

QLabel* Tmodul1::TitleLabel(int topic) const
{
    switch (topic) {
    case 0:
        return ramka1->Label3;
    case 1:
        return ramka1->Label2;
    default:
        return ramka1->Label5;
    }
}

tk::TImage* Tmodul1::TopicButton(int topic) const
{
    switch (topic) {
    case 0:
        return Image5;
    case 1:
        return Image6;
    default:
        return Image7;
    }
}

void Tmodul1::LightTopic(int topic)
{
    if (Lit[topic])
        return;
    LoadHoverPictures();
    const tk::TImage* previews[] = {Image1, Image11, Image12};
    ramka1->Image6->SetPicture(previews[topic]->GetPicture());
    TopicButton(topic)->SetPicture(Image10->GetPicture());
    Lit[topic] = true;
    for (int k = 0; k < 3; ++k)
        SetLabelColour(TitleLabel(k), k == topic ? kLitBlue : kNavy);
    ramka1->Memo1()->clear();
    ramka1->Memo1()->appendPlainText(MenuText(kTopicTexts[topic]));
    described_ = topic;
}

void Tmodul1::FormRetext()
{
    setWindowTitle(MenuText(kLessonTitle));
    Image5->setToolTip(MenuText(kTopic1Title));
    Image6->setToolTip(MenuText(kTopic2Title));
    Image7->setToolTip(MenuText(kTopic3Title));
    ramka1->Retext();
    // The language in force stands out in the title's maroon; the others read as links.
    for (std::size_t k = 0; k < Languages.size(); ++k) {
        QLabel* l = Languages[k];
        const bool current = kLanguageNames[k].language == tk::CurrentLanguage();
        const QFont font =
            tk::PixelFont(tk::kSansFace, kLanguageFontPx, current ? tk::Bold : tk::Underline);
        l->setFont(font);
        SetLabelColour(l, current ? kMaroon : kNavy);
        const int width = QFontMetrics(font).horizontalAdvance(l->text()) + 2;
        Place(l,
              QRect(kLanguageColumn + QPoint(0, int(k) * kLanguageStep),
                    QSize(width, kLanguageHeight)),
              kLanguageFontPx);
    }
    // The description stays after its topic is left: it changes language too.
    if (described_ >= 0) {
        ramka1->Memo1()->clear();
        ramka1->Memo1()->appendPlainText(MenuText(kTopicTexts[described_]));
    }
    if (Controls)
        Controls->Refresh();
}

void Tmodul1::LeaveTopics()
{
    for (int k = 0; k < 3; ++k)
        if (Lit[k]) {
            TopicButton(k)->SetPicture(Image9->GetPicture());
            Lit[k] = false;
        }
    for (int k = 0; k < 3; ++k)
        SetLabelColour(TitleLabel(k), kNavy);
}

void Tmodul1::Image5Click()
{
    CloseExperiments();
    PedDosForm1 = new TPedDosForm1;
    PedDosForm1->show();
}

void Tmodul1::Image6Click()
{
    CloseExperiments();
    PedForm1 = new TPedForm1;
    PedForm1->show();
}

void Tmodul1::Image7Click()
{
    // The single test window is made when first asked for, so that the menu appears sooner;
    // from then on it keeps its test and answers.
    if (!TesterekForm1)
        TesterekForm1 = new TTesterekForm1;
    // The test window lies over the menu at the menu's scale.
    const double k = WindowScale();
    const QPoint outer = frameGeometry().topLeft();
    TesterekForm1->SetWindowScale(k);
    TesterekForm1->setGeometry(QRect(
        outer + QPoint(int(std::lround(kTestOffsetLeft * k)), int(std::lround(kTestOffsetTop * k))),
        QSize(int(std::lround(kTestWindowSize.width() * k)),
              int(std::lround(kTestWindowSize.height() * k)))));
    TesterekForm1->show();
    tk::BringToFront(TesterekForm1);
}

void Tmodul1::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit(); // closing the menu ends the program
}
