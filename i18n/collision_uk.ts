<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>LabExport</name>
    <message>
        <source>Arkusz kalkulacyjny (*.xlsx)</source>
        <translation>Електронна таблиця (*.xlsx)</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>Текст CSV (*.csv)</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Досліди</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu tymczasowego (%1)</source>
        <translation>не вдалося створити тимчасову теку (%1)</translation>
    </message>
    <message>
        <source>nie można utworzyć arkusza</source>
        <translation>не вдалося створити таблицю</translation>
    </message>
    <message>
        <source>nie można zbudować arkusza (%1)</source>
        <translation>не вдалося побудувати таблицю (%1)</translation>
    </message>
    <message>
        <source>arkusz w folderze tymczasowym jest niepełny</source>
        <translation>таблиця в тимчасовій теці неповна</translation>
    </message>
    <message>
        <source>na dysku zabrakło miejsca</source>
        <translation>на диску забракло місця</translation>
    </message>
    <message>
        <source>plik byłby większy, niż pozwala system</source>
        <translation>файл був би більшим, ніж дозволяє система</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w tym miejscu</source>
        <translation>немає дозволу на запис у цьому місці</translation>
    </message>
    <message>
        <source>zapis się nie powiódł</source>
        <translation>записати не вдалося</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Żaden plik nie został zmieniony; przebiegi pozostają w tabeli.</source>
        <translation>Не вдалося зберегти файл %1: %2. Жоден файл не змінено; досліди залишаються в таблиці.</translation>
    </message>
    <message>
        <source>nie można utworzyć pliku w tym folderze (%1)</source>
        <translation>не вдалося створити файл у цій теці (%1)</translation>
    </message>
    <message>
        <source>nie można zastąpić pliku (%1)</source>
        <translation>не вдалося замінити файл (%1)</translation>
    </message>
