// The test window's controls for the keyboard and for screen readers.
#include "ControlTable.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QString kBallNames[kSlots] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                    QStringLiteral("d")};
const int kLetterKeys[kSlots] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
// Marked for translation in the window's context; the names are asked for when read.
const char* const kPictureNames[kSlots] = {QT_TRANSLATE_NOOP("TTesterekForm1", "Rysunek A"),
                                           QT_TRANSLATE_NOOP("TTesterekForm1", "Rysunek B"),
                                           QT_TRANSLATE_NOOP("TTesterekForm1", "Rysunek C"),
                                           QT_TRANSLATE_NOOP("TTesterekForm1", "Rysunek D")};
const char* const kFieldName = QT_TRANSLATE_NOOP("TTesterekForm1", "Odpowiedź");
const char* const kWindowName = QT_TRANSLATE_NOOP("TTesterekForm1", "Test");
const char* const kPreviousName = QT_TRANSLATE_NOOP("TTesterekForm1", "Poprzednie pytanie");
const char* const kNextName = QT_TRANSLATE_NOOP("TTesterekForm1", "Następne pytanie");
const char* const kStartName = QT_TRANSLATE_NOOP("TTesterekForm1", "start");
const char* const kGradeName = QT_TRANSLATE_NOOP("TTesterekForm1", "oceń");

QRect RectOf(const TPrzycisk& b)
{
    return QRect(b.X, b.Y, b.Width(), b.Height());
}

} // namespace

void TTesterekForm1::ClickAt(const TPrzycisk& button)
{
    // A key does what a left click on the button's middle does; the buttons are then drawn
    // as the pointer, wherever it is, leaves them.
    FormMouseDown(Qt::LeftButton, Qt::LeftButton, button.X + button.Width() / 2,
                  button.Y + button.Height() / 2);
    RepaintLayerNow(); // a repaint draws chosen balls plain: draw them over it
    const QPoint at = ToDesign(mapFromGlobal(QCursor::pos()));
    FormMouseMove(Qt::NoButton, at.x(), at.y());
    Controls->Refresh();
}

void TTesterekForm1::BackToMenu()
{
    // The window keeps its test; the menu under it takes the keys again, not the desktop.
    close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->isWindow() && w->windowType() == Qt::Window) {
            tk::BringToFront(w);
            break;
        }
}

void TTesterekForm1::RetextControls()
{
    setAccessibleName(tr(kWindowName)); // the window shows no title
    Edit1->setAccessibleName(tr(kFieldName));
}

void TTesterekForm1::DescribeControls()
{
    Controls = new tk::ControlTable(this, [this](const QRectF& r) { return ToWidget(r); });
    // The answer list keeps no keyboard focus and the field takes it only when asked, so
    // the window's keys reach the window.
    ListBox2->setFocusPolicy(Qt::NoFocus);
    Edit1->setFocusPolicy(Qt::ClickFocus);

    auto text = [this](const QString& id, QWidget* w, std::function<QString()> name) {
        tk::ControlDesc d;
        d.id = id;
        d.role = tk::ControlRole::StaticText;
        d.focusable = false;
        d.nameOf = std::move(name);
        d.rectOf = [this, w] { return DesignRect(w); };
        d.visible = [w] { return !w->isHidden(); };
        Controls->Add(d);
    };
    for (int s = 1; s <= kSlots; ++s) {
        tk::ControlDesc picture;
        picture.id = QStringLiteral("picture%1").arg(s);
        picture.role = tk::ControlRole::Graphic;
        picture.focusable = false;
        picture.nameOf = [s] { return TTesterekForm1::tr(kPictureNames[s - 1]); };
        picture.rectOf = [this, s] { return DesignRect(PictureSlot(s)); };
        picture.visible = [this, s] { return !PictureSlot(s)->isHidden(); };
        Controls->Add(picture);
    }
    text(QStringLiteral("question"), RichEdit1, [this] { return RichEdit1->toPlainText(); });
    for (int s = 1; s <= kSlots; ++s) {
        tk::ControlDesc ball;
        ball.id = QStringLiteral("ball%1").arg(s);
        ball.role = tk::ControlRole::RadioButton;
        ball.nameOf = [this, s] {
            // The ball reads as its line of the question: "b) ...".
            const QTextBlock block = RichEdit1->document()->findBlockByNumber(s);
            return block.isValid() ? block.text() : kBallNames[s - 1];
        };
        ball.rectOf = [this, s] { return RectOf(AnswerButton(s)); };
        ball.visible = [this, s] { return AnswerButton(s).Shown == 1; };
        ball.checked = [this, s] { return AnswerButtonLit(s).Selected == 1; };
        ball.activate = [this, s] { ClickAt(AnswerButtonLit(s)); };
        Controls->Add(ball);
        Controls->BindKey(kLetterKeys[s - 1], [this, s] {
            if (AnswerButton(s).Shown == 1)
                ClickAt(AnswerButtonLit(s));
        });
    }
    text(QStringLiteral("answers"), ListBox2, [this] {
        QStringList lines{Label2->text()}; // the caption, "Twoje odpowiedzi"
        for (int k = 0; k < ListBox2->count(); ++k)
            lines << ListBox2->item(k)->text();
        return lines.join(QLatin1Char('\n'));
    });
    auto button = [this](const QString& id, const char* name, TPrzycisk& b) {
        tk::ControlDesc d;
        d.id = id;
        d.nameOf = [name] { return TTesterekForm1::tr(name); };
        d.rectOf = [&b] { return RectOf(b); };
        d.activate = [this, &b] { ClickAt(b); };
        Controls->Add(d);
    };
    button(QStringLiteral("previous"), kPreviousName, BtnPrevLit);
    text(QStringLiteral("position"), Label3, [this] { return Label3->text(); });
    button(QStringLiteral("next"), kNextName, BtnNextLit);
    // "Odp." before the field and its unit after it, as the question shows them.
    text(QStringLiteral("fieldCaption"), Label10, [this] { return Label10->text(); });
    tk::ControlDesc field;
    field.id = QStringLiteral("field");
    field.widget = Edit1;
    field.keys = [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape)
            return false;
        BackToMenu();
        return true;
    };
    Controls->Add(field);
    text(QStringLiteral("fieldUnit"), Label11, [this] { return Label11->text(); });
    button(QStringLiteral("start"), kStartName, BtnStartLit);
    button(QStringLiteral("grade"), kGradeName, BtnGradeLit);
    text(QStringLiteral("mark"), Label5, [this] { return Label5->text(); });

    // Esc goes back to the menu, as it leaves the experiments.
    Controls->BindKey(Qt::Key_Escape, [this] { BackToMenu(); });
    for (int key : {Qt::Key_Left, Qt::Key_PageUp})
        Controls->BindKey(key, [this] { ClickAt(BtnPrevLit); });
    for (int key : {Qt::Key_Right, Qt::Key_PageDown})
        Controls->BindKey(key, [this] { ClickAt(BtnNextLit); });
}
