<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kuhamo on jo käynnissä, ja sen ikkuna tuodaan esiin. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation>Kuhamo är redan igång, och dess fönster tas fram. Ett andra spel med samma filer öppnas inte, så att inget går förlorat.</translation>
    </message>
    <message>
        <source>Kuhamo on jo käynnissä, mutta sen ikkunaa ei voitu tuoda esiin: etsi se tehtäväpalkista. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation>Kuhamo är redan igång, men dess fönster kunde inte tas fram: leta efter det i aktivitetsfältet. Ett andra spel med samma filer öppnas inte, så att inget går förlorat.</translation>
    </message>
    <message>
        <source>Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta tallennukset ja ennätykset eivät välttämättä säily.</source>
        <translation>Spelmappen %1 kunde inte förberedas. Spelet fungerar, men sparade spel och rekord kanske inte finns kvar.</translation>
    </message>
</context>
</TS>
