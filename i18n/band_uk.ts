<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>PedDosSpeech</name>
    <message>
        <source>%1 cm</source>
        <translation>%1 см</translation>
    </message>
    <message>
        <source>krople czerwone</source>
        <translation>червоні краплі</translation>
    </message>
    <message>
        <source>krople czarne</source>
        <translation>чорні краплі</translation>
    </message>
    <message>
        <source>Sznurka nie ma; Start przygotowuje doświadczenie.</source>
        <translation>Нитки немає; «Старт» готує дослід.</translation>
    </message>
    <message>
        <source>Zapałka przy sznurku.</source>
        <translation>Сірник біля нитки.</translation>
    </message>
    <message>
        <source>%1 w prawo</source>
        <translation>%1 праворуч</translation>
    </message>
    <message>
        <source>%1 w lewo</source>
        <translation>%1 ліворуч</translation>
    </message>
    <message>
        <source>%1 w dół</source>
        <translation>%1 вниз</translation>
    </message>
    <message>
        <source>%1 w górę</source>
        <translation>%1 вгору</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Do sznurka: %1.</source>
        <translation>До нитки: %1.</translation>
    </message>
    <message>
        <source>Sanki lewe %1 od lewego stojaka, prawe %2 od prawego stojaka.</source>
        <translation>Лівий ковзний візок за %1 від лівої стійки, правий — за %2 від правої стійки.</translation>
    </message>
    <message>
        <source>%1, odstęp %2, %3.</source>
        <translation>%1, відстань %2, %3.</translation>
    </message>
    <message>
        <source>%1, pierwsza z lewej, %2.</source>
        <translation>%1, перша зліва, %2.</translation>
    </message>
    <message>
        <source>Zero linijki na %1 papieru</source>
        <translation>Нуль лінійки на %1 стрічки</translation>
    </message>
    <message>
        <source>%1, na kropli.</source>
        <translation>%1, на краплі.</translation>
    </message>
    <message>
        <source>kropla %1 w lewo</source>
        <translation>крапля за %1 ліворуч</translation>
    </message>
    <message>
        <source>kropla %1 w prawo</source>
        <translation>крапля за %1 праворуч</translation>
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
        <translation>Краплі: червоних %1, чорних %2.</translation>
    </message>
</context>
<context>
    <name>TPedDosForm1</name>
    <message>
        <source> Krople spadają co 1 sekundę.</source>
        <translation> Краплі падають щосекунди.</translation>
    </message>
    <message>
        <source>Masa pustego wózka : m=200g</source>
        <translation>Маса порожнього візка: m=200 г</translation>
    </message>
    <message>
        <source>Doświadczenie</source>
        <translation>Дослід</translation>
    </message>
    <message>
        <source>z jednym wózkiem</source>
        <translation>з одним візком</translation>
    </message>
    <message>
        <source>z dwoma wózkami</source>
        <translation>з двома візками</translation>
    </message>
    <message>
        <source>Ustaw masę dla wózka</source>
        <translation>Встановіть масу візка</translation>
    </message>
    <message>
        <source>lewego</source>
        <translation>лівого</translation>
    </message>
    <message>
        <source>prawego</source>
        <translation>правого</translation>
    </message>
    <message>
        <source>Dynamiczne skutki oddziaływania ciał</source>
        <translation>Динамічні наслідки взаємодії тіл</translation>
    </message>
    <message>
        <source>Sznurek przepalony. Sanki ruszają.</source>
        <translation>Нитку перепалено. Ковзні візки рушають.</translation>
    </message>
    <message>
        <source>Sznurek przepalony. Zderzak się prostuje, sanki stoją.</source>
        <translation>Нитку перепалено. Пружинний буфер випрямляється, ковзні візки стоять.</translation>
    </message>
    <message>
        <source>Sanki stoją. %1 %2</source>
        <translation>Ковзні візки стоять. %1 %2</translation>
    </message>
    <message>
        <source>Sanki lewe: %1 g</source>
        <translation>Лівий ковзний візок: %1 г</translation>
    </message>
    <message>
        <source>Sanki prawe: %1 g</source>
        <translation>Правий ковзний візок: %1 г</translation>
    </message>
    <message>
        <source>Sanki na miejscach, sznurek zawiązany, papier czysty.</source>
        <translation>Ковзні візки на місцях, нитку зав’язано, стрічка чиста.</translation>
    </message>
    <message>
        <source>Masa %1g</source>
        <translation>Маса %1 г</translation>
    </message>
    <message>
        <source>Dynamiczne skutki wzajemnego oddziaływania ciał. Przesuń zapałkę i przepal sznurek łączący sanki: Tab do zapałki, strzałki ją przesuwają. Linijka: strzałki, a Page Down i Page Up przykładają jej zero do następnej lub poprzedniej kropli.</source>
        <translation>Динамічні наслідки взаємодії тіл. Пересуньте сірник і перепаліть нитку, що з’єднує ковзні візки: Tab — до сірника, стрілки його пересувають. Лінійка: стрілки, а Page Down і Page Up прикладають її нуль до наступної або попередньої краплі.</translation>
    </message>
    <message>
        <source>Dalej w prawo nie ma kropli.</source>
        <translation>Правіше крапель немає.</translation>
    </message>
    <message>
        <source>Dalej w lewo nie ma kropli.</source>
        <translation>Лівіше крапель немає.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Zapałka</source>
        <translation>Сірник</translation>
    </message>
    <message>
        <source>Linijka</source>
        <translation>Лінійка</translation>
    </message>
</context>
</TS>
