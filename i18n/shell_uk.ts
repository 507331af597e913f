<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaktywna lekcja fizyki o pędzie i zasadzie jego zachowania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetla tę pomoc i kończy działanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetla nazwę i wersję programu i kończy działanie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Język lekcji w tym uruchomieniu: pl (polski), uk (ukraiński), en (angielski).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program przyjmuje też standardowe opcje Qt, na przykład -platform i -style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nieznana opcja „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nieoczekiwany argument „%2”; program nie przyjmuje plików.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: błędne wywołanie (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nieznany język „%2”; do wyboru są pl, uk i en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polecenie „%1 --help” wyświetli listę opcji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lekcja potrzebuje ekranu graficznego, a tu żadnego nie ma (zmienna %2 nie jest ustawiona); uruchom ją na pulpicie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmodul1</name>
    <message>
        <source>Pęd. Zasada zachowania pędu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamiczne skutki oddziaływania ciał</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zderzenia wózków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DYNAMICZNE SKUTKI ODDZIAŁYWANIA CIAŁ. Symulacja doświadczenia z możliwością opracowania wyników</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYMULACJA zderzeń wózków o różnych ciężarach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź swoją wiedzę. Będziesz miał pewność, że zrozumiałeś treść lekcji i jesteś dobrze przygotowany do zajęć w szkole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne programy znajdziesz na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem z uruchomieniem aplikacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorzy: zespół lekcji fizyki</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
