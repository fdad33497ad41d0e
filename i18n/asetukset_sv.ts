<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Kuhamon Asetukset</source>
        <translation>Kuhamos inställningar</translation>
    </message>
    <message>
        <source>Tallenna ja Sulje asetukset</source>
        <translation>Spara och stäng inställningarna</translation>
    </message>
    <message>
        <source>Musiikki päällä</source>
        <translation>Musik på</translation>
    </message>
    <message>
        <source>Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä</source>
        <translation>Om Kuhamo inte vill starta och klagar på något, stäng av musiken</translation>
    </message>
    <message>
        <source>Äänitehosteet käytössä</source>
        <translation>Ljudeffekter på</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten asetuksia ei tallennettu sen päälle. Siirrä tai poista se ja tallenna sitten uudelleen.</source>
        <translation>Filen %1 kunde inte läsas, så inställningarna sparades inte över den. Flytta eller ta bort den och spara sedan igen.</translation>
    </message>
    <message>
        <source>%1 on linkki, joten asetuksia ei tallennettu: ohjelma ei kirjoita linkin läpi eikä sen tilalle. Poista linkki ja tallenna sitten uudelleen.</source>
        <translation>%1 är en länk, så inställningarna sparades inte: programmet skriver varken genom en länk eller i dess ställe. Ta bort länken och spara sedan igen.</translation>
    </message>
    <message>
        <source>Asetuksia ei voitu tallentaa tiedostoon %1</source>
        <translation>Inställningarna kunde inte sparas i filen %1</translation>
    </message>
    <message>
        <source>Kielen valintaa ei voitu tallentaa tiedostoon %1.</source>
        <translation>Språkvalet kunde inte sparas i filen %1.</translation>
    </message>
    <message>
        <source>&amp;Kieli:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>Kieli</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Pelin ja asetusten kieli</source>
        <translation>Språket i spelet och inställningarna</translation>
    </message>
</context>
</TS>
