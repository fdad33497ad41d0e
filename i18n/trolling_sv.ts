<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauki</source>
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
        <source>JärviTaimen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KirjoLohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MeriLohi</source>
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
        <source>MiekkaKala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TonniKala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KänniKala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salkku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salkku oli tyhjä......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löysit salkusta %1 mk Rahaa!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laita ensin uistin perustimeen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kala lipesi otteestasi vahingossa!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrollingScene</name>
    <message>
        <source>Kuhamo, karu kalamies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarkastele kalaa lähemmin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrollingWindow</name>
    <message>
        <source>Aika %1 Sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heiton voima tai siiman katkeamispiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syvyys mittari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heiton pituus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> +       &apos;c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kokonais saalis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
