<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation>Mört</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Abborre</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Sik</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Braxen</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Gädda</translation>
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
        <source>JärviTaimen</source>
        <translation>Insjööring</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>KirjoLohi</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>MeriLohi</source>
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
        <source>MiekkaKala</source>
        <translation>Svärdfisk</translation>
    </message>
    <message>
        <source>TonniKala</source>
        <translation>Tonfisk</translation>
    </message>
    <message>
        <source>Hai</source>
        <translation>Haj</translation>
    </message>
    <message>
        <source>KänniKala</source>
        <translation>Fyllefisk</translation>
    </message>
    <message>
        <source>Salkku</source>
        <translation>Portfölj</translation>
    </message>
    <message>
        <source>Salkku oli tyhjä......</source>
        <translation>Portföljen var tom...</translation>
    </message>
    <message>
        <source>Löysit salkusta %1 mk Rahaa!!</source>
        <translation>Du hittade %1 mk i portföljen!!</translation>
    </message>
    <message>
        <source>%1 - %2g</source>
        <translation>%1 - %2 g</translation>
    </message>
    <message>
        <source>Laita ensin uistin perustimeen!</source>
        <translation>Sätt först ett drag på linan!</translation>
    </message>
    <message>
        <source>Kala lipesi otteestasi vahingossa!!</source>
        <translation>Hoppsan, fisken slank ur händerna på dig!!</translation>
    </message>
</context>
<context>
    <name>TrollingScene</name>
    <message>
        <source>Kuhamo, karu kalamies</source>
        <translation>Kuhamo, en karg fiskare</translation>
    </message>
    <message>
        <source>Tarkastele kalaa lähemmin</source>
        <translation>Titta närmare på fisken</translation>
    </message>
</context>
<context>
    <name>TrollingWindow</name>
    <message>
        <source>Aika %1 Sek</source>
        <translation>Tid %1 s</translation>
    </message>
    <message>
        <source>Aika</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Heiton voima tai siiman katkeamispiste</source>
        <translation>Kastkraft, eller hur nära linan är att brista</translation>
    </message>
    <message>
        <source>Syvyys mittari</source>
        <translation>Djupmätare</translation>
    </message>
    <message>
        <source>Heiton pituus</source>
        <translation>Kastlängd</translation>
    </message>
    <message>
        <source> +       &apos;c</source>
        <translation> +       °C</translation>
    </message>
    <message>
        <source>Kokonais saalis</source>
        <translation>Total fångst</translation>
    </message>
</context>
</TS>
