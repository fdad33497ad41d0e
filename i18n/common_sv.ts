<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>se ei ole tavallinen tiedosto vaan esimerkiksi kansio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se on aivan liian suuri ollakseen pelin tiedosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sen merkit ovat rikki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sitä ei voitu lukea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto Kuhamo.ini jätettiin ennalleen: %1. Ikkunoiden koko ja nähdyt näppäinohjeet alkavat kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin valinnat tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoon Kuhamo.ini ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Ikkunoiden koko ja nähdyt näppäinohjeet pysyvät tämän pelikerran, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
