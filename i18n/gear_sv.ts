<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>OngenKoukku 5mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koukku heittokohon kanssa mahdollistaa onkimisen, hyvä syönti mutta ei isoja kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikku-Vaappu 10 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee paljon pikkukaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahven-Vaappu 15 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista isompiin ahveniin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitkä-Vaappu 20 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee Pikkukaloista keskikokoisiin kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Käyrä-Vaappu 25 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista haukiin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veto-Vaappu 35mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isompien kalojen vaappu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotto-Lusikka 30 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee Kaikenlaisia kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hopea-Lusikka 25 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee isoihin kaloihin asti, vaihteleva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sini-Lusikka 25 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee kaikenlaisia ja vähän isompiakin kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viher-Lusikka 30 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin kaikenlaisia kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puna-Lusikka 27mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee vähän isompia kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahmatti-Lusikka 23mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelta-Lusikka 20mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SiniPuna-RuohoUistin 30mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee keskikastin kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Värikäs-Ruohouistin 35mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee suurempiakin kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahven-Ruohouistin 20 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja, ei jää kiinni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelta-Hyrrä 20 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee keskikokoisiin kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viher-Hyrrä 25 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisiin kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puna-Hyrrä 20 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee vähän suurempiakin kaloja  kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sini-Hyrrä 30mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kumi-Kala 15 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee huonosti.mutta tehty isommille kaloille </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kumi-Kala2 15 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tarkoitettu isoille kaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyrrä-Kumikala 25mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin isompiakin kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying-Lure 35 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee huonosti,mutta tärppää isoihin kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electro-Lure 45 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch a Fish Viehe 1000mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV-Shop:in Catch a Fish super viehe, koko 30cm X 20 cm, tehty kännikaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrax-Lure 40 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tärppää isoihin kaloihin, kelluva viehe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punainen HeittoPerho 40mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoille kaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vihree HeittoPerho 30mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkuttelee hyvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sininen HeittoPerho 35mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melko isoille kaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hopea HeittoPerho 37mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaihteleva perho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kevyt Paino 5mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahdollistaa nopeamman kelauksen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raskas paino 10mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahdollistaa nopeimman kelauksen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeittoKoho 10mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei tarvitse kelata koko aikaa, mahdollistaa myös kohon syvyydensäädön</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punainen Kalatahna 70mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalatahnaa : Isoille kaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vihreä Kalatahna 50mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalatahnaa : Houkuttelee kaloja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sininen Kalatahna 100mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sininen Kalatahna : Punaisen ja vihreän välimuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mato Purkki 20mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madot : Koukulle tai perhoille, syö todella hyvin, tehoaa pienemmistä keskikokoisiin kaloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toukka Purkki 60mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toukat : Koukulle tai perhoille, syönti kohtalaisesti tehoaa varsinkin isoille kaloille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;M SavukeAski 21mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rööki suussa Kuhamokin jaksaa väsyttää kalaa paremmin, eikä mutise koko aikaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilkki 50 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halpahallin lastenosaston leikki-pilkki, Surkeat heitot ja aivan susi kelata!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umpi-Kela 200 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umpikela : Raskas kelata, lyhyet heitot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyrrä-Kela 500 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ylähyrrä : Kelaa hyvin, heittää pitkälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avo-Kela 1000 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avokela : Kelaa nopeasti, Pitkät heitot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kesto Ylä-Hyrrä 2000mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kesto-Ylähyrrä : Pitkät heitot ja tosi nopea kelata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KingFisher Hyrrä 6000mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aivan älytön kela! Nostaa vaikka kunnon kännikalan!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaali Siima 10mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Kg Takuu Siimaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kesto siimaa 50mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Kg Takuu siimaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon-KestoSiima 100mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Kg Takuu Siimaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-terä atrain 100mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-terä atrain 200mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-terä atrain 400mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kausikortti 100mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kausikortti poistaa 20mk per kisa maksun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haavi 200mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haavilla ei kala lipsu otteesta rannalle ottaessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luotain 500 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luotain, näet vieheen syvyyden (PELIN TÄRKEIN VEMPAIN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lämpömittari 100mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pystyt valikoimaan oikeat uistimet oikeisiin lämpötiloihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isompi pakki 200 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uutuus laajapakki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.N.T:tä 100mk/kpl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off - Ei myynnissä..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei ole varaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei ole varaa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakissasi on jo 4 uistinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakissasi on jo 6 uistinta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakin pikkulokeroissa on jo painoja..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakissasi ei ole tilaa..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla vieheesi syvyyttä sitä vedettäessä tai onkiessa ja sinun on helpompi säilyttää oikea syvyys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla viehevalintaasi seuraavassa kisassa. Sinertävät ja lilat vieheet ovat enemmän viileiden vesien vieheitä (yli 11&apos;c), kun taas punertavat ja oranssiset vieheet lämpimien vesien (ali 10&apos;c).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyhjentää pakistasi yhden uistimen kerrallaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain kalastukseen. Sinulla :%1 tnt:tä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei ole viehettä mihin laittaa tahnaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla on jo tahnaa..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopPanel</name>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse Uistin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit tyhjentää pakistasi yhden vieheen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TackleBoxWindow</name>
    <message>
        <source>Uistin Pakki</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
