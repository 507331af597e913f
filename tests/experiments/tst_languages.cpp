// Both experiments in Polish, Ukrainian and English: a change of language while a window is
// open sets its texts again (real and drawn), the numbers take the language's separators, the
// saved table follows the language, and every text fits its box at the screen sizes and
// desktop scales the lesson supports. Polish stays letter for letter as it was.
#include "Application.h"
#include "ControlTable.h"
#include "FrameTimer.h"
#include "Language.h"
#include "PedDosUnit1.h"
#include "PedUnit1.h"
#include "Platform.h"
#include "ZipMember.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <memory>

// The experiments' review pictures (band/ and collision/ each have a Screenshots.h).
namespace band {
void Screenshots(const QString& folder);
}
namespace collision {
void Screenshots(const QString& folder);
void DesktopScaleScreenshots(const QString& folder);
} // namespace collision

namespace {

constexpr int kFrame = 17;
const QPoint kSwitch(740, 127);
const QPoint kStart(400, 300);

// The language in force: tk's own, and the experiments' translations built with the test.
class Lingo {
public:
    static void Use(tk::Language language)
    {
        static std::unique_ptr<QTranslator> installed;
        if (installed) {
            QCoreApplication::removeTranslator(installed.get());
            installed.reset();
        }
        tk::SetCurrentLanguage(language);
        if (language != tk::Language::Polish) {
            auto t = std::make_unique<QTranslator>();
            const QString file = QStringLiteral(PED_TEST_QM_DIR "/experiments_%1.qm")
                                     .arg(QLatin1String(tk::LanguageCode(language).data()));
            QVERIFY2(t->load(file), qPrintable(file));
            QCoreApplication::installTranslator(t.get());
            installed = std::move(t);
        }
        // The change reaches the windows as a posted event.
        QCoreApplication::sendPostedEvents();
    }
};

tk::Language LanguageOf(const QString& code)
{
    for (tk::Language l : tk::kLanguages)
        if (QLatin1String(tk::LanguageCode(l).data()) == code)
            return l;
    return tk::Language::Polish;
}

void Click(TPedForm1& w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    w.DXDraw1MouseDown(b, b, at.x(), at.y());
    w.DXDraw1MouseUp(b, Qt::NoButton, at.x(), at.y());
    w.DXDraw1MouseMove(Qt::NoButton, 300, 200);
}

// Starts a run and plays frames until both carts are at rest after they met.
void Play(TPedForm1& w)
{
    Click(w, kStart);
    for (int i = 0; i < 2000; ++i) {
        w.DXTimer1Timer(kFrame);
        if (w.Collided == 1 && w.Pair.left.Velocity == 0 && w.Pair.right.Velocity == 0)
            break;
    }
}

// The laboratory with one recorded run: the left cart at 2 m/s against the right at -2 m/s.
void LabRun(TPedForm1& w, int tenths)
{
    Click(w, kSwitch);
    w.SetRestitution(tenths);
    Play(w);
}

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

int Index(const TPedForm1& w, const char* id)
{
    return w.Controls->IndexOf(QString::fromLatin1(id));
}

// Every text a window shows, as one list in a fixed order (the real controls' texts, names and
// letter sizes, the drawn readouts, the names of the drawn controls).
QStringList TextsOf(tk::Form& form, tk::ControlTable& controls)
{
    QStringList all{form.windowTitle(), form.accessibleName()};
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // With the size of its letters: a font stepped down for longer words comes back.
        all << QStringLiteral("%1 px").arg(w->font().pixelSize());
        if (auto* l = qobject_cast<QLabel*>(w))
            all << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            all << b->text() << b->accessibleName();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            all << g->title();
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < t->columnCount(); ++c)
                all << t->horizontalHeaderItem(c)->text() << t->horizontalHeaderItem(c)->toolTip();
    }
    for (int i = 0; i < controls.Count(); ++i)
        all << controls.Name(i) << controls.ValueText(i);
    if (auto* collision = qobject_cast<TPedForm1*>(&form))
        for (const TPedForm1::TextItem& t : collision->Texts())
            all << t.text;
    return all;
}

