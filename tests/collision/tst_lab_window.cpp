// The collision window's laboratory mode driven through its switch, its keys and its controls.
#include "Application.h"
#include "ControlTable.h"
#include "FrameTimer.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "Prediction.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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

    void rowForEveryRunThatMeets_data();
    void rowForEveryRunThatMeets();
    void runKeepsItsRestitution();
    void clickBesideTheControlsKeepsTheRun();
    void restartAndStartFromTheSetup();
    void shownPartsAddUp_data();
    void shownPartsAddUp();
    void keysStopTheRunFirst_data();
    void keysStopTheRunFirst();

    void newControlsInTabOrderAndTree();
    void springyStopsBounceAndCount();
    void stepBackAndForwardAgain_data();
    void stepBackAndForwardAgain();
    void chosenRowSetsItsRunUp_data();
    void chosenRowSetsItsRunUp();
    void switchOffIsToday();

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
            if (w->Collided == 1 && w->Pair.left.Velocity == 0 && w->Pair.right.Velocity == 0)
                break;
        }
        return {w->LeftCart->X, w->RightCart->X, w->Pair.left.Velocity, w->Pair.right.Velocity};
    }
    QString Readout(const char* id) const { return w->Readouts.Shown(QString::fromLatin1(id)); }
    // The number a readout line ends with, before its unit.
    static double Last(const QString& line, const QString& unit)
    {
        const int end = line.lastIndexOf(unit);
        int from = end;
        while (from > 0 &&
               (line[from - 1].isDigit() || line[from - 1] == '.' || line[from - 1] == '-'))
            --from;
        return line.mid(from, end - from).toDouble();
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
        // Parted, each at its own end, held by its launcher.
        QCOMPARE(end.xl, carts::kLabLeftStopX);
        QCOMPARE(end.xr, carts::kLabRightStopX);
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
        w->SetRestitution(4); // equal carts part at 0.80 m/s each, back to their launchers
        if (slow)
            Key(Qt::Key_Z);
        slowSeen = w->LabClock1.Slow();
        const End end = Play(slow ? 8000 : 2000);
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
    // The spreadsheet is offered first; the filter chosen decides, its suffix is added.
    fake.saveAs = dir.filePath(QStringLiteral("wyniki"));
    fake.saveFilter = QStringLiteral("Tekst CSV (*.csv)");
    w->LabPanel->Save->click();
    QCOMPARE(fake.suggestions.size(), std::size_t(1));
    QVERIFY(fake.suggestions[0].endsWith(QStringLiteral("/przebiegi.xlsx")));
    QVERIFY(fake.filters[0].startsWith(QStringLiteral("Arkusz kalkulacyjny (*.xlsx);;")));
    QFile file(fake.saveAs + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Nr przebiegu;Masa wózka lewego [kg];")));
    QVERIFY2(lines[1].startsWith(
                 QStringLiteral("1;\"0,200\";\"0,200\";\"2,000\";\"-2,000\";\"1,000\";")),
             qPrintable(lines[1]));
    QCOMPARE(fake.boxes.size(), std::size_t(1));

    fake.saveFilter = QStringLiteral("Arkusz kalkulacyjny (*.xlsx)");
    w->LabPanel->Save->click();
    const QString xlsx = fake.saveAs + QStringLiteral(".xlsx");
    QVERIFY(QFile::exists(xlsx));
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    // The name with its suffix added was not the one the dialog asked about: asked here.
    const QByteArray before = [&] {
        QFile f(xlsx);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Play();
    fake.answer = tk::MsgResult::Cancel;
    w->LabPanel->Save->click();
    QCOMPARE(fake.boxes.size(), std::size_t(2));
    QVERIFY(fake.boxes[1].text.contains(QStringLiteral("już istnieje")));
    QFile kept(xlsx);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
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
    // The label beside it shows "0.5" and is read as Polish reads it.
    QCOMPARE(w->LabPanel->RestitutionValue->text(), QStringLiteral("0.5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->LabPanel->RestitutionValue)
                 ->text(QAccessible::Name),
             QStringLiteral("0,5"));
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
    QVERIFY2(impacts[0].contains(QRegularExpression(QStringLiteral(
                 "Zderzenie po [0-9]+,[0-9]{2} s\\. Pęd przed: 0,40 i minus 0,40; po zderzeniu: "
                 "minus 0,20 i 0,20, razem 0,00 kg·m/s\\. Energia przed: 0,80 J, po: 0,20 J, "
                 "strata energii: 0,60 J\\.$"))),
             qPrintable(impacts[0]));
}

void TestLabWindow::rowForEveryRunThatMeets_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("leftSlider"); // pointer x on the left slider
    QTest::addColumn<int>("rightWeights");
    QTest::addColumn<double>("vLeftAfter"); // m/s
    QTest::addColumn<double>("vRightAfter");
    // The empty left cart at rest at its launcher is held by it: the heavy right cart comes back
    // at -e times its speed, and the left cart never moves.
    QTest::newRow("held at its launcher, e 0.5") << 5 << 6 << 5 << 0.0 << 1.0;
    QTest::newRow("held at its launcher, e 0") << 0 << 6 << 5 << 0.0 << 0.0;
    QTest::newRow("free, e 1") << 10 << 49 << 0 << -2.0 << 2.15;
}

void TestLabWindow::rowForEveryRunThatMeets()
{
    QFETCH(int, tenths);
    QFETCH(int, leftSlider);
    QFETCH(int, rightWeights);
    QFETCH(double, vLeftAfter);
    QFETCH(double, vRightAfter);
    Click(kSwitch);
    w->SetRestitution(tenths);
    w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, leftSlider, 300);
    w->DXDraw1MouseMove(Qt::LeftButton, leftSlider, 300);
    w->DXDraw1MouseUp(Qt::LeftButton, Qt::NoButton, leftSlider, 300);
    Click({585, 50});
    for (int i = 0; i < rightWeights; ++i)
        Click({390, 40});
    // Three runs, each from the set-up again, the struck cart at its stop each time: a row each.
    for (int run = 1; run <= 3; ++run) {
        const double leftX = w->LeftCart->X;
        Play();
        QCOMPARE(w->LabRuns.Rows().size(), std::size_t(run));
        const lab::RunRow& row = w->LabRuns.Rows().back();
        QCOMPARE(row.vLeftAfter, vLeftAfter);
        QVERIFY(std::abs(row.vRightAfter - vRightAfter) < 1e-12);
        // The motion said the same: a held cart stayed where it was.
        if (leftSlider == 6)
            QCOMPARE(w->LeftCart->X, leftX);
        QCOMPARE(Readout("momentumLeftAfter"),
                 QStringLiteral("pęd wózka lewego po zderzeniu =") +
                     QString::fromStdString(prediction::Fixed2(row.pLeftAfter)) +
                     QStringLiteral(" kgm/s"));
        QVERIFY(
            Readout("momentumBefore").startsWith(QStringLiteral("pęd wózków przed zderzeniem =")));
        // The accessible object reads the same entry, its numbers as Polish is read.
        const int k = w->Controls->IndexOf(QStringLiteral("momentumLeftAfter"));
        QCOMPARE(w->Controls->Name(k), TPedForm1::SpokenReadout(Readout("momentumLeftAfter")));
        QVERIFY(!w->Controls->Name(k).contains(QLatin1Char('.')));
    }
}

void TestLabWindow::runKeepsItsRestitution()
{
    Click(kSwitch);
    w->SetRestitution(10);
    Play();
    for (int i = 0; i < 20; ++i)
        w->DXTimer1Timer(kFrame);
    const QImage before = w->DXDraw1->FrontBuffer();
    const QStringList texts = [&] {
        QStringList t;
        for (const auto& item : w->Texts())
            t << item.text;
        return t;
    }();
    // The slider moved after the run: the run keeps its e, readouts, row and graphs.
    w->LabPanel->Restitution->setValue(0);
    QCOMPARE(w->Restitution, 0);
    w->DXTimer1Timer(kFrame);
    QStringList now;
    for (const auto& item : w->Texts())
        now << item.text;
    QCOMPARE(now, texts);
    QCOMPARE(w->LabRuns.Rows().back().restitution, 1.0);
    QCOMPARE(w->DXDraw1->FrontBuffer(), before);
    // The next run takes the new e.
    Play();
    QCOMPARE(w->LabRuns.Rows().back().restitution, 0.0);
}

void TestLabWindow::clickBesideTheControlsKeepsTheRun()
{
    Click(kSwitch);
    w->SetRestitution(10);
    Click(kStart);
    for (int i = 0; i < 10; ++i)
        w->DXTimer1Timer(kFrame);
    Click({600, 450}); // on a graph
    QCOMPARE(w->Running, 1);
    QCOMPARE(w->Pair.Moving, 1);
    Key(Qt::Key_P);
    const double x = w->LeftCart->X;
    Click({300, 200});
    w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LeftCart->X, x); // paused
    Key(Qt::Key_P);
    QCOMPARE(w->Pair.Moving, 1);
    for (int i = 0; i < 200 && w->LabRuns.Empty(); ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    // A change of the set-up ends it.
    Click({390, 40});
    QCOMPARE(w->Pair.Moving, 0);
}

void TestLabWindow::restartAndStartFromTheSetup()
{
    Click(kSwitch);
    Play(); // e = 0: equal carts stop where they meet
    QVERIFY(w->LeftCart->X > carts::kLeftStartX + 100);
    QCOMPARE(Readout("elapsed"), QStringLiteral("czas t = 1.433 s"));
    // Start after a finished run starts again from the set-up.
    Click(kStart);
    w->DXTimer1Timer(kFrame);
    QVERIFY(w->LeftCart->X < carts::kLeftStartX + 5);
    QCOMPARE(w->Pair.Moving, 1);
    QVERIFY(Readout("momentumLeft").isEmpty()); // the new run has not met yet
    for (int i = 0; i < 30; ++i)
        w->DXTimer1Timer(kFrame);
    // "Od nowa": both carts back to their chosen places and speeds, the run ended.
    w->LabPanel->Restart->click();
    QCOMPARE(w->Pair.Moving, 0);
    QCOMPARE(w->LeftCart->X, double(carts::kLeftStartX));
    QCOMPARE(w->RightCart->X, double(carts::kRightStartX));
    QCOMPARE(w->Pair.left.Velocity, 200.0);
    QCOMPARE(w->Pair.right.Velocity, -200.0);
    QVERIFY(Readout("elapsed").isEmpty());
    Play();
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(2));
}

