<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Kuhamon Asetukset</source>
        <translation>Kuhamo Settings</translation>
    </message>
    <message>
        <source>Tallenna ja Sulje asetukset</source>
        <translation>Save and close settings</translation>
    </message>
    <message>
        <source>Musiikki päällä</source>
        <translation>Music on</translation>
    </message>
    <message>
        <source>Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä</source>
        <translation>If Kuhamo won&apos;t start and grumbles about something, switch the music off</translation>
    </message>
    <message>
        <source>Äänitehosteet käytössä</source>
        <translation>Sound effects on</translation>
    </message>
    <message>
        <source>Asetuksia ei voitu tallentaa tiedostoon %1</source>
        <translation>Could not save the settings to the file %1</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten asetuksia ei tallennettu sen päälle. Siirrä tai poista se ja tallenna sitten uudelleen.</source>
        <translation>The file %1 could not be read, so the settings were not saved over it. Move or delete it, then save again.</translation>
    </message>
    <message>
        <source>%1 on linkki, joten asetuksia ei tallennettu: ohjelma ei kirjoita linkin läpi eikä sen tilalle. Poista linkki ja tallenna sitten uudelleen.</source>
        <translation>%1 is a link, so the settings were not saved: this program neither writes through a link nor replaces it. Remove the link, then save again.</translation>
    </message>
    <message>
        <source>Kielen valintaa ei voitu tallentaa tiedostoon %1.</source>
        <translation>Could not save the choice of language to the file %1.</translation>
    </message>
    <message>
        <source>&amp;Kieli:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Kieli</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Pelin ja asetusten kieli</source>
        <translation>The language of the game and its settings</translation>
    </message>
</context>
</TS>
