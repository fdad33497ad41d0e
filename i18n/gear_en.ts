<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>OngenKoukku 5mk</source>
        <translation>Fishing Hook 5 mk</translation>
    </message>
    <message>
        <source>Koukku heittokohon kanssa mahdollistaa onkimisen, hyvä syönti mutta ei isoja kaloja</source>
        <translation>A hook with a casting float lets you bait-fish: plenty of bites, but no big fish</translation>
    </message>
    <message>
        <source>Pikku-Vaappu 10 mk</source>
        <translation>Tiny Plug 10 mk</translation>
    </message>
    <message>
        <source>Houkuttelee paljon pikkukaloja</source>
        <translation>Draws lots of small fry</translation>
    </message>
    <message>
        <source>Ahven-Vaappu 15 mk</source>
        <translation>Perch Plug 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista isompiin ahveniin</source>
        <translation>Draws everything from small fry to bigger perch</translation>
    </message>
    <message>
        <source>Pitkä-Vaappu 20 mk</source>
        <translation>Long Plug 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee Pikkukaloista keskikokoisiin kaloihin</source>
        <translation>Draws small to medium-sized fish</translation>
    </message>
    <message>
        <source>Käyrä-Vaappu 25 mk</source>
        <translation>Crooked Plug 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista haukiin</source>
        <translation>Draws everything from small fry to pike</translation>
    </message>
    <message>
        <source>Veto-Vaappu 35mk</source>
        <translation>Trolling Plug 35 mk</translation>
    </message>
    <message>
        <source>Isompien kalojen vaappu</source>
        <translation>A plug for bigger fish</translation>
    </message>
    <message>
        <source>Lotto-Lusikka 30 mk</source>
        <translation>Lotto Spoon 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee Kaikenlaisia kaloja</source>
        <translation>Draws all kinds of fish</translation>
    </message>
    <message>
        <source>Hopea-Lusikka 25 mk</source>
        <translation>Silver Spoon 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee isoihin kaloihin asti, vaihteleva</source>
        <translation>Draws fish up to big ones, hit or miss</translation>
    </message>
    <message>
        <source>Sini-Lusikka 25 mk</source>
        <translation>Blue Spoon 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee kaikenlaisia ja vähän isompiakin kaloja</source>
        <translation>Draws all kinds of fish, some a bit bigger too</translation>
    </message>
    <message>
        <source>Viher-Lusikka 30 mk</source>
        <translation>Green Spoon 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin kaikenlaisia kaloja</source>
        <translation>Draws all kinds of fish well</translation>
    </message>
    <message>
        <source>Puna-Lusikka 27mk</source>
        <translation>Red Spoon 27 mk</translation>
    </message>
    <message>
        <source>Houkuttelee vähän isompia kaloja</source>
        <translation>Draws somewhat bigger fish</translation>
    </message>
    <message>
        <source>Ahmatti-Lusikka 23mk</source>
        <translation>Glutton Spoon 23 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja</source>
        <translation>Draws medium-sized fish well</translation>
    </message>
    <message>
        <source>Kelta-Lusikka 20mk</source>
        <translation>Yellow Spoon 20 mk</translation>
    </message>
    <message>
        <source>SiniPuna-RuohoUistin 30mk</source>
        <translation>Blue-Red Weedless Lure 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee keskikastin kaloja</source>
        <translation>Draws middle-of-the-road fish</translation>
    </message>
    <message>
        <source>Värikäs-Ruohouistin 35mk</source>
        <translation>Colorful Weedless Lure 35 mk</translation>
    </message>
    <message>
        <source>Houkuttelee suurempiakin kaloja</source>
        <translation>Draws bigger fish too</translation>
    </message>
    <message>
        <source>Ahven-Ruohouistin 20 mk</source>
        <translation>Perch Weedless Lure 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja, ei jää kiinni</source>
        <translation>Draws medium-sized fish well and won&apos;t snag</translation>
    </message>
    <message>
        <source>Kelta-Hyrrä 20 mk</source>
        <translation>Yellow Spinner 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee keskikokoisiin kaloihin</source>
        <translation>Draws fish up to medium size</translation>
    </message>
    <message>
        <source>Viher-Hyrrä 25 mk</source>
        <translation>Green Spinner 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisiin kaloihin</source>
        <translation>Draws fish up to medium size well</translation>
    </message>
    <message>
        <source>Puna-Hyrrä 20 mk</source>
        <translation>Red Spinner 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee vähän suurempiakin kaloja  kaloihin</source>
        <translation>Draws some bigger fish too</translation>
    </message>
    <message>
        <source>Sini-Hyrrä 30mk</source>
        <translation>Blue Spinner 30 mk</translation>
    </message>
    <message>
        <source>Kumi-Kala 15 mk</source>
        <translation>Rubber Fish 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti.mutta tehty isommille kaloille </source>
        <translation>Few bites, but made for bigger fish</translation>
    </message>
    <message>
        <source>Kumi-Kala2 15 mk</source>
        <translation>Rubber Fish II 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tarkoitettu isoille kaloille</source>
        <translation>Few bites, but meant for big fish</translation>
    </message>
    <message>
        <source>Hyrrä-Kumikala 25mk</source>
        <translation>Spinner Rubber Fish 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin isompiakin kaloja</source>
        <translation>Draws bigger fish well too</translation>
    </message>
    <message>
        <source>Flying-Lure 35 mk</source>
        <translation>Flying Lure 35 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti,mutta tärppää isoihin kaloihin</source>
        <translation>Few bites, but the big ones go for it</translation>
    </message>
    <message>
        <source>Electro-Lure 45 mk</source>
        <translation>Electro Lure 45 mk</translation>
    </message>
    <message>
        <source>Catch a Fish Viehe 1000mk</source>
        <translation>Catch a Fish Lure 1,000 mk</translation>
    </message>
    <message>
        <source>TV-Shop:in Catch a Fish super viehe, koko 30cm X 20 cm, tehty kännikaloille</source>
        <translation>The TV Shop&apos;s Catch a Fish super lure, 30 cm x 20 cm, made for monster fish</translation>
    </message>
    <message>
        <source>Vibrax-Lure 40 mk</source>
        <translation>Vibrax Lure 40 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tärppää isoihin kaloihin, kelluva viehe</source>
        <translation>Few bites, but the big ones go for it. A floating lure</translation>
    </message>
    <message>
        <source>Punainen HeittoPerho 40mk</source>
        <translation>Red Casting Fly 40 mk</translation>
    </message>
    <message>
        <source>Isoille kaloille</source>
        <translation>For big fish</translation>
    </message>
    <message>
        <source>Vihree HeittoPerho 30mk</source>
        <translation>Green Casting Fly 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin</source>
        <translation>Draws fish well</translation>
    </message>
    <message>
        <source>Sininen HeittoPerho 35mk</source>
        <translation>Blue Casting Fly 35 mk</translation>
    </message>
    <message>
        <source>Melko isoille kaloille</source>
        <translation>For fairly big fish</translation>
    </message>
    <message>
        <source>Hopea HeittoPerho 37mk</source>
        <translation>Silver Casting Fly 37 mk</translation>
    </message>
    <message>
        <source>Vaihteleva perho</source>
        <translation>A hit-or-miss fly</translation>
    </message>
    <message>
        <source>Kevyt Paino 5mk</source>
        <translation>Light Sinker 5 mk</translation>
    </message>
    <message>
        <source>Mahdollistaa nopeamman kelauksen</source>
        <translation>Lets you reel in faster</translation>
    </message>
    <message>
        <source>Raskas paino 10mk</source>
        <translation>Heavy Sinker 10 mk</translation>
    </message>
    <message>
        <source>Mahdollistaa nopeimman kelauksen</source>
        <translation>Lets you reel in fastest</translation>
    </message>
    <message>
        <source>HeittoKoho 10mk</source>
        <translation>Casting Float 10 mk</translation>
    </message>
    <message>
        <source>Ei tarvitse kelata koko aikaa, mahdollistaa myös kohon syvyydensäädön</source>
        <translation>No need to keep reeling all the time, and you can set the float&apos;s depth</translation>
    </message>
    <message>
        <source>Punainen Kalatahna 70mk</source>
        <translation>Red Paste 70 mk</translation>
    </message>
    <message>
        <source>Kalatahnaa : Isoille kaloille</source>
        <translation>Fish paste: for big fish</translation>
    </message>
    <message>
        <source>Vihreä Kalatahna 50mk</source>
        <translation>Green Paste 50 mk</translation>
    </message>
    <message>
        <source>Kalatahnaa : Houkuttelee kaloja</source>
        <translation>Fish paste: draws fish</translation>
    </message>
    <message>
        <source>Sininen Kalatahna 100mk</source>
        <translation>Blue Paste 100 mk</translation>
    </message>
    <message>
        <source>Sininen Kalatahna : Punaisen ja vihreän välimuoto</source>
        <translation>Blue paste: halfway between the red and the green</translation>
    </message>
    <message>
        <source>Mato Purkki 20mk</source>
        <translation>Can of Worms 20 mk</translation>
    </message>
    <message>
        <source>Madot : Koukulle tai perhoille, syö todella hyvin, tehoaa pienemmistä keskikokoisiin kaloihin</source>
        <translation>Worms: for hooks or flies. Fish really bite, works on small to medium-sized fish</translation>
    </message>
    <message>
        <source>Toukka Purkki 60mk</source>
        <translation>Can of Maggots 60 mk</translation>
    </message>
    <message>
        <source>Toukat : Koukulle tai perhoille, syönti kohtalaisesti tehoaa varsinkin isoille kaloille</source>
        <translation>Maggots: for hooks or flies. Fair bites, works best on big fish</translation>
    </message>
    <message>
        <source>L&amp;M SavukeAski 21mk</source>
        <translation>L&amp;M Cigarettes 21 mk</translation>
    </message>
    <message>
        <source>Rööki suussa Kuhamokin jaksaa väsyttää kalaa paremmin, eikä mutise koko aikaa</source>
        <translation>With a smoke in his mouth even Kuhamo tires a fish out better, and quits grumbling all the time</translation>
    </message>
    <message>
        <source>Pilkki 50 mk</source>
        <translation>Ice Rod 50 mk</translation>
    </message>
    <message>
        <source>Halpahallin lastenosaston leikki-pilkki, Surkeat heitot ja aivan susi kelata!!</source>
        <translation>A toy ice-fishing rod from the discount store&apos;s kids&apos; aisle. Lousy casts and a nightmare to reel!!</translation>
    </message>
    <message>
        <source>Umpi-Kela 200 mk</source>
        <translation>Closed Reel 200 mk</translation>
    </message>
    <message>
        <source>Umpikela : Raskas kelata, lyhyet heitot</source>
        <translation>Closed-face reel: hard work to reel, short casts</translation>
    </message>
    <message>
        <source>Hyrrä-Kela 500 mk</source>
        <translation>Baitcasting Reel 500 mk</translation>
    </message>
    <message>
        <source>Ylähyrrä : Kelaa hyvin, heittää pitkälle</source>
        <translation>Baitcasting reel: reels well, casts far</translation>
    </message>
    <message>
        <source>Avo-Kela 1000 mk</source>
        <translation>Open Reel 1,000 mk</translation>
    </message>
    <message>
        <source>Avokela : Kelaa nopeasti, Pitkät heitot</source>
        <translation>Open-face reel: reels fast, long casts</translation>
    </message>
    <message>
        <source>Kesto Ylä-Hyrrä 2000mk</source>
        <translation>Heavy-Duty Baitcasting Reel 2,000 mk</translation>
    </message>
    <message>
        <source>Kesto-Ylähyrrä : Pitkät heitot ja tosi nopea kelata</source>
        <translation>Heavy-duty baitcasting reel: long casts and really fast to reel</translation>
    </message>
    <message>
        <source>KingFisher Hyrrä 6000mk</source>
        <translation>KingFisher Reel 6,000 mk</translation>
    </message>
    <message>
        <source>Aivan älytön kela! Nostaa vaikka kunnon kännikalan!!!</source>
        <translation>A totally insane reel! It&apos;ll haul in even a real monster!!!</translation>
    </message>
    <message>
        <source>Normaali Siima 10mk</source>
        <translation>Normal Line 10 mk</translation>
    </message>
    <message>
        <source>5 Kg Takuu Siimaa</source>
        <translation>Line rated to 5 kg</translation>
    </message>
    <message>
        <source>Kesto siimaa 50mk</source>
        <translation>Strong Line 50 mk</translation>
    </message>
    <message>
        <source>10 Kg Takuu siimaa</source>
        <translation>Line rated to 10 kg</translation>
    </message>
    <message>
        <source>Neon-KestoSiima 100mk</source>
        <translation>Neon Strong Line 100 mk</translation>
    </message>
    <message>
        <source>20 Kg Takuu Siimaa</source>
        <translation>Line rated to 20 kg</translation>
    </message>
    <message>
        <source>1-terä atrain 100mk</source>
        <translation>1-Prong Spear 100 mk</translation>
    </message>
    <message>
        <source>2-terä atrain 200mk</source>
        <translation>2-Prong Spear 200 mk</translation>
    </message>
    <message>
        <source>3-terä atrain 400mk</source>
        <translation>3-Prong Spear 400 mk</translation>
    </message>
    <message>
        <source>Kausikortti 100mk</source>
        <translation>Season License 100 mk</translation>
    </message>
    <message>
        <source>Kausikortti poistaa 20mk per kisa maksun.</source>
        <translation>A season license saves you the 20 mk fee for every competition.</translation>
    </message>
    <message>
        <source>Haavi 200mk</source>
        <translation>Landing Net 200 mk</translation>
    </message>
    <message>
        <source>Haavilla ei kala lipsu otteesta rannalle ottaessa</source>
        <translation>With a landing net the fish won&apos;t slip from your grip as you land it</translation>
    </message>
    <message>
        <source>Luotain 500 mk</source>
        <translation>Echo Sounder 500 mk</translation>
    </message>
    <message>
        <source>Luotain, näet vieheen syvyyden (PELIN TÄRKEIN VEMPAIN)</source>
        <translation>Echo sounder: shows how deep your lure is (THE MOST IMPORTANT GADGET IN THE GAME)</translation>
    </message>
    <message>
        <source>Lämpömittari 100mk</source>
        <translation>Thermometer 100 mk</translation>
    </message>
    <message>
        <source>Pystyt valikoimaan oikeat uistimet oikeisiin lämpötiloihin</source>
        <translation>Lets you pick the right lures for the water temperature</translation>
    </message>
    <message>
        <source>Isompi pakki 200 mk</source>
        <translation>Bigger Tackle Box 200 mk</translation>
    </message>
    <message>
        <source>Uutuus laajapakki</source>
        <translation>New! The wide tackle box</translation>
    </message>
    <message>
        <source>T.N.T:tä 100mk/kpl</source>
        <translation>TNT 100 mk a stick</translation>
    </message>
    <message>
        <source>Off - Ei myynnissä..</source>
        <translation>Off - Not for sale</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Ei ole varaa</source>
        <translation>You can&apos;t afford that</translation>
    </message>
    <message>
        <source>Ei ole varaa...</source>
        <translation>You can&apos;t afford that...</translation>
    </message>
    <message>
        <source>Pakissasi on jo 4 uistinta</source>
        <translation>Your tackle box already holds 4 lures</translation>
    </message>
    <message>
        <source>Pakissasi on jo 6 uistinta</source>
        <translation>Your tackle box already holds 6 lures</translation>
    </message>
    <message>
        <source>Pakin pikkulokeroissa on jo painoja..</source>
        <translation>The box&apos;s little compartments already hold sinkers.</translation>
    </message>
    <message>
        <source>Pakissasi ei ole tilaa..</source>
        <translation>There&apos;s no room left in your tackle box.</translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla vieheesi syvyyttä sitä vedettäessä tai onkiessa ja sinun on helpompi säilyttää oikea syvyys</source>
        <translation>Now you can watch your lure&apos;s depth while trolling or bait-fishing, which makes holding the right depth a lot easier</translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla viehevalintaasi seuraavassa kisassa. Sinertävät ja lilat vieheet ovat enemmän viileiden vesien vieheitä (yli 11&apos;c), kun taas punertavat ja oranssiset vieheet lämpimien vesien (ali 10&apos;c).</source>
        <translation>Now you can choose your lures to suit the water in the next competition. Bluish and purple lures are for cool water (below 10 °C), while reddish and orange lures are for warm water (above 12 °C).</translation>
    </message>
    <message>
        <source>Tyhjentää pakistasi yhden uistimen kerrallaan</source>
        <translation>Empties your tackle box one lure at a time</translation>
    </message>
    <message>
        <source>Atrain kalastukseen. Sinulla :%1 tnt:tä</source>
        <translation>For spear fishing. TNT on hand: %1</translation>
    </message>
    <message>
        <source>Ei ole viehettä mihin laittaa tahnaa</source>
        <translation>There&apos;s no lure to put the paste on</translation>
    </message>
    <message>
        <source>Sinulla on jo tahnaa..</source>
        <translation>You&apos;ve already got paste on.</translation>
    </message>
</context>
<context>
    <name>ShopPanel</name>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation>Empty the Box</translation>
    </message>
    <message>
        <source>Valitse Uistin</source>
        <translation>Pick a Lure</translation>
    </message>
    <message>
        <source>Pois</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Voit tyhjentää pakistasi yhden vieheen</source>
        <translation>Take one lure out of your tackle box</translation>
    </message>
</context>
<context>
    <name>TackleBoxWindow</name>
    <message>
        <source>Uistin Pakki</source>
        <translation>Tackle Box</translation>
    </message>
</context>
</TS>
