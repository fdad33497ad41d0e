<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>se ei ole tavallinen tiedosto vaan esimerkiksi kansio</source>
        <translation>den är ingen vanlig fil utan till exempel en mapp</translation>
    </message>
    <message>
        <source>se on aivan liian suuri ollakseen pelin tiedosto</source>
        <translation>den är alldeles för stor för att vara en spelfil</translation>
    </message>
    <message>
        <source>sen merkit ovat rikki</source>
        <translation>dess tecken är trasiga</translation>
    </message>
    <message>
        <source>sitä ei voitu lukea</source>
        <translation>den kunde inte läsas</translation>
    </message>
    <message>
        <source>Tiedosto Kuhamo.ini jätettiin ennalleen: %1. Ikkunoiden koko ja nähdyt näppäinohjeet alkavat kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin valinnat tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation>Filen Kuhamo.ini lämnades orörd: %1. Fönstrens storlek och de tangentguider du har sett börjar som första gången, och de sparas inte över den. Flytta eller ta bort filen, så sparas dina val igen efter nästa ändring.</translation>
    </message>
    <message>
        <source>Tiedostoon Kuhamo.ini ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Ikkunoiden koko ja nähdyt näppäinohjeet pysyvät tämän pelikerran, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation>Det gick inte att spara i Kuhamo.ini: mappen går inte att skriva i eller disken är full. Den gamla filen är oförändrad. Fönstrens storlek och de tangentguider du har sett gäller under den här spelomgången, och de försöker sparas igen efter nästa ändring.</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>Ei</source>
        <translation>Nej</translation>
    </message>
</context>
</TS>
