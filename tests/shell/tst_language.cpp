// The lesson's languages: switching with the menu and the test open, the remembered choice, the
// desktop's language, and the same grade for the same answers in every language.
#include "Application.h"
#include "ControlTable.h"
#include "FrameTimer.h"
#include "MenuTexts.h"
#include "Platform.h"
#include "Random.h"
#include "Testerek2_modul3Unit1.h"
#include "Translations.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

Q_DECLARE_METATYPE(tk::Language)

namespace {

// What each language shows in a few places of the menu and the test.
struct Shown {
    const char* title;   // the menu's window title
    const char* topic2;  // the second topic
    const char* answers; // the test's answer list caption
    const char* typed;   // the typed question's caption and unit
    const char* unit;
    const char* grade; // all right but one, of twelve
};
const Shown kPolish{"Pęd. Zasada zachowania pędu.",
                    "Zderzenia wózków",
                    "Twoje odpowiedzi",
                    "Odp.",
                    "kgm/s",
                    "11 pkt / 12; dobry"};
const Shown kUkrainian{"Імпульс. Закон збереження імпульсу.",
                       "Зіткнення візків",
                       "Ваші відповіді",
                       "Відп.",
                       "кг·м/с",
                       "11 бал. / 12; добрий (4)"};
const Shown kEnglish{"Momentum. The law of conservation of momentum.",
                     "Cart collisions",
                     "Your answers",
                     "Ans.",
                     "kg·m/s",
                     "11 pts / 12; good (4)"};

const Shown& ShownIn(tk::Language language)
{
    switch (language) {
    case tk::Language::Polish:
        return kPolish;
    case tk::Language::Ukrainian:
        return kUkrainian;
    case tk::Language::English:
        break;
    }
    return kEnglish;
}

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

int PositionOf(const TTesterekForm1& f, int id)
{
    for (int p = 1; p <= f.QuestionCount; ++p)
        if (f.Order[p - 1].QuestionId == id)
            return p;
    return 0;
}

void GoTo(TTesterekForm1& f, int position)
{
    while (f.Current < position)
        f.NextQuestion();
    while (f.Current > position)
        f.PreviousQuestion();
}

// Every label's text, place and font: what a mouse user sees of the menu.
QStringList Layout(Tmodul1& menu)
{
    QStringList out;
    for (const QLabel* l : menu.ramka1->findChildren<QLabel*>())
        out << QStringLiteral("%1 %2,%3 %4x%5 %6px")
                   .arg(l->text())
                   .arg(l->x())
                   .arg(l->y())
                   .arg(l->width())
                   .arg(l->height())
                   .arg(l->font().pixelSize());
    return out;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tk::SetLessonTranslationsFolder(QStringLiteral(PED_TRANSLATIONS_DIR));
        QVERIFY(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        tk::InitApplication(*qApp);
        tk::FrameTimer::SetFrozen(true);
    }
    void cleanup()
    {
        tk::SwitchLanguage(tk::Language::Polish);
        delete TesterekForm1;
        delete modul1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyLanguageHasItsFile_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("uk") << tk::Language::Ukrainian;
        QTest::newRow("en") << tk::Language::English;
    }
    void everyLanguageHasItsFile()
    {
        QFETCH(tk::Language, language);
        QVERIFY(tk::SwitchLanguage(language));
        QCOMPARE(tk::CurrentLanguage(), language);
    }

    // The menu and the open test window take the new language at once: texts, names for the
    // screen reader, the question shown with its typed answer, and the grade shown.
    void switchingRetextsOpenWindows_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("Ukrainian") << tk::Language::Ukrainian;
        QTest::newRow("English") << tk::Language::English;
        QTest::newRow("back to Polish") << tk::Language::Polish;
    }
    void switchingRetextsOpenWindows()
    {
        QFETCH(tk::Language, language);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        if (language == tk::Language::Polish)
            tk::SwitchLanguage(tk::Language::English); // from another language back
        modul1 = new Tmodul1;
        modul1->show();
        QVERIFY(QTest::qWaitForWindowExposed(modul1));
        tk::Random::SetSeed(7);
        TesterekForm1 = new TTesterekForm1;
        modul1->Image7Click();
        TTesterekForm1& f = *TesterekForm1;
        GoTo(f, PositionOf(f, 4)); // the typed question
        f.Edit1->setText(QStringLiteral("6"));
        modul1->LeaveTopics();
        modul1->Image6MouseMove(); // the second topic lit, its description shown
        modul1->LeaveTopics();     // and left: the description stays

        tk::SwitchLanguage(language);
        const Shown& shown = ShownIn(language);
        QCOMPARE(modul1->windowTitle(), U(shown.title));
        QCOMPARE(modul1->ramka1->Label2->text(), U(shown.topic2));
        QCOMPARE(modul1->ramka1->Description(), MenuText(kTopic2Text));
        QCOMPARE(modul1->Controls->Name(modul1->Controls->IndexOf(QStringLiteral("topic2"))),
                 U(shown.topic2));
        QCOMPARE(f.Label2->text(), U(shown.answers));
        QCOMPARE(f.Label10->text(), U(shown.typed));
        QCOMPARE(f.Label11->text(), U(shown.unit));
        QCOMPARE(f.RichEdit1->document()->begin().text(), BankText(f.Bank()[4].Text));
        QCOMPARE(f.Edit1->text(), QStringLiteral("6")); // the answer stays
        QCOMPARE(f.Answers[f.Current - 1].Typed, QStringLiteral("6"));
        // The language control shows the one in force.
        for (const LanguageName& name : kLanguageNames) {
            const QString id =
                QStringLiteral("language-") + QLatin1String(tk::LanguageCode(name.language).data());
            const int k = modul1->Controls->IndexOf(id);
            QVERIFY(k >= 0);
            QCOMPARE(modul1->Controls->Name(k), U(name.name));
            QCOMPARE(modul1->Controls->At(k).checked(), name.language == language);
        }
    }

