<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>LabExport</name>
    <message>
        <source>Arkusz kalkulacyjny (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu tymczasowego (%1)</source>
        <translation>cannot create a temporary folder (%1)</translation>
    </message>
    <message>
        <source>nie można utworzyć arkusza</source>
        <translation>cannot create the spreadsheet</translation>
    </message>
    <message>
        <source>nie można zbudować arkusza (%1)</source>
        <translation>cannot build the spreadsheet (%1)</translation>
    </message>
    <message>
        <source>arkusz w folderze tymczasowym jest niepełny</source>
        <translation>the spreadsheet in the temporary folder is incomplete</translation>
    </message>
    <message>
        <source>na dysku zabrakło miejsca</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>plik byłby większy, niż pozwala system</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w tym miejscu</source>
        <translation>there is no permission to write here</translation>
    </message>
    <message>
        <source>zapis się nie powiódł</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Żaden plik nie został zmieniony; przebiegi pozostają w tabeli.</source>
        <translation>Cannot save the file %1: %2. No file has been changed; the runs stay in the table.</translation>
    </message>
    <message>
        <source>nie można utworzyć pliku w tym folderze (%1)</source>
        <translation>cannot create a file in this folder (%1)</translation>
    </message>
    <message>
        <source>nie można zastąpić pliku (%1)</source>
        <translation>cannot replace the file (%1)</translation>
    </message>
</context>
<context>
    <name>LabModel</name>
    <message>
        <source>Nr przebiegu</source>
        <translation>Run no.</translation>
    </message>
    <message>
        <source>Masa wózka lewego [kg]</source>
        <translation>Mass of the left cart [kg]</translation>
    </message>
    <message>
        <source>Masa wózka prawego [kg]</source>
        <translation>Mass of the right cart [kg]</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego przed zderzeniem [m/s]</source>
        <translation>Velocity of the left cart before the collision [m/s]</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego przed zderzeniem [m/s]</source>
        <translation>Velocity of the right cart before the collision [m/s]</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e</source>
        <translation>Coefficient of restitution e</translation>
    </message>
    <message>
        <source>Pęd wózka lewego przed zderzeniem [kg·m/s]</source>
        <translation>Momentum of the left cart before the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Pęd wózka prawego przed zderzeniem [kg·m/s]</source>
        <translation>Momentum of the right cart before the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Pęd całkowity przed zderzeniem [kg·m/s]</source>
        <translation>Total momentum before the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Pęd wózka lewego po zderzeniu [kg·m/s]</source>
        <translation>Momentum of the left cart after the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Pęd wózka prawego po zderzeniu [kg·m/s]</source>
        <translation>Momentum of the right cart after the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Pęd całkowity po zderzeniu [kg·m/s]</source>
        <translation>Total momentum after the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego po zderzeniu [m/s]</source>
        <translation>Velocity of the left cart after the collision [m/s]</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego po zderzeniu [m/s]</source>
        <translation>Velocity of the right cart after the collision [m/s]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka lewego przed zderzeniem [J]</source>
        <translation>Kinetic energy of the left cart before the collision [J]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka prawego przed zderzeniem [J]</source>
        <translation>Kinetic energy of the right cart before the collision [J]</translation>
    </message>
    <message>
        <source>Energia kinetyczna całkowita przed zderzeniem [J]</source>
        <translation>Total kinetic energy before the collision [J]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka lewego po zderzeniu [J]</source>
        <translation>Kinetic energy of the left cart after the collision [J]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka prawego po zderzeniu [J]</source>
        <translation>Kinetic energy of the right cart after the collision [J]</translation>
    </message>
    <message>
        <source>Energia kinetyczna całkowita po zderzeniu [J]</source>
        <translation>Total kinetic energy after the collision [J]</translation>
    </message>
    <message>
        <source>Energia stracona w zderzeniu [J]</source>
        <translation>Energy lost in the collision [J]</translation>
    </message>
    <message>
        <source>Współczynnik odbicia zderzaków</source>
        <translation>Coefficient of restitution of the bumpers</translation>
    </message>
    <message>
        <source>Liczba zderzeń wózków</source>
        <translation>Number of collisions between the carts</translation>
    </message>
</context>
<context>
    <name>TLabInstruments</name>
    <message>
        <source>x(t)</source>
        <translation>x(t)</translation>
    </message>
    <message>
        <source>położenie</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Zależność położenia od czasu</source>
        <translation>Position against time</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x(m)</translation>
    </message>
    <message>
        <source>v(t)</source>
        <translation>v(t)</translation>
    </message>
    <message>
        <source>prędkość</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>Zależność prędkości od czasu</source>
        <translation>Velocity against time</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v(m/s)</translation>
    </message>
    <message>
        <source>p(t)</source>
        <translation>p(t)</translation>
    </message>
    <message>
        <source>pęd</source>
        <translation>momentum</translation>
    </message>
    <message>
        <source>Zależność pędu od czasu</source>
        <translation>Momentum against time</translation>
    </message>
    <message>
        <source>p(kgm/s)</source>
        <translation>p(kg·m/s)</translation>
    </message>
    <message>
        <source>Ek(t)</source>
        <translation>Ek(t)</translation>
    </message>
    <message>
        <source>energia kinetyczna</source>
        <translation>kinetic energy</translation>
    </message>
    <message>
        <source>Zależność energii kinetycznej od czasu</source>
        <translation>Kinetic energy against time</translation>
    </message>
    <message>
        <source>Ek(J)</source>
        <translation>Ek(J)</translation>
    </message>
    <message>
        <source>Lewy wykres</source>
        <translation>Left graph</translation>
    </message>
    <message>
        <source>Prawy wykres</source>
        <translation>Right graph</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>kg·m/s</source>
        <translation>kg·m/s</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Wektory</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Wektory prędkości i pędu (W czyta wartości)</source>
        <translation>Velocity and momentum vectors (W reads the values)</translation>
    </message>
    <message>
        <source>Środek masy</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Słupki energii kinetycznej</source>
        <translation>Kinetic energy bars</translation>
    </message>
    <message>
        <source>środek masy</source>
        <translation>centre of mass</translation>
    </message>
    <message>
        <source>razem</source>
        <translation>total</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source> kgm/s</source>
        <translation> kg·m/s</translation>
    </message>
    <message>
        <source>p razem=</source>
        <translation>p total=</translation>
    </message>
    <message>
        <source>v środka masy=</source>
        <translation>v of centre of mass=</translation>
    </message>
    <message>
        <source>Ek lewy</source>
        <translation>Ek left</translation>
    </message>
    <message>
        <source>Ek prawy</source>
        <translation>Ek right</translation>
    </message>
    <message>
        <source>Ek razem</source>
        <translation>Ek total</translation>
    </message>
    <message>
        <source>stracona</source>
        <translation>lost</translation>
    </message>
    <message>
        <source> J</source>
        <translation> J</translation>
    </message>
    <message>
        <source>skala: %1 J na całą długość</source>
        <translation>scale: %1 J for the full length</translation>
    </message>
    <message>
        <source>Prędkości: lewy %1, prawy %2 m/s. Pędy: lewy %3, prawy %4, razem %5 kg·m/s.</source>
        <translation>Velocities: left %1, right %2 m/s. Momenta: left %3, right %4, total %5 kg·m/s.</translation>
    </message>
    <message>
        <source>Środek masy na %1 m toru, prędkość %2 m/s.</source>
        <translation>Centre of mass at %1 m along the track, velocity %2 m/s.</translation>
    </message>
    <message>
        <source>Energia kinetyczna: lewy %1, prawy %2, razem %3 J, stracona %4 J.</source>
        <translation>Kinetic energy: left %1, right %2, total %3 J, lost %4 J.</translation>
    </message>
    <message>
        <source>: teraz wózek lewy %1 %3, prawy %2 %3</source>
        <translation>: now the left cart %1 %3, the right %2 %3</translation>
    </message>
    <message>
        <source>, razem %1 %2</source>
        <translation>, total %1 %2</translation>
    </message>
    <message>
        <source>Wózki nie stoją na wybranych miejscach: Od nowa albo Start.</source>
        <translation>The carts are not at their chosen places: Start again or Start.</translation>
    </message>
    <message>
        <source>Czas t = %1 s. </source>
        <translation>Time t = %1 s. </translation>
    </message>
</context>
<context>
    <name>TLabPanel</name>
    <message>
        <source>masa wózka lewego [kg]</source>
        <translation>mass of the left cart [kg]</translation>
    </message>
    <message>
        <source>masa wózka prawego [kg]</source>
        <translation>mass of the right cart [kg]</translation>
    </message>
    <message>
        <source>prędkość wózka lewego przed zderzeniem [m/s]</source>
        <translation>velocity of the left cart before the collision [m/s]</translation>
    </message>
    <message>
        <source>prędkość wózka prawego przed zderzeniem [m/s]</source>
        <translation>velocity of the right cart before the collision [m/s]</translation>
    </message>
    <message>
        <source>współczynnik restytucji</source>
        <translation>coefficient of restitution</translation>
    </message>
    <message>
        <source>pęd wózków przed zderzeniem [kgm/s]</source>
        <translation>momentum of the carts before the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu [kgm/s]</source>
        <translation>momentum of the carts after the collision [kg·m/s]</translation>
    </message>
    <message>
        <source>prędkość wózka lewego po zderzeniu [m/s]</source>
        <translation>velocity of the left cart after the collision [m/s]</translation>
    </message>
    <message>
        <source>prędkość wózka prawego po zderzeniu [m/s]</source>
        <translation>velocity of the right cart after the collision [m/s]</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>energia kinetyczna przed zderzeniem [J]</source>
        <translation>kinetic energy before the collision [J]</translation>
    </message>
    <message>
        <source>Ek&apos;</source>
        <translation>Ek&apos;</translation>
    </message>
    <message>
        <source>energia kinetyczna po zderzeniu [J]</source>
        <translation>kinetic energy after the collision [J]</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pauza (P)</source>
        <translation>Pause (P)</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Krok o 20 ms (kropka)</source>
        <translation>Step by 20 ms (full stop)</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ (Z)</source>
        <translation>Slow motion ×¼ (Z)</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz tabelę przebiegów</source>
        <translation>Save the table of runs</translation>
    </message>
    <message>
        <source>Od nowa</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Od nowa: wózki na wybrane miejsca i prędkości</source>
        <translation>Start again: the carts back at the chosen places and velocities</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e:</source>
        <translation>Coefficient of restitution e:</translation>
    </message>
    <message>
        <source>Współczynnik restytucji</source>
        <translation>Coefficient of restitution</translation>
    </message>
    <message>
        <source>Tabela przebiegów</source>
        <translation>Table of runs</translation>
    </message>
    <message>
        <source>współczynnik odbicia zderzaków</source>
        <translation>coefficient of restitution of the bumpers</translation>
    </message>
    <message>
        <source>liczba zderzeń wózków</source>
        <translation>number of collisions between the carts</translation>
    </message>
    <message>
        <source>Krok wstecz</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Krok wstecz o 20 ms (przecinek)</source>
        <translation>Step back by 20 ms (comma)</translation>
    </message>
    <message>
        <source>Zderzaki sprężynowe:</source>
        <translation>Spring bumpers:</translation>
    </message>
    <message>
        <source>Zderzaki sprężynowe</source>
        <translation>Spring bumpers</translation>
    </message>
    <message>
        <source>Współczynnik odbicia zderzaków</source>
        <translation>Coefficient of restitution of the bumpers</translation>
    </message>
    <message>
        <source>Enter lub kliknięcie w wiersz ustawia ten przebieg ponownie</source>
        <translation>Enter or a click on a row sets that run up again</translation>
    </message>
</context>
<context>
    <name>TPedForm1</name>
    <message>
        <source>t(s)</source>
        <translation>t(s)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x(m)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v(m/s)</translation>
    </message>
    <message>
        <source>Po zderzeniu (jaśniej)</source>
        <translation>After the collision (lighter)</translation>
    </message>
    <message>
        <source>długość toru = %1 m</source>
        <translation>length of the track = %1 m</translation>
    </message>
    <message>
        <source>czas t = %1 s</source>
        <translation>time t = %1 s</translation>
    </message>
    <message>
        <source>pęd wózka lewego przed zderzeniem =%1 kgm/s</source>
        <translation>momentum of the left cart before the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>pęd wózka prawego przed zderzeniem =%1 kgm/s</source>
        <translation>momentum of the right cart before the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>pęd wózków przed zderzeniem =%1 kgm/s</source>
        <translation>momentum of the carts before the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>pęd wózka lewego po zderzeniu =%1 kgm/s</source>
        <translation>momentum of the left cart after the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>pęd wózka prawego po zderzeniu =%1 kgm/s</source>
        <translation>momentum of the right cart after the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu =%1 kgm/s (resztę przejęła wyrzutnia)</source>
        <translation>carts&apos; momentum after = %1 kg·m/s (the launcher took the rest)</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu =%1 kgm/s</source>
        <translation>momentum of the carts after the collision = %1 kg·m/s</translation>
    </message>
    <message>
        <source>Ek przed: lewy %1 J + prawy %2 J = %3 J</source>
        <translation>Ek before: left %1 J + right %2 J = %3 J</translation>
    </message>
    <message>
        <source>Ek po: lewy %1 J + prawy %2 J = %3 J</source>
        <translation>Ek after: left %1 J + right %2 J = %3 J</translation>
    </message>
    <message>
        <source>strata energii =%1 J</source>
        <translation>energy lost = %1 J</translation>
    </message>
    <message>
        <source>+%1g</source>
        <translation>+%1 g</translation>
    </message>
    <message>
        <source>M1=%1g</source>
        <translation>M1=%1 g</translation>
    </message>
    <message>
        <source>M2=%1g</source>
        <translation>M2=%1 g</translation>
    </message>
    <message>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <source>Zderzenia wózków. Wybierz wózek, ustal jego masę i położenie, potem Start albo klawisz S. Tab przechodzi między polami, strzałki zmieniają prędkość, L otwiera laboratorium.</source>
        <translation>Cart collisions. Choose a cart and set its mass and position, then Start or the S key. Tab moves between the fields, the arrow keys change the velocity, L opens the laboratory.</translation>
    </message>
    <message>
        <source>Wybierz wózek, ustal jego masę i położenie.</source>
        <translation>Choose a cart and set its mass and position.</translation>
    </message>
    <message>
        <source>Położenie początkowe</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Zderzenia wózków</source>
        <translation>Cart collisions</translation>
    </message>
    <message>
        <source>Wózek lewy</source>
        <translation>Left cart</translation>
    </message>
    <message>
        <source>Odważnik 200g</source>
        <translation>Weight 200 g</translation>
    </message>
    <message>
        <source>Wózek prawy</source>
        <translation>Right cart</translation>
    </message>
    <message>
        <source>przy wyrzutni</source>
        <translation>at the launcher</translation>
    </message>
    <message>
        <source>na środku</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <source>Laboratorium</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego</source>
        <translation>Velocity of the left cart</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego</source>
        <translation>Velocity of the right cart</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tabela przebiegów jest jeszcze pusta.</source>
        <translation>The table of runs is still empty.</translation>
    </message>
    <message>
        <source>Zapisz tabelę przebiegów</source>
        <translation>Save the table of runs</translation>
    </message>
    <message>
        <source>przebiegi.xlsx</source>
        <translation>runs.xlsx</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Czy zastąpić go?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1: na środku, stoi</source>
        <translation>%1: in the middle, at rest</translation>
    </message>
    <message>
        <source>%1: przy wyrzutni, %2 m/s</source>
        <translation>%1: at the launcher, %2 m/s</translation>
    </message>
    <message>
        <source>%1: %2 m/s</source>
        <translation>%1: %2 m/s</translation>
    </message>
    <message>
        <source>Zderzenie po %1 s. </source>
        <translation>Collision after %1 s. </translation>
    </message>
    <message>
        <source>Pęd przed: %1 i %2; po zderzeniu: %3 i %4, razem %5 kg·m/s. </source>
        <translation>Momentum before: %1 and %2; after the collision: %3 and %4, in total %5 kg·m/s. </translation>
    </message>
    <message>
        <source>Energia przed: %1 J, po: %2 J, strata energii: %3 J.</source>
        <translation>Energy before: %1 J, after: %2 J, energy lost: %3 J.</translation>
    </message>
    <message>
        <source>Energia przed: %1 J, po: %2 J.</source>
        <translation>Energy before: %1 J, after: %2 J.</translation>
    </message>
    <message>
        <source>Pęd przed: %1 i %2; po zderzeniu: %3 kg·m/s</source>
        <translation>Momentum before: %1 and %2; after the collision: %3 kg·m/s</translation>
    </message>
    <message>
        <source>Wykres: wózki jeszcze się nie zderzyły.</source>
        <translation>Graph: the carts have not collided yet.</translation>
    </message>
    <message>
        <source>Wykres położenia: wózek lewy %1, prawy %2 do zderzenia po %3 s; potem lewy %4, prawy %5 (linie jaśniejsze).</source>
        <translation>Position graph: left cart %1, right %2 until the collision after %3 s; then left %4, right %5 (lighter lines).</translation>
    </message>
    <message>
        <source>Wykres prędkości: wózek lewy %1, prawy %2 do zderzenia po %3 s; potem lewy %4, prawy %5 (linie jaśniejsze).</source>
        <translation>Velocity graph: left cart %1, right %2 until the collision after %3 s; then left %4, right %5 (lighter lines).</translation>
    </message>
    <message>
        <source>potem razem stoją</source>
        <translation>then together at rest</translation>
    </message>
    <message>
        <source>potem razem %1 m/s</source>
        <translation>then together at %1 m/s</translation>
    </message>
    <message>
        <source>Wykres prędkości: wózek lewy %1 m/s, wózek prawy %2 m/s do %3 s; %4.</source>
        <translation>Velocity graph: left cart %1 m/s, right cart %2 m/s until %3 s; %4.</translation>
    </message>
    <message>
        <source>Wykres położenia: wózek lewy od %1 do %2 m, wózek prawy od %3 do %4 m w %5 s; %6.</source>
        <translation>Position graph: left cart from %1 to %2 m, right cart from %3 to %4 m in %5 s; %6.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Wózek lewy na %1, wózek prawy na %2 toru.</source>
        <translation>Left cart at %1, right cart at %2 along the track.</translation>
    </message>
    <message>
        <source>%1: %2 g</source>
        <translation>%1: %2 g</translation>
    </message>
    <message>
        <source>Laboratorium otwarte.</source>
        <translation>Laboratory open.</translation>
    </message>
    <message>
        <source>Laboratorium zamknięte.</source>
        <translation>Laboratory closed.</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e = %1</source>
        <translation>Coefficient of restitution e = %1</translation>
    </message>
    <message>
        <source>Pauza.</source>
        <translation>Paused.</translation>
    </message>
    <message>
        <source>Ruch wznowiony.</source>
        <translation>Motion resumed.</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ włączone.</source>
        <translation>Slow motion ×¼ on.</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ wyłączone.</source>
        <translation>Slow motion ×¼ off.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Start.</translation>
    </message>
    <message>
        <source>Start niemożliwy: wózki nie stoją na swoich miejscach. Wybierz wózek i ustaw go przy wyrzutni lub na środku.</source>
        <translation>Cannot start: the carts are not in their places. Choose a cart and put it at the launcher or in the middle.</translation>
    </message>
</context>
</TS>
