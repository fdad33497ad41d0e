<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>CueSign</name>
    <message>
        <source>Kala tarttui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosta: ← tai →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siima kiristyy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kala karkasi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siima katkesi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osui!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viehe jäi vastarannalle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viehe jäi pohjaan!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viehe meni!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koko siima meni!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salkku tarttui!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ankerias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Järvitaimen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirjolohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merilohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rausku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barracuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miekkakala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnikala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kylä Sarja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piirimestaruus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läänimestaruus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suomenmestaruus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scandinavian Fishingtournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>European Fishing Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Fishing Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paikallinen Sarja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scandinavian Atraintournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>European Atrain Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Atrain Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaisla Järvi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekka Järvi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suo Järvi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivi Järvi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaisla Joki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekka Joki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivi Joki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suo Joki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaisla Puro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekka Puro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suo Puro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaisla Koski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivi Koski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaisla Poukama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelu Kilpailu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