</context>
<context>
    <name>LabModel</name>
    <message>
        <source>Nr przebiegu</source>
        <translation>№ досліду</translation>
    </message>
    <message>
        <source>Masa wózka lewego [kg]</source>
        <translation>Маса лівого візка [кг]</translation>
    </message>
    <message>
        <source>Masa wózka prawego [kg]</source>
        <translation>Маса правого візка [кг]</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego przed zderzeniem [m/s]</source>
        <translation>Швидкість лівого візка до зіткнення [м/с]</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego przed zderzeniem [m/s]</source>
        <translation>Швидкість правого візка до зіткнення [м/с]</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e</source>
        <translation>Коефіцієнт відновлення e</translation>
    </message>
    <message>
        <source>Pęd wózka lewego przed zderzeniem [kg·m/s]</source>
        <translation>Імпульс лівого візка до зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Pęd wózka prawego przed zderzeniem [kg·m/s]</source>
        <translation>Імпульс правого візка до зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Pęd całkowity przed zderzeniem [kg·m/s]</source>
        <translation>Загальний імпульс до зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Pęd wózka lewego po zderzeniu [kg·m/s]</source>
        <translation>Імпульс лівого візка після зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Pęd wózka prawego po zderzeniu [kg·m/s]</source>
        <translation>Імпульс правого візка після зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Pęd całkowity po zderzeniu [kg·m/s]</source>
        <translation>Загальний імпульс після зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego po zderzeniu [m/s]</source>
        <translation>Швидкість лівого візка після зіткнення [м/с]</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego po zderzeniu [m/s]</source>
        <translation>Швидкість правого візка після зіткнення [м/с]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka lewego przed zderzeniem [J]</source>
        <translation>Кінетична енергія лівого візка до зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka prawego przed zderzeniem [J]</source>
        <translation>Кінетична енергія правого візка до зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia kinetyczna całkowita przed zderzeniem [J]</source>
        <translation>Загальна кінетична енергія до зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka lewego po zderzeniu [J]</source>
        <translation>Кінетична енергія лівого візка після зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia kinetyczna wózka prawego po zderzeniu [J]</source>
        <translation>Кінетична енергія правого візка після зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia kinetyczna całkowita po zderzeniu [J]</source>
        <translation>Загальна кінетична енергія після зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Energia stracona w zderzeniu [J]</source>
        <translation>Втрата енергії під час зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Współczynnik odbicia zderzaków</source>
        <translation>Коефіцієнт відновлення буферів</translation>
    </message>
    <message>
        <source>Liczba zderzeń wózków</source>
        <translation>Кількість зіткнень візків</translation>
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
        <translation>положення</translation>
    </message>
    <message>
        <source>Zależność położenia od czasu</source>
        <translation>Залежність положення від часу</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x(м)</translation>
    </message>
    <message>
        <source>v(t)</source>
        <translation>v(t)</translation>
    </message>
    <message>
        <source>prędkość</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>Zależność prędkości od czasu</source>
        <translation>Залежність швидкості від часу</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v(м/с)</translation>
    </message>
    <message>
        <source>p(t)</source>
        <translation>p(t)</translation>
    </message>
    <message>
        <source>pęd</source>
        <translation>імпульс</translation>
    </message>
    <message>
        <source>Zależność pędu od czasu</source>
        <translation>Залежність імпульсу від часу</translation>
    </message>
    <message>
        <source>p(kgm/s)</source>
        <translation>p(кг·м/с)</translation>
    </message>
    <message>
        <source>Ek(t)</source>
        <translation>Eк(t)</translation>
    </message>
    <message>
        <source>energia kinetyczna</source>
        <translation>кінетична енергія</translation>
    </message>
    <message>
        <source>Zależność energii kinetycznej od czasu</source>
        <translation>Залежність кінетичної енергії від часу</translation>
    </message>
    <message>
        <source>Ek(J)</source>
        <translation>Eк(Дж)</translation>
    </message>
    <message>
        <source>Lewy wykres</source>
        <translation>Лівий графік</translation>
    </message>
    <message>
        <source>Prawy wykres</source>
        <translation>Правий графік</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>kg·m/s</source>
        <translation>кг·м/с</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <source>Wektory</source>
        <translation>Вектори</translation>
    </message>
    <message>
        <source>Wektory prędkości i pędu (W czyta wartości)</source>
        <translation>Вектори швидкості та імпульсу (W читає значення)</translation>
    </message>
    <message>
        <source>Środek masy</source>
        <translation>Центр мас</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Енергія</translation>
    </message>
    <message>
        <source>Słupki energii kinetycznej</source>
        <translation>Стовпчики кінетичної енергії</translation>
    </message>
    <message>
        <source>środek masy</source>
        <translation>центр мас</translation>
    </message>
    <message>
        <source>razem</source>
        <translation>разом</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> м/с</translation>
    </message>
    <message>
        <source> kgm/s</source>
        <translation> кг·м/с</translation>
    </message>
    <message>
        <source>p razem=</source>
        <translation>p разом=</translation>
    </message>
    <message>
        <source>v środka masy=</source>
        <translation>v центру мас=</translation>
    </message>
    <message>
        <source>Ek lewy</source>
        <translation>Eк лівий</translation>
    </message>
    <message>
        <source>Ek prawy</source>
        <translation>Eк правий</translation>
    </message>
    <message>
        <source>Ek razem</source>
        <translation>Eк разом</translation>
    </message>
    <message>
        <source>stracona</source>
        <translation>втрачена</translation>
    </message>
    <message>
        <source> J</source>
        <translation> Дж</translation>
    </message>
    <message>
        <source>skala: %1 J na całą długość</source>
        <translation>шкала: %1 Дж на всю довжину</translation>
    </message>
    <message>
        <source>Prędkości: lewy %1, prawy %2 m/s. Pędy: lewy %3, prawy %4, razem %5 kg·m/s.</source>
        <translation>Швидкості: лівий %1, правий %2 м/с. Імпульси: лівий %3, правий %4, разом %5 кг·м/с.</translation>
    </message>
    <message>
        <source>Środek masy na %1 m toru, prędkość %2 m/s.</source>
        <translation>Центр мас на %1 м доріжки, швидкість %2 м/с.</translation>
    </message>
    <message>
        <source>Energia kinetyczna: lewy %1, prawy %2, razem %3 J, stracona %4 J.</source>
        <translation>Кінетична енергія: лівий %1, правий %2, разом %3 Дж, втрачено %4 Дж.</translation>
    </message>
    <message>
        <source>: teraz wózek lewy %1 %3, prawy %2 %3</source>
        <translation>: зараз лівий візок %1 %3, правий %2 %3</translation>
    </message>
    <message>
        <source>, razem %1 %2</source>
        <translation>, разом %1 %2</translation>
    </message>
    <message>
        <source>Wózki nie stoją na wybranych miejscach: Od nowa albo Start.</source>
        <translation>Візки не стоять на вибраних місцях: «Спочатку» або «Старт».</translation>
    </message>
    <message>
        <source>Czas t = %1 s. </source>
        <translation>Час t = %1 с. </translation>
    </message>
