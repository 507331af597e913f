// The laboratory's instruments in the collision window: each switch and choice shows its
// instrument where it stands and changes nothing else; all off, the laboratory is as it was;
// keys, the Tab order and the screen reader reach them.
#include "Application.h"
#include "ControlTable.h"
#include "FrameTimer.h"
#include "PedUnit1.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRegion>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr int kFrame = 17;
const QPoint kSwitch(740, 127);
const QPoint kStart(400, 300);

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

// The design pixels where two frames differ, as a bounding box, and whether any lies outside
// `allowed`.
struct Difference {
    QRect box;
    bool outside = false;
    int pixels = 0;
};
Difference Compare(const QImage& a, const QImage& b, double scale, const QRegion& allowed)
{
    Difference d;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const QPoint p(int((x + 0.5) * scale), int((y + 0.5) * scale));
            if (a.pixel(p) == b.pixel(p))
                continue;
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
            if (!allowed.contains(QPoint(x, y)))
                d.outside = true;
        }
    return d;
}

} // namespace

class TestLabInstrumentsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachInstrumentShowsWhereItStands_data();
    void eachInstrumentShowsWhereItStands();
    void closedLaboratoryIsAsBefore();
    void choiceIsKeptWhileTheWindowIsOpen();
    void switchesAreInTheTabOrderAndTheTree();
    void keyWSaysTheValues();
    void valuesAreReviewableAsText();
    void newTitleHidesTheCaption();
    void sumArrowHoldsThroughTheImpact_data();
    void sumArrowHoldsThroughTheImpact();

private:
    void Click(QPoint at)
    {
        w->DXDraw1MouseDown(Qt::LeftButton, Qt::LeftButton, at.x(), at.y());
        w->DXDraw1MouseUp(Qt::LeftButton, Qt::NoButton, at.x(), at.y());
        w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    }
    // A lab run of 0.4 kg onto 0.2 kg at e = 0.5, paused a few frames after the impact.
    void PausedAfterImpact()
    {
        Click(kSwitch);
        w->SetRestitution(5);
        Click({390, 40});
        Click(kStart);
        for (int i = 0; i < 1000 && w->Collided == 0; ++i)
            w->DXTimer1Timer(kFrame);
        for (int i = 0; i < 12; ++i)
            w->DXTimer1Timer(kFrame);
        w->ToggleLabPause();
        w->DXTimer1Timer(kFrame);
        w->DXTimer1Timer(kFrame);
    }
    QImage Frame()
    {
        w->DXTimer1Timer(kFrame);
        w->DXTimer1Timer(kFrame);
        return w->DXDraw1->FrontBuffer().copy();
    }
    QPointer<TPedForm1> w;
};

void TestLabInstrumentsWindow::initTestCase()
{
    tk::InitApplication(*qApp);
    tk::FrameTimer::SetFrozen(true);
}

void TestLabInstrumentsWindow::init()
{
    w = new TPedForm1;
    w->DXDraw1MouseMove(Qt::NoButton, 300, 200);
    w->DXTimer1Timer(kFrame);
}

void TestLabInstrumentsWindow::cleanup()
{
    delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLabInstrumentsWindow::eachInstrumentShowsWhereItStands_data()
{
    QTest::addColumn<int>("which"); // 0 vectors, 1 centre, 2 energy, 3 left graph, 4 right graph
    QTest::addColumn<QRegion>("where");
    const QRect leftGraph(0, 330, 400, 192), leftTitle(0, 522, 296, 78);
    const QRect rightGraph(400, 300, 400, 222), rightTitle(510, 522, 290, 78);
    QTest::newRow("vectors") << 0 << QRegion(0, 250, 800, 50); // over the carts, the track
    // On and under the track, and the centre of mass's line in the velocity graph.
    QTest::newRow("centre of mass") << 1 << (QRegion(0, 268, 800, 32) + leftGraph);
    QTest::newRow("energy bars") << 2 << QRegion(0, 120, 300, 130); // the readouts' place
    QTest::newRow("left graph: momentum") << 3 << (QRegion(leftGraph) + leftTitle);
    QTest::newRow("right graph: energy") << 4 << (QRegion(rightGraph) + rightTitle);
}

void TestLabInstrumentsWindow::eachInstrumentShowsWhereItStands()
{
    QFETCH(int, which);
    QFETCH(QRegion, where);
    PausedAfterImpact();
    const QImage before = Frame();
    const double scale = w->DXDraw1->BufferScale();
    TLabInstruments& i = *w->Instruments;
    const auto set = [&](bool on) {
        switch (which) {
        case 0:
            i.VectorsSwitch->click();
            break;
        case 1:
            i.CentreSwitch->click();
            break;
        case 2:
            i.EnergySwitch->click();
            break;
        case 3:
            i.Choices[0][on ? 2 : 1]->click();
            break;
        case 4:
            i.Choices[1][on ? 3 : 0]->click();
            break;
        }
    };
    set(true);
    const QImage on = Frame();
    const Difference d = Compare(before, on, scale, where);
    QVERIFY2(d.pixels > 100, qPrintable(QString::number(d.pixels)));
    QVERIFY2(!d.outside, qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                        .arg(d.box.x())
                                        .arg(d.box.y())
                                        .arg(d.box.width())
                                        .arg(d.box.height())));
    // Off again, the laboratory is as it was, pixel for pixel.
    set(false);
    QCOMPARE(Frame(), before);
    QVERIFY(!i.Vectors() && !i.Centre() && !i.Energy());
}

