// The readout table and the accessible objects that read it.
#include "ControlTable.h"
#include "Form.h"
#include "ReadoutTable.h"

#include <QAccessible>
#include <QtTest>

using namespace tk;

namespace {

// Ids in the order All() gives them, so that one comparison checks both which entries there are
// and their order.
QStringList Ids(const ReadoutTable& t)
{
    QStringList ids;
    for (const Readout& r : t.All())
        ids << r.id;
    return ids;
}

// What the listener heard, as "event:name".
QStringList heard;
// The name is read at the moment of the event, so the list keeps what a screen reader would have
// been told then. Events without an accessible object are left out.
void Listen(QAccessibleEvent* e)
{
    if (QAccessibleInterface* i = e->accessibleInterface())
        heard << QStringLiteral("%1:%2").arg(int(e->type())).arg(i->text(QAccessible::Name));
}

} // namespace

// The first test uses the table alone; the second puts a ControlTable over it and changes only the
// table, expecting names, places and visibility to follow.
class TestReadouts : public QObject {
    Q_OBJECT
private slots:
    void tableKeepsOrderPlaceAndText();
    void accessibleObjectsReadTheTable();
};

void TestReadouts::tableKeepsOrderPlaceAndText()
{
    ReadoutTable t;
    t.Define(QStringLiteral("a"), QRect(10, 10, 50, 12));
    t.Define(QStringLiteral("b"), QRect(10, 30, 50, 12), 2);
    QCOMPARE(Ids(t), (QStringList{"a", "b"}));
    QVERIFY(!t.Find(QStringLiteral("a"))->shown); // defined hidden
    QCOMPARE(t.Shown(QStringLiteral("a")), QString());

    // Set also shows the readout, which Define had left hidden. The third argument is what is
    // spoken in place of the drawn text.
    t.Set(QStringLiteral("a"), QStringLiteral("2.00 m/s"), QStringLiteral("2 metry na sekundę"));
    // This pointer is used again after the later Set, Define and Hide calls, so changing an entry
    // that exists must update it in place and not replace it.
    const Readout* a = t.Find(QStringLiteral("a"));
    QVERIFY(a->shown);
    QCOMPARE(a->text, QStringLiteral("2.00 m/s"));
    QCOMPARE(a->Spoken(), QStringLiteral("2 metry na sekundę"));
    t.Set(QStringLiteral("b"), QStringLiteral("M1=200g"));
    QCOMPARE(t.Find(QStringLiteral("b"))->Spoken(), QStringLiteral("M1=200g")); // empty: as drawn

    // Defining again moves it and keeps its text; the order stays the order of first defining.
    t.Define(QStringLiteral("a"), QRect(20, 40, 60, 12), 1);
    QCOMPARE(Ids(t), (QStringList{"a", "b"}));
    QCOMPARE(a->place, QRect(20, 40, 60, 12));
    QCOMPARE(a->style, 1);
    QCOMPARE(a->text, QStringLiteral("2.00 m/s"));

    t.Hide(QStringLiteral("a"));
    QVERIFY(!a->shown);
    QCOMPARE(t.Shown(QStringLiteral("b")), QStringLiteral("M1=200g"));
    t.HideAll();
    QCOMPARE(t.Shown(QStringLiteral("b")), QString());

    // Unknown ids are ignored, never added.
    t.Set(QStringLiteral("zzz"), QStringLiteral("x"));
    t.Hide(QStringLiteral("zzz"));
    QCOMPARE(t.Find(QStringLiteral("zzz")), nullptr);
    QCOMPARE(t.All().size(), std::size_t(2));
}

void TestReadouts::accessibleObjectsReadTheTable()
{
    // The form and the table are declared before the controls and so are destroyed after them; the
    // controls use the form through the captured reference and go on reading the table.
    Form w(QSize(300, 200));
    ReadoutTable t;
    t.Define(QStringLiteral("mass"), QRect(10, 10, 80, 12));
    t.Define(QStringLiteral("momentum"), QRect(10, 30, 200, 12));
    ControlTable controls(&w, [&w](const QRectF& r) { return w.ToWidget(r); });
    controls.AddReadouts(t);
    QCOMPARE(controls.Count(), 2);
    const int mass = controls.IndexOf(QStringLiteral("mass"));
    const int momentum = controls.IndexOf(QStringLiteral("momentum"));
    // The indexes are checked before they are used, as a name that is not found would not give a
    // valid one.
    QVERIFY(mass >= 0 && momentum >= 0);
    QCOMPARE(controls.At(mass).role, ControlRole::StaticText);
    QVERIFY(!controls.At(mass).focusable);

    ControlTable::SetAnnouncer(Listen);
    controls.Refresh(); // the first refresh takes what is there
    // Drops whatever the first refresh announced, so that what is heard later comes from the
    // changes below.
    heard.clear();
    t.Set(QStringLiteral("mass"), QStringLiteral("M1=400g"));
    t.Set(QStringLiteral("momentum"), QStringLiteral("p = 0.80 kgm/s"),
          QStringLiteral("pęd 0.80 kilogramometra na sekundę"));
    // Moved by the window: the accessible rectangle follows the table, not where text was drawn.
    t.Define(QStringLiteral("momentum"), QRect(10, 44, 220, 12));
    // No Refresh has run since the changes, so these values have to come straight from the table.
    // Refresh is needed only for the announcement checked further down.
    QVERIFY(controls.Shown(mass));
    QCOMPARE(controls.Name(mass), QStringLiteral("M1=400g"));
    QCOMPARE(controls.Name(momentum), QStringLiteral("pęd 0.80 kilogramometra na sekundę"));
    QCOMPARE(controls.DesignRect(momentum), QRect(10, 44, 220, 12));
    QCOMPARE(controls.Accessible(mass)->role(), QAccessible::StaticText);
    QCOMPARE(controls.Accessible(mass)->text(QAccessible::Name), QStringLiteral("M1=400g"));
    controls.Refresh();
    QVERIFY2(!heard.isEmpty(), "a changed readout is announced");

    t.Hide(QStringLiteral("mass"));
    QVERIFY(!controls.Shown(mass));
    QVERIFY(controls.Accessible(mass)->state().invisible);
    // The announcer is set for the whole class, not for this one table, so it is taken out again
    // before the test ends.
    ControlTable::SetAnnouncer(nullptr);
}

QTEST_MAIN(TestReadouts)
#include "tst_readouts.moc"
