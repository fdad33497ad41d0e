<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation>Roach</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Perch</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Whitefish</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Bream</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation>Grayling</translation>
    </message>
    <message>
        <source>Ankerias</source>
        <translation>Eel</translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation>Trout</translation>
    </message>
    <message>
        <source>JärviTaimen</source>
        <translation>Lake Trout</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Burbot</translation>
    </message>
    <message>
        <source>KirjoLohi</source>
        <translation>Rainbow Trout</translation>
    </message>
    <message>
        <source>MeriLohi</source>
        <translation>Sea Salmon</translation>
    </message>
    <message>
        <source>Rausku</source>
        <translation>Stingray</translation>
    </message>
    <message>
        <source>Monni</source>
        <translation>Catfish</translation>
    </message>
    <message>
        <source>Barracuda</source>
        <translation>Barracuda</translation>
    </message>
    <message>
        <source>MiekkaKala</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>TonniKala</source>
        <translation>Tuna</translation>
    </message>
    <message>
        <source>Hai</source>
        <translation>Shark</translation>
    </message>
    <message>
        <source>KänniKala</source>
        <translation>Drunkfish</translation>
    </message>
    <message>
        <source>Salkku</source>
        <translation>Briefcase</translation>
    </message>
    <message>
        <source>Salkku oli tyhjä......</source>
        <translation>The briefcase was empty...</translation>
    </message>
    <message>
        <source>Löysit salkusta %1 mk Rahaa!!</source>
        <translation>You found %1 mk in the briefcase!!</translation>
    </message>
    <message>
        <source>%1 - %2g</source>
        <translation>%1 - %2 g</translation>
    </message>
    <message>
        <source>Laita ensin uistin perustimeen!</source>
        <translation>Put a lure on the line first!</translation>
    </message>
    <message>
        <source>Kala lipesi otteestasi vahingossa!!</source>
        <translation>Whoops, the fish slipped right out of your hands!!</translation>
    </message>
</context>
<context>
    <name>TrollingScene</name>
    <message>
        <source>Kuhamo, karu kalamies</source>
        <translation>Kuhamo, a rugged fisherman</translation>
    </message>
    <message>
        <source>Tarkastele kalaa lähemmin</source>
        <translation>Take a closer look at the fish</translation>
    </message>
</context>
<context>
    <name>TrollingWindow</name>
    <message>
        <source>Aika %1 Sek</source>
        <translation>Time %1 s</translation>
    </message>
    <message>
        <source>Aika</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sek</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Heiton voima tai siiman katkeamispiste</source>
        <translation>Cast power, or how near the line is to snapping</translation>
    </message>
    <message>
        <source>Syvyys mittari</source>
        <translation>Depth gauge</translation>
    </message>
    <message>
        <source>Heiton pituus</source>
        <translation>Cast length</translation>
    </message>
    <message>
        <source> +       &apos;c</source>
        <translation> +       °C</translation>
    </message>
    <message>
        <source>Kokonais saalis</source>
        <translation>Total catch</translation>
    </message>
</context>
</TS>