void TestLabWindow::shownPartsAddUp_data()
{
    QTest::addColumn<int>("leftWeights");
    QTest::addColumn<int>("leftSlider");
    QTest::addColumn<int>("rightWeights");
    QTest::addColumn<int>("rightSlider");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("energyLine"); // empty: only the sums are checked
    // 0.2 kg at 1.10 m/s has 0.121 J and 0.2 kg at 1.20 m/s 0.144 J: shown 0.12 and 0.14,
    // whose sum is 0.26 though the exact 0.265 would be written 0.27.
    QTest::newRow("rounded parts")
        << 0 << 28 << 0 << 734 << 3
        << QStringLiteral("Ek przed: lewy 0.12 J + prawy 0.14 J = 0.26 J");
    QTest::newRow("light and fast") << 0 << 83 << 5 << 719 << 7 << QString();
    QTest::newRow("coupled") << 3 << 25 << 1 << 777 << 0 << QString();
}

void TestLabWindow::shownPartsAddUp()
{
    QFETCH(int, leftWeights);
    QFETCH(int, leftSlider);
    QFETCH(int, rightWeights);
    QFETCH(int, rightSlider);
    QFETCH(int, tenths);
    QFETCH(QString, energyLine);
    Click(kSwitch);
    w->SetRestitution(tenths);
    for (int i = 0; i < leftWeights; ++i)
        Click({390, 40});
    Click({585, 50});
    for (int i = 0; i < rightWeights; ++i)
        Click({390, 40});
    for (int x : {leftSlider, rightSlider}) {
        w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, x, 300);
        w->DXDraw1MouseMove(Qt::LeftButton, x, 300);
        w->DXDraw1MouseUp(Qt::LeftButton, Qt::NoButton, x, 300);
    }
    Play();
    if (!energyLine.isEmpty())
        QCOMPARE(Readout("energyBefore"), energyLine);
    const QString kgms = QStringLiteral(" kgm/s");
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    QVERIFY(near(Last(Readout("momentumBefore"), kgms),
                 Last(Readout("momentumLeft"), kgms) + Last(Readout("momentumRight"), kgms)));
    QVERIFY(
        near(Last(Readout("momentumAfter"), kgms),
             Last(Readout("momentumLeftAfter"), kgms) + Last(Readout("momentumRightAfter"), kgms)));
    for (const char* id : {"energyBefore", "energyAfter"}) {
        // "Ek przed: lewy a J + prawy b J = c J"
        const QStringList parts = Readout(id).split(QStringLiteral(" J"));
        QVERIFY(parts.size() >= 3);
        const double a = Last(parts[0] + " J", QStringLiteral(" J"));
        const double b = Last(parts[1] + " J", QStringLiteral(" J"));
        const double c = Last(parts[2] + " J", QStringLiteral(" J"));
        QVERIFY2(near(a + b, c), qPrintable(Readout(id)));
    }
    const double loss = Last(Readout("energyBefore"), QStringLiteral(" J")) -
                        Last(Readout("energyAfter"), QStringLiteral(" J"));
    if (!Readout("energyLoss").isEmpty())
        QVERIFY(near(Last(Readout("energyLoss"), QStringLiteral(" J")), loss));
}

