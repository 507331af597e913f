#include "stale_modul9.h"

namespace {

TABCD Right(const char* text)
{
    return {1, 1, QString::fromUtf8(text)};
}
TABCD Wrong(const char* text)
{
    return {1, 0, QString::fromUtf8(text)};
}
const TABCD None{};

TPytanie Choice(std::uint16_t id, const char* text, std::array<TABCD, 4> choices)
{
    TPytanie q;
    q.Module = kTestModule;
    q.Id = id;
    q.Text = QString::fromUtf8(text);
    q.Choices = choices;
    return q;
}

TPytanie Framed(std::uint16_t id, const char* text, const char* expected, const char* label,
                const char* unit)
{
    TPytanie q;
    q.Module = kTestModule;
    q.Id = id;
    q.Text = QString::fromUtf8(text);
    q.Framed = {1, QString::fromUtf8(expected), 1, QString::fromUtf8(label),
                1, QString::fromUtf8(unit)};
    return q;
}

} // namespace

const TBank QuestionBank = {
    Choice(0, "Miarą bezwładności ciała jest jego:",
           {Right("masa"), Wrong("prędkość"), Wrong("wielkość"), Wrong("kształt")}),
    Choice(1, "Jednostką masy w układzie SI jest:",
           {Right("1 kilogram"), Wrong("1 gram"), Wrong("1 metr"), Wrong("1 sekunda")}),
    Choice(2,
           "Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to "
           "można stwierdzić, że",
           {Wrong("mają takie same masy"), Right("mają różne masy"), None, None}),
    Choice(3, "Pęd ciała jest równy",
           {Right("iloczynowi wektora prędkości i masy ciała"),
            Wrong("iloczynowi prędkości i masy ciała"),
            Wrong("ilorazowi wektora prędkości i masy ciała"),
            Wrong("ilorazowi prędkości i masy ciała")}),
    Framed(4, "Kula o masie 3 kg, poruszająca się z szybkością 2 m/s <H> ma pęd równy :", "6",
           "Odp.", "kgm/s"),
    Choice(5,
           "Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z "
           "takimi samymi prędkościami. Pęd kuli czerwonej jest:",
           {Wrong("taki sam jak niebieskiej"), Right("dwa razy mniejszy od pędu kuli niebieskiej"),
            Wrong("dwa razy większy od pędu kuli niebieskiej"), None}),
    Choice(6,
           "Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego "
           "oddziaływania ich pędy to:",
           {Wrong("pęd układu tych ciał również ulega zmianie"),
            Right("pęd układu nie zmienia się"),
            Wrong("pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich "
                  "ciał układu"),
            None}),
    Choice(7, "Przykładem zasady zachowania pędu jest zjawisko:",
           {Right("odrzutu"), Wrong("pływów morskich"), Wrong("spadania ciał na ziemię"), None}),
    Choice(8,
           "Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił "
           "przed siebie piłkę. Zanacz zdanie prawdziwe:",
           {Wrong("kosmonauta nie zmieni swojego położenia"),
            Right("kosmonauta zacznie się poruszać w przeciwną stronę"),
            Wrong("kosmonauta zacznie się poruszać w kierunku piłki"), None}),
    Choice(9,
           "Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą "
           "stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula "
           "zatrzymała się?",
           {Wrong("Druga kula będzie się poruszać z taka samą prędkością"),
            Right("Druga kula będzie się poruszać z prędkością 1 m/s"),
            Wrong("Druga kula będzie się poruszać z prędkością 4 m/s"), None}),
    Choice(10, "Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? ",
           {Right("Ponieważ nie zachowana by była zasada zachowania pędu"),
            Wrong("Ponieważ włosy nie są zbyt mocne, aby udźwignąć człowieka"),
            Wrong("Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką"),
            None}),
    Choice(11, "Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:",
           {Right("Kierowca ma taki sam pęd jak auto"),
            Wrong("Pęd układu auto - kierowca jest sumą pędu auta i pędu kierowcy"),
            Wrong("Aby pęd kierowcy był porównywalny z pędem auta, kierowca musiałby się poruszać "
                  "z prędkością około 1000 km/h"),
            Wrong("Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem")}),
};

int CountModule(const TBank& bank, std::int16_t module)
{
    int n = 0;
    for (const TPytanie& q : bank)
        if (q.Module == module)
            ++n;
    return n;
}
