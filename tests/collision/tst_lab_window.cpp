// The collision window's laboratory mode driven through its switch, its keys and its controls.
#include "Application.h"
#include "FrameTimer.h"
#include "ControlTable.h"
#include "PedUnit1.h"
#include "Platform.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kFrame = 17;

QStringList& Said()
{
    static QStringList said;
    return said;
}
void Listen(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
        Said() << i->text(QAccessible::Name);
}
const QPoint kSwitch(740, 127);
const QPoint kStart(400, 300);

struct End {
    double xl, xr, vl, vr;
};

} // namespace

class TestLabWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchOpensAndCloses_data();
    void switchOpensAndCloses();
    void closedModeIsTheCouplingExperiment();
    void elasticRunRecordsOneRow_data();
    void elasticRunRecordsOneRow();
    void slowMotionEndsInTheSameState();
    void pauseAndStepByKeys();
    void timeKeysNeedTheMode();
    void saveWritesTheTable();
    void failedSaveLosesNothing();
    void screenReaderSetsEAndPauses();
    void runsAreSpoken();

private:
    void Click(QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        w->DXDraw1MouseDown(b, b, at.x(), at.y());
        w->DXDraw1MouseUp(b, Qt::NoButton, at.x(), at.y());
        w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    }
    void Key(Qt::Key key) { QTest::keyClick(w.data(), key); }
    // Starts a run and plays frames until both carts are at rest after they met.
    End Play(int frames = 2000)
    {
        Click(kStart);
        for (int i = 0; i < frames; ++i) {
            w->DXTimer1Timer(kFrame);
            if (w->Collided == 1 && w->LeftCart->Velocity == 0 && w->RightCart->Velocity == 0)
                break;
        }
        return {w->LeftCart->X, w->RightCart->X, w->LeftCart->Velocity, w->RightCart->Velocity};
    }
    QPointer<TPedForm1> w;
};

void TestLabWindow::initTestCase()
{
    tk::InitApplication(*qApp);
    tk::FrameTimer::SetFrozen(true);
}

void TestLabWindow::init()
{
    w = new TPedForm1;
    w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    w->DXTimer1Timer(kFrame);
}

void TestLabWindow::cleanup()
{
    delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLabWindow::switchOpensAndCloses_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("switch") << false;
    QTest::newRow("key L") << true;
}

void TestLabWindow::switchOpensAndCloses()
{
    QFETCH(bool, byKey);
    QVERIFY(!w->LabOpen);
    QVERIFY(!w->LabPanel->Table->isVisible());
    w->show();
    const auto toggle = [&] { byKey ? Key(Qt::Key_L) : Click(kSwitch); };
    toggle();
    QVERIFY(w->LabOpen);
    QVERIFY(w->LabPanel->Table->isVisible());
    QVERIFY(w->LabPanel->Save->isVisible());
    w->SetRestitution(7);
    QCOMPARE(w->RestitutionTenths(), 7);
    toggle();
    QVERIFY(!w->LabOpen);
    QVERIFY(!w->LabPanel->Table->isVisible());
    QCOMPARE(w->RestitutionTenths(), 0); // closed, the carts couple whatever was chosen
}

void TestLabWindow::closedModeIsTheCouplingExperiment()
{
    w->DXTimer1Timer(kFrame);
    const QImage before = w->DXDraw1->FrontBuffer().copy();
    Click(kSwitch);
    w->SetRestitution(10);
    w->DXTimer1Timer(kFrame);
    QVERIFY(w->DXDraw1->FrontBuffer() != before); // the switch is held down, readouts differ
    Click(kSwitch);
    w->DXTimer1Timer(kFrame);
    QCOMPARE(w->DXDraw1->FrontBuffer(), before);
    // And a run couples: equal carts at 2.00 m/s stop where they meet.
    const End end = Play();
    QCOMPARE(end.vl, 0.0);
    QVERIFY(end.xl > 300 && end.xr < 500);
    QVERIFY(w->LabRuns.Empty());
}

