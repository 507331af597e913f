// The control table (focus, keys, mark, accessible objects) and touch as the mouse.
#include "Application.h"
#include "ControlTable.h"
#include "Form.h"
#include "FrameTimer.h"
#include "TouchMouse.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointingDevice>
#include <QtTest>

using namespace tk;

namespace {

// A small window: three drawn buttons in a row, a slider, a readout, a line edit, and a
// button that only shows when asked. Its handlers note what happened.
class Panel : public Form {
public:
    // The order of the Add calls is the Tab order and also the index of each accessible child: 0
    // to 2 are the buttons, 3 the slider, 4 the readout, 5 the edit field, 6 the extra button. The
    // tests use these numbers directly, so a control put in between shifts them.
    Panel() : Form(QSize(300, 200))
    {
        EnableCanvasLayer(Qt::white);
        edit = new QLineEdit(this);
        // Click focus keeps the field out of Qt's own Tab chain, so when Tab reaches it, that is
        // the table's doing.
        edit->setFocusPolicy(Qt::ClickFocus);
        Place(edit, QRect(10, 150, 100, 24));
        table = new ControlTable(this, [this](const QRectF& r) { return ToWidget(r); });
        for (int k = 0; k < 3; ++k) {
            ControlDesc d;
            d.id = QStringLiteral("b%1").arg(k);
            d.name = QStringLiteral("Przycisk %1").arg(k);
            // Each button is 50 wide with a gap of 10, so b1 starts at 10 + 60 * 1 = 70; the
            // rectangle checks rely on it.
            d.rect = QRect(10 + 60 * k, 10, 50, 20);
            // k is captured by value because the handler runs long after the loop variable is
            // gone.
            d.activate = [this, k] { log << QStringLiteral("press b%1").arg(k); };
            // A function rather than a stored flag: a test flips middleEnabled later and the table
            // sees it without adding the control again.
            if (k == 1)
                d.enabled = [this] { return middleEnabled; };
            if (k == 2)
                d.secondary = [this] { log << QStringLiteral("secondary b2"); };
            table->Add(d);
        }
        ControlDesc slider;
        slider.id = QStringLiteral("slider");
        slider.role = ControlRole::Slider;
        slider.name = QStringLiteral("Prędkość");
        slider.rect = QRect(10, 50, 200, 20);
        slider.value = [this] { return speed; };
        // The setter stores whatever it is handed, so keeping the value between minimum and
        // maximum is left to the caller.
        slider.setValue = [this](double v) { speed = v; };
        slider.valueText = [this] {
            return QString::number(speed, 'f', 2) + QStringLiteral(" m/s");
        };
        slider.minimum = 0;
        slider.maximum = 4;
        // An arrow key moves by step and Page Up or Down by page: from 1, two steps right give 1.1
        // and one page up gives 1.5.
        slider.step = 0.05;
        slider.page = 0.5;
        table->Add(slider);
        ControlDesc readout;
        readout.id = QStringLiteral("readout");
        readout.role = ControlRole::StaticText;
        // Tab passes over the readout, but it still counts as an accessible child.
        readout.focusable = false;
        readout.rect = QRect(10, 80, 200, 20);
        // The name is worked out from mass when asked for, so a change of mass is a change of
        // name, "M1=200g" to "M1=400g".
        readout.nameOf = [this] { return QStringLiteral("M1=%1g").arg(mass); };
        table->Add(readout);
        ControlDesc field;
        field.id = QStringLiteral("edit");
        // A real widget stands behind this entry, so no rectangle is given and its accessible
        // child is the widget's own.
        field.widget = edit;
        table->Add(field);
        ControlDesc extra;
        extra.id = QStringLiteral("extra");
        extra.rect = QRect(200, 150, 40, 20);
        // While hidden, the button keeps its index and is reported as invisible instead of
        // dropping out of the children.
        extra.visible = [this] { return extraShown; };
        table->Add(extra);
        // Bound to the window and not to a control, so it works whichever control has the focus,
        // the edit field included.
        table->BindKey(Qt::Key_Escape, [this] { log << QStringLiteral("escape"); });
    }
    ControlTable* table;
    QLineEdit* edit;
    bool middleEnabled = true, extraShown = false;
    double speed = 1;
    int mass = 200;
    // Handlers append in the order they run, and the tests compare the whole list, so an extra or
    // missing event fails as well as a wrong one.
    QStringList log;

protected:
    // The first number is the set of held buttons, 0 for a hover and 1 for a left drag; the down
    // and up entries carry the button that changed instead.
    void FormMouseMove(Qt::MouseButtons held, int x, int y) override
    {
        log << QStringLiteral("move %1 %2 %3").arg(int(held)).arg(x).arg(y);
    }
    void FormMouseDown(Qt::MouseButton b, Qt::MouseButtons, int x, int y) override
    {
        log << QStringLiteral("down %1 %2 %3").arg(int(b)).arg(x).arg(y);
    }
    void FormMouseUp(Qt::MouseButton b, Qt::MouseButtons, int x, int y) override
    {
        log << QStringLiteral("up %1 %2 %3").arg(int(b)).arg(x).arg(y);
    }
};

// Types the sequence into the panel and returns the id of the control focused at the end. An empty
// sequence types nothing and just reads the focus.
QString Keys(Panel& p, const QString& sequence)
{
    // A sequence: tokens as Qt names them ("Tab", "Backtab", "Return", "Right", "PgUp").
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence ks(token);
        // Key and modifiers come packed in one number and are parted by the mask: "Shift+Tab"
        // gives Key_Tab with ShiftModifier.
        const int combined = ks[0].toCombined();
        const Qt::Key key = Qt::Key(combined & ~Qt::KeyboardModifierMask);
        const auto mods = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
        // Looked up again for every token, since a Tab may just have moved the focus into or out
        // of the edit field.
        QWidget* to = p.focusWidget() ? p.focusWidget() : &p;
        QTest::keyClick(to, key, mods);
    }
    return p.table->FocusedId();
}

