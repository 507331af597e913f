/*
 * Fills the fixed question bank of the test as the program starts, using small helpers that build
 * one choice or one question each. The Polish source texts go into the records as they are;
 * QT_TRANSLATE_NOOP only marks them for extraction, and BankText looks up the current language
 * when a text is asked for, so a change of language needs no rebuilding of the bank. The bank is a
 * global constructed at run time, so initializers of globals in other source files must not read
 * it. CountModule works on whichever bank it is given.
 */
#include "stale_modul9.h"

#include <QCoreApplication>

namespace {

// A choice that is shown and counts as the answer to pick. The text must be UTF-8, as the literals
// of the bank are, or the Polish letters would be damaged.
TABCD Right(const char* text)
{
    return {1, 1, QString::fromUtf8(text)};
}
TABCD Wrong(const char* text)
{
    return {1, 0, QString::fromUtf8(text)};
}
// Filler for unused places: Present stays 0, so a question with two choices still has an array of
// four. It must stay above QuestionBank, since globals of one source file are constructed in order
// of definition.
const TABCD None{};

// A multiple-choice question. Choices keep the order given, so the second one written is
// Choices[1], choice 2 of the lesson. Pictures, Typed and Framed keep their defaults, with Present
// 0.
TPytanie Choice(std::uint16_t id, const char* text, std::array<TABCD, 4> choices)
{
    TPytanie q;
    q.Module = kTestModule;
    q.Id = id;
    q.Text = QString::fromUtf8(text);
    q.Choices = choices;
    return q;
}

// A typed-answer question: all four Choices stay absent and only Framed is filled. The expected
// answer is kept as text and, unlike the label and unit, is not marked for translation.
TPytanie Framed(std::uint16_t id, const char* text, const char* expected, const char* label,
                const char* unit)
{
    TPytanie q;
    q.Module = kTestModule;
    q.Id = id;
    q.Text = QString::fromUtf8(text);
    // Filled by position, so the order must follow TPoleEditObramowane: each flag stands directly
    // before its text, first for the answer, then the label, then the unit.
    q.Framed = {1, QString::fromUtf8(expected), 1, QString::fromUtf8(label),
                1, QString::fromUtf8(unit)};
    return q;
}

} // namespace

