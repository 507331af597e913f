// The topic menu: start-up checks, placement, hovering, opening the topics.
#include "Application.h"
#include "FrameTimer.h"
#include "Lesson.h"
#include "MenuTexts.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Testerek2_modul3Unit1.h"
#include "TextFits.h"
#include "Translations.h"
#include "Unit1.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointingDevice>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QtTest>
#include <memory>

// Drives the topic menu the way a user would, by mouse, keys, touch and screen reader, and checks
// what lights up, what text shows and which window opens. Helpers in the unnamed namespace turn
// short words into widgets and key presses, and turn the menu's state into short strings that the
// data rows can spell out. Tests that need a given screen, or must catch message boxes and opened
// addresses, put a fake platform in place before making the menu. The experiment and test windows
// are globals that outlive a test's local menu, so cleanup() deletes them between rows.
Q_DECLARE_METATYPE(tk::Language)

namespace {

// The program's platform faked for a screen of `screen` device pixels at a desktop scale, in
// place while this lives.
struct FakeScreen {
    // Make this before the window under test: the resolution check and the placement already
    // happen in the menu's constructor.
    FakeScreen(QSize screen, double scale)
    {
        fake.screen = screen;
        fake.scale = scale;
    }
    // Declared before the seam because members are built in this order and destroyed in reverse,
    // so the fake exists for as long as the seam refers to it.
    tk::FakePlatform fake;
    tk::ScopedPlatform seam{fake};
};

// Points of the main window's client area, by what lies there.
QWidget* Target(Tmodul1& m, const QString& what, QPoint* at)
{
    // Ties a word used in the hover paths to its widget. The b names are the topic buttons in the
    // left column, the l names the topic titles on the page; l2 is Label2 and l3 is Label5, so the
    // label numbers don't follow the topics.
    struct Spot {
        const char* name;
        QWidget* widget;
    };
    // Built anew on each call because the widgets belong to the menu passed in.
    const Spot spots[] = {
        {"b1", m.Image5},
        {"b2", m.Image6},
        {"b3", m.Image7},
        {"l1", m.ramka1->Label3},
        {"l2", m.ramka1->Label2},
        {"l3", m.ramka1->Label5},
        {"preview", m.ramka1->Image6},
        {"plaque", m.Image4},
        {"title", m.ramka1->Label6},
        {"logo", m.ramka1->Image5},
    };
    if (what == QLatin1String("memo")) {
        // A text edit takes its mouse events on its viewport, so the move has to be aimed there
        // and not at the edit itself. Asking for Memo1() also makes the box if it isn't there yet.
        QWidget* memo = m.ramka1->Memo1()->viewport();
        *at = QPoint(memo->width() / 3, memo->height() / 2);
        return memo;
    }
    // The point is in the widget's own coordinates, a third across and half way down, so it stays
    // inside whatever the widget's size.
    for (const Spot& s : spots)
        if (what == QLatin1String(s.name)) {
            *at = QPoint(s.widget->width() / 3, s.widget->height() / 2);
            return s.widget;
        }
    if (what == QLatin1String("bg")) {
        *at = QPoint(50, 420); // the texture under the buttons
        return &m;
    }
    *at = QPoint(450, 120); // "fbg": the frame's white page
    // Any word not matched above ends up here too, so a misspelt step in a path counts as a move
    // over the frame's page.
    return m.ramka1;
}

// Handles the pending events before returning, so a caller can check the menu's state straight
// after the move.
void MoveOver(Tmodul1& m, const QString& what)
{
    QPoint at;
    QWidget* w = Target(m, what, &at);
    QTest::mouseMove(w, at);
    QCoreApplication::processEvents();
}

// One letter per topic title: B for the lit blue, N for navy, ? for any other colour, so an
// unexpected colour fails the comparison visibly. This is separate from LitFlags(), since a
// topic's flag can still be set when its title is navy again.
QString Colours(Tmodul1& m)
{
    QString s;
    for (int k = 0; k < 3; ++k) {
        const QColor c = m.TitleLabel(k)->palette().color(QPalette::WindowText);
        s += c == kLitBlue ? QLatin1Char('B') : c == kNavy ? QLatin1Char('N') : QLatin1Char('?');
    }
    return s;
}

// A publisher's address for the tests that need one shown.
const QString kAddress = QStringLiteral("https://wydawnictwo.example/fizyka");
// The address label shows this in place of the full address, and the screen reader test expects it
// as the button's name.
const QString kCaption = QStringLiteral("wydawnictwo.example");

// Keys named as Qt names them, separated by spaces ("Tab", "Shift+Tab", "Down", "Return").
void Press(QWidget& w, const QString& sequence)
{
    // Empty parts are skipped, so an empty sequence presses nothing and doubled spaces do no harm.
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The combined value holds the key and its modifiers in one int, and the two masks below
        // split it. For "Shift+Tab" it is 0x03000001, giving the key 0x01000001 (Tab) and the
        // modifier 0x02000000 (Shift).
        const int combined = QKeySequence(token)[0].toCombined();
        QTest::keyClick(&w, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
}

// One digit per topic in topic order, so "010" means that just the second topic is lit. More than
// one digit can be 1, as when the pointer goes from one title straight to another.
QString LitFlags(Tmodul1& m)
{
    QString s;
    for (int k = 0; k < 3; ++k)
        s += m.Lit[k] ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

// The windows opened from the menu are held in pointers that turn null when the window is
// destroyed, and the tests rely on this to see whether a window is still there.
class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The folder of translations is named before the application is set up, and both come
        // before any window is made.
        tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR));
        tk::InitApplication(*qApp);
        // Holds for the whole run: no test here turns the frame timer on again.
        tk::FrameTimer::SetFrozen(true);
    }

    // Runs after each test function and each data row, also when a check has failed and returned
    // early, so a window left open can't be mistaken for one opened by the next row.
    void cleanup()
    {
        delete PedDosForm1;
        delete PedForm1;
        delete TesterekForm1;
        // Windows that closed themselves are only queued for deletion, and this delivers those
        // deletions now. Deleting a null pointer above is harmless, so a test need not have opened
        // anything.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The limit is 800 x 600 and is inclusive, with width and height tested separately: 799 x 600
    // and 800 x 599 are both refused.
    void resolutionCheck_data()
    {
        QTest::addColumn<QSize>("screen"); // device pixels
        QTest::addColumn<double>("desktopScale");
        QTest::addColumn<bool>("refused");
        QTest::newRow("800 x 600 passes") << QSize(800, 600) << 1.0 << false;
        QTest::newRow("799 x 600") << QSize(799, 600) << 1.0 << true;
        QTest::newRow("800 x 599") << QSize(800, 599) << 1.0 << true;
        QTest::newRow("1920 x 1080 passes") << QSize(1920, 1080) << 1.0 << false;
        // Scaled desktops: only the device pixels count.
        QTest::newRow("1920 x 1080 at 200 % passes") << QSize(1920, 1080) << 2.0 << false;
        QTest::newRow("1920 x 1080 at 150 % passes") << QSize(1920, 1080) << 1.5 << false;
        // At 200 % this screen has just 400 x 300 window pixels, yet it passes because its 800 x
        // 600 device pixels are what is compared.
        QTest::newRow("800 x 600 at 200 % passes") << QSize(800, 600) << 2.0 << false;
        QTest::newRow("1500 x 1100 at 200 % passes") << QSize(1500, 1100) << 2.0 << false;
        QTest::newRow("799 x 600 at 150 %") << QSize(799, 600) << 1.5 << true;
        // The width is twice what is needed, but one missing row of pixels is enough to be
        // refused.
        QTest::newRow("1600 x 599 at 200 %") << QSize(1600, 599) << 2.0 << true;
    }
    void resolutionCheck()
    {
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        QFETCH(bool, refused);
        // In place before the menu is made, because the constructor reads the screen size and
        // shows the refusal box.
        FakeScreen on(screen, desktopScale);
        tk::FakePlatform& fake = on.fake;
        Tmodul1 menu;
        QCOMPARE(menu.Terminated(), refused);
        // A refusal shows exactly one box and a passing screen none. QCOMPARE returns on a
        // mismatch, so boxes[0] below exists when it is read.
        QCOMPARE(fake.boxes.size(), std::size_t(refused ? 1 : 0));
        if (refused) {
            QCOMPARE(fake.boxes[0].caption, QStringLiteral("Problem z uruchomieniem aplikacji"));
            QCOMPARE(fake.boxes[0].text,
                     QStringLiteral(
                         "Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji."));
            QCOMPARE(fake.boxes[0].buttons, tk::MsgButtons::Ok);
            QCOMPARE(fake.boxes[0].icon, tk::MsgIcon::None);
        }
    }

    // The expected window is centred on the screen measured in window pixels. On 1280 x 1024 that
    // gives (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    void placement_data()
    {
        QTest::addColumn<QSize>("screen"); // device pixels
        QTest::addColumn<double>("desktopScale");
        QTest::addColumn<QRect>("outer"); // window pixels
        QTest::addColumn<QRect>("frame"); // the title frame, window pixels
        QTest::newRow("1024 x 768")
            << QSize(1024, 768) << 1.0 << QRect(112, 84, 800, 600) << QRect(100, 20, 686, 549);
        QTest::newRow("1280 x 1024")
            << QSize(1280, 1024) << 1.0 << QRect(240, 212, 800, 600) << QRect(100, 20, 686, 549);
        // 1025 - 800 = 225 and 769 - 600 = 169, whose halves drop the remainder to 112 and 84, the
        // same place as on 1024 x 768.
        QTest::newRow("odd sizes divide down")
            << QSize(1025, 769) << 1.0 << QRect(112, 84, 800, 600) << QRect(100, 20, 686, 549);
        // The desktop's scale where it fits (1200 x 900 device pixels)...
        QTest::newRow("1920 x 1080 at 150 %")
            << QSize(1920, 1080) << 1.5 << QRect(240, 60, 800, 600) << QRect(100, 20, 686, 549);
        // ...and as far as it fits: 1440 x 1080 device pixels, 720 x 540 window pixels.
        QTest::newRow("1920 x 1080 at 200 %")
            << QSize(1920, 1080) << 2.0 << QRect(120, 0, 720, 540) << QRect(90, 18, 617, 494);
        // The screen is 533.3 x 400 window pixels, so the scale is 400 / 600, about 0.667. The
        // frame's design rectangle 100, 20, 686, 549 then rounds to 67, 13, 457, 366.
        QTest::newRow("800 x 600 at 150 %")
            << QSize(800, 600) << 1.5 << QRect(0, 0, 533, 400) << QRect(67, 13, 457, 366);
        QTest::newRow("800 x 600 at 200 %")
            << QSize(800, 600) << 2.0 << QRect(0, 0, 400, 300) << QRect(50, 10, 343, 275);
    }
    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        QFETCH(QRect, outer);
        QFETCH(QRect, frame);
        const FakeScreen on(screen, desktopScale);
        Tmodul1 menu;
        QCOMPARE(menu.frameGeometry(), outer);
        QCOMPARE(menu.ramka1->geometry(), frame);
        // The window lies wholly on the screen, in device pixels.
        const QRectF device(QPointF(outer.topLeft()) * desktopScale,
                            QSizeF(outer.size()) * desktopScale);
        // Guards against rounding a shrunk window up: 533 x 1.5 = 799.5 still fits a screen 800
        // wide, while 534 x 1.5 = 801 would stick out.
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(screen)).contains(device));
        QCOMPARE(LitFlags(menu), QStringLiteral("000"));

        // The test window opens over the menu at the menu's scale.
        TesterekForm1 = new TTesterekForm1;
        // The click places the test window as well as showing it, so its geometry is meaningful
        // only after this call.
        menu.Image7Click();
        const double k = menu.WindowScale();
        QCOMPARE(qRound(800 * k), outer.width());
        QCOMPARE(TesterekForm1->WindowScale(), k);
        // The offset of 140, 130 from the menu's corner shrinks with the menu. At scale 0.9 it is
        // 126, 117, so a menu at 120, 0 puts the test window at 246, 117, with a size of 549 x
        // 363.
        QCOMPARE(TesterekForm1->geometry().topLeft(),
                 outer.topLeft() + QPoint(qRound(140 * k), qRound(130 * k)));
        QCOMPARE(TesterekForm1->size(), QSize(qRound(610 * k), qRound(403 * k)));
    }

    // A path is a list of Target() words walked in order from a freshly shown menu. The lit flags,
    // the title colours and the topic shown are separate columns because they can disagree.
    void hover_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("shown"); // topic whose preview and text are shown, -1 none
        QTest::newRow("nothing yet") << "bg"
                                     << "000"
                                     << "NNN" << -1;
        QTest::newRow("button lights its topic") << "b1"
                                                 << "100"
                                                 << "BNN" << 0;
        QTest::newRow("title label lights its topic") << "l3"
                                                      << "001"
                                                      << "NNB" << 2;
        QTest::newRow("preview and text box change nothing") << "b2 preview memo"
                                                             << "010"
                                                             << "NBN" << 1;
        QTest::newRow("plaque, title and logo change nothing") << "l2 plaque title logo"
                                                               << "010"
                                                               << "NBN" << 1;
        // Leaving a topic clears the lighting but keeps its preview and description, so the last
        // topic looked at can still be read.
        QTest::newRow("frame background unlights, content stays") << "b2 fbg"
                                                                  << "000"
                                                                  << "NNN" << 1;
        QTest::newRow("window background unlights") << "l2 preview bg"
                                                    << "000"
                                                    << "NNN" << 1;
        // Going from one title directly to the next crosses no background, so nothing unlights the
        // first topic: its flag stays 1 while its title is navy again and the second topic's
        // content is shown.
        QTest::newRow("label to label keeps both lit") << "l1 l2"
                                                       << "110"
                                                       << "NBN" << 1;
        QTest::newRow("next background move unlights both") << "l1 l2 fbg"
                                                            << "000"
                                                            << "NNN" << 1;
        QTest::newRow("button to other label") << "b3 l1"
                                               << "101"
                                               << "BNN" << 0;
        // Topic 1 is still flagged as lit when the pointer comes back, so nothing is done for it:
        // the blue title and the content remain those of topic 2.
        QTest::newRow("back to a lit one changes nothing") << "b1 l2 b1"
                                                           << "110"
                                                           << "NBN" << 1;
    }
    void hover()
    {
        QFETCH(QString, path);
        QFETCH(QString, lit);
        QFETCH(QString, colours);
        QFETCH(int, shown);
        Tmodul1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The steps run in one menu without a reset, since the rows are about what earlier steps
        // leave behind.
        for (const QString& step : path.split(QLatin1Char(' ')))
            MoveOver(menu, step);
        QCOMPARE(LitFlags(menu), lit);
        QCOMPARE(Colours(menu), colours);
        // The button's picture goes by the flag and not by the title's colour. After "l1 l2" the
        // first two buttons both show the lit picture though a single title is blue.
        for (int k = 0; k < 3; ++k) {
            const QString want = menu.Lit[k] ? QStringLiteral(":/shell/button_lit.svg")
                                             : QStringLiteral(":/shell/button_unlit.svg");
            QCOMPARE(menu.TopicButton(k)->GetPicture().Path(), want);
        }
        const QString texts[] = {kTopic1Text, kTopic2Text, kTopic3Text};
        // The small pictures kept by the menu for the three topics. The frame's preview is
        // compared with them by path, so a topic must show its own picture.
        const tk::TImage* previews[] = {menu.Image1, menu.Image11, menu.Image12};
        QCOMPARE(menu.ramka1->Description(), shown < 0 ? QString() : texts[shown]);
        QCOMPARE(menu.ramka1->Image6->GetPicture().Path(),
                 shown < 0 ? QString() : previews[shown]->GetPicture().Path());
    }

    // The description box is made after the menu is shown, or sooner when it is needed: a
    // topic lit, a screen reader asking where it is. Made late, it stands and reads as one
    // made with the menu, at any scale.
    void descriptionBoxWhenFirstNeeded_data()
    {
        QTest::addColumn<QString>("need"); // what asks for it before the menu is painted
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("desktopScale");
        // Crosses the three needs with an unscaled screen and a shrunk one. At 150 % the second
        // has 682.7 x 512 window pixels, which gives a scale of about 0.853.
        for (const char* need : {"nothing", "topic lit", "screen reader"}) {
            // The row name is a printf format, which is why the percent sign in the next row is
            // doubled.
            QTest::addRow("%s, full HD", need) << need << QSize(1920, 1080) << 1.0;
            QTest::addRow("%s, 1024 x 768 at 150 %%", need) << need << QSize(1024, 768) << 1.5;
        }
    }
    void descriptionBoxWhenFirstNeeded()
    {
        QFETCH(QString, need);
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        const FakeScreen on(screen, desktopScale);
        Tmodul1 at;
        // The reference: asking for the box before this menu is ever shown makes it at once. The
        // late box of the second menu is compared with it further down.
        QPlainTextEdit* atOnce = at.ramka1->Memo1();
        Tmodul1 menu;
        // Making the menu must not make the box. Without this check the rest would pass even if
        // nothing were put off.
        QVERIFY(!menu.ramka1->MemoMade());
        menu.show();
        const int description = menu.Controls->IndexOf(QStringLiteral("description"));
        QRect asked;
        // The description has to be readable right after the topic lights, before the window has
        // had its first paint.
        if (need == QLatin1String("topic lit")) {
            menu.Image6MouseMove();
            QCOMPARE(menu.ramka1->Description(), QString::fromUtf8(kTopic2Text));
        } else if (need == QLatin1String("screen reader")) {
            // With no topic lit the name is empty, but the place can already be asked for. The
            // answer is kept and compared with the finished box below.
            QCOMPARE(menu.Controls->Name(description), QString());
            asked = menu.Controls->WindowRect(description);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Retries while events run, because the box may come after the window is exposed.
        // MemoMade() only asks, whereas calling Memo1() here would make the box and prove nothing.
        QTRY_VERIFY(menu.ramka1->MemoMade());
        QPlainTextEdit* memo = menu.ramka1->Memo1();
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->geometry(), atOnce->geometry());
        QCOMPARE(memo->font(), atOnce->font());
        QCOMPARE(memo->palette(), atOnce->palette());
        // The box must never take the keyboard from the menu, which moves through the topics
        // itself.
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        // The box's own geometry is relative to its parent, so its corner is mapped to the menu to
        // compare it with the rectangle in window coordinates.
        QCOMPARE(menu.Controls->WindowRect(description),
                 QRect(memo->mapTo(&menu, QPoint(0, 0)), memo->size()));
        // Null in the rows where no screen reader asked early, which leaves nothing to compare.
        if (!asked.isNull())
            QCOMPARE(asked, menu.Controls->WindowRect(description));
        MoveOver(menu, QStringLiteral("b3"));
        QCOMPARE(memo->toPlainText(), QString::fromUtf8(kTopic3Text));
        QCOMPARE(menu.Controls->Name(description), QString::fromUtf8(kTopic3Text));
    }

    // The program's icon is given once the menu has been painted, the SVG drawn at each size
    // the desktop asks for.
    void iconAfterFirstPaint()
    {
        // A window without an icon of its own reports the application's, so that one is emptied
        // first or the null check below could not hold.
        QApplication::setWindowIcon(QIcon());
        Tmodul1 menu;
        shell::IconAfterFirstPaint(&menu);
        QVERIFY(menu.windowIcon().isNull());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_VERIFY(!menu.windowIcon().isNull());
        QSvgRenderer svg(QStringLiteral(":/shell/icon.svg"));
        QVERIFY(svg.isValid());
        // Draws the SVG afresh at each size and compares pixel by pixel, so an icon scaled from
        // one stored bitmap would fail.
        for (int px : {16, 32, 64, 128}) {
            QImage want(svg.defaultSize().scaled(px, px, Qt::KeepAspectRatio),
                        QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined memory. Clearing it makes the parts the drawing doesn't
            // cover transparent, as the comparison needs.
            want.fill(0);
            QPainter p(&want);
            svg.render(&p);
            p.end();
            // Brought to the format of the expected image, because QImages of different formats
            // don't compare as equal.
            const QImage icon = menu.windowIcon()
                                    .pixmap(QSize(px, px))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(icon, want);
        }
        QApplication::setWindowIcon(QIcon());
    }

    // Counts changes of the description's text, since setting the same text again could not be
    // seen by comparing the text itself.
    void litTopicIsNotRefilled()
    {
        Tmodul1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        int changes = 0;
        connect(menu.ramka1->Memo1(), &QPlainTextEdit::textChanged, this, [&] { ++changes; });
        MoveOver(menu, QStringLiteral("b2"));
        const int afterFirst = changes;
        // Proves the counter is connected. Otherwise zero changes before and after would pass the
        // final comparison.
        QVERIFY(afterFirst > 0);
        // The button and the title belong to the same topic, so these ten moves stay within a lit
        // topic and must not touch the text.
        for (int i = 0; i < 5; ++i) {
            MoveOver(menu, QStringLiteral("b2"));
            MoveOver(menu, QStringLiteral("l2"));
        }
        QCOMPARE(changes, afterFirst);
    }

    // The two experiments go through the same steps, and the topic number picks both the click and
    // the global pointer to watch.
    void experimentClicksGiveFreshWindows_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("recoil") << 0;
        QTest::newRow("collision") << 1;
    }
    void experimentClicksGiveFreshWindows()
    {
        QFETCH(int, topic);
        Tmodul1 menu;
        auto click = [&] { topic == 0 ? menu.Image5Click() : menu.Image6Click(); };
        auto current = [&]() -> QWidget* {
            // The casts give both branches one type, which the conditional operator needs because
            // the two window classes differ.
            return topic == 0 ? static_cast<QWidget*>(PedDosForm1.data())
                              : static_cast<QWidget*>(PedForm1.data());
        };
        click();
        // A guarded pointer, so it turns null when the first window is destroyed and can be tested
        // afterwards without touching freed memory.
        QPointer<QWidget> first = current();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        click();
        QVERIFY(current());
        QVERIFY(current() != first.data());
        // The second click only queues the old window's deletion. Nothing here returns to an event
        // loop, so the deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first); // the older window closed and freed itself: never two at once
        current()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing also ends in deletion, which empties the global pointer.
        QVERIFY(!current());
        click(); // after closing, a fresh one again
        QVERIFY(current());
    }

    void testWindowFollowsTheMenu()
    {
        Tmodul1 menu;
        TesterekForm1 = new TTesterekForm1;
        menu.Image7Click();
        QCOMPARE(TesterekForm1->geometry(),
                 QRect(menu.frameGeometry().topLeft() + QPoint(140, 130), QSize(610, 403)));
        QVERIFY(TesterekForm1->isVisible());
        // Moving the menu doesn't have to move the test window by itself; the next click places it
        // again. From 300, 200 the offset of 140, 130 gives 440, 330.
        menu.move(300, 200);
        menu.Image7Click();
        QCOMPARE(TesterekForm1->geometry().topLeft(), QPoint(440, 330));
        QCOMPARE(TesterekForm1->size(), QSize(610, 403));
    }

    void testWindowMadeOnFirstNeed()
    {
        Tmodul1 menu;
        // Starts from no test window whatever happened before. The pointer turns null with the
        // delete, as the next line checks.
        delete TesterekForm1;
        QVERIFY(!TesterekForm1);
        menu.Image7Click();
        QVERIFY(TesterekForm1);
        QVERIFY(TesterekForm1->isVisible());
        const TTesterekForm1* first = TesterekForm1;
        // Hidden and not closed or deleted, so the second click must bring back the same object,
        // and with it the question order and answers it holds.
        TesterekForm1->hide();
        menu.Image7Click(); // the same window, with its test and answers
        QCOMPARE(TesterekForm1.data(), first);
        QVERIFY(TesterekForm1->isVisible());
    }

    void webAddressGoesToTheBrowser_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        // Both come from the build's settings and the address may be empty, so the expectations
        // below are worked out from the address and not fixed.
        const QString built = QStringLiteral(PED_WEB_ADDRESS);
        const QString set = QStringLiteral("https://wydawca.test/programy/");
        QTest::newRow("address label, as built") << "address" << built << "";
        QTest::newRow("logo, as built") << "logo" << built << "";
        QTest::newRow("address label, set") << "address" << set << "wydawca.test";
        QTest::newRow("logo, set") << "logo" << set << "wydawca.test";
        QTest::newRow("logo, none") << "logo"
                                    << ""
                                    << "";
    }
    void webAddressGoesToTheBrowser()
    {
        QFETCH(QString, target);
        QFETCH(QString, address);
        QFETCH(QString, caption);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        // The rows with the built-in address skip this call, so they test what the menu sets up on
        // its own.
        if (address != QLatin1String(PED_WEB_ADDRESS))
            menu.ramka1->SetWebAddress(address, caption);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        TFrame2& frame = *menu.ramka1;
        // The invitation and the address show only when there is an address to go to.
        QCOMPARE(frame.Label4->isVisible(), !address.isEmpty());
        QCOMPARE(frame.Label7->isVisible(), !address.isEmpty());
        if (!address.isEmpty()) {
            QCOMPARE(frame.Label4->text(), kOtherPrograms);
            const QString builtCaption = QStringLiteral(PED_WEB_CAPTION);
            // The caption given comes first, then the one from the build, then the address itself.
            // With "wydawca.test" given, the label must read that and not the full address.
            const QString reads = !caption.isEmpty()        ? caption
                                  : !builtCaption.isEmpty() ? builtCaption
                                                            : address;
            QCOMPARE(frame.Label7->text(), reads);
        }
        QWidget* w =
            target == QLatin1String("logo") ? static_cast<QWidget*>(frame.Image5) : frame.Label7;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        // One click opens the address exactly once, and without an address nothing is opened.
        const std::vector<QString> opened =
            address.isEmpty() ? std::vector<QString>{} : std::vector<QString>{address};
        QCOMPARE(fake.urls, opened);
        // The logo shows a pointing hand only while it leads somewhere.
        QCOMPARE(frame.Image5->cursor().shape(),
                 address.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QCOMPARE(LitFlags(menu), QStringLiteral("000"));
    }

    void topicClickLeavesHoverAlone()
    {
        Tmodul1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Made before the click, so the click merely shows it, and the visibility check below has
        // a window to ask.
        TesterekForm1 = new TTesterekForm1;
        MoveOver(menu, QStringLiteral("l3"));
        QTest::mouseClick(menu.ramka1->Label5, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(TesterekForm1->isVisible());
        // Opening a topic neither clears the lighting nor changes the description that the hover
        // put there.
        QCOMPARE(LitFlags(menu), QStringLiteral("001"));
        QCOMPARE(menu.ramka1->Description(), kTopic3Text);
    }

    // Tab goes round the whole menu while Up and Down stay among the topics. With an address there
    // are seven stops (three topics, the address, three languages), without it six.
    void keyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("opened"); // recoil, collision, test, browser or nothing
        QTest::addColumn<bool>("address");   // the publisher's address shown
        QTest::newRow("tab to the first topic") << "Tab"
                                                << "topic1"
                                                << "100"
                                                << "" << true;
        QTest::newRow("tab on to the address") << "Tab Tab Tab Tab"
                                               << "address"
                                               << "000"
                                               << "" << true;
        // The topics, the address, then the languages (Polski, Українська, English).
        QTest::newRow("no address: tab wraps to the first topic") << "Tab Tab Tab Tab Tab Tab Tab"
                                                                  << "topic1"
                                                                  << "100"
                                                                  << "" << false;
        // The eighth Tab comes back to the first of the seven stops. Without the address the
        // seventh does, as in the row above.
        QTest::newRow("tab wraps") << "Tab Tab Tab Tab Tab Tab Tab Tab"
                                   << "topic1"
                                   << "100"
                                   << "" << true;
        // With nothing focused yet, going backwards enters the round at its end, which is the last
        // language.
        QTest::newRow("shift tab from the start, the last language") << "Shift+Tab"
                                                                     << "language-en"
                                                                     << "000"
                                                                     << "" << true;
        QTest::newRow("after the topics, the address") << "Tab Tab Tab Tab"
                                                       << "address"
                                                       << "000"
                                                       << "" << true;
        QTest::newRow("down from nothing, first topic") << "Down"
                                                        << "topic1"
                                                        << "100"
                                                        << "" << true;
        QTest::newRow("up from nothing, last topic") << "Up"
                                                     << "topic3"
                                                     << "001"
                                                     << "" << true;
        // Three topics and four presses: the arrows don't wrap, and the extra press changes
        // nothing.
        QTest::newRow("down steps, stops at the last") << "Down Down Down Down"
                                                       << "topic3"
                                                       << "001"
                                                       << "" << true;
        QTest::newRow("up steps back") << "Down Down Up"
                                       << "topic1"
                                       << "100"
                                       << "" << true;
        QTest::newRow("return opens the recoil experiment") << "Tab Return"
                                                            << "topic1"
                                                            << "100"
                                                            << "recoil" << true;
        // Enter is the keypad's key and has a different code from Return, so it needs a row of its
        // own.
        QTest::newRow("enter opens the collision experiment") << "Down Down Enter"
                                                              << "topic2"
                                                              << "010"
                                                              << "collision" << true;
        QTest::newRow("space opens the test") << "Up Space"
                                              << "topic3"
                                              << "001"
                                              << "test" << true;
        // The fourth Tab, which would reach the address, goes to the first language when no
        // address is shown.
        QTest::newRow("no address: after the topics, the languages") << "Tab Tab Tab Tab"
                                                                     << "language-pl"
                                                                     << "000"
                                                                     << "" << false;
        QTest::newRow("the address goes to the browser") << "Tab Tab Tab Tab Return"
                                                         << "address"
                                                         << "000"
                                                         << "browser" << true;
    }
    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focused);
        QFETCH(QString, lit);
        QFETCH(QString, opened);
        QFETCH(bool, address);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        // The caption is passed even when the address is empty, so the rows without an address
        // also show that a caption alone adds no stop.
        menu.ramka1->SetWebAddress(address ? kAddress : QString(), kCaption);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Needed in every row, because the check of the test window's visibility below reads it
        // whichever window the keys open.
        TesterekForm1 = new TTesterekForm1;
        Press(menu, keys);
        QCOMPARE(menu.Controls->FocusedId(), focused);
        QCOMPARE(LitFlags(menu), lit);
        // The position of the 1 is the topic's number. It is -1 when the focus is on the address
        // or a language, and then the description isn't checked.
        const int k = lit.indexOf(QLatin1Char('1'));
        const QString texts[] = {kTopic1Text, kTopic2Text, kTopic3Text};
        if (k >= 0)
            QCOMPARE(menu.ramka1->Description(), texts[k]);
        // The three windows and the opened addresses are checked in every row, so a key that opens
        // something extra fails as well.
        QCOMPARE(bool(PedDosForm1), opened == QStringLiteral("recoil"));
        QCOMPARE(bool(PedForm1), opened == QStringLiteral("collision"));
        QCOMPARE(TesterekForm1->isVisible(), opened == QStringLiteral("test"));
        QCOMPARE(fake.urls, opened == QStringLiteral("browser") ? std::vector<QString>{kAddress}
                                                                : std::vector<QString>{});
    }

    void focusMarkOnlyAfterKeys()
    {
        Tmodul1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect b = menu.Image5->geometry();
        // Three pixels outside the button's left edge at half its height, where the focus mark is
        // drawn and the button's own picture doesn't reach.
        const QPoint ring(b.left() - 3, b.center().y());
        const QColor before = menu.grab().toImage().pixelColor(ring);
        MoveOver(menu, QStringLiteral("b1"));
        QCOMPARE(menu.grab().toImage().pixelColor(ring), before); // the mouse draws no mark
        Press(menu, QStringLiteral("Tab"));
        // Only a difference is asked for, so the mark's colour can change without breaking the
        // test.
        QVERIFY(menu.grab().toImage().pixelColor(ring) != before);
    }

    void screenReaderTree()
    {
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        Tmodul1 menu;
        // Set explicitly so that the tree has the address as its fourth button whatever the build
        // configures.
        menu.ramka1->SetWebAddress(kAddress, kCaption);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(w);
        QStringList buttons, texts;
        for (int k = 0; k < w->childCount(); ++k) {
            QAccessibleInterface* c = w->child(k);
            QVERIFY(c && c->isValid());
            // A child without an area could not be pointed at by a screen reader, so even those
            // whose role isn't checked below need a rectangle.
            QVERIFY(!c->rect().isEmpty());
            if (c->role() == QAccessible::Button)
                buttons << c->text(QAccessible::Name);
            if (c->role() == QAccessible::StaticText)
                texts << c->text(QAccessible::Name);
        }
        // The list is compared in order, so it also fixes the order in which the buttons are read.
        // The brackets around it keep the macro from splitting it at its commas.
        QCOMPARE(buttons, (QStringList{kTopic1Title, kTopic2Title, kTopic3Title, kCaption}));
        QVERIFY(texts.contains(kLessonTitle));
        // The topic's button lies where the picture is.
        QCOMPARE(w->child(1)->rect(),
                 QRect(menu.Image6->mapToGlobal(QPoint(0, 0)), menu.Image6->size()));
        // Focus set by a screen reader lights the topic just as a key would. The press further
        // down then opens the experiment like a click.
        w->child(1)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(LitFlags(menu), QStringLiteral("010"));
        QCOMPARE(w->child(3)->text(QAccessible::Name), kCaption);
        w->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(PedForm1);
    }

    // Shrunk below the desktop's scale (1024 x 768 at 150 %, 800 x 600 at 200 %), the menu
    // still marks and describes each topic where its button is.
    void markAndScreenReaderWhereTheControlsAre_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("desktopScale");
        QTest::newRow("1024 x 768 at 150 %") << QSize(1024, 768) << 1.5;
        QTest::newRow("800 x 600 at 200 %") << QSize(800, 600) << 2.0;
        QTest::newRow("1024 x 768 at 100 %") << QSize(1024, 768) << 1.0;
    }
    void markAndScreenReaderWhereTheControlsAre()
    {
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        const FakeScreen on(screen, desktopScale);
        Tmodul1 menu;
        menu.ramka1->SetWebAddress(kAddress, kCaption);
        // Makes sure the scaled rows really shrink the menu: the scale is about 0.853 for 1024 x
        // 768 at 150 % and 0.5 for 800 x 600 at 200 %.
        QVERIFY(desktopScale == 1 || menu.WindowScale() < 1);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&menu);
        // The topics come first both in the control table and among the accessible children, so
        // one index serves for the button, the table and the tree.
        for (int k = 0; k < 3; ++k) {
            const QWidget* button = menu.TopicButton(k);
            QCOMPARE(menu.Controls->WindowRect(k), button->geometry());
            QCOMPARE(w->child(k)->rect(), QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        const QWidget* address = menu.ramka1->Label7;
        // The label lies inside the frame, so its corner is mapped to the menu. The buttons above
        // are the menu's own children and need no mapping for the table.
        QCOMPARE(menu.Controls->WindowRect(menu.Controls->IndexOf(QStringLiteral("address"))),
                 QRect(address->mapTo(&menu, QPoint(0, 0)), address->size()));
    }

    // No text is wider than its box, at any scale: full-screen experiments on screens of many
    // shapes and desktop scales (the window's size in the desktop's pixels), the menu and the
    // test shrunk to fit small scaled screens.
    void noTextWiderThanItsBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");   // full screen: the screen in the desktop's pixels
        QTest::addColumn<double>("scale"); // the menu and the test: their window scale
        QTest::addColumn<tk::Language>("language");
        // Several of these are common screens divided by a desktop scale: 1366 x 768 at 150 %
        // gives 911 x 512, 1024 x 768 at 150 % gives 683 x 512, and 800 x 600 at 200 % gives 400 x
        // 300.
        const QSize screens[] = {{800, 600},   {1024, 768}, {1366, 768}, {1600, 900},
                                 {1920, 1080}, {640, 480},  {683, 512},  {911, 512},
                                 {533, 400},   {400, 300},  {1093, 614}, {960, 540}};
        for (const char* window : {"recoil", "collision"})
            for (QSize s : screens)
                for (tk::Language language : tk::kLanguages)
                    QTest::addRow("%s %dx%d, %s", window, s.width(), s.height(),
                                  tk::LanguageCode(language).data())
                        << QString::fromLatin1(window) << s << 0.0 << language;
        // Some scales are those of the small screens above: 512 / 600 is 0.8533, 400 / 600 is
        // 0.6667 and 540 / 600 is 0.9. The size is left invalid, which tells the test to use the
        // scale.
        for (const QString& window : {QStringLiteral("menu"), QStringLiteral("test")})
            for (double k : {1.0, 0.8533333333333334, 0.6666666666666666, 0.5, 0.9, 0.7501})
                for (tk::Language language : tk::kLanguages)
                    QTest::addRow("%s at %g, %s", qPrintable(window), k,
                                  tk::LanguageCode(language).data())
                        << window << QSize() << k << language;
    }
    void noTextWiderThanItsBox()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(tk::Language, language);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        // Switched before the window is made, so its texts are in this language from the start.
        tk::SwitchLanguage(language);
        std::unique_ptr<tk::Form> form;
        if (window == QLatin1String("recoil"))
            form.reset(new TPedDosForm1);
        else if (window == QLatin1String("collision")) {
            auto* collision = new TPedForm1;
            collision->ToggleLab(); // the laboratory's controls are widgets
            form.reset(collision);
        } else if (window == QLatin1String("menu"))
            form.reset(new Tmodul1);
        else
            form.reset(new TTesterekForm1);
        QStringList faults;
        int checked = 0;
        if (size.isValid()) {
            // The window is laid out without being shown here. Faults() skips widgets by
            // isHidden(), which isn't true merely because the parent is not on the screen.
            form->LayoutFor(size);
            faults = fits::Faults(form.get(), &checked);
        } else {
            form->SetWindowScale(scale);
            if (auto* menu = qobject_cast<Tmodul1*>(form.get())) {
                for (int k = 0; k < 3; ++k) { // every topic lit once, its description shown
                    // Clears the previous topic first, so that each one is lit alone, as after a
                    // move across the background.
                    menu->LeaveTopics();
                    if (k == 0)
                        menu->Image5MouseMove();
                    else if (k == 1)
                        menu->Image6MouseMove();
                    else
                        menu->Image7MouseMove();
                    // Faults() overwrites the counter it is given, so each pass counts into its
                    // own n and the sum is kept outside.
                    int n = 0;
                    faults << fits::Faults(menu, &n);
                    checked += n;
                }
                // And with the publisher's address, which takes the page's top right.
                menu->ramka1->SetWebAddress(kAddress, kCaption);
                faults << fits::Faults(menu);
            } else if (auto* test = qobject_cast<TTesterekForm1*>(form.get())) {
                // Every question once, and a grade.
                for (int p = 1; p <= test->QuestionCount; ++p) {
                    // Positions start at 1, so the first pass takes no step and each later one
                    // takes a single step forward.
                    while (test->Current < p)
                        test->NextQuestion();
                    int n = 0;
                    faults << fits::Faults(test, &n);
                    checked += n;
                }
                // The grading question goes to the fake platform, so no real box waits for an
                // answer, and the grade's text can then be measured.
                test->GradeTest();
                faults << fits::Faults(test);
            }
        }
        // Put back before the checks, because a failing check returns at once and would leave the
        // following tests in another language.
        tk::SwitchLanguage(tk::Language::Polish);
        // The same text is measured again for each topic or question, so one fault would otherwise
        // be listed many times.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // An empty fault list proves nothing if no text was measured.
        QVERIFY(checked > 0);
    }

    void touch_data()
    {
        QTest::addColumn<bool>("lift");
        QTest::newRow("a finger resting lights the topic") << false;
        QTest::newRow("a tap opens it") << true;
    }
    void touch()
    {
        QFETCH(bool, lift);
        // Static, so both rows use one touch device and don't register another each time.
        static QPointingDevice* device = QTest::createTouchDevice();
        Tmodul1 menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint at = menu.Image6->geometry().center();
        // The temporary sends its touch points when it is destroyed at the end of the statement,
        // so the lighting can be checked on the next line.
        QTest::touchEvent(&menu, device).press(0, at, &menu);
        QCOMPARE(LitFlags(menu), QStringLiteral("010"));
        QVERIFY(!PedForm1);
        if (lift) {
            // The topic opens on the lift and not on the press, which leaves room to slide away
            // and change one's mind.
            QTest::touchEvent(&menu, device).release(0, at, &menu);
            QVERIFY(PedForm1);
        } else {
            // Sliding off the topic before lifting opens nothing.
            QTest::touchEvent(&menu, device).move(0, QPoint(50, 420), &menu);
            // Lifted where the slide ended, on the bare background below the buttons, so the
            // release belongs to no topic.
            QTest::touchEvent(&menu, device).release(0, QPoint(50, 420), &menu);
            QVERIFY(!PedForm1);
        }
        QCOMPARE(LitFlags(menu), QStringLiteral("000")); // the lighting goes with the finger
    }
};

// Supplies main() with a QApplication, which the windows need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
