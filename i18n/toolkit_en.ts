<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>Application</name>
    <message>
        <source>Lekcja nie może się uruchomić, bo brakuje plików:
  %1
Należy je doinstalować z pakietów Debiana: %2 (jako administrator: apt install %2).</source>
        <translation>The lesson cannot start because these files are missing:
  %1
Install them from the Debian packages: %2 (as administrator: apt install %2).</translation>
    </message>
</context>
</TS>
