<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>se ei ole tavallinen tiedosto vaan esimerkiksi kansio</source>
        <translation>it isn&apos;t a regular file but, for example, a folder</translation>
    </message>
    <message>
        <source>se on aivan liian suuri ollakseen pelin tiedosto</source>
        <translation>it is far too big to be a game file</translation>
    </message>
    <message>
        <source>sen merkit ovat rikki</source>
        <translation>its characters are garbled</translation>
    </message>
    <message>
        <source>sitä ei voitu lukea</source>
        <translation>it couldn&apos;t be read</translation>
    </message>
    <message>
        <source>Tiedosto Kuhamo.ini jätettiin ennalleen: %1. Ikkunoiden koko ja nähdyt näppäinohjeet alkavat kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin valinnat tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation>The file Kuhamo.ini was left alone: %1. The window sizes and the key guides you&apos;ve seen start as on the first run, and they won&apos;t be saved over it. Move or delete the file and your choices will be saved again after the next change.</translation>
    </message>
    <message>
        <source>Tiedostoon Kuhamo.ini ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Ikkunoiden koko ja nähdyt näppäinohjeet pysyvät tämän pelikerran, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation>Couldn&apos;t save to Kuhamo.ini: the folder can&apos;t be written to or the disk is full. The old file is unchanged. The window sizes and the key guides you&apos;ve seen last for this session, and saving will be tried again after the next change.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ei</source>
        <translation>No</translation>
    </message>
</context>
</TS>