// Where a text leaves its box: empty when it fits.
QString Overflow(const QWidget* w, double scale)
{
    w->ensurePolished(); // a style sheet's font (the lab's bold state) as it is drawn
    const QFontMetrics m(w->font());
    int need = 0;
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
        need = m.horizontalAdvance(text);
        if (need > l->contentsRect().width())
            return QStringLiteral("\"%1\" needs %2 px, its label has %3")
                .arg(text)
                .arg(need)
                .arg(l->contentsRect().width());
        return {};
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        text = static_cast<const QAbstractButton*>(w)->text();
        need = w->sizeHint().width();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
        need = g->minimumSizeHint().width();
    } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
        // The letters and a margin of two design pixels each side, inside the button's frame.
        text = b->text();
        need = m.horizontalAdvance(text) + 2 * int(std::ceil(2 * scale)) +
               2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    } else if (auto* t = qobject_cast<const QTableWidget*>(w)) {
        const QFontMetrics hm(t->horizontalHeader()->font());
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString h = t->horizontalHeaderItem(c)->text();
            const int room = t->horizontalHeader()->sectionSize(c);
            if (hm.horizontalAdvance(h) > room)
                return QStringLiteral("heading \"%1\" needs %2 px, its column has %3")
                    .arg(h)
                    .arg(hm.horizontalAdvance(h))
                    .arg(room);
        }
        return {};
    } else {
        return {};
    }
    if (!text.isEmpty() && need > w->width())
        return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(w->width());
    return {};
}

// A text shrunk so far that a pupil can hardly read it.
constexpr double kLeastFontShare = 0.75;

void CheckRealTexts(tk::Form& form, double scale)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isHidden() || w->parentWidget() != &form)
            continue;
        const QString over = Overflow(w, scale);
        QVERIFY2(over.isEmpty(), qPrintable(over));
        const int design = form.DesignFont(w).pixelSize();
        const int shown = w->font().pixelSize();
        if (design > 0 && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QGroupBox*>(w)))
            QVERIFY2(shown >= std::floor(design * scale * kLeastFontShare),
                     qPrintable(QStringLiteral("%1: %2 px of %3 px at scale %4")
                                    .arg(w->metaObject()->className())
                                    .arg(shown)
                                    .arg(design)
                                    .arg(scale)));
    }
}

// The drawn readouts lie on the surface, clear of each other and of the real controls.
void CheckDrawnTexts(TPedForm1& w)
{
    const QRect surface(0, 0, 800, 600);
    // The carts' name plates beside the masses, and the real controls.
    std::vector<QRect> taken{QRect(70, 4, 62, 18), QRect(670, 4, 62, 18)};
    for (QWidget* c : w.findChildren<QWidget*>())
        if (!c->isHidden() && c->parentWidget() == &w && c != w.DXDraw1)
            taken.push_back(w.DesignRect(c));
    const auto texts = w.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QFontMetrics m(texts[i].font);
        const QRect r(texts[i].at, QSize(m.horizontalAdvance(texts[i].text), m.height()));
        QVERIFY2(surface.contains(r), qPrintable(texts[i].text));
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            const QFontMetrics mk(texts[k].font);
            const QRect rk(texts[k].at, QSize(mk.horizontalAdvance(texts[k].text), mk.height()));
            QVERIFY2(!r.intersects(rk),
                     qPrintable(texts[i].text + QStringLiteral(" / ") + texts[k].text));
        }
        for (const QRect& t : taken)
            QVERIFY2(!r.intersects(t), qPrintable(texts[i].text));
    }
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
    }
    void cleanup()
    {
        Lingo::Use(tk::Language::Polish);
        delete PedDosForm1;
        delete PedForm1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void switchingRetextsTheOpenWindow_data();
    void switchingRetextsTheOpenWindow();
    void numbersTakeTheLanguagesSeparator_data();
    void numbersTakeTheLanguagesSeparator();
    void runIsSpokenInTheLanguage_data();
    void runIsSpokenInTheLanguage();
    void savedTableFollowsTheLanguage_data();
    void savedTableFollowsTheLanguage();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void screenshots();
};

