<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TTesterekForm1</name>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie mogę załadować rysunku do pytania.
Prawdopodobnie został usunięty.
Sprawdź folder GRAFIKA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena wiąże się z zakończeniem testu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twoje odpowiedzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 z %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole odpowiedzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, w %1</source>
        <comment>the unit the answer is given in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybrana odpowiedź: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysunek D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzednie pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następne pytanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oceń</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestModel</name>
    <message>
        <source>bardzo dobry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dobry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dostateczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dopuszczający</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedostateczny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pkt / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocena: %1. %2 pkt z %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stale_modul9</name>
    <message>
        <source>Miarą bezwładności ciała jest jego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>masa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prędkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wielkość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kształt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednostką masy w układzie SI jest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 metr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sekunda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to można stwierdzić, że</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mają takie same masy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mają różne masy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pęd ciała jest równy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iloczynowi wektora prędkości i masy ciała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iloczynowi prędkości i masy ciała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ilorazowi wektora prędkości i masy ciała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ilorazowi prędkości i masy ciała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kula o masie 3 kg, poruszająca się z szybkością 2 m/s &lt;H&gt; ma pęd równy :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kgm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z takimi samymi prędkościami. Pęd kuli czerwonej jest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taki sam jak niebieskiej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dwa razy mniejszy od pędu kuli niebieskiej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dwa razy większy od pędu kuli niebieskiej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego oddziaływania ich pędy to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pęd układu tych ciał również ulega zmianie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pęd układu nie zmienia się</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich ciał układu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przykładem zasady zachowania pędu jest zjawisko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odrzutu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pływów morskich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spadania ciał na ziemię</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił przed siebie piłkę. Zanacz zdanie prawdziwe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kosmonauta nie zmieni swojego położenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w przeciwną stronę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w kierunku piłki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula zatrzymała się?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z taka samą prędkością</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 1 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 4 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponieważ nie zachowana by była zasada zachowania pędu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponieważ włosy nie są zbyt mocne, aby udźwignąć człowieka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kierowca ma taki sam pęd jak auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pęd układu auto - kierowca jest sumą pędu auta i pędu kierowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aby pęd kierowcy był porównywalny z pędem auta, kierowca musiałby się poruszać z prędkością około 1000 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
