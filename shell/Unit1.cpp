#include "Unit1.h"

#include "Application.h"
#include "MenuTexts.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

QPointer<Tmodul1> modul1;

namespace {

struct Topic {
    QString text;
};

const std::array<QString, 3> kTopicTexts{kTopic1Text, kTopic2Text, kTopic3Text};

constexpr QRect kPlaque{16, 128, 70, 40};
constexpr QRect kButton1{16, 176, 73, 39};
constexpr QRect kButton2{16, 224, 73, 39};
constexpr QRect kButton3{16, 272, 73, 39};

tk::TImage* Holder(QWidget* parent, const QString& path)
{
    auto* img = new tk::TImage(parent);
    img->SetPicture(tk::Picture(path));
    img->hide();
    return img;
}

tk::TImage* Shown(QWidget* parent, const QRect& r, const tk::Picture& picture)
{
    auto* img = new tk::TImage(parent);
    img->setGeometry(r);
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

} // namespace

Tmodul1::Tmodul1(QWidget* parent) : tk::Form(kMenuOuterSize, parent)
{
    setWindowTitle(kLessonTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    EnableCanvasLayer(Qt::white);

    Image8 = Holder(this, QStringLiteral(":/shell/texture.png"));
    Image9 = Holder(this, QStringLiteral(":/shell/button_unlit.svg"));
    Image10 = Holder(this, QStringLiteral(":/shell/button_lit.svg"));
    Image1 = Holder(this, QStringLiteral(":/shell/preview1.png"));
    Image11 = Holder(this, QStringLiteral(":/shell/preview2.png"));
    Image12 = Holder(this, QStringLiteral(":/shell/preview3.png"));

    Image4 = Shown(this, kPlaque, tk::Picture(QStringLiteral(":/shell/plaque.svg")));
    Image5 = Shown(this, kButton1, Image9->GetPicture());
    Image6 = Shown(this, kButton2, Image9->GetPicture());
    Image7 = Shown(this, kButton3, Image9->GetPicture());
    Image5->setToolTip(kTopic1Title);
    Image6->setToolTip(kTopic2Title);
    Image7->setToolTip(kTopic3Title);
    ramka1 = new TFrame2(this);
    ramka1->move(kFramePos);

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
    DescribeControls();

    FormCreate();
}

void Tmodul1::FormCreate()
{
    const QSize screen = tk::platform().ScreenSize();
    if (screen.width() < kMinScreenWidth || screen.height() < kMinScreenHeight) {
        tk::platform().MessageBox(nullptr, kResolutionCaption, kResolutionText, tk::MsgButtons::Ok,
                                  tk::MsgIcon::None);
        terminated_ = true;
    }
    texture_ = Image8->GetPicture();
    Place(screen.width() / 2 - kMenuOuterSize.width() / 2,
          screen.height() / 2 - kMenuOuterSize.height() / 2);
    ramka1->setGeometry(QRect(kFramePos, kFrameSize));
    Lit = {false, false, false};
}

void Tmodul1::Place(int left, int top)
{
    // Outer rectangle: the client area is what is left inside the window's frame.
    move(left, top);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    tk::FixWindowSize(this, QSize(kMenuOuterSize.width() - frame.left() - frame.right(),
                                  kMenuOuterSize.height() - frame.top() - frame.bottom()));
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

static void SetLabelColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

void Tmodul1::LightTopic(int topic)
{
    if (Lit[topic])
        return;
    const tk::TImage* previews[] = {Image1, Image11, Image12};
    ramka1->Image6->SetPicture(previews[topic]->GetPicture());
    TopicButton(topic)->SetPicture(Image10->GetPicture());
    Lit[topic] = true;
    for (int k = 0; k < 3; ++k)
        SetLabelColour(TitleLabel(k), k == topic ? kLitBlue : kNavy);
    ramka1->Memo1->clear();
    ramka1->Memo1->appendPlainText(kTopicTexts[topic]);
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
    if (!TesterekForm1)
        return;
    const QPoint outer = frameGeometry().topLeft();
    TesterekForm1->setGeometry(
        QRect(outer + QPoint(kTestOffsetLeft, kTestOffsetTop), kTestWindowSize));
    TesterekForm1->show();
    tk::BringToFront(TesterekForm1);
}

void Tmodul1::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit(); // closing the menu ends the program
}

void Tmodul1::showEvent(QShowEvent* event)
{
    tk::Form::showEvent(event);
    // The window manager's frame is known only once the window is mapped: keep the outer
    // rectangle at 800 x 600 where it was placed.
    QTimer::singleShot(0, this, [this] {
        const QPoint outer = frameGeometry().topLeft();
        Place(outer.x(), outer.y());
    });
}
