<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>TTesterekForm1</name>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Nie mogę załadować rysunku do pytania.
Prawdopodobnie został usunięty.
Sprawdź folder GRAFIKA.</source>
        <translation>Не вдається завантажити рисунок до запитання.
Мабуть, його видалено.
Перевірте папку GRAFIKA.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Ocena wiąże się z zakończeniem testu!</source>
        <translation>Оцінювання завершує тест!</translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation>Відп.</translation>
    </message>
    <message>
        <source>Twoje odpowiedzi</source>
        <translation>Ваші відповіді</translation>
    </message>
    <message>
        <source>%1 z %2.</source>
        <translation>%1 з %2.</translation>
    </message>
    <message>
        <source>Pole odpowiedzi</source>
        <translation>Поле відповіді</translation>
    </message>
    <message>
        <source>, w %1</source>
        <comment>the unit the answer is given in</comment>
        <translation>, в %1</translation>
    </message>
    <message>
        <source>Wybrana odpowiedź: %1.</source>
        <translation>Вибрана відповідь: %1.</translation>
    </message>
    <message>
        <source>Rysunek A</source>
        <translation>Рисунок A</translation>
    </message>
    <message>
        <source>Rysunek B</source>
        <translation>Рисунок B</translation>
    </message>
    <message>
        <source>Rysunek C</source>
        <translation>Рисунок C</translation>
    </message>
    <message>
        <source>Rysunek D</source>
        <translation>Рисунок D</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Poprzednie pytanie</source>
        <translation>Попереднє запитання</translation>
    </message>
    <message>
        <source>Następne pytanie</source>
        <translation>Наступне запитання</translation>
    </message>
    <message>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <source>oceń</source>
        <translation>оцінити</translation>
    </message>
</context>
<context>
    <name>TestModel</name>
    <message>
        <source>bardzo dobry</source>
        <translation>дуже добрий</translation>
    </message>
    <message>
        <source>dobry</source>
        <translation>добрий</translation>
    </message>
    <message>
        <source>dostateczny</source>
        <translation>задовільний</translation>
    </message>
    <message>
        <source>dopuszczający</source>
        <translation>допустимий</translation>
    </message>
    <message>
        <source>niedostateczny</source>
        <translation>незадовільний</translation>
    </message>
    <message>
        <source>%1 pkt / %2</source>
        <translation>%1 бал. / %2</translation>
    </message>
    <message>
        <source>Ocena: %1. %2 pkt z %3.</source>
        <translation>Оцінка: %1. Балів: %2 з %3.</translation>
    </message>