void TestLabWindow::keysStopTheRunFirst_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("byReader"); // the screen reader's set-value, else the End key
    QTest::newRow("key, closed") << false << false;
    QTest::newRow("screen reader, closed") << false << true;
    QTest::newRow("key, laboratory") << true << false;
}

void TestLabWindow::keysStopTheRunFirst()
{
    QFETCH(bool, lab);
    QFETCH(bool, byReader);
    if (lab)
        Click(kSwitch);
    // The default run: coupled carts at rest in the middle (or parted at their stops).
    Play();
    const double l = w->LeftCart->X, r = w->RightCart->X;
    QCOMPARE(w->Running, 1);
    const int slider = w->Controls->IndexOf(QStringLiteral("leftSlider"));
    if (byReader) {
        w->Controls->SetValue(slider, 4.0);
    } else {
        w->Controls->SetFocus(slider);
        QTest::keyClick(w.data(), Qt::Key_End);
    }
    QCOMPARE(w->Pair.left.SpeedSetting, carts::kMaxSpeedSetting);
    // First what the press that begins a drag does: the run stops, nothing moves.
    QCOMPARE(w->Running, 0);
    QCOMPARE(w->Pair.Moving, 0);
    for (int i = 0; i < 30; ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LeftCart->X, l);
    QCOMPARE(w->RightCart->X, r);
}