void TestLabWindow::elasticRunRecordsOneRow_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("vLeftAfter"); // m/s
    QTest::addColumn<double>("vRightAfter");
    QTest::addColumn<bool>("loss");
    QTest::newRow("elastic") << 10 << -2.0 << 2.0 << false;
    QTest::newRow("half") << 5 << -1.0 << 1.0 << true;
    QTest::newRow("coupled") << 0 << 0.0 << 0.0 << true;
}

void TestLabWindow::elasticRunRecordsOneRow()
{
    QFETCH(int, tenths);
    QFETCH(double, vLeftAfter);
    QFETCH(double, vRightAfter);
    QFETCH(bool, loss);
    Click(kSwitch);
    w->SetRestitution(tenths);
    const End end = Play();
    QCOMPARE(end.vl, 0.0);
    QCOMPARE(end.vr, 0.0);
    if (tenths > 0) {
        // Parted, each at its own end.
        QVERIFY(end.xl < carts::kLeftStopX);
        QVERIFY(end.xr > carts::kRightStopX);
    }
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    const lab::RunRow& row = w->LabRuns.Rows().back();
    QCOMPARE(row.vLeftAfter, vLeftAfter);
    QCOMPARE(row.vRightAfter, vRightAfter);
    QCOMPARE(row.restitution, tenths / 10.0);
    QCOMPARE(w->LabPanel->Table->rowCount(), 1);
    QCOMPARE(w->LabPanel->Table->item(0, 7)->text(),
             QString::fromStdString(prediction::Fixed2(vLeftAfter)));

    QStringList texts;
    for (const auto& t : w->Texts())
        texts << t.text;
    const QString all = texts.join('\n');
    QVERIFY2(all.contains(QStringLiteral("pęd wózka lewego po zderzeniu =") +
                          QString::fromStdString(prediction::Fixed2(0.2 * vLeftAfter))),
             qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("Ek przed: lewy 0.40 J + prawy 0.40 J = 0.80 J")));
    QCOMPARE(all.contains(QStringLiteral("strata energii =")), loss);

    // Another run only after the carts are put back; it adds a second row.
    Click({216, 50});
    Click({317, 86});
    Click({585, 50});
    Click({317, 86});
    Play();
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(2));
}

void TestLabWindow::slowMotionEndsInTheSameState()
{
    bool slowSeen = false;
    const auto play = [&](bool slow) {
        init();
        Click(kSwitch);
        w->SetRestitution(4);
        Click({390, 40}); // a weight on the left cart
        if (slow)
            Key(Qt::Key_Z);
        slowSeen = w->LabClock1.Slow();
        const End end = Play(20000);
        cleanup();
        return end;
    };
    const End full = play(false);
    const End slow = play(true);
    QVERIFY(slowSeen);
    QCOMPARE(slow.xl, full.xl);
    QCOMPARE(slow.xr, full.xr);
    QCOMPARE(slow.vl, full.vl);
    QCOMPARE(slow.vr, full.vr);
    init(); // for cleanup()
}

void TestLabWindow::pauseAndStepByKeys()
{
    Click(kSwitch);
    Key(Qt::Key_P);
    QVERIFY(w->LabClock1.Paused());
    QCOMPARE(w->LabPanel->State->text(), QStringLiteral("Pauza"));
    Click(kStart);
    const double x0 = w->LeftCart->X;
    for (int i = 0; i < 20; ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LeftCart->X, x0);
    Key(Qt::Key_Period);
    w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LeftCart->X, x0 + 200 * 0.020); // 2.00 m/s for 20 ms
    Key(Qt::Key_Z);
    QCOMPARE(w->LabPanel->State->text(), QStringLiteral("Pauza ×¼"));
    Key(Qt::Key_P);
    QCOMPARE(w->LabPanel->State->text(), QStringLiteral("×¼"));
    w->DXTimer1Timer(40);
    QCOMPARE(w->LeftCart->X, x0 + 200 * 0.030); // a quarter of 40 ms more
}

void TestLabWindow::timeKeysNeedTheMode()
{
    Key(Qt::Key_P);
    Key(Qt::Key_Z);
    QVERIFY(!w->LabClock1.Paused());
    QVERIFY(!w->LabClock1.Slow());
    const End end = Play();
    QCOMPARE(end.vl, 0.0); // an ordinary run
}

