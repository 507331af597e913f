<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TTesterekForm1</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nie mogę załadować rysunku do pytania.
Prawdopodobnie został usunięty.
Sprawdź folder GRAFIKA.</source>
        <translation>The question&apos;s picture cannot be loaded.
It has probably been deleted.
Check the GRAFIKA folder.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ocena wiąże się z zakończeniem testu!</source>
        <translation>Grading ends the test!</translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation>Ans.</translation>
    </message>
    <message>
        <source>Twoje odpowiedzi</source>
        <translation>Your answers</translation>
    </message>
    <message>
        <source>%1 z %2.</source>
        <translation>%1 of %2.</translation>
    </message>
    <message>
        <source>Pole odpowiedzi</source>
        <translation>Answer field</translation>
    </message>
    <message>
        <source>, w %1</source>
        <comment>the unit the answer is given in</comment>
        <translation>, in %1</translation>
    </message>
    <message>
        <source>Wybrana odpowiedź: %1.</source>
        <translation>Chosen answer: %1.</translation>
    </message>
    <message>
        <source>Rysunek A</source>
        <translation>Picture A</translation>
    </message>
    <message>
        <source>Rysunek B</source>
        <translation>Picture B</translation>
    </message>
    <message>
        <source>Rysunek C</source>
        <translation>Picture C</translation>
    </message>
    <message>
        <source>Rysunek D</source>
        <translation>Picture D</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Poprzednie pytanie</source>
        <translation>Previous question</translation>
    </message>
    <message>
        <source>Następne pytanie</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>oceń</source>
        <translation>grade</translation>
    </message>
</context>
<context>
    <name>TestModel</name>
    <message>
        <source>bardzo dobry</source>
        <translation>very good</translation>
    </message>
    <message>
        <source>dobry</source>
        <translation>good</translation>
    </message>
    <message>
        <source>dostateczny</source>
        <translation>satisfactory</translation>
    </message>
    <message>
        <source>dopuszczający</source>
        <translation>acceptable</translation>
    </message>
    <message>
        <source>niedostateczny</source>
        <translation>insufficient</translation>
    </message>
    <message>
        <source>%1 pkt / %2</source>
        <translation>%1 pts / %2</translation>
    </message>
    <message>
        <source>Ocena: %1. %2 pkt z %3.</source>
        <translation>Grade: %1. %2 points out of %3.</translation>
    </message>
