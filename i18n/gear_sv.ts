<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>OngenKoukku 5mk</source>
        <translation>Metkrok 5 mk</translation>
    </message>
    <message>
        <source>Koukku heittokohon kanssa mahdollistaa onkimisen, hyvä syönti mutta ei isoja kaloja</source>
        <translation>En krok med kastflöte låter dig meta: massor av napp, men inga stora fiskar</translation>
    </message>
    <message>
        <source>Pikku-Vaappu 10 mk</source>
        <translation>Liten wobbler 10 mk</translation>
    </message>
    <message>
        <source>Houkuttelee paljon pikkukaloja</source>
        <translation>Lockar massor av småfisk</translation>
    </message>
    <message>
        <source>Ahven-Vaappu 15 mk</source>
        <translation>Abborrwobbler 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista isompiin ahveniin</source>
        <translation>Lockar allt från småfisk till större abborrar</translation>
    </message>
    <message>
        <source>Pitkä-Vaappu 20 mk</source>
        <translation>Lång wobbler 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee Pikkukaloista keskikokoisiin kaloihin</source>
        <translation>Lockar små till medelstora fiskar</translation>
    </message>
    <message>
        <source>Käyrä-Vaappu 25 mk</source>
        <translation>Krokig wobbler 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee pikkukaloista haukiin</source>
        <translation>Lockar allt från småfisk till gäddor</translation>
    </message>
    <message>
        <source>Veto-Vaappu 35mk</source>
        <translation>Trollingwobbler 35 mk</translation>
    </message>
    <message>
        <source>Isompien kalojen vaappu</source>
        <translation>En wobbler för större fiskar</translation>
    </message>
    <message>
        <source>Lotto-Lusikka 30 mk</source>
        <translation>Lottoskeden 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee Kaikenlaisia kaloja</source>
        <translation>Lockar alla sorters fiskar</translation>
    </message>
    <message>
        <source>Hopea-Lusikka 25 mk</source>
        <translation>Silverskeden 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee isoihin kaloihin asti, vaihteleva</source>
        <translation>Lockar fiskar ända upp till de stora, ojämn</translation>
    </message>
    <message>
        <source>Sini-Lusikka 25 mk</source>
        <translation>Blå skeden 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee kaikenlaisia ja vähän isompiakin kaloja</source>
        <translation>Lockar alla sorters fiskar, en del lite större också</translation>
    </message>
    <message>
        <source>Viher-Lusikka 30 mk</source>
        <translation>Grön skeden 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin kaikenlaisia kaloja</source>
        <translation>Lockar alla sorters fiskar bra</translation>
    </message>
    <message>
        <source>Puna-Lusikka 27mk</source>
        <translation>Röd skeden 27 mk</translation>
    </message>
    <message>
        <source>Houkuttelee vähän isompia kaloja</source>
        <translation>Lockar något större fiskar</translation>
    </message>
    <message>
        <source>Ahmatti-Lusikka 23mk</source>
        <translation>Slukarskeden 23 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja</source>
        <translation>Lockar medelstora fiskar bra</translation>
    </message>
    <message>
        <source>Kelta-Lusikka 20mk</source>
        <translation>Gul skeden 20 mk</translation>
    </message>
    <message>
        <source>SiniPuna-RuohoUistin 30mk</source>
        <translation>Blåröd gräsdrag 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee keskikastin kaloja</source>
        <translation>Lockar fiskar av mellanklass</translation>
    </message>
    <message>
        <source>Värikäs-Ruohouistin 35mk</source>
        <translation>Färgglatt gräsdrag 35 mk</translation>
    </message>
    <message>
        <source>Houkuttelee suurempiakin kaloja</source>
        <translation>Lockar större fiskar också</translation>
    </message>
    <message>
        <source>Ahven-Ruohouistin 20 mk</source>
        <translation>Abborrgräsdrag 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisia kaloja, ei jää kiinni</source>
        <translation>Lockar medelstora fiskar bra och fastnar inte</translation>
    </message>
    <message>
        <source>Kelta-Hyrrä 20 mk</source>
        <translation>Gul spinnare 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee keskikokoisiin kaloihin</source>
        <translation>Lockar fiskar upp till medelstorlek</translation>
    </message>
    <message>
        <source>Viher-Hyrrä 25 mk</source>
        <translation>Grön spinnare 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin keskikokoisiin kaloihin</source>
        <translation>Lockar fiskar upp till medelstorlek bra</translation>
    </message>
    <message>
        <source>Puna-Hyrrä 20 mk</source>
        <translation>Röd spinnare 20 mk</translation>
    </message>
    <message>
        <source>Houkuttelee vähän suurempiakin kaloja  kaloihin</source>
        <translation>Lockar en del större fiskar också</translation>
    </message>
    <message>
        <source>Sini-Hyrrä 30mk</source>
        <translation>Blå spinnare 30 mk</translation>
    </message>
    <message>
        <source>Kumi-Kala 15 mk</source>
        <translation>Gummifisk 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti.mutta tehty isommille kaloille </source>
        <translation>Få napp, men gjord för större fiskar</translation>
    </message>
    <message>
        <source>Kumi-Kala2 15 mk</source>
        <translation>Gummifisk II 15 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tarkoitettu isoille kaloille</source>
        <translation>Få napp, men tänkt för stora fiskar</translation>
    </message>
    <message>
        <source>Hyrrä-Kumikala 25mk</source>
        <translation>Spinngummifisk 25 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin isompiakin kaloja</source>
        <translation>Lockar större fiskar bra också</translation>
    </message>
    <message>
        <source>Flying-Lure 35 mk</source>
        <translation>Flying Lure 35 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti,mutta tärppää isoihin kaloihin</source>
        <translation>Få napp, men de stora går på den</translation>
    </message>
    <message>
        <source>Electro-Lure 45 mk</source>
        <translation>Electro Lure 45 mk</translation>
    </message>
    <message>
        <source>Catch a Fish Viehe 1000mk</source>
        <translation>Catch a Fish-drag 1&#xa0;000 mk</translation>
    </message>
    <message>
        <source>TV-Shop:in Catch a Fish super viehe, koko 30cm X 20 cm, tehty kännikaloille</source>
        <translation>TV-shopens Catch a Fish-superdrag, 30 cm x 20 cm, gjort för monsterfiskar</translation>
    </message>
    <message>
        <source>Vibrax-Lure 40 mk</source>
        <translation>Vibrax Lure 40 mk</translation>
    </message>
    <message>
        <source>Houkuttelee huonosti, mutta tärppää isoihin kaloihin, kelluva viehe</source>
        <translation>Få napp, men de stora går på den. Ett flytande drag</translation>
    </message>
    <message>
        <source>Punainen HeittoPerho 40mk</source>
        <translation>Röd kastfluga 40 mk</translation>
    </message>
    <message>
        <source>Isoille kaloille</source>
        <translation>För stora fiskar</translation>
    </message>
    <message>
        <source>Vihree HeittoPerho 30mk</source>
        <translation>Grön kastfluga 30 mk</translation>
    </message>
    <message>
        <source>Houkuttelee hyvin</source>
        <translation>Lockar fisk bra</translation>
    </message>
    <message>
        <source>Sininen HeittoPerho 35mk</source>
        <translation>Blå kastfluga 35 mk</translation>
    </message>
    <message>
        <source>Melko isoille kaloille</source>
        <translation>För ganska stora fiskar</translation>
    </message>
    <message>
        <source>Hopea HeittoPerho 37mk</source>
        <translation>Silverkastfluga 37 mk</translation>
    </message>
    <message>
        <source>Vaihteleva perho</source>
        <translation>En ojämn fluga</translation>
    </message>
    <message>
        <source>Kevyt Paino 5mk</source>
        <translation>Lätt sänke 5 mk</translation>
    </message>
    <message>
        <source>Mahdollistaa nopeamman kelauksen</source>
        <translation>Låter dig veva in snabbare</translation>
    </message>
    <message>
        <source>Raskas paino 10mk</source>
        <translation>Tungt sänke 10 mk</translation>
    </message>
    <message>
        <source>Mahdollistaa nopeimman kelauksen</source>
        <translation>Låter dig veva in snabbast</translation>
    </message>
    <message>
        <source>HeittoKoho 10mk</source>
        <translation>Kastflöte 10 mk</translation>
    </message>
    <message>
        <source>Ei tarvitse kelata koko aikaa, mahdollistaa myös kohon syvyydensäädön</source>
        <translation>Du behöver inte veva hela tiden, och du kan ställa in flötets djup</translation>
    </message>
    <message>
        <source>Punainen Kalatahna 70mk</source>
        <translation>Röd deg 70 mk</translation>
    </message>
    <message>
        <source>Kalatahnaa : Isoille kaloille</source>
        <translation>Fiskdeg: för stora fiskar</translation>
    </message>
    <message>
        <source>Vihreä Kalatahna 50mk</source>
        <translation>Grön deg 50 mk</translation>
    </message>
    <message>
        <source>Kalatahnaa : Houkuttelee kaloja</source>
        <translation>Fiskdeg: lockar fisk</translation>
    </message>
    <message>
        <source>Sininen Kalatahna 100mk</source>
        <translation>Blå deg 100 mk</translation>
    </message>
    <message>
        <source>Sininen Kalatahna : Punaisen ja vihreän välimuoto</source>
        <translation>Blå deg: mitt emellan den röda och den gröna</translation>
    </message>
    <message>
        <source>Mato Purkki 20mk</source>
        <translation>Maskburk 20 mk</translation>
    </message>
    <message>
        <source>Madot : Koukulle tai perhoille, syö todella hyvin, tehoaa pienemmistä keskikokoisiin kaloihin</source>
        <translation>Maskar: för krok eller flugor. Fisken nappar riktigt bra, biter på små till medelstora fiskar</translation>
    </message>
    <message>
        <source>Toukka Purkki 60mk</source>
        <translation>Larvburk 60 mk</translation>
    </message>
    <message>
        <source>Toukat : Koukulle tai perhoille, syönti kohtalaisesti tehoaa varsinkin isoille kaloille</source>
        <translation>Larver: för krok eller flugor. Hyggligt med napp, biter bäst på stora fiskar</translation>
    </message>
    <message>
        <source>L&amp;M SavukeAski 21mk</source>
        <translation>L&amp;M-cigaretter 21 mk</translation>
    </message>
    <message>
        <source>Rööki suussa Kuhamokin jaksaa väsyttää kalaa paremmin, eikä mutise koko aikaa</source>
        <translation>Med en cigg i munnen orkar till och med Kuhamo trötta ut fisken bättre, och slutar muttra hela tiden</translation>
    </message>
    <message>
        <source>Pilkki 50 mk</source>
        <translation>Pimpelspö 50 mk</translation>
    </message>
    <message>
        <source>Halpahallin lastenosaston leikki-pilkki, Surkeat heitot ja aivan susi kelata!!</source>
        <translation>Ett leksakspimpelspö från lågprisvaruhusets barnavdelning. Usla kast och en mardröm att veva!!</translation>
    </message>
    <message>
        <source>Umpi-Kela 200 mk</source>
        <translation>Sluten rulle 200 mk</translation>
    </message>
    <message>
        <source>Umpikela : Raskas kelata, lyhyet heitot</source>
        <translation>Sluten rulle: tung att veva, korta kast</translation>
    </message>
    <message>
        <source>Hyrrä-Kela 500 mk</source>
        <translation>Multirulle 500 mk</translation>
    </message>
    <message>
        <source>Ylähyrrä : Kelaa hyvin, heittää pitkälle</source>
        <translation>Multirulle: vevar bra, kastar långt</translation>
    </message>
    <message>
        <source>Avo-Kela 1000 mk</source>
        <translation>Öppen rulle 1&#xa0;000 mk</translation>
    </message>
    <message>
        <source>Avokela : Kelaa nopeasti, Pitkät heitot</source>
        <translation>Öppen haspelrulle: vevar snabbt, långa kast</translation>
    </message>
    <message>
        <source>Kesto Ylä-Hyrrä 2000mk</source>
        <translation>Kraftig multirulle 2&#xa0;000 mk</translation>
    </message>
    <message>
        <source>Kesto-Ylähyrrä : Pitkät heitot ja tosi nopea kelata</source>
        <translation>Kraftig multirulle: långa kast och riktigt snabb att veva</translation>
    </message>
    <message>
        <source>KingFisher Hyrrä 6000mk</source>
        <translation>KingFisher-rulle 6&#xa0;000 mk</translation>
    </message>
    <message>
        <source>Aivan älytön kela! Nostaa vaikka kunnon kännikalan!!!</source>
        <translation>En helt galen rulle! Den drar upp till och med ett riktigt monster!!!</translation>
    </message>
    <message>
        <source>Normaali Siima 10mk</source>
        <translation>Normal lina 10 mk</translation>
    </message>
    <message>
        <source>5 Kg Takuu Siimaa</source>
        <translation>Lina som håller 5 kg</translation>
    </message>
    <message>
        <source>Kesto siimaa 50mk</source>
        <translation>Stark lina 50 mk</translation>
    </message>
    <message>
        <source>10 Kg Takuu siimaa</source>
        <translation>Lina som håller 10 kg</translation>
    </message>
    <message>
        <source>Neon-KestoSiima 100mk</source>
        <translation>Stark neonlina 100 mk</translation>
    </message>
    <message>
        <source>20 Kg Takuu Siimaa</source>
        <translation>Lina som håller 20 kg</translation>
    </message>
    <message>
        <source>1-terä atrain 100mk</source>
        <translation>Ljuster med 1 udd 100 mk</translation>
    </message>
    <message>
        <source>2-terä atrain 200mk</source>
        <translation>Ljuster med 2 uddar 200 mk</translation>
    </message>
    <message>
        <source>3-terä atrain 400mk</source>
        <translation>Ljuster med 3 uddar 400 mk</translation>
    </message>
    <message>
        <source>Kausikortti 100mk</source>
        <translation>Säsongskort 100 mk</translation>
    </message>
    <message>
        <source>Kausikortti poistaa 20mk per kisa maksun.</source>
        <translation>Med säsongskort slipper du avgiften på 20 mk för varje tävling.</translation>
    </message>
    <message>
        <source>Haavi 200mk</source>
        <translation>Håv 200 mk</translation>
    </message>
    <message>
        <source>Haavilla ei kala lipsu otteesta rannalle ottaessa</source>
        <translation>Med håv glider fisken inte ur greppet när du tar upp den</translation>
    </message>
    <message>
        <source>Luotain 500 mk</source>
        <translation>Ekolod 500 mk</translation>
    </message>
    <message>
        <source>Luotain, näet vieheen syvyyden (PELIN TÄRKEIN VEMPAIN)</source>
        <translation>Ekolod: visar hur djupt draget går (SPELETS VIKTIGASTE PRYL)</translation>
    </message>
    <message>
        <source>Lämpömittari 100mk</source>
        <translation>Termometer 100 mk</translation>
    </message>
    <message>
        <source>Pystyt valikoimaan oikeat uistimet oikeisiin lämpötiloihin</source>
        <translation>Låter dig välja rätt drag för vattnets temperatur</translation>
    </message>
    <message>
        <source>Isompi pakki 200 mk</source>
        <translation>Större draglåda 200 mk</translation>
    </message>
    <message>
        <source>Uutuus laajapakki</source>
        <translation>Nyhet! Den breda draglådan</translation>
    </message>
    <message>
        <source>T.N.T:tä 100mk/kpl</source>
        <translation>TNT 100 mk per gubbe</translation>
    </message>
    <message>
        <source>Off - Ei myynnissä..</source>
        <translation>Av - säljs inte</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Ei ole varaa</source>
        <translation>Det har du inte råd med</translation>
    </message>
    <message>
        <source>Ei ole varaa...</source>
        <translation>Det har du inte råd med...</translation>
    </message>
    <message>
        <source>Pakissasi on jo 4 uistinta</source>
        <translation>Din draglåda rymmer redan 4 drag</translation>
    </message>
    <message>
        <source>Pakissasi on jo 6 uistinta</source>
        <translation>Din draglåda rymmer redan 6 drag</translation>
    </message>
    <message>
        <source>Pakin pikkulokeroissa on jo painoja..</source>
        <translation>Lådans små fack har redan sänken.</translation>
    </message>
    <message>
        <source>Pakissasi ei ole tilaa..</source>
        <translation>Det finns ingen plats kvar i din draglåda.</translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla vieheesi syvyyttä sitä vedettäessä tai onkiessa ja sinun on helpompi säilyttää oikea syvyys</source>
        <translation>Nu kan du följa dragets djup när du fiskar med drag eller metar, så det blir mycket lättare att hålla rätt djup</translation>
    </message>
    <message>
        <source>Nyt voit tarkkailla viehevalintaasi seuraavassa kisassa. Sinertävät ja lilat vieheet ovat enemmän viileiden vesien vieheitä (yli 11&apos;c), kun taas punertavat ja oranssiset vieheet lämpimien vesien (ali 10&apos;c).</source>
        <translation>Nu kan du välja drag som passar vattnet i nästa tävling. Blåaktiga och lila drag är för kallt vatten (under 10 °C), medan rödaktiga och orange drag är för varmt vatten (över 12 °C).</translation>
    </message>
    <message>
        <source>Tyhjentää pakistasi yhden uistimen kerrallaan</source>
        <translation>Tömmer din draglåda ett drag i taget</translation>
    </message>
    <message>
        <source>Atrain kalastukseen. Sinulla :%1 tnt:tä</source>
        <translation>För ljusterfiske. TNT i förråd: %1</translation>
    </message>
    <message>
        <source>Ei ole viehettä mihin laittaa tahnaa</source>
        <translation>Det finns inget drag att sätta degen på</translation>
    </message>
    <message>
        <source>Sinulla on jo tahnaa..</source>
        <translation>Du har redan deg på.</translation>
    </message>
</context>
<context>
    <name>ShopPanel</name>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation>Töm lådan</translation>
    </message>
    <message>
        <source>Valitse Uistin</source>
        <translation>Välj ett drag</translation>
    </message>
    <message>
        <source>Pois</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Voit tyhjentää pakistasi yhden vieheen</source>
        <translation>Ta ut ett drag ur din draglåda</translation>
    </message>
</context>
<context>
    <name>TackleBoxWindow</name>
    <message>
        <source>Uistin Pakki</source>
        <translation>Draglåda</translation>
    </message>
</context>
</TS>