void TestLabWindow::saveWritesTheTable()
{
    tk::FakePlatform fake;
    tk::ScopedPlatform scope(fake);
    Click(kSwitch);
    w->LabPanel->Save->click();
    QCOMPARE(fake.boxes.size(), std::size_t(1)); // nothing to save yet: said, no dialog
    QVERIFY(fake.suggestions.empty());

    w->SetRestitution(10);
    Play();
    QTemporaryDir dir;
    fake.saveAs = dir.filePath(QStringLiteral("wyniki.csv"));
    w->LabPanel->Save->click();
    QCOMPARE(fake.suggestions.size(), std::size_t(1));
    QFile file(fake.saveAs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("m1 [kg],m2 [kg]")));
    QVERIFY(lines[1].startsWith(QStringLiteral("0.200,0.200,2.000,-2.000,1.000,")));
    QCOMPARE(fake.boxes.size(), std::size_t(1));
}

void TestLabWindow::failedSaveLosesNothing()
{
    tk::FakePlatform fake;
    tk::ScopedPlatform scope(fake);
    Click(kSwitch);
    Play();
    QTemporaryDir dir;
    fake.saveAs = dir.filePath(QStringLiteral("brak/wyniki.csv"));
    w->LabPanel->Save->click();
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    QCOMPARE(fake.boxes[0].caption, QStringLiteral("Błąd"));
    QVERIFY(fake.boxes[0].text.startsWith(QStringLiteral("Nie można zapisać pliku")));
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    // A second try to a good place writes the same row.
    fake.saveAs = dir.filePath(QStringLiteral("wyniki.csv"));
    w->LabPanel->Save->click();
    QVERIFY(QFile::exists(fake.saveAs));
}

// Through the screen reader: the restitution slider is e itself, and Toggle on "Pauza" pauses.
void TestLabWindow::screenReaderSetsEAndPauses()
{
    Click(kSwitch);
    QVERIFY(w->LabOpen);
    QAccessibleInterface* e = QAccessible::queryAccessibleInterface(w->LabPanel->Restitution);
    QVERIFY(e && e->valueInterface());
    QCOMPARE(e->valueInterface()->maximumValue().toDouble(), 1.0);
    QCOMPARE(e->valueInterface()->minimumStepSize().toDouble(), 0.1);
    e->valueInterface()->setCurrentValue(0.5);
    QCOMPARE(w->Restitution, 5);
    QCOMPARE(e->valueInterface()->currentValue().toDouble(), 0.5);
    QCOMPARE(e->text(QAccessible::Value), QStringLiteral("0,5"));
    QAccessibleInterface* pause = QAccessible::queryAccessibleInterface(w->LabPanel->Pause);
    QVERIFY(pause && pause->actionInterface());
    pause->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(w->LabClock1.Paused());
    QVERIFY(pause->state().checked);
}

// A run is said once at its impact, with its momenta and the laboratory's energies.
void TestLabWindow::runsAreSpoken()
{
    tk::ControlTable::SetAnnouncer(Listen);
    Said().clear();
    Click(kSwitch);
    w->SetRestitution(5);
    Play();
    QTest::qWait(300); // sentences go out a moment apart
    tk::ControlTable::SetAnnouncer(nullptr);
    const QStringList impacts = Said().filter(QStringLiteral("Zderzenie po"));
    QCOMPARE(impacts.size(), 1);
    // Frames played without a pause between them go out as one notification, in order.
    QVERIFY(impacts[0].startsWith(QStringLiteral("Laboratorium otwarte.")));
    QVERIFY(impacts[0].endsWith(QStringLiteral("Zderzenie po 0,25 s. Pęd przed: 0,40 i minus 0,40; po zderzeniu: "
                            "minus 0,20 i 0,20, razem 0,00 kg·m/s. Energia przed: 0,80 J, po: "
                            "0,20 J, strata energii: 0,60 J.")));
}

QTEST_MAIN(TestLabWindow)
#include "tst_lab_window.moc"
