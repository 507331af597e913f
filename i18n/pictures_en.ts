<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>Picture</name>
    <message>
        <location filename="../assets/band/DoSprezarki.svg"/>
        <extracomment>Words drawn in assets/band/DoSprezarki.svg</extracomment>
        <source>Do sprężarki</source>
        <translation>To compressor</translation>
    </message>
    <message>
        <location filename="../assets/band/Image3.svg"/>
        <extracomment>Words drawn in assets/band/Image3.svg: Start / Koniec</extracomment>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../assets/band/Image3.svg"/>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <location filename="../assets/collision/Koniec.svg"/>
        <extracomment>Words drawn in assets/band/Image3.svg: Start / Koniec; assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec; assets/collision/Koniec.svg</extracomment>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../assets/band/Linijka.svg"/>
        <extracomment>Words drawn in assets/band/Linijka.svg</extracomment>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton1.svg"/>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton1.svg; assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>200g</source>
        <translation>200 g</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton2.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton2.svg</extracomment>
        <source>+50g</source>
        <translation>+50 g</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton3.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton3.svg</extracomment>
        <source>+100g</source>
        <translation>+100 g</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton4.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton4.svg</extracomment>
        <source>+150g</source>
        <translation>+150 g</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton5.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton5.svg</extracomment>
        <source>+200g</source>
        <translation>+200 g</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>Przesuń myszką</source>
        <translation>Move the mouse</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>i przepal sznurek</source>
        <translation>and burn the string</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>łączący sanki</source>
        <translation>between the gliders</translation>
    </message>
    <message>
        <location filename="../assets/band/tytul.svg"/>
        <extracomment>Words drawn in assets/band/tytul.svg</extracomment>
        <source>Dynamiczne skutki wzajemnego oddziaływania ciał</source>
        <translation>Dynamic effects of the interaction of bodies</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Zależność prędkości od czasu</source>
        <translation>Velocity against time</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Zależność położenia od czasu</source>
        <translation>Position against time</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Oznaczenia</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Lewy wózek przed zderzeniem</source>
        <translation>Left cart before the collision</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Prawy wózek przed zderzeniem</source>
        <translation>Right cart before the collision</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Po zderzeniu</source>
        <translation>After the collision</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Wybierz wózek, ustal jego masę i położenie.</source>
        <translation>Choose a cart and set its mass and position.</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Lewy</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Prawy</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Kliknij</source>
        <translation>Click</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Położenie początkowe</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>przy wyrzutni</source>
        <translation>at the launcher</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>na środku</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <location filename="../assets/collision/Laboratorium.svg"/>
        <extracomment>Words drawn in assets/collision/Laboratorium.svg</extracomment>
        <source>Laboratorium</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START</extracomment>
        <source>Ustaw prędkość wózka lewego</source>
        <translation>Set the left cart's velocity</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START</extracomment>
        <source>Ustaw prędkość wózka prawego</source>
        <translation>Set the right cart's velocity</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <location filename="../assets/collision/Start.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START; assets/collision/Start.svg</extracomment>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location filename="../assets/collision/TabliczkiNazwWozkow.svg"/>
        <extracomment>Words drawn in assets/collision/TabliczkiNazwWozkow.svg: Wózek lewy / Wózek prawy</extracomment>
        <source>Wózek lewy</source>
        <translation>Left cart</translation>
    </message>
    <message>
        <location filename="../assets/collision/TabliczkiNazwWozkow.svg"/>
        <extracomment>Words drawn in assets/collision/TabliczkiNazwWozkow.svg: Wózek lewy / Wózek prawy</extracomment>
        <source>Wózek prawy</source>
        <translation>Right cart</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>Kliknij aby</source>
        <translation>Click to</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>dodać - lewy kl.</source>
        <translation>add – left button</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>zdjąć - prawy kl.</source>
        <translation>remove – right button</translation>
    </message>
    <message>
        <location filename="../assets/collision/duzyWozek.svg"/>
        <extracomment>Words drawn in assets/collision/duzyWozek.svg</extracomment>
        <source>m = 200g</source>
        <translation>m = 200 g</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>oceń</source>
        <translation>grade</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>Oceń</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image7.svg"/>
        <extracomment>Words drawn in assets/quiz/Image7.svg</extracomment>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <location filename="../assets/shell/logo.svg"/>
        <extracomment>Words drawn in assets/shell/logo.svg: Pracownia / wydawnictwo szkolne</extracomment>
        <source>Pracownia</source>
        <translation>Pracownia</translation>
    </message>
    <message>
        <location filename="../assets/shell/logo.svg"/>
        <extracomment>Words drawn in assets/shell/logo.svg: Pracownia / wydawnictwo szkolne</extracomment>
        <source>wydawnictwo szkolne</source>
        <translation>school publishers</translation>
    </message>
    <message>
        <location filename="../assets/shell/plaque.svg"/>
        <extracomment>Words drawn in assets/shell/plaque.svg: SPIS / TREŚCI</extracomment>
        <source>SPIS</source>
        <translation>TABLE OF</translation>
    </message>
    <message>
        <location filename="../assets/shell/plaque.svg"/>
        <extracomment>Words drawn in assets/shell/plaque.svg: SPIS / TREŚCI</extracomment>
        <source>TREŚCI</source>
        <translation>CONTENTS</translation>
    </message>
</context>
</TS>