void TestLanguages::switchingRetextsTheOpenWindow_data()
{
    QTest::addColumn<bool>("recoil");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("recoil uk") << true << "uk" << QStringList{"Дослід",
                                                              "з двома візками",
                                                              "Встановіть масу візка",
                                                              " Краплі падають щосекунди.",
                                                              "Маса 400 г",
                                                              "Вихід",
                                                              "Сірник"};
    QTest::newRow("recoil en") << true << "en"
                               << QStringList{"Experiment",
                                              "with one cart",
                                              "right",
                                              "Mass of the empty cart: m=200 g",
                                              "Dynamic effects of the interaction of bodies",
                                              "Exit",
                                              "Ruler"};
    QTest::newRow("collision uk") << false << "uk"
                                  << QStringList{"Зіткнення візків",
                                                 "M1=200 г",
                                                 "2,00 м/с",
                                                 "Пауза",
                                                 "Eк",
                                                 "Спочатку",
                                                 "Коефіцієнт відновлення e:",
                                                 "Лабораторія",
                                                 "Вихід",
                                                 "імпульс візків після зіткнення = 0,00 кг·м/с"};
    QTest::newRow("collision en") << false << "en"
                                  << QStringList{
                                         "Cart collisions",
                                         "M2=200 g",
                                         "2.00 m/s",
                                         "Pause",
                                         "Start again",
                                         "Save the table of runs",
                                         "Left cart",
                                         "Velocity of the left cart",
                                         "momentum of the carts after the collision = 0.00 kg·m/s"};
}

void TestLanguages::switchingRetextsTheOpenWindow()
{
    QFETCH(bool, recoil);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    tk::Form* form = nullptr;
    tk::ControlTable* controls = nullptr;
    if (recoil) {
        PedDosForm1 = new TPedDosForm1;
        form = PedDosForm1;
        controls = PedDosForm1->Controls;
    } else {
        PedForm1 = new TPedForm1;
        form = PedForm1;
        controls = PedForm1->Controls;
        PedForm1->DXTimer1Timer(kFrame);
        Play(*PedForm1); // the momentum readouts shown
    }
    form->LayoutFor(QSize(800, 600));
    // The collision's drawn frame: graphs with their axis labels, readouts, legend.
    const auto frame = [&] {
        if (recoil)
            return QImage();
        PedForm1->DrawFrame();
        return PedForm1->DXDraw1->FrontBuffer().copy();
    };
    const QImage polishFrame = frame();
    const QStringList polish = TextsOf(*form, *controls);
    QVERIFY(polish.contains(recoil ? QStringLiteral("Doświadczenie")
                                   : QStringLiteral("pęd wózków po zderzeniu =0.00 kgm/s")));

    Lingo::Use(LanguageOf(language));
    const QStringList now = TextsOf(*form, *controls);
    for (const QString& text : expected)
        QVERIFY2(now.contains(text),
                 qPrintable(text + QStringLiteral(" not in ") + now.join(QStringLiteral(" | "))));
    // The new words fit as the window is laid out now.
    CheckRealTexts(*form, form->Scale());
    // Nothing a pupil reads stays Polish (words with Polish letters, or these).
    for (const QString& text : now)
        for (const char* polishWord : {"ó", "ł", "ę", "ą", "ś", "ż", "Koniec", "Laboratorium"})
            QVERIFY2(!text.contains(QString::fromUtf8(polishWord)), qPrintable(text));
    // The drawn frame changes with the words: the velocity axis's label, "v(m/s)" / "v(м/с)",
    // drawn at the axis's top left.
    if (!recoil) {
        const QRect velocityLabel(48, 335, 45, 16);
        const QImage now = frame();
        QCOMPARE(language == QLatin1String("uk"),
                 now.copy(velocityLabel) != polishFrame.copy(velocityLabel));
    }

    // Back in Polish, every text is as it was, letter for letter, and so is what the window
    // draws itself: the band between the top panels and the bottom one (the words of the
    // pictures above and below are the pictures' own).
    Lingo::Use(tk::Language::Polish);
    QCOMPARE(TextsOf(*form, *controls), polish);
    if (!recoil) {
        const QRect ownTexts(0, 110, 800, 410);
        QVERIFY(frame().copy(ownTexts) == polishFrame.copy(ownTexts));
    }
}

