// Keys belong to the window they are typed into: S or Space typed in the test window or the
// menu does not start the open collision experiment; typed in the experiment, it does.
#include "Application.h"
#include "FrameTimer.h"
#include "PedUnit1.h"
#include "Testerek2_modul3Unit1.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QtTest>
#include <memory>

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
    }

    // The program as the pupil has it: the menu, the test shown, the collision experiment open.
    void init()
    {
        TesterekForm1 = new TTesterekForm1;
        menu = std::make_unique<Tmodul1>();
        menu->show();
        menu->Image7Click();
        menu->Image6Click();
        QVERIFY(PedForm1);
        QCOMPARE(PedForm1->Running, 0);
    }

    void cleanup()
    {
        delete PedForm1;
        delete TesterekForm1;
        menu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("starts");
        for (int key : {int(Qt::Key_S), int(Qt::Key_Space)}) {
            const char* name = key == Qt::Key_S ? "S" : "Space";
            QTest::addRow("%s in the test window's edit field", name) << "edit" << key << false;
            QTest::addRow("%s in the test window", name) << "test" << key << false;
            QTest::addRow("%s with the menu active", name) << "menu" << key << false;
            QTest::addRow("%s in the experiment window", name) << "experiment" << key << true;
            QTest::addRow("%s on the experiment's surface", name) << "surface" << key << true;
        }
    }
    void startKeys()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(bool, starts);
        QWidget* target = where == QLatin1String("edit")   ? TesterekForm1->Edit1
                          : where == QLatin1String("test") ? static_cast<QWidget*>(TesterekForm1)
                          : where == QLatin1String("menu") ? static_cast<QWidget*>(menu.get())
                          : where == QLatin1String("surface")
                              ? static_cast<QWidget*>(PedForm1->DXDraw1)
                              : static_cast<QWidget*>(PedForm1);
        QWidget* window = target->window();
        window->activateWindow();
        // Held over the next frame, as a pupil's key is.
        QTest::keyPress(target, Qt::Key(key));
        PedForm1->DXTimer1Timer(17);
        QCOMPARE(PedForm1->Running == 1, starts);
        QTest::keyRelease(target, Qt::Key(key));
    }

    // A tap shorter than a frame: pressed and let go between two frames, it counts at the next
    // one, once, where it was typed into the experiment; anywhere else it does not count.
    void tapsShorterThanAFrame_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("starts");
        for (int key : {int(Qt::Key_S), int(Qt::Key_Space)}) {
            const char* name = key == Qt::Key_S ? "S" : "Space";
            QTest::addRow("%s in the test window's edit field", name) << "edit" << key << false;
            QTest::addRow("%s in the experiment window", name) << "experiment" << key << true;
            QTest::addRow("%s on the experiment's surface", name) << "surface" << key << true;
        }
    }
    void tapsShorterThanAFrame()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(bool, starts);
        QWidget* target = where == QLatin1String("edit") ? TesterekForm1->Edit1
                          : where == QLatin1String("surface")
                              ? static_cast<QWidget*>(PedForm1->DXDraw1)
                              : static_cast<QWidget*>(PedForm1);
        target->window()->activateWindow();
        QTest::keyClick(target, Qt::Key(key));
        QTest::keyClick(target, Qt::Key(key)); // twice within the frame: still one press
        PedForm1->DXTimer1Timer(17);
        QCOMPARE(PedForm1->Running == 1, starts);
        // S is a key state of the frame; Space a press the control table hands the window
        // when no control has the focus, so it never waits for a frame at all.
        QCOMPARE(PedForm1->DXInput1->Button1(), starts && key == Qt::Key_S);
        PedForm1->DXTimer1Timer(17);
        QVERIFY(!PedForm1->DXInput1->Button1()); // counted once, not held
    }

    // A key pressed in the experiment and let go elsewhere does not stay held: it counts at
    // the next frame as a tap, and not after.
    void keysLetGoElsewhere()
    {
        QTest::keyPress(PedForm1, Qt::Key_S);
        QTest::keyRelease(TesterekForm1->Edit1, Qt::Key_S);
        PedForm1->DXTimer1Timer(17);
        QVERIFY(PedForm1->DXInput1->Button1());
        PedForm1->DXTimer1Timer(17);
        QVERIFY(!PedForm1->DXInput1->Button1());
    }

    // A key pressed in the experiment does not count when another window takes the keys
    // over before the next frame.
    void keysTakenOverByAnotherWindow()
    {
        QTest::keyPress(PedForm1, Qt::Key_S);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(PedForm1, &deactivate);
        PedForm1->DXTimer1Timer(17);
        QCOMPARE(PedForm1->Running, 0);
        QTest::keyRelease(PedForm1, Qt::Key_S);

        // Space is a press, not a held key: typed into the window it starts the run.
        QTest::keyPress(PedForm1, Qt::Key_Space);
        PedForm1->DXTimer1Timer(17);
        QCOMPARE(PedForm1->Running, 1);
    }

private:
    std::unique_ptr<Tmodul1> menu;
};

QTEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