</context>
<context>
    <name>stale_modul9</name>
    <message>
        <source>Miarą bezwładności ciała jest jego:</source>
        <translation>The measure of the inertia of a body is its:</translation>
    </message>
    <message>
        <source>masa</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>prędkość</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>wielkość</source>
        <translation>size</translation>
    </message>
    <message>
        <source>kształt</source>
        <translation>shape</translation>
    </message>
    <message>
        <source>Jednostką masy w układzie SI jest:</source>
        <translation>The SI unit of mass is:</translation>
    </message>
    <message>
        <source>1 kilogram</source>
        <translation>1 kilogram</translation>
    </message>
    <message>
        <source>1 gram</source>
        <translation>1 gram</translation>
    </message>
    <message>
        <source>1 metr</source>
        <translation>1 metre</translation>
    </message>
    <message>
        <source>1 sekunda</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to można stwierdzić, że</source>
        <translation>If two bodies interact with each other and as a result gain different velocities, we can say that they</translation>
    </message>
    <message>
        <source>mają takie same masy</source>
        <translation>have equal masses</translation>
    </message>
    <message>
        <source>mają różne masy</source>
        <translation>have different masses</translation>
    </message>
    <message>
        <source>Pęd ciała jest równy</source>
        <translation>The momentum of a body is equal to</translation>
    </message>
    <message>
        <source>iloczynowi wektora prędkości i masy ciała</source>
        <translation>the product of the velocity vector and the body&apos;s mass</translation>
    </message>
    <message>
        <source>iloczynowi prędkości i masy ciała</source>
        <translation>the product of the speed and the body&apos;s mass</translation>
    </message>
    <message>
        <source>ilorazowi wektora prędkości i masy ciała</source>
        <translation>the quotient of the velocity vector and the body&apos;s mass</translation>
    </message>
    <message>
        <source>ilorazowi prędkości i masy ciała</source>
        <translation>the quotient of the speed and the body&apos;s mass</translation>
    </message>
    <message>
        <source>Kula o masie 3 kg, poruszająca się z szybkością 2 m/s &lt;H&gt; ma pęd równy :</source>
        <translation>A ball of mass 3 kg moving at a speed of 2 m/s has a momentum of:</translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation>Ans.</translation>
    </message>
    <message>
        <source>kgm/s</source>
        <translation>kg·m/s</translation>
    </message>
    <message>
        <source>Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z takimi samymi prędkościami. Pęd kuli czerwonej jest:</source>
        <translation>A red ball and a blue ball have masses of 2 kg and 4 kg and move with the same velocity. The momentum of the red ball is</translation>
    </message>
    <message>
        <source>taki sam jak niebieskiej</source>
        <translation>the same as that of the blue ball</translation>
    </message>
    <message>
        <source>dwa razy mniejszy od pędu kuli niebieskiej</source>
        <translation>half the momentum of the blue ball</translation>
    </message>
    <message>
        <source>dwa razy większy od pędu kuli niebieskiej</source>
        <translation>twice the momentum of the blue ball</translation>
    </message>
    <message>
        <source>Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego oddziaływania ich pędy to:</source>
        <translation>If bodies interact only with each other and their momenta change as a result of this interaction, then:</translation>
    </message>
    <message>
        <source>pęd układu tych ciał również ulega zmianie</source>
        <translation>the momentum of the system of these bodies changes too</translation>
    </message>
    <message>
        <source>pęd układu nie zmienia się</source>
        <translation>the momentum of the system does not change</translation>
    </message>
    <message>
        <source>pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich ciał układu</source>
        <translation>the momentum of the system changes depending on whether the momenta of all its bodies have changed</translation>
    </message>
    <message>
        <source>Przykładem zasady zachowania pędu jest zjawisko:</source>
        <translation>An example of the law of conservation of momentum is:</translation>
    </message>
    <message>
        <source>odrzutu</source>
        <translation>recoil</translation>
    </message>
    <message>
        <source>pływów morskich</source>
        <translation>the tides</translation>
    </message>
    <message>
        <source>spadania ciał na ziemię</source>
        <translation>bodies falling to the ground</translation>
    </message>
    <message>
        <source>Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił przed siebie piłkę. Zanacz zdanie prawdziwe:</source>
        <translation>An astronaut floating weightless in space throws a ball forwards. Mark the true statement:</translation>
    </message>
    <message>
        <source>kosmonauta nie zmieni swojego położenia</source>
        <translation>the astronaut will not change position</translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w przeciwną stronę</source>
        <translation>the astronaut will start moving the opposite way</translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w kierunku piłki</source>
        <translation>the astronaut will start moving towards the ball</translation>
    </message>
    <message>
        <source>Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula zatrzymała się?</source>
        <translation>A steel ball of mass 1 kg moving at 2 m/s strikes a second steel ball of mass 2 kg at rest. What happens after the collision if the first ball stops?</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z taka samą prędkością</source>
        <translation>The second ball will move with the same velocity</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 1 m/s</source>
        <translation>The second ball will move at 1 m/s</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 4 m/s</source>
        <translation>The second ball will move at 4 m/s</translation>
    </message>
    <message>
        <source>Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? </source>
        <translation>Why can you not pull yourself out of the water by pulling upwards on your own hair?</translation>
    </message>
    <message>
        <source>Ponieważ nie zachowana by była zasada zachowania pędu</source>
        <translation>Because that would break the law of conservation of momentum</translation>
    </message>
    <message>
        <source>Ponieważ włosy nie są zbyt mocne, aby udźwignąć człowieka</source>
        <translation>Because hair is not strong enough to hold up a person</translation>
    </message>
    <message>
        <source>Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką</source>
        <translation>Because a person is not strong enough to lift such a weight with one hand</translation>
    </message>
    <message>
        <source>Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:</source>
        <translation>A car of mass 1 tonne is travelling at 100 km/h. Mark the false statement:</translation>
    </message>
    <message>
        <source>Kierowca ma taki sam pęd jak auto</source>
        <translation>The driver has the same momentum as the car</translation>
    </message>
    <message>
        <source>Pęd układu auto - kierowca jest sumą pędu auta i pędu kierowcy</source>
        <translation>The momentum of the car–driver system is the sum of the momenta of the car and the driver</translation>
    </message>
    <message>
        <source>Aby pęd kierowcy był porównywalny z pędem auta, kierowca musiałby się poruszać z prędkością około 1000 km/h</source>
        <translation>For the driver&apos;s momentum to be comparable with the car&apos;s, the driver would have to move at about 1000 km/h</translation>
    </message>
    <message>
        <source>Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem</source>
        <translation>The car&apos;s momentum can change only through an interaction with another body</translation>
    </message>
</context>
</TS>