    // Polish screens after a round through the other languages are as they were: every text
    // back at its design size and place.
    void polishMenuAsBeforeAfterARound()
    {
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        modul1 = new Tmodul1;
        const QStringList before = Layout(*modul1);
        tk::SwitchLanguage(tk::Language::English);
        QVERIFY(Layout(*modul1) != before);
        tk::SwitchLanguage(tk::Language::Ukrainian);
        tk::SwitchLanguage(tk::Language::Polish);
        QCOMPARE(Layout(*modul1), before);
    }

    // The menu's control switches, and the choice is there at the next start; the command line
    // and the desktop come after it only when nothing was chosen.
    void choiceIsRemembered_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("Українська") << tk::Language::Ukrainian;
        QTest::newRow("English") << tk::Language::English;
        QTest::newRow("Polski") << tk::Language::Polish;
    }
    void choiceIsRemembered()
    {
        QFETCH(tk::Language, language);
        tk::FakePlatform fake;
        tk::ScopedPlatform seam(fake);
        QSettings(QSettings::NativeFormat, QSettings::UserScope,
                  QCoreApplication::applicationName(), QCoreApplication::applicationName())
            .clear();
        QCOMPARE(tk::RememberedLanguage(), std::nullopt);
        QCOMPARE(tk::StartLanguage(), tk::DesktopLanguage());
        modul1 = new Tmodul1;
        const QString id =
            QStringLiteral("language-") + QLatin1String(tk::LanguageCode(language).data());
        modul1->Controls->Activate(modul1->Controls->IndexOf(id));
        QCOMPARE(tk::CurrentLanguage(), language);
        QCOMPARE(tk::RememberedLanguage(), language);
        QCOMPARE(tk::StartLanguage(), language);
        // Asked for on the command line, for one run, without changing the choice.
        QCOMPARE(tk::StartLanguage(tk::Language::English), tk::Language::English);
        QCOMPARE(tk::RememberedLanguage(), language);
    }

    // uk gives Ukrainian, pl Polish, any other English; the first of the desktop's languages
    // decides.
    void desktopLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("uk_UA") << "uk_UA" << tk::Language::Ukrainian;
        QTest::newRow("uk") << "uk" << tk::Language::Ukrainian;
        QTest::newRow("pl_PL") << "pl_PL" << tk::Language::Polish;
        QTest::newRow("en_GB") << "en_GB" << tk::Language::English;
        QTest::newRow("en_US") << "en_US" << tk::Language::English;
        QTest::newRow("de_DE") << "de_DE" << tk::Language::English;
        QTest::newRow("ru_UA") << "ru_UA" << tk::Language::English;
        QTest::newRow("C") << "C" << tk::Language::English;
    }
    void desktopLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(tk::Language, language);
        QCOMPARE(tk::DesktopLanguage(QLocale(locale)), language);
        QCOMPARE(tk::LanguageOfLocale((locale + QStringLiteral(".UTF-8")).toStdString()), language);
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("known");
        QTest::newRow("pl") << "pl" << true;
        QTest::newRow("uk") << "uk" << true;
        QTest::newRow("en") << "en" << true;
        QTest::newRow("ua is not a language code") << "ua" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("upper case") << "UK" << false;
    }
    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, known);
        const std::optional<tk::Language> language = tk::LanguageOfCode(code);
        QCOMPARE(language.has_value(), known);
        if (known)
            QCOMPARE(QLatin1String(tk::LanguageCode(*language).data()), code);
    }

    // The same answers give the same points and grade in every language; the grade's name is
    // translated, with its number where the language is not Polish. Switching after grading
    // re-texts the grade shown.
    void sameAnswersSameGrade_data()
    {
        QTest::addColumn<tk::Language>("language");
        QTest::newRow("pl") << tk::Language::Polish;
        QTest::newRow("uk") << tk::Language::Ukrainian;
        QTest::newRow("en") << tk::Language::English;
    }
    void sameAnswersSameGrade()
    {
        QFETCH(tk::Language, language);
        tk::FakePlatform fake; // answers OK to the grading question
        tk::ScopedPlatform seam(fake);
        tk::SwitchLanguage(language);
        tk::Random::SetSeed(3);
        TTesterekForm1 f;
        f.Timer1->stop();
        // Every question right but the first of the bank, answered wrong.
        for (int p = 1; p <= f.QuestionCount; ++p) {
            GoTo(f, p);
            const int s = SetSlot(f.Order[p - 1].CorrectSlot);
            if (s == 0)
                f.Edit1->setText(QStringLiteral("6"));
            else if (f.Order[p - 1].QuestionId == 0)
                f.ChooseAnswer(s == 1 ? 2 : 1);
            else
                f.ChooseAnswer(s);
        }
        f.GradeTest();
        QCOMPARE(f.Label5->text(), U(ShownIn(language).grade));
        const tk::Language other =
            language == tk::Language::English ? tk::Language::Polish : tk::Language::English;
        tk::SwitchLanguage(other);
        QCOMPARE(f.Label5->text(), U(ShownIn(other).grade));
    }

private:
    QTemporaryDir settings_; // the settings of this run alone
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
