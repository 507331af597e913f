<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>PedDosSpeech</name>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>krople czerwone</source>
        <translation>red drops</translation>
    </message>
    <message>
        <source>krople czarne</source>
        <translation>black drops</translation>
    </message>
    <message>
        <source>Sznurka nie ma; Start przygotowuje doświadczenie.</source>
        <translation>There is no string; Start sets up the experiment.</translation>
    </message>
    <message>
        <source>Zapałka przy sznurku.</source>
        <translation>The match is at the string.</translation>
    </message>
    <message>
        <source>%1 w prawo</source>
        <translation>%1 to the right</translation>
    </message>
    <message>
        <source>%1 w lewo</source>
        <translation>%1 to the left</translation>
    </message>
    <message>
        <source>%1 w dół</source>
        <translation>%1 down</translation>
    </message>
    <message>
        <source>%1 w górę</source>
        <translation>%1 up</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Do sznurka: %1.</source>
        <translation>To the string: %1.</translation>
    </message>
    <message>
        <source>Sanki lewe %1 od lewego stojaka, prawe %2 od prawego stojaka.</source>
        <translation>Left glider %1 from the left stand, right glider %2 from the right stand.</translation>
    </message>
    <message>
        <source>%1, odstęp %2, %3.</source>
        <translation>%1, gap %2, %3.</translation>
    </message>
    <message>
        <source>%1, pierwsza z lewej, %2.</source>
        <translation>%1, first from the left, %2.</translation>
    </message>
    <message>
        <source>Zero linijki na %1 papieru</source>
        <translation>The ruler&apos;s zero at %1 on the paper strip</translation>
    </message>
    <message>
        <source>%1, na kropli.</source>
        <translation>%1, on a drop.</translation>
    </message>
    <message>
        <source>kropla %1 w lewo</source>
        <translation>a drop %1 to the left</translation>
    </message>
    <message>
        <source>kropla %1 w prawo</source>
        <translation>a drop %1 to the right</translation>
    </message>
    <message>
        <source>%1; %2, %3.</source>
        <translation>%1; %2, %3.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Krople: czerwone %1, czarne %2.</source>
        <translation>Drops: red %1, black %2.</translation>
    </message>
</context>
<context>
    <name>TPedDosForm1</name>
    <message>
        <source> Krople spadają co 1 sekundę.</source>
        <translation> A drop falls every second.</translation>
    </message>
    <message>
        <source>Masa pustego wózka : m=200g</source>
        <translation>Mass of the empty cart: m=200 g</translation>
    </message>
    <message>
        <source>Doświadczenie</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>z jednym wózkiem</source>
        <translation>with one cart</translation>
    </message>
    <message>
        <source>z dwoma wózkami</source>
        <translation>with two carts</translation>
    </message>
    <message>
        <source>Ustaw masę dla wózka</source>
        <translation>Set the mass of the cart</translation>
    </message>
    <message>
        <source>lewego</source>
        <translation>left</translation>
    </message>
    <message>
        <source>prawego</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Dynamiczne skutki oddziaływania ciał</source>
        <translation>Dynamic effects of the interaction of bodies</translation>
    </message>
    <message>
        <source>Sznurek przepalony. Sanki ruszają.</source>
        <translation>The string has burnt through. The gliders move off.</translation>
    </message>
    <message>
        <source>Sznurek przepalony. Zderzak się prostuje, sanki stoją.</source>
        <translation>The string has burnt through. The spring bumper straightens; the gliders stay at rest.</translation>
    </message>
    <message>
        <source>Sanki stoją. %1 %2</source>
        <translation>The gliders have stopped. %1 %2</translation>
    </message>
    <message>
        <source>Sanki lewe: %1 g</source>
        <translation>Left glider: %1 g</translation>
    </message>
    <message>
        <source>Sanki prawe: %1 g</source>
        <translation>Right glider: %1 g</translation>
    </message>
    <message>
        <source>Sanki na miejscach, sznurek zawiązany, papier czysty.</source>
        <translation>The gliders are in place, the string is tied, the paper strip is clean.</translation>
    </message>
    <message>
        <source>Masa %1g</source>
        <translation>Mass %1 g</translation>
    </message>
    <message>
        <source>Dynamiczne skutki wzajemnego oddziaływania ciał. Przesuń zapałkę i przepal sznurek łączący sanki: Tab do zapałki, strzałki ją przesuwają. Linijka: strzałki, a Page Down i Page Up przykładają jej zero do następnej lub poprzedniej kropli.</source>
        <translation>Dynamic effects of the interaction of bodies. Move the match and burn through the string that joins the gliders: Tab goes to the match, the arrow keys move it. Ruler: the arrow keys; Page Down and Page Up put its zero on the next or the previous drop.</translation>
    </message>
    <message>
        <source>Dalej w prawo nie ma kropli.</source>
        <translation>There are no more drops to the right.</translation>
    </message>
    <message>
        <source>Dalej w lewo nie ma kropli.</source>
        <translation>There are no more drops to the left.</translation>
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
        <source>Zapałka</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Linijka</source>
        <translation>Ruler</translation>
    </message>
</context>
</TS>
