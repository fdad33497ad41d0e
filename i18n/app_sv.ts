<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kuhamo on jo käynnissä, ja sen ikkuna tuodaan esiin. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuhamo on jo käynnissä, mutta sen ikkunaa ei voitu tuoda esiin: etsi se tehtäväpalkista. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta tallennukset ja ennätykset eivät välttämättä säily.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