void TestLabWindow::newControlsInTabOrderAndTree()
{
    Click(kSwitch);
    w->LabPanel->Pause->click();
    w->LabPanel->SpringyStops->click();
    QVERIFY(w->SpringyStops);
    // Tab goes through every control once, the new ones where they stand on the panel.
    QStringList order;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(w.data(), Qt::Key_Tab);
        const QString id = w->Controls->FocusedId();
        if (order.contains(id))
            break;
        order << id;
    }
    const auto at = [&](const char* id) { return order.indexOf(QString::fromLatin1(id)); };
    for (const char* id : {"labPause", "labStepBack", "labStep", "labSpringy", "labStopRestitution",
                           "labSave", "labTable"})
        QVERIFY2(at(id) >= 0, qPrintable(order.join(' ') + QStringLiteral(" lacks ") + id));
    QVERIFY(at("labPause") < at("labStepBack") && at("labStepBack") + 1 == at("labStep"));
    QVERIFY(at("labSpringy") + 1 == at("labStopRestitution"));
    QVERIFY(at("labStopRestitution") < at("labSave") && at("labSave") < at("labTable"));

    // Named for the screen reader, and doing their job through it.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(w->LabPanel->StepBack), QStringLiteral("Krok wstecz o 20 ms (przecinek)"));
    QCOMPARE(name(w->LabPanel->SpringyStops), QStringLiteral("Zderzaki sprężynowe"));
    QCOMPARE(name(w->LabPanel->StopRestitution), QStringLiteral("Współczynnik odbicia zderzaków"));
    QAccessibleInterface* stops =
        QAccessible::queryAccessibleInterface(w->LabPanel->StopRestitution);
    QVERIFY(stops && stops->valueInterface());
    stops->valueInterface()->setCurrentValue(0.8);
    QCOMPARE(w->StopRestitution, 8);
    QCOMPARE(stops->text(QAccessible::Value), QStringLiteral("0,8"));
    QCOMPARE(w->LabPanel->StopRestitutionValue->text(), QStringLiteral("0.8"));
    QCOMPARE(name(w->LabPanel->StopRestitutionValue), QStringLiteral("0,8"));
    QAccessibleInterface* springy =
        QAccessible::queryAccessibleInterface(w->LabPanel->SpringyStops);
    QVERIFY(springy && springy->actionInterface());
    springy->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!w->SpringyStops);
    // Holding stops have no e to set.
    QVERIFY(!w->LabPanel->StopRestitution->isEnabled());
    QVERIFY(!order.isEmpty());
    QVERIFY(!w->LabPanel->Table->accessibleDescription().isEmpty());
}