// The name is copied out while the event is being handled, because the event does not outlive the
// call.
struct Seen {
    QAccessible::Event type;
    QString name;
};
// One list shared by Record and the test that reads it. It lives as long as the program, so a
// reader has to clear it before counting on its contents.
QList<Seen>& SeenEvents()
{
    static QList<Seen> seen;
    return seen;
}

void Record(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    // An event without an interface is still noted, with an empty name.
    SeenEvents().append({e->type(), i ? i->text(QAccessible::Name) : QString()});
}

} // namespace

// Every test builds its own Panel, so focus, log and values start afresh. What is shared is the
// frozen state of the frame timer and the list of seen events; a test that changes the timer must
// put it back.
class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitApplication(*qApp);
        FrameTimer::SetFrozen(true);
    }

    void focusInReadingOrder_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("middleEnabled");
        QTest::addColumn<bool>("extraShown");
        QTest::addColumn<QString>("focused");
        QTest::newRow("nothing before a key") << "" << true << false << "";
        QTest::newRow("first tab, first control") << "Tab" << true << false << "b0";
        QTest::newRow("in adding order") << "Tab Tab Tab" << true << false << "b2";
        // b0, b1, b2 and the slider take four Tabs; the fifth skips the readout and lands on the
        // field.
        QTest::newRow("readout is passed over") << "Tab Tab Tab Tab Tab" << true << false << "edit";
        QTest::newRow("hidden is passed over, wraps")
            << "Tab Tab Tab Tab Tab Tab" << true << false << "b0";
        QTest::newRow("shown is reached") << "Tab Tab Tab Tab Tab Tab" << true << true << "extra";
        QTest::newRow("unavailable is passed over") << "Tab Tab" << false << false << "b2";
        // Going backwards from no focus starts at the end, and as the extra button is hidden, the
        // last one reachable is the field.
        QTest::newRow("shift tab from none, last") << "Shift+Tab" << true << false << "edit";
        QTest::newRow("shift tab back") << "Tab Tab Shift+Tab" << true << false << "b0";
    }
    void focusInReadingOrder()
    {
        QFETCH(QString, keys);
        QFETCH(bool, middleEnabled);
        QFETCH(bool, extraShown);
        QFETCH(QString, focused);
        Panel p;
        p.middleEnabled = middleEnabled;
        p.extraShown = extraShown;
        p.show();
        // Keys and focus need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(Keys(p, keys), focused);
        // A real widget takes the keyboard focus itself.
        QCOMPARE(p.edit->hasFocus(), focused == QStringLiteral("edit"));
    }

    void keysActOnFocused_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<double>("speed");
        QTest::newRow("return presses") << "Tab Return" << QStringList{"press b0"} << 1.0;
        QTest::newRow("enter presses") << "Tab Tab Tab Enter" << QStringList{"press b2"} << 1.0;
        QTest::newRow("window key, any focus") << "Tab Escape" << QStringList{"escape"} << 1.0;
        QTest::newRow("right steps") << "Tab Tab Tab Tab Right Right" << QStringList{} << 1.1;
        QTest::newRow("left steps") << "Tab Tab Tab Tab Left" << QStringList{} << 0.95;
        QTest::newRow("page up") << "Tab Tab Tab Tab PgUp" << QStringList{} << 1.5;
        // 1 goes to 0.5, then 0, and the third press stays at the minimum instead of going to
        // -0.5.
        QTest::newRow("page down")
            << "Tab Tab Tab Tab PgDown PgDown PgDown" << QStringList{} << 0.0;
        QTest::newRow("end") << "Tab Tab Tab Tab End" << QStringList{} << 4.0;
        QTest::newRow("home") << "Tab Tab Tab Tab Home" << QStringList{} << 0.0;
        QTest::newRow("return on slider does nothing")
            << "Tab Tab Tab Tab Return" << QStringList{} << 1.0;
        // Shift+Tab lands on the field, where Home moves the text cursor; the speed staying 1
        // shows the slider did not take it. Escape still reaches the window's binding.
        QTest::newRow("keys of the field stay in it")
            << "Shift+Tab Home Escape" << QStringList{"escape"} << 1.0;
    }
    void keysActOnFocused()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, log);
        QFETCH(double, speed);
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Keys(p, keys);
        QCOMPARE(p.log, log);
        // Steps of 0.05 have no exact binary form, so the sum is compared with a tolerance.
        QVERIFY(std::abs(p.speed - speed) < 1e-9);
    }

    void fieldKeepsItsKeys()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        Keys(p, QStringLiteral("Shift+Tab"));
        QTest::keyClicks(p.edit, QStringLiteral("ab"));
        // Left takes the cursor from 2 to 1, and Return must press no button, hence the empty log
        // below.
        Keys(p, QStringLiteral("Left Return"));
        QCOMPARE(p.edit->text(), QStringLiteral("ab"));
        QCOMPARE(p.edit->cursorPosition(), 1);
        QVERIFY(p.log.isEmpty());
        // The field is the last visible control, so Tab wraps to b0 and has to take the keyboard
        // focus from the widget as well.
        QCOMPARE(Keys(p, QStringLiteral("Tab")), QStringLiteral("b0"));
        QVERIFY(!p.edit->hasFocus());
    }

    void markOnlyAfterKeyboard()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Taken before any focus is given, as the picture that both later states are compared
        // with.
        const QImage before = p.grab().toImage();
        // Focus given without a key (a screen reader's focus action) draws nothing yet.
        p.table->SetFocus(0);
        QVERIFY(p.table->MarkRect().isEmpty());
        QCOMPARE(p.grab().toImage(), before);
        // Focus goes from b0 to b1 and back, so it ends on the same control as before, now reached
        // by the keyboard.
        Keys(p, QStringLiteral("Tab Shift+Tab"));
        QCOMPARE(p.table->MarkRect(), QRect(10, 10, 50, 20));
        const QImage after = p.grab().toImage();
        // The ring lies just outside the control, the control itself is untouched.
        QVERIFY(after.pixelColor(7, 20) != before.pixelColor(7, 20));
        // b0 covers x from 10 to 59, so (7, 20) is three pixels to its left, (30, 20) inside it,
        // and (150, 120) far from any control.
        QCOMPARE(after.pixelColor(30, 20), before.pixelColor(30, 20));
        QCOMPARE(after.pixelColor(150, 120), before.pixelColor(150, 120));
    }

    void accessibleChildren()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&p);
        QVERIFY(w);
        // The hidden extra button is counted too, which makes seven.
        QCOMPARE(w->childCount(), p.table->Count());
        struct Want {
            QString name;
            QAccessible::Role role;
        };
        const Want want[] = {{"Przycisk 0", QAccessible::Button},
                             {"Przycisk 1", QAccessible::Button},
                             {"Przycisk 2", QAccessible::Button},
                             {"Prędkość", QAccessible::Slider},
                             {"M1=200g", QAccessible::StaticText}};
        // Covers the five drawn controls; the field and the hidden button differ and are checked
        // after the loop. Parent and index must lead back to where the child was found.
        for (int k = 0; k < 5; ++k) {
            QAccessibleInterface* c = w->child(k);
            QVERIFY(c && c->isValid());
            QCOMPARE(c->text(QAccessible::Name), want[k].name);
            QCOMPARE(c->role(), want[k].role);
            QCOMPARE(c->parent(), w);
            QCOMPARE(w->indexOfChild(c), k);
        }
        QCOMPARE(w->child(5)->object(), p.edit);
        QCOMPARE(w->indexOfChild(w->child(5)), 5);
        QVERIFY(w->child(6)->state().invisible);
        // On-screen rectangles; the window finds a child by a point.
        QAccessibleInterface* b1 = w->child(1);
        QCOMPARE(b1->rect(), QRect(p.mapToGlobal(QPoint(70, 10)), QSize(50, 20)));
        QCOMPARE(w->childAt(b1->rect().center().x(), b1->rect().center().y()), b1);
        // States follow the window.
        QVERIFY(!b1->state().disabled);
        p.middleEnabled = false;
        // The same interface is asked again without a Refresh, so the state has to be read from
        // the window at the moment of asking.
        QVERIFY(b1->state().disabled);
        Keys(p, QStringLiteral("Tab"));
        QVERIFY(w->child(0)->state().focused);
        QCOMPARE(w->focusChild(), w->child(0));
        // Actions do what the keys do.
        QAccessibleActionInterface* a = w->child(2)->actionInterface();
        QVERIFY(a);
        QVERIFY(a->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->doAction(QAccessibleActionInterface::pressAction());
        a->doAction(QAccessibleActionInterface::showMenuAction());
        QCOMPARE(p.log, (QStringList{"press b2", "secondary b2"}));
        // A slider's value, in range.
        QAccessibleInterface* s = w->child(3);
        QCOMPARE(s->text(QAccessible::Value), QStringLiteral("1.00 m/s"));
        QAccessibleValueInterface* v = s->valueInterface();
        QVERIFY(v);
        QCOMPARE(v->maximumValue().toDouble(), 4.0);
        // 9 is beyond the maximum and must arrive at the setter as 4; one step down from there
        // gives 3.95.
        v->setCurrentValue(9.0);
        QCOMPARE(p.speed, 4.0);
        s->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QVERIFY(std::abs(p.speed - 3.95) < 1e-9);
        // The readout may have no action interface at all or one without a press; both are
        // accepted.
        QVERIFY(!w->child(4)->actionInterface() ||
                !w->child(4)->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
    }

    // A screen reader's action is no input event to the window: it still wakes the window's
    // frames when nothing else is due, so the change is drawn at once.
    void screenReaderActionsWakeFrames()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        FrameTimer::SetFrozen(false);
        FrameTimer::SetIgnoreActivation(true);
        // A failing check returns from the function at once, so the global settings are put back
        // by a guard, not by lines at the end.
        const auto restore = qScopeGuard([] {
            FrameTimer::SetIgnoreActivation(false);
            FrameTimer::SetFrozen(true);
        });
        FrameTimer timer(&p);
        int frames = 0;
        timer.OnTimer = [&](int) {
            ++frames;
            // The frame asks for no successor, so the timer falls asleep after it and only an
            // outside cause can bring another.
            return Due::Never();
        };
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(timer.Asleep(), 3000);
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&p);
        w->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked before events are processed again: the action itself must wake the timer, not
        // something later in the event loop.
        QVERIFY(!timer.Asleep());
        // The first frame ran before the timer slept, so the press makes two in all and the new
        // value below makes three: one frame for each action, then sleep.
        QTRY_VERIFY_WITH_TIMEOUT(frames == 2 && timer.Asleep(), 1000);
        w->child(3)->valueInterface()->setCurrentValue(2.0);
        QVERIFY(!timer.Asleep());
        QTRY_VERIFY_WITH_TIMEOUT(frames == 3 && timer.Asleep(), 1000);
        QCOMPARE(p.log, QStringList{QStringLiteral("press b0")});
        QCOMPARE(p.speed, 2.0);
    }

    void changesAreAnnounced()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        ControlTable::SetAnnouncer(Record);
        p.table->Refresh(); // what a listener hears first
        // Drops what the first Refresh told, so only the differences found by the second one are
        // left.
        SeenEvents().clear();
        p.mass = 400;
        p.speed = 2;
        p.middleEnabled = false;
        p.table->Refresh();
        // Taken off before the list is walked, so nothing is added to it meanwhile, and later
        // tests are not recorded.
        ControlTable::SetAnnouncer(nullptr);
        bool name = false, value = false, state = false;
        // Only the presence of the three announcements counts; their order and any others beside
        // them do not matter.
        for (const Seen& s : SeenEvents()) {
            name |= s.type == QAccessible::NameChanged && s.name == QStringLiteral("M1=400g");
            value |= s.type == QAccessible::ValueChanged && s.name == QStringLiteral("Prędkość");
            state |= s.type == QAccessible::StateChanged && s.name == QStringLiteral("Przycisk 1");
        }
        QVERIFY(name);
        QVERIFY(value);
        QVERIFY(state);
    }

    void touchAsMouse_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("log");
        // Points at (100, 100); a drag goes on to (140, 100). Lifting the finger takes the
        // pointer away.
        QTest::newRow("tap is a left click")
            << "tap"
            << QStringList{"move 0 100 100", "down 1 100 100", "up 1 100 100", "move 0 -1 -1"};
        QTest::newRow("long press is a right click")
            << "hold"
            << QStringList{"move 0 100 100", "down 2 100 100", "up 2 100 100", "move 0 -1 -1"};
        QTest::newRow("drag is a left drag")
            << "drag"
            << QStringList{"move 0 100 100", "down 1 100 100", "move 1 140 100", "up 1 140 100",
                           "move 0 -1 -1"};
        // Two pixels are too few for a drag: the pointer follows to 102, but the click lands at
        // 100, where the finger first came down.
        QTest::newRow("resting finger moves the pointer")
            << "nudge"
            << QStringList{"move 0 100 100", "move 0 102 100", "down 1 100 100", "up 1 100 100",
                           "move 0 -1 -1"};
        // The system takes the touch away (a gesture, a dialog): a drag lets go where the finger
        // was, the hover goes, and nothing is clicked; the next touch starts afresh.
        QTest::newRow("cancelled drag lets go")
            << "cancel drag" << QStringList{"move 0 100 100", "down 1 100 100", "move 1 140 100",
                                            "up 1 140 100",   "move 0 -1 -1",   "move 0 100 100",
                                            "down 1 100 100", "up 1 100 100",   "move 0 -1 -1"};
        QTest::newRow("cancelled rest clicks nothing")
            << "cancel rest" << QStringList{"move 0 100 100", "move 0 -1 -1", "move 0 100 100",
                                            "down 1 100 100", "up 1 100 100", "move 0 -1 -1"};
    }
    void touchAsMouse()
    {
        QFETCH(QString, gesture);
        QFETCH(QStringList, log);
        // Static, so all rows share one touch device instead of registering a new one each time.
        static QPointingDevice* device = QTest::createTouchDevice();
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QPoint at(100, 100);
        // The temporary sends its event when the statement ends, so the press has been delivered
        // before the next line runs.
        QTest::touchEvent(&p, device).press(0, at, &p);
        if (gesture == QStringLiteral("hold")) {
            auto* touch = p.findChild<TouchMouse*>();
            QVERIFY(touch);
            // Called directly, so the row does not have to wait for the hold time to pass.
            touch->LongPress();
        }
        if (gesture == QStringLiteral("drag") || gesture == QStringLiteral("cancel drag"))
            QTest::touchEvent(&p, device).move(0, at + QPoint(40, 0), &p);
        if (gesture.startsWith(QStringLiteral("cancel"))) {
            // Sent to the native window rather than the panel, so it takes the way a cancel from
            // the system takes.
            QTouchEvent cancel(QEvent::TouchCancel, device);
            QCoreApplication::sendEvent(p.windowHandle(), &cancel);
            // The hold's time running out after the cancel is no right click.
            p.findChild<TouchMouse*>()->LongPress();
            QTest::touchEvent(&p, device).press(1, at, &p); // a fresh finger: a tap
            QTest::touchEvent(&p, device).release(1, at, &p);
            // The first finger was ended by the cancel, so this branch must not reach the release
            // at the bottom.
            QCOMPARE(p.log, log);
            return;
        }
        if (gesture == QStringLiteral("nudge"))
            QTest::touchEvent(&p, device).move(0, at + QPoint(2, 0), &p);
        // The finger is lifted where it last was; another point here would be a further movement.
        const QPoint end = gesture == QStringLiteral("drag")    ? at + QPoint(40, 0)
                           : gesture == QStringLiteral("nudge") ? at + QPoint(2, 0)
                                                                : at;
        QTest::touchEvent(&p, device).release(0, end, &p);
        QCOMPARE(p.log, log);
    }
};

// Makes the QApplication that initTestCase reaches through qApp. The include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