void TestLabInstrumentsWindow::closedLaboratoryIsAsBefore()
{
    const QImage closed = Frame();
    Click(kSwitch);
    TLabInstruments& i = *w->Instruments;
    i.SetVectors(true);
    i.SetCentre(true);
    i.SetEnergy(true);
    i.Choose(0, lab::Quantity::Energy);
    QVERIFY(i.VectorsSwitch->isVisibleTo(w));
    Click(kSwitch);
    QVERIFY(!i.VectorsSwitch->isVisibleTo(w));
    QVERIFY(!i.Choices[0][0]->isVisibleTo(w));
    QCOMPARE(Frame(), closed);
    // And a coupling run draws no instrument.
    Click(kStart);
    for (int n = 0; n < 1000 && w->Collided == 0; ++n)
        w->DXTimer1Timer(kFrame);
    QVERIFY(!i.BarsShown());
    QVERIFY(!w->Readouts.Shown(QStringLiteral("momentumLeft")).isEmpty());
}

void TestLabInstrumentsWindow::choiceIsKeptWhileTheWindowIsOpen()
{
    Click(kSwitch);
    TLabInstruments& i = *w->Instruments;
    i.Choices[0][2]->click(); // momentum on the left
    i.Choices[1][3]->click(); // energy on the right
    QCOMPARE(i.Chosen(0), lab::Quantity::Momentum);
    Click(kSwitch);
    Click(kSwitch);
    Click(kStart);
    for (int n = 0; n < 200; ++n)
        w->DXTimer1Timer(kFrame);
    QCOMPARE(i.Chosen(0), lab::Quantity::Momentum);
    QCOMPARE(i.Chosen(1), lab::Quantity::Energy);
    QVERIFY(i.Choices[0][2]->isChecked());
    QVERIFY(!i.Choices[0][1]->isChecked());
}

void TestLabInstrumentsWindow::switchesAreInTheTabOrderAndTheTree()
{
    tk::ControlTable& c = *w->Controls;
    const int vectors = c.IndexOf(QStringLiteral("labVectors"));
    QVERIFY(vectors > c.IndexOf(QStringLiteral("lab")));
    QVERIFY(vectors < c.IndexOf(QStringLiteral("labRestart")));
    QVERIFY(c.IndexOf(QStringLiteral("labGraph0_p")) > c.IndexOf(QStringLiteral("rightSlider")));
    QVERIFY(c.IndexOf(QStringLiteral("labGraph1_ek")) < c.IndexOf(QStringLiteral("koniec")));
    w->show();
    Click(kSwitch);
    // Tab from the laboratory switch reaches the instruments' switches, each a toggle.
    c.SetFocus(c.IndexOf(QStringLiteral("lab")));
    QTest::keyClick(w.data(), Qt::Key_Tab);
    QCOMPARE(c.FocusedId(), QStringLiteral("labVectors"));
    QCOMPARE(w->focusWidget(), w->Instruments->VectorsSwitch);
    QTest::keyClick(w->Instruments->VectorsSwitch, Qt::Key_Space);
    QVERIFY(w->Instruments->Vectors());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Instruments->CentreSwitch);
    QVERIFY(a && a->actionInterface());
    QVERIFY(a->state().checkable);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Środek masy"));
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(w->Instruments->Centre());
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(w->Instruments->Choices[1][2]);
    QCOMPARE(p->text(QAccessible::Name), QStringLiteral("Prawy wykres: pęd"));
    p->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->Instruments->Chosen(1), lab::Quantity::Momentum);
}

void TestLabInstrumentsWindow::keyWSaysTheValues()
{
    tk::ControlTable::SetAnnouncer(Listen);
    Said().clear();
    w->show();
    PausedAfterImpact();
    QTest::qWait(300);
    Said().clear();
    // Whatever has the focus: here the table of runs, which would take a letter to search.
    w->LabPanel->Table->setFocus();
    QTest::keyClick(w->LabPanel->Table, Qt::Key_W);
    QTest::qWait(300);
    tk::ControlTable::SetAnnouncer(nullptr);
    const QStringList values = Said().filter(QStringLiteral("Czas t ="));
    QCOMPARE(values.size(), 1);
    // 0.4 kg stopped, 0.2 kg at 2.00 m/s after e = 0.5: 1.20 J before, 0.40 J now.
    QVERIFY2(values[0].contains(QStringLiteral(
                 "Prędkości: lewy 0,00, prawy 2,00 m/s. Pędy: lewy 0,00, prawy 0,40, razem "
                 "0,40 kg·m/s. Energia kinetyczna: lewy 0,00, prawy 0,40, razem 0,40 J, "
                 "stracona 0,80 J.")),
             qPrintable(values[0]));
    // The window's other letter keys come through the table as well: P resumes the run.
    QVERIFY(w->LabClock1.Paused());
    QTest::keyClick(w->LabPanel->Table, Qt::Key_P);
    QVERIFY(!w->LabClock1.Paused());
}

