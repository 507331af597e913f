<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>Application</name>
    <message>
        <source>Lekcja nie może się uruchomić, bo brakuje plików:
  %1
Należy je doinstalować z pakietów Debiana: %2 (jako administrator: apt install %2).</source>
        <translation>Урок не може запуститися, бо бракує файлів:
  %1
Встановіть їх із пакетів Debian: %2 (як адміністратор: apt install %2).</translation>
    </message>
</context>
</TS>