void TestLabWindow::springyStopsBounceAndCount()
{
    Click(kSwitch);
    w->SetRestitution(10);
    w->LabPanel->SpringyStops->click();
    w->LabPanel->StopRestitution->setValue(10);
    QCOMPARE(w->StopRestitution, 10);
    // A change of the stops is a change of the set-up: it stops a run first.
    Click(kStart);
    for (int i = 0; i < 10; ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->Pair.Moving, 1);
    w->LabPanel->StopRestitution->setValue(9);
    QCOMPARE(w->Pair.Moving, 0);
    QCOMPARE(w->Running, 0);
    w->LabPanel->StopRestitution->setValue(10);
    // Pauza and "Od nowa" end a run halfway: its row keeps the impacts it had.
    Click(kStart);
    for (int i = 0; i < 5000 / kFrame; ++i)
        w->DXTimer1Timer(kFrame);
    w->LabPanel->Pause->click();
    w->LabPanel->Restart->click();
    QCOMPARE(w->Pair.Moving, 0);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    QCOMPARE(w->LabRuns.Rows().back().impacts, 2); // at 1.43 s and 4.30 s
    w->LabPanel->Pause->click();
    // Equal elastic carts between elastic stops meet every 2.865 s, for 20 s.
    Click(kStart);
    for (int i = 0; i < 25'000 / kFrame; ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->Pair.TimeMs(), std::int64_t(carts::kLongestBouncingRunMs));
    QCOMPARE(w->Pair.RunStopTenths(), 10);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(2));
    const lab::RunRow& row = w->LabRuns.Rows().back();
    QCOMPARE(row.impacts, 7);
    QCOMPARE(row.stopRestitution, 1.0);
    QCOMPARE(row.vLeftAfter, -2.0); // the first impact's
    QTableWidget* t = w->LabPanel->Table;
    QCOMPARE(t->horizontalHeaderItem(t->columnCount() - 1)->text(), QStringLiteral("n"));
    QCOMPARE(t->item(0, t->columnCount() - 1)->text(), QStringLiteral("2"));
    QCOMPARE(t->item(1, t->columnCount() - 1)->text(), QStringLiteral("7"));
    QCOMPARE(t->item(1, t->columnCount() - 2)->text(), QStringLiteral("1.0"));
    QCOMPARE(Readout("elapsed"), QStringLiteral("czas t = 20.000 s"));
}

void TestLabWindow::stepBackAndForwardAgain_data()
{
    QTest::addColumn<bool>("springy");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("holding stops, keys") << false << true;
    QTest::newRow("springy stops, buttons") << true << false;
}

void TestLabWindow::stepBackAndForwardAgain()
{
    QFETCH(bool, springy);
    QFETCH(bool, byKey);
    Click(kSwitch);
    w->SetRestitution(7);
    if (springy)
        w->LabPanel->SpringyStops->click();
    QVERIFY(!w->LabPanel->StepBack->isEnabled()); // only while paused
    Click(kStart);
    // Past the first impact (1.43 s) and, with springy stops, a bounce.
    for (int i = 0; i < 1500 / kFrame; ++i)
        w->DXTimer1Timer(kFrame);
    w->LabPanel->Pause->click();
    QVERIFY(w->LabPanel->StepBack->isEnabled());
    const carts::CartPair before = w->Pair;
    const std::size_t samples = before.Trace().size();
    const auto back = [&] {
        if (byKey)
            Key(Qt::Key_Comma);
        else
            w->LabPanel->StepBack->click();
        w->DXTimer1Timer(kFrame);
    };
    const auto forward = [&] {
        if (byKey)
            Key(Qt::Key_Period);
        else
            w->LabPanel->Step->click();
        w->DXTimer1Timer(kFrame);
    };
    for (int i = 0; i < 5; ++i)
        back();
    QCOMPARE(w->Pair.TimeMs(), before.TimeMs() - 100);
    // Back before the impact: no impact in the readouts, the graphs' record cut back.
    QVERIFY(!w->Pair.FirstImpact());
    QVERIFY(Readout("momentumLeftAfter").isEmpty());
    QVERIFY(w->Pair.Trace().size() < samples);
    QCOMPARE(w->LeftCart->X, w->Pair.left.X); // the sprite shows where the carts are
    for (int i = 0; i < 5; ++i)
        forward();
    QCOMPARE(w->Pair.TimeMs(), before.TimeMs());
    QCOMPARE(w->Pair.left.X, before.left.X);
    QCOMPARE(w->Pair.right.X, before.right.X);
    QCOMPARE(w->Pair.left.Velocity, before.left.Velocity);
    QCOMPARE(w->Pair.Trace().size(), samples);
    QVERIFY(w->Pair.FirstImpact());
    // The run kept its one row.
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    QCOMPARE(w->LabPanel->Table->rowCount(), 1);
}

