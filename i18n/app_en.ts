<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta tallennukset ja ennätykset eivät välttämättä säily.</source>
        <translation>The game folder %1 couldn&apos;t be prepared. The game works, but saves and records may not be kept.</translation>
    </message>
    <message>
        <source>Kuhamo on jo käynnissä, ja sen ikkuna tuodaan esiin. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation>Kuhamo is already running, and its window is being brought to the front. A second game over the same files isn&apos;t opened, so that nothing is lost.</translation>
    </message>
    <message>
        <source>Kuhamo on jo käynnissä, mutta sen ikkunaa ei voitu tuoda esiin: etsi se tehtäväpalkista. Toista peliä samoilla tiedostoilla ei avata, jotta mitään ei menetetä.</source>
        <translation>Kuhamo is already running, but its window couldn&apos;t be brought to the front: look for it in the taskbar. A second game over the same files isn&apos;t opened, so that nothing is lost.</translation>
    </message>
</context>
</TS>
