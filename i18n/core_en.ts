<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kylä Sarja</source>
        <translation>Village Series</translation>
    </message>
    <message>
        <source>Piirimestaruus</source>
        <translation>District Championship</translation>
    </message>
    <message>
        <source>Läänimestaruus</source>
        <translation>Provincial Championship</translation>
    </message>
    <message>
        <source>Suomenmestaruus</source>
        <translation>Finnish Championship</translation>
    </message>
    <message>
        <source>Scandinavian Fishingtournament</source>
        <translation>Scandinavian Fishing Tournament</translation>
    </message>
    <message>
        <source>European Fishing Cup</source>
        <translation>European Fishing Cup</translation>
    </message>
    <message>
        <source>World Fishing Championship</source>
        <translation>World Fishing Championship</translation>
    </message>
    <message>
        <source>Paikallinen Sarja</source>
        <translation>Local Series</translation>
    </message>
    <message>
        <source>Scandinavian Atraintournament</source>
        <translation>Scandinavian Spear Tournament</translation>
    </message>
    <message>
        <source>European Atrain Cup</source>
        <translation>European Spear Cup</translation>
    </message>
    <message>
        <source>World Atrain Championship</source>
        <translation>World Spear Championship</translation>
    </message>
    <message>
        <source>Meri</source>
        <translation>The Sea</translation>
    </message>
    <message>
        <source>Kaisla Järvi</source>
        <translation>Reed Lake</translation>
    </message>
    <message>
        <source>Hiekka Järvi</source>
        <translation>Sand Lake</translation>
    </message>
    <message>
        <source>Suo Järvi</source>
        <translation>Marsh Lake</translation>
    </message>
    <message>
        <source>Kivi Järvi</source>
        <translation>Stone Lake</translation>
    </message>
    <message>
        <source>Kaisla Joki</source>
        <translation>Reed River</translation>
    </message>
    <message>
        <source>Hiekka Joki</source>
        <translation>Sand River</translation>
    </message>
    <message>
        <source>Kivi Joki</source>
        <translation>Stone River</translation>
    </message>
    <message>
        <source>Suo Joki</source>
        <translation>Marsh River</translation>
    </message>
    <message>
        <source>Kaisla Puro</source>
        <translation>Reed Brook</translation>
    </message>
    <message>
        <source>Hiekka Puro</source>
        <translation>Sand Brook</translation>
    </message>
    <message>
        <source>Suo Puro</source>
        <translation>Marsh Brook</translation>
    </message>
    <message>
        <source>Kaisla Koski</source>
        <translation>Reed Rapids</translation>
    </message>
    <message>
        <source>Kivi Koski</source>
        <translation>Stone Rapids</translation>
    </message>
    <message>
        <source>Kaisla Poukama</source>
        <translation>Reed Cove</translation>
    </message>
</context>
</TS>