void TestLanguages::numbersTakeTheLanguagesSeparator_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("speed");       // the drawn readout
    QTest::addColumn<QString>("speedValue");  // what a screen reader reads as the slider's value
    QTest::addColumn<QString>("restitution"); // the label beside the lab's slider
    QTest::addColumn<QString>("eValue");
    QTest::addColumn<QString>("cell"); // the lab table's v1
    QTest::newRow("pl") << "pl"
                        << "2.00 m/s"
                        << "2,00 m/s"
                        << "0.5"
                        << "0,5"
                        << "2.00";
    QTest::newRow("uk") << "uk"
                        << "2,00 м/с"
                        << "2,00 м/с"
                        << "0,5"
                        << "0,5"
                        << "2,00";
    QTest::newRow("en") << "en"
                        << "2.00 m/s"
                        << "2.00 m/s"
                        << "0.5"
                        << "0.5"
                        << "2.00";
}

void TestLanguages::numbersTakeTheLanguagesSeparator()
{
    QFETCH(QString, language);
    Lingo::Use(LanguageOf(language));
    PedForm1 = new TPedForm1;
    TPedForm1& w = *PedForm1;
    w.DXTimer1Timer(kFrame);
    LabRun(w, 5);
    QTRY_VERIFY(w.LabRuns.Rows().size() == 1);
    QTEST(w.Readouts.Shown(QStringLiteral("speedLeft")), "speed");
    QTEST(w.Controls->ValueText(Index(w, "leftSlider")), "speedValue");
    QTEST(w.LabPanel->RestitutionValue->text(), "restitution");
    QTEST(w.Controls->ValueText(Index(w, "labRestitution")), "eValue");
    QTEST(w.LabPanel->Table->item(0, 2)->text(), "cell");
    // Every number drawn has the screen's separator.
    const QChar other = tk::ScreenSeparator() == ',' ? QLatin1Char('.') : QLatin1Char(',');
    static const QRegularExpression decimal(QStringLiteral("\\d[.,]\\d"));
    for (const TPedForm1::TextItem& t : w.Texts())
        for (auto it = decimal.globalMatch(t.text); it.hasNext();)
            QVERIFY2(it.next().captured().at(1) != other, qPrintable(t.text));

    // A change of language while open writes the numbers again.
    const tk::Language next = LanguageOf(language) == tk::Language::Ukrainian
                                  ? tk::Language::English
                                  : tk::Language::Ukrainian;
    Lingo::Use(next);
    const QString sep(QLatin1Char(tk::ScreenSeparator()));
    QCOMPARE(w.LabPanel->Table->item(0, 2)->text(), QStringLiteral("2") + sep + "00");
    QCOMPARE(w.LabPanel->RestitutionValue->text(), QStringLiteral("0") + sep + "5");
}

void TestLanguages::runIsSpokenInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QString>("momenta");
    QTest::newRow("pl") << "pl"
                        << QStringList{"Laboratorium otwarte.", "Współczynnik restytucji e = 1,0",
                                       "Start.", "Zderzenie po "}
                        << "Pęd przed: 0,40 i minus 0,40";
    QTest::newRow("uk") << "uk"
                        << QStringList{"Лабораторію відкрито.", "Коефіцієнт відновлення e = 1,0",
                                       "Старт.", "Зіткнення через "}
                        << "Імпульс до: 0,40 і мінус 0,40";
    QTest::newRow("en") << "en"
                        << QStringList{"Laboratory open.", "Coefficient of restitution e = 1.0",
                                       "Start.", "Collision after "}
                        << "Momentum before: 0.40 and minus 0.40";
}

