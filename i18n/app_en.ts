<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta tallennukset ja ennätykset eivät välttämättä säily.</source>
        <translation>The game folder %1 couldn&apos;t be prepared. The game works, but saves and records may not be kept.</translation>
    </message>
</context>
</TS>
