<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>CueSign</name>
    <message>
        <source>Kala tarttui!</source>
        <translation>Fisk på!</translation>
    </message>
    <message>
        <source>Nosta: ← tai →</source>
        <translation>Lyft: ← eller →</translation>
    </message>
    <message>
        <source>Siima kiristyy!</source>
        <translation>Linan spänns!</translation>
    </message>
    <message>
        <source>Kala karkasi!</source>
        <translation>Den slet sig!</translation>
    </message>
    <message>
        <source>Siima katkesi!</source>
        <translation>Linan brast!</translation>
    </message>
    <message>
        <source>Osui!</source>
        <translation>Träff!</translation>
    </message>
    <message>
        <source>Viehe jäi vastarannalle!</source>
        <translation>Draget fastnade på andra stranden!</translation>
    </message>
    <message>
        <source>Viehe jäi pohjaan!</source>
        <translation>Draget fastnade i botten!</translation>
    </message>
    <message>
        <source>Viehe meni!</source>
        <translation>Draget är borta!</translation>
    </message>
    <message>
        <source>Koko siima meni!</source>
        <translation>Hela linan försvann!</translation>
    </message>
    <message>
        <source>Salkku tarttui!</source>
        <translation>Portfölj på!</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation>Mört</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Sik</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Abborre</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Braxen</translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation>Harr</translation>
    </message>
    <message>
        <source>Ankerias</source>
        <translation>Ål</translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation>Öring</translation>
    </message>
    <message>
        <source>Järvitaimen</source>
        <translation>Insjööring</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Gädda</translation>
    </message>
    <message>
        <source>Kirjolohi</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>Merilohi</source>
        <translation>Havslax</translation>
    </message>
    <message>
        <source>Rausku</source>
        <translation>Rocka</translation>
    </message>
    <message>
        <source>Monni</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Barracuda</source>
        <translation>Barracuda</translation>
    </message>
    <message>
        <source>Miekkakala</source>
        <translation>Svärdfisk</translation>
    </message>
    <message>
        <source>Tonnikala</source>
        <translation>Tonfisk</translation>
    </message>
    <message>
        <source>Hai</source>
        <translation>Haj</translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation>Inget rekord</translation>
    </message>
    <message>
        <source>Kylä Sarja</source>
        <translation>Byserien</translation>
    </message>
    <message>
        <source>Piirimestaruus</source>
        <translation>Distriktsmästerskapet</translation>
    </message>
    <message>
        <source>Läänimestaruus</source>
        <translation>Länsmästerskapet</translation>
    </message>
    <message>
        <source>Suomenmestaruus</source>
        <translation>Finska mästerskapen</translation>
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
        <translation>Lokalserien</translation>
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
        <translation>Havet</translation>
    </message>
    <message>
        <source>Kaisla Järvi</source>
        <translation>Vassjön</translation>
    </message>
    <message>
        <source>Hiekka Järvi</source>
        <translation>Sandsjön</translation>
    </message>
    <message>
        <source>Suo Järvi</source>
        <translation>Myrsjön</translation>
    </message>
    <message>
        <source>Kivi Järvi</source>
        <translation>Stensjön</translation>
    </message>
    <message>
        <source>Kaisla Joki</source>
        <translation>Vassån</translation>
    </message>
    <message>
        <source>Hiekka Joki</source>
        <translation>Sandån</translation>
    </message>
    <message>
        <source>Kivi Joki</source>
        <translation>Stenån</translation>
    </message>
    <message>
        <source>Suo Joki</source>
        <translation>Myrån</translation>
    </message>
    <message>
        <source>Kaisla Puro</source>
        <translation>Vassbäcken</translation>
    </message>
    <message>
        <source>Hiekka Puro</source>
        <translation>Sandbäcken</translation>
    </message>
    <message>
        <source>Suo Puro</source>
        <translation>Myrbäcken</translation>
    </message>
    <message>
        <source>Kaisla Koski</source>
        <translation>Vassforsen</translation>
    </message>
    <message>
        <source>Kivi Koski</source>
        <translation>Stenforsen</translation>
    </message>
    <message>
        <source>Kaisla Poukama</source>
        <translation>Vassviken</translation>
    </message>
    <message>
        <source>Isoin</source>
        <translation>Störst</translation>
    </message>
    <message>
        <source>Uistelu Kilpailu</source>
        <translation>Dragfisketävling</translation>
    </message>
    <message>
        <source>Pakki</source>
        <translation>Draglåda</translation>
    </message>
    <message>
        <source>Saalis</source>
        <translation>Fångst</translation>
    </message>
    <message>
        <source>Pois</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Lopeta</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>T.N.T</source>
        <translation>TNT</translation>
    </message>
</context>
</TS>