void TestLabWindow::chosenRowSetsItsRunUp_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter") << true;
}

void TestLabWindow::chosenRowSetsItsRunUp()
{
    QFETCH(bool, byEnter);
    Click(kSwitch);
    // First run: the right cart with two weights waiting in the middle, e 0.6, stops' e 0.4.
    w->SetRestitution(6);
    w->LabPanel->SpringyStops->click();
    w->LabPanel->StopRestitution->setValue(4);
    Click(QPoint(585, 50));
    Click(QPoint(390, 40));
    Click(QPoint(390, 40));
    Click(QPoint(433, 86));
    Play(600);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(1));
    const lab::RunRow first = w->LabRuns.Rows().front();
    // A second, different run: both at their launchers, no weights, e 1, holding stops.
    w->LabPanel->Restart->click();
    Click(QPoint(585, 50));
    Click(QPoint(390, 40), Qt::RightButton);
    Click(QPoint(390, 40), Qt::RightButton);
    Click(QPoint(317, 86));
    w->SetRestitution(10);
    w->LabPanel->SpringyStops->click();
    Click(kStart);
    for (int i = 0; i < 100; ++i)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(2));
    QVERIFY(!w->SpringyStops);
    QCOMPARE(w->Pair.right.WeightCount, 0);

    // Choosing the first row stops the run and sets the first run up again.
    QTableWidget* t = w->LabPanel->Table;
    const QModelIndex row0 = t->model()->index(0, 0);
    if (byEnter) {
        t->setFocus();
        t->setCurrentIndex(row0);
        QTest::keyClick(t, Qt::Key_Return);
    } else {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(row0).center());
    }
    QCOMPARE(w->Pair.Moving, 0);
    QCOMPARE(w->Pair.right.WeightCount, 2);
    QCOMPARE(w->Pair.right.AtMiddle, 1);
    QCOMPARE(w->RightCart->X, carts::kMiddleX);
    QCOMPARE(w->Restitution, 6);
    QVERIFY(w->SpringyStops);
    QCOMPARE(w->StopRestitution, 4);
    QCOMPARE(w->LabPanel->Restitution->value(), 6);
    QVERIFY(w->LabPanel->SpringyStops->isChecked());
    QCOMPARE(w->LabPanel->StopRestitution->value(), 4);
    // Ready to start: the same run again, its row the same but for its number.
    Play(600);
    QCOMPARE(w->LabRuns.Rows().size(), std::size_t(3));
    const lab::RunRow again = w->LabRuns.Rows().back();
    QCOMPARE(again.setup, first.setup);
    QCOMPARE(again.vLeftAfter, first.vLeftAfter);
    QCOMPARE(again.vRightAfter, first.vRightAfter);
    QCOMPARE(again.massRight, first.massRight);
    QCOMPARE(again.stopRestitution, 0.4);
}

void TestLabWindow::switchOffIsToday()
{
    // With the switch off (and with it on at e 0) a run is today's: one row, the carts held
    // at their stops, the run over once they rest.
    for (bool on : {false, true}) {
        Click(kSwitch);
        w->SetRestitution(5);
        if (on) {
            w->LabPanel->SpringyStops->click();
            w->LabPanel->StopRestitution->setValue(0);
        }
        const End end = Play(3000);
        QCOMPARE(end.vl, 0.0);
        QCOMPARE(end.vr, 0.0);
        QCOMPARE(end.xl, carts::kLabLeftStopX);
        QCOMPARE(end.xr, carts::kLabRightStopX);
        QCOMPARE(w->LabRuns.Rows().back().impacts, 1);
        QCOMPARE(w->LabRuns.Rows().back().stopRestitution, 0.0);
        QVERIFY(w->Pair.Ended());
        Click(kSwitch);
        if (on)
            w->LabPanel->SpringyStops->click();
    }
}

QTEST_MAIN(TestLabWindow)
#include "tst_lab_window.moc"
