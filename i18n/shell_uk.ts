<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Interaktywna lekcja fizyki o pędzie i zasadzie jego zachowania.</source>
        <translation>Інтерактивний урок фізики про імпульс і закон його збереження.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Wyświetla tę pomoc i kończy działanie.</source>
        <translation>Показує цю довідку і завершує роботу.</translation>
    </message>
    <message>
        <source>Wyświetla nazwę i wersję programu i kończy działanie.</source>
        <translation>Показує назву і версію програми і завершує роботу.</translation>
    </message>
    <message>
        <source>Język lekcji w tym uruchomieniu: pl (polski), uk (ukraiński), en (angielski).</source>
        <translation>Мова уроку під час цього запуску: pl (польська), uk (українська), en (англійська).</translation>
    </message>
    <message>
        <source>Program przyjmuje też standardowe opcje Qt, na przykład -platform i -style.</source>
        <translation>Програма також приймає стандартні параметри Qt, наприклад -platform і -style.</translation>
    </message>
    <message>
        <source>%1: nieznana opcja „%2”.</source>
        <translation>%1: невідомий параметр «%2».</translation>
    </message>
    <message>
        <source>%1: nieoczekiwany argument „%2”; program nie przyjmuje plików.</source>
        <translation>%1: неочікуваний аргумент «%2»; програма не відкриває файлів.</translation>
    </message>
    <message>
        <source>%1: błędne wywołanie (%2).</source>
        <translation>%1: неправильний виклик (%2).</translation>
    </message>
    <message>
        <source>%1: nieznany język „%2”; do wyboru są pl, uk i en.</source>
        <translation>%1: невідома мова «%2»; можна вибрати pl, uk або en.</translation>
    </message>
    <message>
        <source>Polecenie „%1 --help” wyświetli listę opcji.</source>
        <translation>Команда «%1 --help» покаже список параметрів.</translation>
    </message>
    <message>
        <source>%1: lekcja potrzebuje ekranu graficznego, a tu żadnego nie ma (zmienna %2 nie jest ustawiona); uruchom ją na pulpicie.</source>
        <translation>%1: для уроку потрібен графічний екран, а тут його немає (змінну %2 не встановлено); запустіть урок на робочому столі.</translation>
    </message>
</context>
<context>
    <name>Tmodul1</name>
    <message>
        <source>Pęd. Zasada zachowania pędu.</source>
        <translation>Імпульс. Закон збереження імпульсу.</translation>
    </message>
    <message>
        <source>Dynamiczne skutki oddziaływania ciał</source>
        <translation>Динамічні наслідки взаємодії тіл</translation>
    </message>
    <message>
        <source>Zderzenia wózków</source>
        <translation>Зіткнення візків</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>DYNAMICZNE SKUTKI ODDZIAŁYWANIA CIAŁ. Symulacja doświadczenia z możliwością opracowania wyników</source>
        <translation>ДИНАМІЧНІ НАСЛІДКИ ВЗАЄМОДІЇ ТІЛ. Моделювання досліду з можливістю опрацювання результатів</translation>
    </message>
    <message>
        <source>SYMULACJA zderzeń wózków o różnych ciężarach.</source>
        <translation>МОДЕЛЮВАННЯ зіткнень візків різної маси.</translation>
    </message>
    <message>
        <source>Sprawdź swoją wiedzę. Będziesz miał pewność, że zrozumiałeś treść lekcji i jesteś dobrze przygotowany do zajęć w szkole.</source>
        <translation>Перевірте свої знання. Ви переконаєтеся, що зрозуміли зміст уроку і добре підготовлені до занять у школі.</translation>
    </message>
    <message>
        <source>Inne programy znajdziesz na</source>
        <translation>Інші програми шукайте на</translation>
    </message>
    <message>
        <source>Problem z uruchomieniem aplikacji</source>
        <translation>Не вдається запустити програму</translation>
    </message>
    <message>
        <source>Program wymaga większej rozdzielczości! Nie można uruchomić aplikacji.</source>
        <translation>Програмі потрібна більша роздільна здатність екрана! Запустити програму неможливо.</translation>
    </message>
    <message>
        <source>Autorzy: zespół lekcji fizyki</source>
        <translation>Автори: команда уроків фізики</translation>
    </message>
</context>
</TS>
