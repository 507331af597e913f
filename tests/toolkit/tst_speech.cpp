// What a screen reader gets beyond names and states: sentences as shown notifications, Space
// that follows the focus mark, and actions and values of real widgets that go through the table.
#include "Announcer.h"
#include "Application.h"
#include "ControlTable.h"
#include "Form.h"
#include "FrameTimer.h"

#include <QAccessible>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace tk;

namespace {

struct Shown {
    QAccessible::Role role;
    QString name;
};
QList<Shown>& Notes()
{
    static QList<Shown> notes;
    return notes;
}
void Listen(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
        Notes().append({i->role(), i->text(QAccessible::Name)});
}

// A drawn check box, a drawn button, a real check button ("Pauza") and a real slider of
// tenths described as e from 0 to 1; Space of the window starts a run.
class Panel : public Form {
public:
    Panel() : Form(QSize(300, 200))
    {
        EnableCanvasLayer(Qt::white);
        pause = new QPushButton(QStringLiteral("Pauza"), this);
        pause->setCheckable(true);
        pause->setFocusPolicy(Qt::TabFocus); // as the laboratory's: keys stay the window's
        Place(pause, QRect(10, 100, 60, 20));
        connect(pause, &QPushButton::clicked, this, [this] { paused = !paused; });
        slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 10);
        slider->setAccessibleName(QStringLiteral("e"));
        slider->setFocusPolicy(Qt::TabFocus);
        Place(slider, QRect(10, 130, 100, 20));
        table = new ControlTable(this, [this](const QRectF& r) { return ToWidget(r); });
        ControlDesc box;
        box.id = QStringLiteral("box");
        box.role = ControlRole::CheckBox;
        box.name = QStringLiteral("Laboratorium");
        box.rect = QRect(10, 10, 50, 20);
        box.checked = [this] { return lab; };
        box.activate = [this] { lab = !lab; };
        table->Add(box);
        ControlDesc readout;
        readout.id = QStringLiteral("readout");
        readout.role = ControlRole::StaticText;
        readout.focusable = false;
        readout.name = QStringLiteral("M1=200g");
        readout.rect = QRect(10, 40, 50, 20);
        table->Add(readout);
        ControlDesc b;
        b.id = QStringLiteral("pause");
        b.widget = pause;
        b.activate = [this] { pause->click(); };
        table->Add(b);
        ControlDesc e;
        e.id = QStringLiteral("e");
        e.widget = slider;
        e.value = [this] { return slider->value() / 10.0; };
        e.setValue = [this](double v) { slider->setValue(int(std::lround(v * 10))); };
        e.minimum = 0;
        e.maximum = 1;
        e.step = e.page = 0.1;
        table->Add(e);
        ControlDesc plain;
        plain.id = QStringLiteral("plain");
        plain.role = ControlRole::Slider;
        plain.name = QStringLiteral("Prędkość");
        plain.rect = QRect(10, 160, 100, 20);
        plain.value = [] { return 1.0; };
        plain.setValue = [](double) {};
        plain.maximum = 2;
        plain.step = 0.1;
        table->Add(plain);
        table->BindKey(Qt::Key_Space, [this] { ++runs; });
    }
    ControlTable* table;
    QPushButton* pause;
    QSlider* slider;
    bool lab = false, paused = false;
    int runs = 0;
};

