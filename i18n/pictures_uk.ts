<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>Picture</name>
    <message>
        <location filename="../assets/band/DoSprezarki.svg"/>
        <extracomment>Words drawn in assets/band/DoSprezarki.svg</extracomment>
        <source>Do sprężarki</source>
        <translation>До компресора</translation>
    </message>
    <message>
        <location filename="../assets/band/Image3.svg"/>
        <extracomment>Words drawn in assets/band/Image3.svg: Start / Koniec</extracomment>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location filename="../assets/band/Image3.svg"/>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <location filename="../assets/collision/Koniec.svg"/>
        <extracomment>Words drawn in assets/band/Image3.svg: Start / Koniec; assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec; assets/collision/Koniec.svg</extracomment>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location filename="../assets/band/Linijka.svg"/>
        <extracomment>Words drawn in assets/band/Linijka.svg</extracomment>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton1.svg"/>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton1.svg; assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>200g</source>
        <translation>200 г</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton2.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton2.svg</extracomment>
        <source>+50g</source>
        <translation>+50 г</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton3.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton3.svg</extracomment>
        <source>+100g</source>
        <translation>+100 г</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton4.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton4.svg</extracomment>
        <source>+150g</source>
        <translation>+150 г</translation>
    </message>
    <message>
        <location filename="../assets/band/SpeedButton5.svg"/>
        <extracomment>Words drawn in assets/band/SpeedButton5.svg</extracomment>
        <source>+200g</source>
        <translation>+200 г</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>Przesuń myszką</source>
        <translation>Перемістіть мишею</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>i przepal sznurek</source>
        <translation>і перепаліть нитку</translation>
    </message>
    <message>
        <location filename="../assets/band/TekstPrzepal.svg"/>
        <extracomment>Words drawn in assets/band/TekstPrzepal.svg: Przesuń myszką / i przepal sznurek / łączący sanki</extracomment>
        <source>łączący sanki</source>
        <translation>між візками</translation>
    </message>
    <message>
        <location filename="../assets/band/tytul.svg"/>
        <extracomment>Words drawn in assets/band/tytul.svg</extracomment>
        <source>Dynamiczne skutki wzajemnego oddziaływania ciał</source>
        <translation>Динамічні наслідки взаємодії тіл</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Zależność prędkości od czasu</source>
        <translation>Залежність швидкості від часу</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Zależność położenia od czasu</source>
        <translation>Залежність положення від часу</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Oznaczenia</source>
        <translation>Позначення</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Lewy wózek przed zderzeniem</source>
        <translation>Лівий візок до зіткнення</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Prawy wózek przed zderzeniem</source>
        <translation>Правий візок до зіткнення</translation>
    </message>
    <message>
        <location filename="../assets/collision/DolnyPanel.svg"/>
        <extracomment>Words drawn in assets/collision/DolnyPanel.svg: Zależność prędkości od czasu / Zależność położenia od czasu / Oznaczenia / Lewy wózek przed zderzeniem / Prawy wózek przed zderzeniem / Po zderzeniu / Koniec</extracomment>
        <source>Po zderzeniu</source>
        <translation>Після зіткнення</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Wybierz wózek, ustal jego masę i położenie.</source>
        <translation>Виберіть візок, встановіть його масу й положення.</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Lewy</source>
        <translation>Лівий</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Prawy</source>
        <translation>Правий</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Kliknij</source>
        <translation>Клацніть</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>Położenie początkowe</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>przy wyrzutni</source>
        <translation>біля пускача</translation>
    </message>
    <message>
        <location filename="../assets/collision/InstrukcjaParametrow.svg"/>
        <extracomment>Words drawn in assets/collision/InstrukcjaParametrow.svg: Wybierz wózek, ustal jego masę i położenie. / Lewy / Prawy / Kliknij / 200g / Położenie początkowe / przy wyrzutni / na środku</extracomment>
        <source>na środku</source>
        <translation>посередині</translation>
    </message>
    <message>
        <location filename="../assets/collision/Laboratorium.svg"/>
        <extracomment>Words drawn in assets/collision/Laboratorium.svg</extracomment>
        <source>Laboratorium</source>
        <translation>Лабораторія</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START</extracomment>
        <source>Ustaw prędkość wózka lewego</source>
        <translation>Встановіть швидкість лівого візка</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START</extracomment>
        <source>Ustaw prędkość wózka prawego</source>
        <translation>Встановіть швидкість правого візка</translation>
    </message>
    <message>
        <location filename="../assets/collision/PanelPredkosci.svg"/>
        <location filename="../assets/collision/Start.svg"/>
        <extracomment>Words drawn in assets/collision/PanelPredkosci.svg: Ustaw prędkość wózka lewego / Ustaw prędkość wózka prawego / START; assets/collision/Start.svg</extracomment>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <location filename="../assets/collision/TabliczkiNazwWozkow.svg"/>
        <extracomment>Words drawn in assets/collision/TabliczkiNazwWozkow.svg: Wózek lewy / Wózek prawy</extracomment>
        <source>Wózek lewy</source>
        <translation>Лівий візок</translation>
    </message>
    <message>
        <location filename="../assets/collision/TabliczkiNazwWozkow.svg"/>
        <extracomment>Words drawn in assets/collision/TabliczkiNazwWozkow.svg: Wózek lewy / Wózek prawy</extracomment>
        <source>Wózek prawy</source>
        <translation>Правий візок</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>Kliknij aby</source>
        <translation>Клацніть, щоб</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>dodać - lewy kl.</source>
        <translation>додати – ліва кн.</translation>
    </message>
    <message>
        <location filename="../assets/collision/TekstDodajOdwaznik.svg"/>
        <extracomment>Words drawn in assets/collision/TekstDodajOdwaznik.svg: Kliknij aby / dodać - lewy kl. / zdjąć - prawy kl.</extracomment>
        <source>zdjąć - prawy kl.</source>
        <translation>зняти – права кн.</translation>
    </message>
    <message>
        <location filename="../assets/collision/duzyWozek.svg"/>
        <extracomment>Words drawn in assets/collision/duzyWozek.svg</extracomment>
        <source>m = 200g</source>
        <translation>m = 200 г</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>oceń</source>
        <translation>оцінити</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image2.svg"/>
        <extracomment>Words drawn in assets/quiz/Image2.svg: start / oceń / Oceń</extracomment>
        <source>Oceń</source>
        <translation>Оцінити</translation>
    </message>
    <message>
        <location filename="../assets/quiz/Image7.svg"/>
        <extracomment>Words drawn in assets/quiz/Image7.svg</extracomment>
        <source>TEST</source>
        <translation>ТЕСТ</translation>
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
        <translation>шкільне видавництво</translation>
    </message>
    <message>
        <location filename="../assets/shell/plaque.svg"/>
        <extracomment>Words drawn in assets/shell/plaque.svg: SPIS / TREŚCI</extracomment>
        <source>SPIS</source>
        <translation>ЗМІСТ</translation>
    </message>
    <message>
        <location filename="../assets/shell/plaque.svg"/>
        <extracomment>Words drawn in assets/shell/plaque.svg: SPIS / TREŚCI</extracomment>
        <source>TREŚCI</source>
        <translation>УРОКУ</translation>
    </message>
</context>
</TS>
