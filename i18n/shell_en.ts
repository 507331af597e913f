<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Interaktywna lekcja fizyki o pędzie i zasadzie jego zachowania.</source>
        <translation>An interactive physics lesson on momentum and its conservation.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Wyświetla tę pomoc i kończy działanie.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Wyświetla nazwę i wersję programu i kończy działanie.</source>
        <translation>Shows the program&apos;s name and version and exits.</translation>
    </message>
    <message>
        <source>Język lekcji w tym uruchomieniu: pl (polski), uk (ukraiński), en (angielski).</source>
        <translation>The lesson&apos;s language for this run: pl (Polish), uk (Ukrainian), en (English).</translation>
    </message>
    <message>
        <source>Program przyjmuje też standardowe opcje Qt, na przykład -platform i -style.</source>
        <translation>Qt&apos;s standard options, such as -platform and -style, are accepted too.</translation>
    </message>
    <message>
        <source>%1: nieznana opcja „%2”.</source>
        <translation>%1: unknown option &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: nieoczekiwany argument „%2”; program nie przyjmuje plików.</source>
        <translation>%1: unexpected argument &apos;%2&apos;; the program opens no files.</translation>
    </message>
    <message>
        <source>%1: błędne wywołanie (%2).</source>
        <translation>%1: invalid command line (%2).</translation>
    </message>
    <message>
        <source>%1: nieznany język „%2”; do wyboru są pl, uk i en.</source>
        <translation>%1: unknown language &apos;%2&apos;; choose pl, uk or en.</translation>
    </message>
    <message>
        <source>Polecenie „%1 --help” wyświetli listę opcji.</source>
        <translation>Try &apos;%1 --help&apos; for the list of options.</translation>
    </message>
    <message>
        <source>%1: lekcja potrzebuje ekranu graficznego, a tu żadnego nie ma (zmienna %2 nie jest ustawiona); uruchom ją na pulpicie.</source>
        <translation>%1: the lesson needs a graphical display and there is none here (%2 is not set); start it on a desktop.</translation>
    </message>
</context>
<context>
    <name>Tmodul1</name>
    <message>
        <source>Pęd. Zasada zachowania pędu.</source>
        <translation>Momentum. The law of conservation of momentum.</translation>
    </message>
    <message>
        <source>Dynamiczne skutki oddziaływania ciał</source>
        <translation>Dynamic effects of the interaction of bodies</translation>
    </message>
    <message>
        <source>Zderzenia wózków</source>
        <translation>Cart collisions</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>DYNAMICZNE SKUTKI ODDZIAŁYWANIA CIAŁ. Symulacja doświadczenia z możliwością opracowania wyników</source>
        <translation>DYNAMIC EFFECTS OF THE INTERACTION OF BODIES. A simulation of the experiment, with the results to analyse</translation>
    </message>
    <message>
        <source>SYMULACJA zderzeń wózków o różnych ciężarach.</source>
        <translation>A SIMULATION of collisions between carts of different masses.</translation>
    </message>
    <message>
        <source>Sprawdź swoją wiedzę. Będziesz miał pewność, że zrozumiałeś treść lekcji i jesteś dobrze przygotowany do zajęć w szkole.</source>
        <translation>Test your knowledge. You will know for sure that you have understood the lesson and are well prepared for your classes at school.</translation>
    </message>
    <message>
        <source>Inne programy znajdziesz na</source>
        <translation>Find more programs at</translation>
    </message>
    <message>
        <source>Problem z uruchomieniem aplikacji</source>
        <translation>The program cannot start</translation>
    </message>
    <message>
        <source>Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji.</source>
        <translation>The program needs a higher screen resolution. It cannot be started.</translation>
    </message>
    <message>
        <source>Autorzy: zespół lekcji fizyki</source>
        <translation>Authors: physics lesson team</translation>
    </message>
</context>
</TS>