void Press(QWidget* w, Qt::Key key)
{
    QWidget* to = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(to, key);
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitApplication(*qApp);
        FrameTimer::SetFrozen(true);
    }
    void cleanup() { ControlTable::SetAnnouncer(nullptr); }

    // One notification per change, shown under the window; a newer sentence of a topic
    // replaces the older one not yet said, and the same sentence at once again is not said.
    void sentencesAreShownNotifications()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        ControlTable::SetAnnouncer(Listen);
        Notes().clear();
        p.table->Say(QStringLiteral("Wózek lewy: 400 g"), QStringLiteral("massLeft"));
        p.table->Say(QStringLiteral("Wózek lewy: 2,00 m/s"), QStringLiteral("speed"));
        p.table->Say(QStringLiteral("Wózek lewy: 2,05 m/s"), QStringLiteral("speed"));
        QTRY_COMPARE(Notes().size(), 1);
        QCOMPARE(Notes()[0].name, QStringLiteral("Wózek lewy: 400 g. Wózek lewy: 2,05 m/s."));
        // The window lists the sentence, so a screen reader finds its parent.
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&p);
        QCOMPARE(w->child(w->childCount() - 1), p.table->Said());
        QCOMPARE(p.table->Said()->parent(), w);
        QVERIFY(!p.table->Said()->rect().isEmpty());

        p.table->Say(QStringLiteral("Pauza."));
        QTRY_COMPARE(Notes().size(), 2);
        p.table->Say(QStringLiteral("Pauza."));
        QTest::qWait(Announcer::kGapMs * 2);
        QCOMPARE(Notes().size(), 2);
    }

    // With no screen reader nothing is made or sent.
    void silentWithoutAListener()
    {
        if (QAccessible::isActive())
            QSKIP("a screen reader is listening here");
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.table->Say(QStringLiteral("Wózek lewy: 400 g"));
        QTest::qWait(Announcer::kGapMs);
        QVERIFY(!p.table->Said());
    }

    // Space is the focused control's once the mark shows; before that, and with no control
    // focused, it is the window's (the run's start).
    void spaceFollowsTheMark_data()
    {
        QTest::addColumn<bool>("focusFirst");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("lab");
        QTest::newRow("nothing focused") << false << 0 << 1 << false;
        QTest::newRow("focused as the window opened, no mark yet") << true << 0 << 1 << false;
        QTest::newRow("the check box, marked") << false << 1 << 0 << true;
        QTest::newRow("a slider without a press, marked") << false << 4 << 0 << false;
    }
    void spaceFollowsTheMark()
    {
        QFETCH(bool, focusFirst);
        QFETCH(int, tabs);
        QFETCH(int, runs);
        QFETCH(bool, lab);
        Panel p;
        p.setFocusPolicy(Qt::StrongFocus);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.setFocus();          // keys come to the window, as to the experiments'
        p.table->SetFocus(-1); // whatever Qt focused as the window showed
        if (focusFirst) {
            p.table->FocusFirst();
            QCOMPARE(p.table->FocusedId(), QStringLiteral("box"));
            QVERIFY(p.table->MarkRect().isEmpty());
        }
        for (int i = 0; i < tabs; ++i)
            Press(&p, Qt::Key_Tab);
        if (tabs == 1)
            QCOMPARE(p.table->FocusedId(), QStringLiteral("box"));
        Press(&p, Qt::Key_Space);
        QCOMPARE(p.runs, runs);
        QCOMPARE(p.lab, lab);
    }

    // A screen reader's Toggle and Press do what a click does, state and handler alike.
    void actionsDoWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("action");
        QTest::newRow("drawn check box, toggle")
            << "box" << QAccessibleActionInterface::toggleAction();
        QTest::newRow("drawn check box, press")
            << "box" << QAccessibleActionInterface::pressAction();
        QTest::newRow("real button, toggle")
            << "pause" << QAccessibleActionInterface::toggleAction();
        QTest::newRow("real button, press") << "pause" << QAccessibleActionInterface::pressAction();
    }
    void actionsDoWhatAClickDoes()
    {
        QFETCH(QString, id);
        QFETCH(QString, action);
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QAccessibleInterface* a = p.table->Accessible(p.table->IndexOf(id));
        QVERIFY(a && a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(action));
        a->actionInterface()->doAction(action);
        const bool on = id == QStringLiteral("box") ? p.lab : p.paused;
        QVERIFY(on);
        QVERIFY(a->state().checked); // the mark and the state agree
        if (id == QStringLiteral("pause"))
            QCOMPARE(p.pause->isChecked(), p.paused);
    }

    // A real slider described in its own units: e from 0 to 1, set as e.
    void realSliderInItsOwnUnits()
    {
        Panel p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p.slider);
        QCOMPARE(a->role(), QAccessible::Slider);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("e"));
        QAccessibleValueInterface* v = a->valueInterface();
        QVERIFY(v);
        QCOMPARE(v->maximumValue().toDouble(), 1.0);
        QCOMPARE(v->minimumStepSize().toDouble(), 0.1);
        v->setCurrentValue(0.5);
        QCOMPARE(p.slider->value(), 5);
        QCOMPARE(v->currentValue().toDouble(), 0.5);
        a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(p.slider->value(), 6);
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