// Each Id is written by hand and must equal the record's position, because the bank is indexed by
// Id. A thirteenth record would not compile, but a missing one would leave a blank record with
// Module 0 at the end. Right marks the choice to pick, not a true sentence: question 11 asks for
// the false statement, so its Right text is the false one. Numbers in a question and its answer go
// together: in question 4, 3 kg times 2 m/s gives the expected "6"; in question 9, 1 kg times 2
// m/s shared over 2 kg gives 1 m/s.
const TBank QuestionBank = {
    Choice(0, QT_TRANSLATE_NOOP("stale_modul9", "Miarą bezwładności ciała jest jego:"),
           {Right(QT_TRANSLATE_NOOP("stale_modul9", "masa")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "prędkość")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "wielkość")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "kształt"))}),
    Choice(1, QT_TRANSLATE_NOOP("stale_modul9", "Jednostką masy w układzie SI jest:"),
           {Right(QT_TRANSLATE_NOOP("stale_modul9", "1 kilogram")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "1 gram")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "1 metr")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "1 sekunda"))}),
    Choice(2,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to "
               "można stwierdzić, że"),
           {Wrong(QT_TRANSLATE_NOOP("stale_modul9", "mają takie same masy")),
            Right(QT_TRANSLATE_NOOP("stale_modul9", "mają różne masy")), None, None}),
    Choice(3, QT_TRANSLATE_NOOP("stale_modul9", "Pęd ciała jest równy"),
           {Right(QT_TRANSLATE_NOOP("stale_modul9", "iloczynowi wektora prędkości i masy ciała")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "iloczynowi prędkości i masy ciała")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "ilorazowi wektora prędkości i masy ciała")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "ilorazowi prędkości i masy ciała"))}),
    Framed(4,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Kula o masie 3 kg, poruszająca się z szybkością 2 m/s <H> ma pęd równy :"),
           "6", QT_TRANSLATE_NOOP("stale_modul9", "Odp."),
           QT_TRANSLATE_NOOP("stale_modul9", "kgm/s")),
    Choice(5,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z "
               "takimi samymi prędkościami. Pęd kuli czerwonej jest:"),
           {Wrong(QT_TRANSLATE_NOOP("stale_modul9", "taki sam jak niebieskiej")),
            Right(QT_TRANSLATE_NOOP("stale_modul9", "dwa razy mniejszy od pędu kuli niebieskiej")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "dwa razy większy od pędu kuli niebieskiej")),
            None}),
    Choice(6,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego "
               "oddziaływania ich pędy to:"),
           {Wrong(QT_TRANSLATE_NOOP("stale_modul9", "pęd układu tych ciał również ulega zmianie")),
            Right(QT_TRANSLATE_NOOP("stale_modul9", "pęd układu nie zmienia się")),
            Wrong(QT_TRANSLATE_NOOP(
                "stale_modul9",
                "pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich "
                "ciał układu")),
            None}),
    Choice(7, QT_TRANSLATE_NOOP("stale_modul9", "Przykładem zasady zachowania pędu jest zjawisko:"),
           {Right(QT_TRANSLATE_NOOP("stale_modul9", "odrzutu")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "pływów morskich")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9", "spadania ciał na ziemię")), None}),
    Choice(8,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił "
               "przed siebie piłkę. Zanacz zdanie prawdziwe:"),
           {Wrong(QT_TRANSLATE_NOOP("stale_modul9", "kosmonauta nie zmieni swojego położenia")),
            Right(QT_TRANSLATE_NOOP("stale_modul9",
                                    "kosmonauta zacznie się poruszać w przeciwną stronę")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9",
                                    "kosmonauta zacznie się poruszać w kierunku piłki")),
            None}),
    Choice(
        9,
        QT_TRANSLATE_NOOP(
            "stale_modul9",
            "Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą "
            "stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula "
            "zatrzymała się?"),
        {Wrong(QT_TRANSLATE_NOOP("stale_modul9",
                                 "Druga kula będzie się poruszać z taka samą prędkością")),
         Right(QT_TRANSLATE_NOOP("stale_modul9",
                                 "Druga kula będzie się poruszać z prędkością 1 m/s")),
         Wrong(QT_TRANSLATE_NOOP("stale_modul9",
                                 "Druga kula będzie się poruszać z prędkością 4 m/s")),
         None}),
    Choice(10,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? "),
           {Right(QT_TRANSLATE_NOOP("stale_modul9",
                                    "Ponieważ nie zachowana by była zasada zachowania pędu")),
            Wrong(QT_TRANSLATE_NOOP("stale_modul9",
                                    "Ponieważ włosy nie są zbyt mocne, aby udźwignąć człowieka")),
            Wrong(QT_TRANSLATE_NOOP(
                "stale_modul9",
                "Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką")),
            None}),
    Choice(11,
           QT_TRANSLATE_NOOP(
               "stale_modul9",
               "Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:"),
           {Right(QT_TRANSLATE_NOOP("stale_modul9", "Kierowca ma taki sam pęd jak auto")),
            Wrong(QT_TRANSLATE_NOOP(
                "stale_modul9", "Pęd układu auto - kierowca jest sumą pędu auta i pędu kierowcy")),
            Wrong(QT_TRANSLATE_NOOP(
                "stale_modul9",
                "Aby pęd kierowcy był porównywalny z pędem auta, kierowca musiałby się poruszać "
                "z prędkością około 1000 km/h")),
            Wrong(QT_TRANSLATE_NOOP(
                "stale_modul9",
                "Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem"))}),
};

QString BankText(const QString& text)
{
    // The Polish text itself is the lookup key, so it must reach here exactly as stored, and the
    // context must match the one in the QT_TRANSLATE_NOOP marks. A text without a translation
    // comes back unchanged, in Polish.
    return QCoreApplication::translate("stale_modul9", text.toUtf8().constData());
}

int CountModule(const TBank& bank, std::int16_t module)
{
    int n = 0;
    // Compares Module alone, so blank records count as module 0. For QuestionBank, kTestModule
    // gives 12, as both builders set it, and another number gives 0.
    for (const TPytanie& q : bank)
        if (q.Module == module)
            ++n;
    return n;
}