</context>
<context>
    <name>TLabPanel</name>
    <message>
        <source>masa wózka lewego [kg]</source>
        <translation>маса лівого візка [кг]</translation>
    </message>
    <message>
        <source>masa wózka prawego [kg]</source>
        <translation>маса правого візка [кг]</translation>
    </message>
    <message>
        <source>prędkość wózka lewego przed zderzeniem [m/s]</source>
        <translation>швидкість лівого візка до зіткнення [м/с]</translation>
    </message>
    <message>
        <source>prędkość wózka prawego przed zderzeniem [m/s]</source>
        <translation>швидкість правого візка до зіткнення [м/с]</translation>
    </message>
    <message>
        <source>współczynnik restytucji</source>
        <translation>коефіцієнт відновлення</translation>
    </message>
    <message>
        <source>pęd wózków przed zderzeniem [kgm/s]</source>
        <translation>імпульс візків до зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu [kgm/s]</source>
        <translation>імпульс візків після зіткнення [кг·м/с]</translation>
    </message>
    <message>
        <source>prędkość wózka lewego po zderzeniu [m/s]</source>
        <translation>швидкість лівого візка після зіткнення [м/с]</translation>
    </message>
    <message>
        <source>prędkość wózka prawego po zderzeniu [m/s]</source>
        <translation>швидкість правого візка після зіткнення [м/с]</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Eк</translation>
    </message>
    <message>
        <source>energia kinetyczna przed zderzeniem [J]</source>
        <translation>кінетична енергія до зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Ek&apos;</source>
        <translation>Eк&apos;</translation>
    </message>
    <message>
        <source>energia kinetyczna po zderzeniu [J]</source>
        <translation>кінетична енергія після зіткнення [Дж]</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pauza (P)</source>
        <translation>Пауза (P)</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Krok o 20 ms (kropka)</source>
        <translation>Крок на 20 мс (крапка)</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ (Z)</source>
        <translation>Сповільнення ×¼ (Z)</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Zapisz tabelę przebiegów</source>
        <translation>Зберегти таблицю дослідів</translation>
    </message>
    <message>
        <source>Od nowa</source>
        <translation>Спочатку</translation>
    </message>
    <message>
        <source>Od nowa: wózki na wybrane miejsca i prędkości</source>
        <translation>Спочатку: візки на вибрані місця з вибраними швидкостями</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e:</source>
        <translation>Коефіцієнт відновлення e:</translation>
    </message>
    <message>
        <source>Współczynnik restytucji</source>
        <translation>Коефіцієнт відновлення</translation>
    </message>
    <message>
        <source>Tabela przebiegów</source>
        <translation>Таблиця дослідів</translation>
    </message>
    <message>
        <source>współczynnik odbicia zderzaków</source>
        <translation>коефіцієнт відновлення буферів</translation>
    </message>
    <message>
        <source>liczba zderzeń wózków</source>
        <translation>кількість зіткнень візків</translation>
    </message>
    <message>
        <source>Krok wstecz</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Krok wstecz o 20 ms (przecinek)</source>
        <translation>Крок назад на 20 мс (кома)</translation>
    </message>
    <message>
        <source>Zderzaki sprężynowe:</source>
        <translation>Пружинні буфери:</translation>
    </message>
    <message>
        <source>Zderzaki sprężynowe</source>
        <translation>Пружинні буфери</translation>
    </message>
    <message>
        <source>Współczynnik odbicia zderzaków</source>
        <translation>Коефіцієнт відновлення буферів</translation>
    </message>
    <message>
        <source>Enter lub kliknięcie w wiersz ustawia ten przebieg ponownie</source>
        <translation>Enter або клацання по рядку знову встановлює цей дослід</translation>
    </message>