</context>
<context>
    <name>stale_modul9</name>
    <message>
        <source>Miarą bezwładności ciała jest jego:</source>
        <translation>Мірою інертності тіла є його:</translation>
    </message>
    <message>
        <source>masa</source>
        <translation>маса</translation>
    </message>
    <message>
        <source>prędkość</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>wielkość</source>
        <translation>розмір</translation>
    </message>
    <message>
        <source>kształt</source>
        <translation>форма</translation>
    </message>
    <message>
        <source>Jednostką masy w układzie SI jest:</source>
        <translation>Одиницею маси в системі СІ є:</translation>
    </message>
    <message>
        <source>1 kilogram</source>
        <translation>1 кілограм</translation>
    </message>
    <message>
        <source>1 gram</source>
        <translation>1 грам</translation>
    </message>
    <message>
        <source>1 metr</source>
        <translation>1 метр</translation>
    </message>
    <message>
        <source>1 sekunda</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <source>Jeżeli dwa ciała oddziałują na siebie i wskutek tego uzyskują różne prędkości, to można stwierdzić, że</source>
        <translation>Якщо два тіла взаємодіють між собою і внаслідок цього набувають різних швидкостей, то можна стверджувати, що вони</translation>
    </message>
    <message>
        <source>mają takie same masy</source>
        <translation>мають однакові маси</translation>
    </message>
    <message>
        <source>mają różne masy</source>
        <translation>мають різні маси</translation>
    </message>
    <message>
        <source>Pęd ciała jest równy</source>
        <translation>Імпульс тіла дорівнює</translation>
    </message>
    <message>
        <source>iloczynowi wektora prędkości i masy ciała</source>
        <translation>добутку вектора швидкості на масу тіла</translation>
    </message>
    <message>
        <source>iloczynowi prędkości i masy ciała</source>
        <translation>добутку модуля швидкості на масу тіла</translation>
    </message>
    <message>
        <source>ilorazowi wektora prędkości i masy ciała</source>
        <translation>частці від ділення вектора швидкості на масу тіла</translation>
    </message>
    <message>
        <source>ilorazowi prędkości i masy ciała</source>
        <translation>частці від ділення модуля швидкості на масу тіла</translation>
    </message>
    <message>
        <source>Kula o masie 3 kg, poruszająca się z szybkością 2 m/s &lt;H&gt; ma pęd równy :</source>
        <translation>Куля масою 3 кг рухається зі швидкістю 2 м/с. Її імпульс дорівнює:</translation>
    </message>
    <message>
        <source>Odp.</source>
        <translation>Відп.</translation>
    </message>
    <message>
        <source>kgm/s</source>
        <translation>кг·м/с</translation>
    </message>
    <message>
        <source>Czerwona i niebieska kula mają masy odpowiednio 2 kg i 4 kg oraz poruszają się z takimi samymi prędkościami. Pęd kuli czerwonej jest:</source>
        <translation>Червона і синя кулі мають маси відповідно 2 кг і 4 кг і рухаються з однаковими швидкостями. Імпульс червоної кулі</translation>
    </message>
    <message>
        <source>taki sam jak niebieskiej</source>
        <translation>такий самий, як у синьої</translation>
    </message>
    <message>
        <source>dwa razy mniejszy od pędu kuli niebieskiej</source>
        <translation>удвічі менший за імпульс синьої кулі</translation>
    </message>
    <message>
        <source>dwa razy większy od pędu kuli niebieskiej</source>
        <translation>удвічі більший за імпульс синьої кулі</translation>
    </message>
    <message>
        <source>Jeżeli ciała fizyczne oddziałują jedynie na siebie i zmieniają się na skutek tego oddziaływania ich pędy to:</source>
        <translation>Якщо тіла взаємодіють лише між собою і внаслідок цієї взаємодії їхні імпульси змінюються, то:</translation>
    </message>
    <message>
        <source>pęd układu tych ciał również ulega zmianie</source>
        <translation>імпульс системи цих тіл також змінюється</translation>
    </message>
    <message>
        <source>pęd układu nie zmienia się</source>
        <translation>імпульс системи не змінюється</translation>
    </message>
    <message>
        <source>pęd układu zmienia się w zależności od tego czy zmienił się pęd wszystkich ciał układu</source>
        <translation>імпульс системи змінюється залежно від того, чи змінилися імпульси всіх тіл системи</translation>
    </message>
    <message>
        <source>Przykładem zasady zachowania pędu jest zjawisko:</source>
        <translation>Прикладом закону збереження імпульсу є явище:</translation>
    </message>
    <message>
        <source>odrzutu</source>
        <translation>віддачі</translation>
    </message>
    <message>
        <source>pływów morskich</source>
        <translation>морських припливів</translation>
    </message>
    <message>
        <source>spadania ciał na ziemię</source>
        <translation>падіння тіл на землю</translation>
    </message>
    <message>
        <source>Kosmonauta znajdujący sie w stanie nieważkości w przestrzeni kosmicznej wyrzucił przed siebie piłkę. Zanacz zdanie prawdziwe:</source>
        <translation>Космонавт, який перебуває у стані невагомості в космічному просторі, кинув перед собою м’яч. Позначте правильне твердження:</translation>
    </message>
    <message>
        <source>kosmonauta nie zmieni swojego położenia</source>
        <translation>космонавт не змінить свого положення</translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w przeciwną stronę</source>
        <translation>космонавт почне рухатися в протилежний бік</translation>
    </message>
    <message>
        <source>kosmonauta zacznie się poruszać w kierunku piłki</source>
        <translation>космонавт почне рухатися в напрямку м’яча</translation>
    </message>
    <message>
        <source>Stalowa kula o masie 1 kg poruszająca się z prędkością 2 m/s uderza w drugą stojącą stalową kulę o masie 2 kg. Co się stanie po zderzeniu jeżeli pierwsza kula zatrzymała się?</source>
        <translation>Сталева куля масою 1 кг, що рухається зі швидкістю 2 м/с, налітає на другу, нерухому сталеву кулю масою 2 кг. Що буде після зіткнення, якщо перша куля зупинилася?</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z taka samą prędkością</source>
        <translation>Друга куля рухатиметься з такою самою швидкістю</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 1 m/s</source>
        <translation>Друга куля рухатиметься зі швидкістю 1 м/с</translation>
    </message>
    <message>
        <source>Druga kula będzie się poruszać z prędkością 4 m/s</source>
        <translation>Друга куля рухатиметься зі швидкістю 4 м/с</translation>
    </message>
    <message>
        <source>Dlaczego nie można wyjąć siebie z wody ciągnąc w górę za własne włosy? </source>
        <translation>Чому неможливо витягти самого себе з води, тягнучи вгору за власне волосся?</translation>
    </message>
    <message>
        <source>Ponieważ nie zachowana by była zasada zachowania pędu</source>
        <translation>Тому що це порушило б закон збереження імпульсу</translation>
    </message>
    <message>
        <source>Ponieważ włosy nie są zbyt mocne, aby udźwignąć człowieka</source>
        <translation>Тому що волосся недостатньо міцне, щоб утримати людину</translation>
    </message>
    <message>
        <source>Ponieważ człowiek nia ma tyle siły, aby podnieść taki ciężar jedną ręką</source>
        <translation>Тому що людина не має стільки сили, щоб підняти таку вагу однією рукою</translation>
    </message>
    <message>
        <source>Auto o masie 1 tony jedzie z prędkością 100 km/h. Zanacz zdanie fałszywe:</source>
        <translation>Автомобіль масою 1 т їде зі швидкістю 100 км/год. Позначте хибне твердження:</translation>
    </message>
    <message>
        <source>Kierowca ma taki sam pęd jak auto</source>
        <translation>Водій має такий самий імпульс, як автомобіль</translation>
    </message>
    <message>
        <source>Pęd układu auto - kierowca jest sumą pędu auta i pędu kierowcy</source>
        <translation>Імпульс системи автомобіль – водій дорівнює сумі їхніх імпульсів</translation>
    </message>
    <message>
        <source>Aby pęd kierowcy był porównywalny z pędem auta, kierowca musiałby się poruszać z prędkością około 1000 km/h</source>
        <translation>Щоб мати імпульс, порівнянний з імпульсом автомобіля, водій мав би рухатися зі швидкістю близько 1000 км/год</translation>
    </message>
    <message>
        <source>Pęd auta może ulec zmianie jedynie na skutek oddziaływania z innym ciałem</source>
        <translation>Імпульс автомобіля може змінитися лише внаслідок взаємодії з іншим тілом</translation>
    </message>
</context>
</TS>