void TestLabInstrumentsWindow::valuesAreReviewableAsText()
{
    PausedAfterImpact();
    tk::ControlTable& c = *w->Controls;
    const int k = c.IndexOf(QStringLiteral("labEnergyValues"));
    QVERIFY(k >= 0);
    QVERIFY(!c.Shown(k));
    w->Instruments->SetEnergy(true);
    QVERIFY(c.Shown(k));
    QCOMPARE(c.Name(k), w->Instruments->EnergyText());
    QVERIFY(c.Name(k).contains(QStringLiteral("stracona 0,80 J")));
    // The bars take the readouts' place; the impact's lines come back with the switch off.
    QVERIFY(w->Readouts.Shown(QStringLiteral("energyBefore")).isEmpty());
    w->Instruments->SetEnergy(false);
    QVERIFY(!w->Readouts.Shown(QStringLiteral("energyBefore")).isEmpty());
    // A graph of another quantity says what it shows, in place of the graph it replaced.
    const int g = c.IndexOf(QStringLiteral("labGraph0Values"));
    QVERIFY(!c.Shown(g));
    QVERIFY(c.Shown(c.IndexOf(QStringLiteral("velocityGraph"))));
    w->Instruments->Choose(0, lab::Quantity::Momentum);
    QVERIFY(c.Shown(g));
    QVERIFY(!c.Shown(c.IndexOf(QStringLiteral("velocityGraph"))));
    QCOMPARE(c.Name(g), QStringLiteral("Zależność pędu od czasu: teraz wózek lewy 0,00 kg·m/s, "
                                       "prawy 0,40 kg·m/s, razem 0,40 kg·m/s."));
    const int v = c.IndexOf(QStringLiteral("labVectorValues"));
    w->Instruments->SetVectors(true);
    QVERIFY(c.Shown(v));
    QVERIFY(c.Name(v).contains(QStringLiteral("razem 0,40 kg·m/s")));
}

// At a scale where design pixels fall between device pixels, the caption under a graph's new
// title is covered everywhere: no ink of it shows beside the shorter new title.
void TestLabInstrumentsWindow::newTitleHidesTheCaption()
{
    w->DXDraw1->SetBufferScale(1.8);
    Click(kSwitch);
    w->Instruments->Choose(0, lab::Quantity::Momentum);
    Frame();
    // "Zależność prędkości od czasu" spans 95 to 285; "Zależność pędu od czasu" is narrower.
    const QImage& f = w->DXDraw1->FrontBuffer();
    int ink = 0;
    for (int y = int(536 * 1.8); y < int(550 * 1.8); ++y)
        for (int x = int(95 * 1.8); x < int(108 * 1.8); ++x)
            if (qGray(f.pixel(x, y)) < 225)
                ++ink;
    QCOMPARE(ink, 0);
}

void TestLabInstrumentsWindow::sumArrowHoldsThroughTheImpact_data()
{
    QTest::addColumn<int>("tenths");
    QTest::newRow("coupled") << 0;
    QTest::newRow("half") << 5;
    QTest::newRow("elastic") << 10;
}

// The pair's momentum arrow under the track keeps its length through the impact, frame by
// frame as drawn, while the carts' own arrows change.
void TestLabInstrumentsWindow::sumArrowHoldsThroughTheImpact()
{
    QFETCH(int, tenths);
    Click(kSwitch);
    w->SetRestitution(tenths);
    Click({390, 40}); // 0.4 kg onto 0.2 kg
    w->Instruments->SetVectors(true);
    Click(kStart);
    // The longest unbroken black run along the arrow's row: its shaft and head.
    const auto arrowLength = [&] {
        constexpr int kRow = 281;
        int best = 0, run = 0;
        for (int x = 0; x < 800; ++x) {
            run = qGray(w->DXDraw1->Pixel(x, kRow).rgb()) < 60 ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    };
    w->DXTimer1Timer(kFrame);
    const int length = arrowLength();
    QVERIFY(length > 20);
    int frames = 0;
    for (; frames < 1000 && w->Collided == 0; ++frames) {
        w->DXTimer1Timer(kFrame);
        QCOMPARE(arrowLength(), length);
    }
    QVERIFY(w->Collided == 1);
    for (int i = 0; i < 10; ++i) {
        w->DXTimer1Timer(kFrame);
        QCOMPARE(arrowLength(), length);
    }
}

QTEST_MAIN(TestLabInstrumentsWindow)
#include "tst_lab_instruments_window.moc"