void TestLanguages::runIsSpokenInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sentences);
    Lingo::Use(LanguageOf(language));
    Said().clear();
    tk::ControlTable::SetAnnouncer(&Listen);
    PedForm1 = new TPedForm1;
    TPedForm1& w = *PedForm1;
    w.DXTimer1Timer(kFrame);
    w.Controls->Activate(Index(w, "lab"));
    w.Controls->SetValue(Index(w, "labRestitution"), 1);
    w.Controls->Activate(Index(w, "start"));
    for (int i = 0; i < 2000 && w.Collided == 0; ++i)
        w.DXTimer1Timer(kFrame);
    QTest::qWait(300); // sentences go out a moment apart
    tk::ControlTable::SetAnnouncer(nullptr);
    const QString all = Said().join(QStringLiteral(" | "));
    for (const QString& s : sentences)
        QVERIFY2(all.contains(s), qPrintable(s + QStringLiteral(" not in ") + all));
    // The impact's momenta as the language says them: a decimal comma in Polish and Ukrainian,
    // a point in English, and its own word for the minus sign.
    QFETCH(QString, momenta);
    QVERIFY2(all.contains(momenta), qPrintable(all));
}

void TestLanguages::savedTableFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sheet"); // the spreadsheet's one sheet
    // Polish as it always was.
    QTest::newRow("pl") << "pl"
                        << "Tekst CSV (*.csv)"
                        << "/przebiegi.xlsx"
                        << "Nr przebiegu;Masa wózka lewego [kg];"
                        << "1;\"0,200\";\"0,200\";\"2,000\";\"-2,000\";\"1,000\";"
                        << "Przebiegi";
    QTest::newRow("uk") << "uk"
                        << "Текст CSV (*.csv)"
                        << "/досліди.xlsx"
                        << "№ досліду;Маса лівого візка [кг];"
                        << "1;\"0,200\";\"0,200\";\"2,000\";\"-2,000\";\"1,000\";"
                        << "Досліди";
    QTest::newRow("en") << "en"
                        << "CSV text (*.csv)"
                        << "/runs.xlsx"
                        << "Run no.,Mass of the left cart [kg],"
                        << "1,0.200,0.200,2.000,-2.000,1.000,"
                        << "Runs";
}

void TestLanguages::savedTableFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, filter);
    Lingo::Use(LanguageOf(language));
    tk::FakePlatform fake;
    tk::ScopedPlatform scope(fake);
    PedForm1 = new TPedForm1;
    TPedForm1& w = *PedForm1;
    w.DXTimer1Timer(kFrame);
    LabRun(w, 10);
    QTemporaryDir dir;
    fake.saveAs = dir.filePath(QStringLiteral("wyniki"));
    fake.saveFilter = filter; // the dialog's filter in the language, as the dialog gives it back
    w.LabPanel->Save->click();
    QCOMPARE(fake.suggestions.size(), std::size_t(1));
    QVERIFY2(fake.filters[0].endsWith(QStringLiteral(";;") + filter), qPrintable(fake.filters[0]));
    QTEST(fake.suggestions[0].mid(fake.suggestions[0].lastIndexOf(QLatin1Char('/'))), "suggested");
    QFile file(fake.saveAs + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QFETCH(QString, heading);
    QFETCH(QString, row);
    QVERIFY2(lines[0].startsWith(heading), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(row), qPrintable(lines[1]));
    QCOMPARE(fake.boxes.size(), std::size_t(0));

    // The spreadsheet: its headings in the language too.
    fake.saveFilter.clear();
    fake.saveAs = dir.filePath(QStringLiteral("arkusz.xlsx"));
    w.LabPanel->Save->click();
    QFile xlsx(fake.saveAs);
    QVERIFY(xlsx.open(QIODevice::ReadOnly));
    const QByteArray zip = xlsx.readAll();
    QCOMPARE(fake.boxes.size(), std::size_t(0));
    const QString strings = QString::fromUtf8(ZipMember(zip, "xl/sharedStrings.xml"));
    // The left cart's mass heading, the second field of the CSV's heading row.
    const QString massHeading = heading.section(heading.back(), 1, 1);
    QVERIFY2(strings.contains(massHeading), qPrintable(massHeading));
    QFETCH(QString, sheet);
    QVERIFY(QString::fromUtf8(ZipMember(zip, "xl/workbook.xml"))
                .contains(QStringLiteral("<sheet name=\"%1\"").arg(sheet)));
}