</context>
<context>
    <name>TPedForm1</name>
    <message>
        <source>t(s)</source>
        <translation>t(с)</translation>
    </message>
    <message>
        <source>x(m)</source>
        <translation>x(м)</translation>
    </message>
    <message>
        <source>v(m/s)</source>
        <translation>v(м/с)</translation>
    </message>
    <message>
        <source>Po zderzeniu (jaśniej)</source>
        <translation>Після зіткнення (світліше)</translation>
    </message>
    <message>
        <source>długość toru = %1 m</source>
        <translation>довжина доріжки = %1 м</translation>
    </message>
    <message>
        <source>czas t = %1 s</source>
        <translation>час t = %1 с</translation>
    </message>
    <message>
        <source>pęd wózka lewego przed zderzeniem =%1 kgm/s</source>
        <translation>імпульс лівого візка до зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>pęd wózka prawego przed zderzeniem =%1 kgm/s</source>
        <translation>імпульс правого візка до зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>pęd wózków przed zderzeniem =%1 kgm/s</source>
        <translation>імпульс візків до зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>pęd wózka lewego po zderzeniu =%1 kgm/s</source>
        <translation>імпульс лівого візка після зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>pęd wózka prawego po zderzeniu =%1 kgm/s</source>
        <translation>імпульс правого візка після зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu =%1 kgm/s (resztę przejęła wyrzutnia)</source>
        <translation>імпульс візків після зіткнення = %1 кг·м/с (решту взяв пускач)</translation>
    </message>
    <message>
        <source>pęd wózków po zderzeniu =%1 kgm/s</source>
        <translation>імпульс візків після зіткнення = %1 кг·м/с</translation>
    </message>
    <message>
        <source>Ek przed: lewy %1 J + prawy %2 J = %3 J</source>
        <translation>Eк до: лівий %1 Дж + правий %2 Дж = %3 Дж</translation>
    </message>
    <message>
        <source>Ek po: lewy %1 J + prawy %2 J = %3 J</source>
        <translation>Eк після: лівий %1 Дж + правий %2 Дж = %3 Дж</translation>
    </message>
    <message>
        <source>strata energii =%1 J</source>
        <translation>втрата енергії = %1 Дж</translation>
    </message>
    <message>
        <source>+%1g</source>
        <translation>+%1 г</translation>
    </message>
    <message>
        <source>M1=%1g</source>
        <translation>M1=%1 г</translation>
    </message>
    <message>
        <source>M2=%1g</source>
        <translation>M2=%1 г</translation>
    </message>
    <message>
        <source>%1 m/s</source>
        <translation>%1 м/с</translation>
    </message>
    <message>
        <source>Zderzenia wózków. Wybierz wózek, ustal jego masę i położenie, potem Start albo klawisz S. Tab przechodzi między polami, strzałki zmieniają prędkość, L otwiera laboratorium.</source>
        <translation>Зіткнення візків. Виберіть візок, встановіть його масу й положення, потім «Старт» або клавіша S. Tab переходить між полями, стрілки змінюють швидкість, L відкриває лабораторію.</translation>
    </message>
    <message>
        <source>Wybierz wózek, ustal jego masę i położenie.</source>
        <translation>Виберіть візок, встановіть його масу й положення.</translation>
    </message>
    <message>
        <source>Położenie początkowe</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Zderzenia wózków</source>
        <translation>Зіткнення візків</translation>
    </message>
    <message>
        <source>Wózek lewy</source>
        <translation>Лівий візок</translation>
    </message>
    <message>
        <source>Odważnik 200g</source>
        <translation>Важок 200 г</translation>
    </message>
    <message>
        <source>Wózek prawy</source>
        <translation>Правий візок</translation>
    </message>
    <message>
        <source>przy wyrzutni</source>
        <translation>біля пускача</translation>
    </message>
    <message>
        <source>na środku</source>
        <translation>посередині</translation>
    </message>
    <message>
        <source>Laboratorium</source>
        <translation>Лабораторія</translation>
    </message>
    <message>
        <source>Prędkość wózka lewego</source>
        <translation>Швидкість лівого візка</translation>
    </message>
    <message>
        <source>Prędkość wózka prawego</source>
        <translation>Швидкість правого візка</translation>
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
        <source>Zapisz</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Tabela przebiegów jest jeszcze pusta.</source>
        <translation>Таблиця дослідів ще порожня.</translation>
    </message>
    <message>
        <source>Zapisz tabelę przebiegów</source>
        <translation>Зберегти таблицю дослідів</translation>
    </message>
    <message>
        <source>przebiegi.xlsx</source>
        <translation>досліди.xlsx</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Czy zastąpić go?</source>
        <translation>Файл %1 уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>%1: na środku, stoi</source>
        <translation>%1: посередині, стоїть</translation>
    </message>
    <message>
        <source>%1: przy wyrzutni, %2 m/s</source>
        <translation>%1: біля пускача, %2 м/с</translation>
    </message>
    <message>
        <source>%1: %2 m/s</source>
        <translation>%1: %2 м/с</translation>
    </message>
    <message>
        <source>Zderzenie po %1 s. </source>
        <translation>Зіткнення через %1 с. </translation>
    </message>
    <message>
        <source>Pęd przed: %1 i %2; po zderzeniu: %3 i %4, razem %5 kg·m/s. </source>
        <translation>Імпульс до: %1 і %2; після зіткнення: %3 і %4, разом %5 кг·м/с. </translation>
    </message>
    <message>
        <source>Energia przed: %1 J, po: %2 J, strata energii: %3 J.</source>
        <translation>Енергія до: %1 Дж, після: %2 Дж, втрата енергії: %3 Дж.</translation>
    </message>
    <message>
        <source>Energia przed: %1 J, po: %2 J.</source>
        <translation>Енергія до: %1 Дж, після: %2 Дж.</translation>
    </message>
    <message>
        <source>Pęd przed: %1 i %2; po zderzeniu: %3 kg·m/s</source>
        <translation>Імпульс до: %1 і %2; після зіткнення: %3 кг·м/с</translation>
    </message>
    <message>
        <source>Wykres: wózki jeszcze się nie zderzyły.</source>
        <translation>Графік: візки ще не зіткнулися.</translation>
    </message>
    <message>
        <source>Wykres położenia: wózek lewy %1, prawy %2 do zderzenia po %3 s; potem lewy %4, prawy %5 (linie jaśniejsze).</source>
        <translation>Графік положення: лівий візок %1, правий %2 до зіткнення через %3 с; потім лівий %4, правий %5 (світліші лінії).</translation>
    </message>
    <message>
        <source>Wykres prędkości: wózek lewy %1, prawy %2 do zderzenia po %3 s; potem lewy %4, prawy %5 (linie jaśniejsze).</source>
        <translation>Графік швидкості: лівий візок %1, правий %2 до зіткнення через %3 с; потім лівий %4, правий %5 (світліші лінії).</translation>
    </message>
    <message>
        <source>potem razem stoją</source>
        <translation>потім разом стоять</translation>
    </message>
    <message>
        <source>potem razem %1 m/s</source>
        <translation>потім разом %1 м/с</translation>
    </message>
    <message>
        <source>Wykres prędkości: wózek lewy %1 m/s, wózek prawy %2 m/s do %3 s; %4.</source>
        <translation>Графік швидкості: лівий візок %1 м/с, правий візок %2 м/с до %3 с; %4.</translation>
    </message>
    <message>
        <source>Wykres położenia: wózek lewy od %1 do %2 m, wózek prawy od %3 do %4 m w %5 s; %6.</source>
        <translation>Графік положення: лівий візок від %1 до %2 м, правий візок від %3 до %4 м за %5 с; %6.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>Wózek lewy na %1, wózek prawy na %2 toru.</source>
        <translation>Лівий візок на %1, правий візок на %2 доріжки.</translation>
    </message>
    <message>
        <source>%1: %2 g</source>
        <translation>%1: %2 г</translation>
    </message>
    <message>
        <source>Laboratorium otwarte.</source>
        <translation>Лабораторію відкрито.</translation>
    </message>
    <message>
        <source>Laboratorium zamknięte.</source>
        <translation>Лабораторію закрито.</translation>
    </message>
    <message>
        <source>Współczynnik restytucji e = %1</source>
        <translation>Коефіцієнт відновлення e = %1</translation>
    </message>
    <message>
        <source>Pauza.</source>
        <translation>Пауза.</translation>
    </message>
    <message>
        <source>Ruch wznowiony.</source>
        <translation>Рух відновлено.</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ włączone.</source>
        <translation>Сповільнення ×¼ увімкнено.</translation>
    </message>
    <message>
        <source>Zwolnienie ×¼ wyłączone.</source>
        <translation>Сповільнення ×¼ вимкнено.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Старт.</translation>
    </message>
    <message>
        <source>Start niemożliwy: wózki nie stoją na swoich miejscach. Wybierz wózek i ustaw go przy wyrzutni lub na środku.</source>
        <translation>Старт неможливий: візки не стоять на своїх місцях. Виберіть візок і поставте його біля пускача або посередині.</translation>
    </message>
</context>
</TS>
