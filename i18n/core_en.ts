<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>CueSign</name>
    <message>
        <source>Kala tarttui!</source>
        <translation>Fish on!</translation>
    </message>
    <message>
        <source>Nosta: ← tai →</source>
        <translation>Lift: ← or →</translation>
    </message>
    <message>
        <source>Siima kiristyy!</source>
        <translation>Line&apos;s straining!</translation>
    </message>
    <message>
        <source>Kala karkasi!</source>
        <translation>It got away!</translation>
    </message>
    <message>
        <source>Siima katkesi!</source>
        <translation>Line snapped!</translation>
    </message>
    <message>
        <source>Osui!</source>
        <translation>Hit!</translation>
    </message>
    <message>
        <source>Viehe jäi vastarannalle!</source>
        <translation>Lure lost on the far bank!</translation>
    </message>
    <message>
        <source>Viehe jäi pohjaan!</source>
        <translation>Lure snagged on the bottom!</translation>
    </message>
    <message>
        <source>Viehe meni!</source>
        <translation>Lure lost!</translation>
    </message>
    <message>
        <source>Koko siima meni!</source>
        <translation>The whole line&apos;s gone!</translation>
    </message>
    <message>
        <source>Salkku tarttui!</source>
        <translation>Briefcase on!</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Särki</source>
        <translation>Roach</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Whitefish</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Perch</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Bream</translation>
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
        <source>Järvitaimen</source>
        <translation>Lake Trout</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Burbot</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>Kirjolohi</source>
        <translation>Rainbow Trout</translation>
    </message>
    <message>
        <source>Merilohi</source>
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
        <source>Miekkakala</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Tonnikala</source>
        <translation>Tuna</translation>
    </message>
    <message>
        <source>Hai</source>
        <translation>Shark</translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>Meri</source>
        <translation>The Sea</translation>
    </message>
    <message>
        <source>Kaisla Järvi</source>
        <translation>Reed Lake</translation>
    </message>
    <message>
        <source>Hiekka Järvi</source>
        <translation>Sand Lake</translation>
    </message>
    <message>
        <source>Suo Järvi</source>
        <translation>Marsh Lake</translation>
    </message>
    <message>
        <source>Kivi Järvi</source>
        <translation>Stone Lake</translation>
    </message>
    <message>
        <source>Kaisla Joki</source>
        <translation>Reed River</translation>
    </message>
    <message>
        <source>Hiekka Joki</source>
        <translation>Sand River</translation>
    </message>
    <message>
        <source>Kivi Joki</source>
        <translation>Stone River</translation>
    </message>
    <message>
        <source>Suo Joki</source>
        <translation>Marsh River</translation>
    </message>
    <message>
        <source>Kaisla Puro</source>
        <translation>Reed Brook</translation>
    </message>
    <message>
        <source>Hiekka Puro</source>
        <translation>Sand Brook</translation>
    </message>
    <message>
        <source>Suo Puro</source>
        <translation>Marsh Brook</translation>
    </message>
    <message>
        <source>Kaisla Koski</source>
        <translation>Reed Rapids</translation>
    </message>
    <message>
        <source>Kivi Koski</source>
        <translation>Stone Rapids</translation>
    </message>
    <message>
        <source>Kaisla Poukama</source>
        <translation>Reed Cove</translation>
    </message>
    <message>
        <source>Isoin</source>
        <translation>Biggest</translation>
    </message>
    <message>
        <source>Uistelu Kilpailu</source>
        <translation>Trolling Competition</translation>
    </message>
    <message>
        <source>Kylä Sarja</source>
        <translation>Village Series</translation>
    </message>
    <message>
        <source>Piirimestaruus</source>
        <translation>District Championship</translation>
    </message>
    <message>
        <source>Läänimestaruus</source>
        <translation>Provincial Championship</translation>
    </message>
    <message>
        <source>Suomenmestaruus</source>
        <translation>Finnish Championship</translation>
    </message>
    <message>
        <source>Scandinavian Fishingtournament</source>
        <translation>Scandinavian Fishing Tournament</translation>
    </message>
    <message>
        <source>European Fishing Cup</source>
        <translation>European Fishing Cup</translation>
    </message>
    <message>
        <source>World Fishing Championship</source>
        <translation>World Fishing Championship</translation>
    </message>
    <message>
        <source>Paikallinen Sarja</source>
        <translation>Local Series</translation>
    </message>
    <message>
        <source>Scandinavian Atraintournament</source>
        <translation>Scandinavian Spear Tournament</translation>
    </message>
    <message>
        <source>European Atrain Cup</source>
        <translation>European Spear Cup</translation>
    </message>
    <message>
        <source>World Atrain Championship</source>
        <translation>World Spear Championship</translation>
    </message>
    <message>
        <source>Pakki</source>
        <translation>Tackle</translation>
    </message>
    <message>
        <source>Saalis</source>
        <translation>Catch</translation>
    </message>
    <message>
        <source>Pois</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Lopeta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>T.N.T</source>
        <translation>TNT</translation>
    </message>
</context>
</TS>