void TestLanguages::fitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<int>("state");
    const char* const states[] = {"recoil", "collision closed after a run",
                                  "collision lab after runs"};
    for (const char* lang : {"pl", "uk", "en"})
        for (QSize device : {QSize(800, 600), QSize(1920, 1080)})
            for (int s = 0; s < 3; ++s)
                QTest::addRow("%s %dx%d %s", lang, device.width(), device.height(), states[s])
                    << QString::fromLatin1(lang) << device << s;
}

void TestLanguages::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QSize, device);
    QFETCH(int, state);
    Lingo::Use(LanguageOf(language));
    // The window's pixels at the desktop's scale (CTest runs this at 100 % and 200 %).
    const double desktop = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    const QSize logical(int(device.width() / desktop), int(device.height() / desktop));
    if (state == 0) {
        PedDosForm1 = new TPedDosForm1;
        PedDosForm1->LayoutFor(logical);
        CheckRealTexts(*PedDosForm1, PedDosForm1->Scale());
        return;
    }
    PedForm1 = new TPedForm1;
    TPedForm1& w = *PedForm1;
    w.DXTimer1Timer(kFrame);
    if (state == 1) {
        Play(w);
    } else {
        // The longest readouts: the heavy right cart strikes the empty left one, held at rest
        // by its launcher, which takes the rest of the momentum.
        Click(w, kSwitch);
        w.SetRestitution(5);
        w.DXDraw1MouseMove(Qt::LeftButton, 6, 300); // left speed 0.00 m/s
        Click(w, QPoint(585, 50));
        for (int i = 0; i < 5; ++i)
            Click(w, QPoint(390, 40));
        Play(w);
        QVERIFY(w.Readouts.Shown(QStringLiteral("momentumAfter")).endsWith(QLatin1Char(')')));
        // Paused and slowed: the state's words beside the buttons.
        w.ToggleLabPause();
        w.ToggleLabSlow();
    }
    w.LayoutFor(logical);
    w.DrawFrame();
    CheckRealTexts(w, w.Scale());
    CheckDrawnTexts(w);
    if (state == 2) {
        // The legend's words stay in its row.
        const QFontMetrics m(tk::PixelFont(tk::kSansFace, 11));
        const QRect row = w.Controls->DesignRect(Index(w, "legend"));
        constexpr int kLegendText = 336;
        const int need = m.horizontalAdvance(w.Controls->Name(Index(w, "legend")));
        QVERIFY2(kLegendText + need <= row.right() + 1,
                 qPrintable(QStringLiteral("legend needs %1 px").arg(need)));
    }
}

// With PED_LANGUAGE_SHOTS=folder, both experiments' pictures in every language, in subfolders
// pl, uk and en (for looking at; the test itself checks nothing here); run with a desktop
// scale (QT_SCALE_FACTOR), the laboratory at that scale.
void TestLanguages::screenshots()
{
    const QString folder = qEnvironmentVariable("PED_LANGUAGE_SHOTS");
    if (folder.isEmpty())
        QSKIP("PED_LANGUAGE_SHOTS names no folder");
    for (tk::Language l : tk::kLanguages) {
        Lingo::Use(l);
        const QString sub = QDir(folder).filePath(QLatin1String(tk::LanguageCode(l).data()));
        QDir().mkpath(sub);
        if (qApp->devicePixelRatio() != 1) { // a desktop scale: its own pictures
            collision::DesktopScaleScreenshots(sub);
            continue;
        }
        band::Screenshots(sub);
        collision::Screenshots(sub);
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
