<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Kuhamon Asetukset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallenna ja Sulje asetukset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikki päällä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Äänitehosteet käytössä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten asetuksia ei tallennettu sen päälle. Siirrä tai poista se ja tallenna sitten uudelleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on linkki, joten asetuksia ei tallennettu: ohjelma ei kirjoita linkin läpi eikä sen tilalle. Poista linkki ja tallenna sitten uudelleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asetuksia ei voitu tallentaa tiedostoon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kielen valintaa ei voitu tallentaa tiedostoon %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kieli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin ja asetusten kieli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
