<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Sijoituksesi: %1./%2 (jaettu)</source>
        <translation>Your place: %1/%2 (tied)</translation>
    </message>
    <message>
        <source>Sijoituksesi: %1./%2</source>
        <translation>Your place: %1/%2</translation>
    </message>
    <message>
        <source>Harjoittelu – %1</source>
        <translation>Practice – %1</translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:200 mk</source>
        <translation>Congratulations, you&apos;ve been promoted! Bonus: 200 mk</translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:100 mk</source>
        <translation>Congratulations, you&apos;ve been promoted! Bonus: 100 mk</translation>
    </message>
    <message>
        <source>Et noussut divisioonassasi...</source>
        <translation>You didn&apos;t go up a division...</translation>
    </message>
    <message>
        <source>PELI LÄPI!!! bonus 10.000 mk!!! Aivan mieletön suoritus, Olet kyllä todellinen Kuhamo!! Muistahan käydä kaupassa katsomassa uusia tuotteita ja samalla voit miettiä mikä olet miehiäsi ja kirjoittaa se nimeksesi, se nimittäin toimii aina, muista iso alkukirjain yhdyssanan alkuun. (Eli Sana+mies)</source>
        <translation>YOU BEAT THE GAME!!! Bonus 10,000 mk!!! An absolutely insane performance, you truly are a Kuhamo!! Be sure to drop by the shop for the new gear, and while you&apos;re at it, think about what kind of man you are and make that your name - it always works, just remember the capital letter at the start of the compound word. (That&apos;s Word+mies)</translation>
    </message>
    <message>
        <source>Olet atrainkalastuksen maailmanmestari!! Bonus 1000 mk</source>
        <translation>You&apos;re the world champion of spear fishing!! Bonus 1,000 mk</translation>
    </message>
    <message>
        <source>Atrain Kilpailu</source>
        <translation>Spear Competition</translation>
    </message>
    <message>
        <source>Sinulla ei ole atrainta!!</source>
        <translation>You don&apos;t have a spear!!</translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 50 mk</source>
        <translation>You landed the biggest catch and won the competition!! 50 mk</translation>
    </message>
    <message>
        <source>Rikoit kilomäärä ennätyksen atraimella!!</source>
        <translation>You broke the weight record with the spear!!</translation>
    </message>
    <message>
        <source>Kisan Lopputulokset</source>
        <translation>Final Results</translation>
    </message>
    <message>
        <source>Napsauta vettä aloittaaksesi</source>
        <translation>Click the water to start</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Perch</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Bream</translation>
    </message>
    <message>
        <source>Särki</source>
        <translation>Roach</translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation>Trout</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Whitefish</translation>
    </message>
    <message>
        <source>Lohi</source>
        <translation>Salmon</translation>
    </message>
    <message>
        <source>T.N.T:tä jäljellä :%1</source>
        <translation>TNT left: %1</translation>
    </message>
    <message>
        <source>Kisan voittosumma : %1 Mk</source>
        <translation>Competition prize: %1 mk</translation>
    </message>
    <message>
        <source>Täytyy olla melko köyhä ettei infoon ole varaa!!</source>
        <translation>You must be pretty broke if you can&apos;t even afford the info!!</translation>
    </message>
    <message>
        <source>Atraimella pyydystäessä ei ole erityistä taktiikkaa, kunhan olet vain tarkka ja nopea.Dynamiitillä saat lähes kaikki näkyvät kalat jähmettymään noukkimista varten.</source>
        <translation>There&apos;s no special tactic to spear fishing - just be accurate and quick. Dynamite stuns nearly every fish in sight so you can pick them up.</translation>
    </message>
    <message>
        <source>Muista myös tarkkailla vieheenvalintaa veden lämpötilan mukaan. Punaiset ja oranssit ovat lämpimille vesille, kun taas Sinertävät ja lilat ovat kylmille vesille.</source>
        <translation>Also remember to pick your lure by the water temperature. Reds and oranges are for warm water, while bluish and purple ones are for cold water.</translation>
    </message>
    <message>
        <source>Valitse yllä olevasta listasta kenen vastustajan vieheet sotket.</source>
        <translation>Pick from the list above whose lures you&apos;ll tangle.</translation>
    </message>
    <message>
        <source>Atrain kisaan et voi sabotoida toisen atrainta, valitse uhri uistelutaulukosta..</source>
        <translation>You can&apos;t sabotage anyone&apos;s spear in a spear competition - pick your victim from the trolling standings..</translation>
    </message>
    <message>
        <source>Valitse ensin sabotointi, niin voit valita kenen vieheet sotket seuraavaan kisaan.</source>
        <translation>Choose sabotage first, then you can pick whose lures to tangle before the next competition.</translation>
    </message>
    <message>
        <source>Et voi valita kuin yhden uhrin kisaa kohti,sabotoi ennen seuraavaa kilpailua lisää..</source>
        <translation>Only one victim per competition - sabotage some more before the next one..</translation>
    </message>
    <message>
        <source>Ei sinulla ole varaa</source>
        <translation>You can&apos;t afford it</translation>
    </message>
    <message>
        <source>Kuka idiootti nyt sotkisi omat vieheensä??</source>
        <translation>What kind of idiot would tangle his own lures??</translation>
    </message>
    <message>
        <source>Vieheitten sotkeminen suoritettu</source>
        <translation>Lures tangled</translation>
    </message>
    <message>
        <source>Meri on viileä ja erittäin syvä vetouistelupaikka, jossa vaaput ovat kovaa huutoa.Lusikat hyrrät ja vieheet ovat huonoja ja perhot surkeita!</source>
        <translation>The Sea is a cool and very deep trolling spot where plugs are all the rage. Spoons, spinners and lures are poor, and flies are hopeless!</translation>
    </message>
    <message>
        <source>Kaislajärvi on melko lämmin ja syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Reed Lake is a fairly warm, deep lure-fishing spot where any lure catches fish</translation>
    </message>
    <message>
        <source>Hiekkajärvi on lämmin ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Sand Lake is a warm, fairly deep lure-fishing spot where any lure catches fish</translation>
    </message>
    <message>
        <source>Suojärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Marsh Lake is a cool, fairly deep lure-fishing spot where any lure catches fish</translation>
    </message>
    <message>
        <source>Kivijärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Stone Lake is a cool, fairly deep lure-fishing spot where any lure catches fish</translation>
    </message>
    <message>
        <source>Kaislajoki on melko lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Reed River is a fairly warm lure-fishing spot of middling depth where even flies get bites</translation>
    </message>
    <message>
        <source>Hiekkajoki on lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Sand River is a warm lure-fishing spot of middling depth where even flies get bites</translation>
    </message>
    <message>
        <source>Kivijoki on melko viileä ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Stone River is a fairly cool lure-fishing spot of middling depth where even flies get bites</translation>
    </message>
    <message>
        <source>Suojoki on viileä ja melko keskisyvä viehepaikka jossa on perhoillakin syö</source>
        <translation>Marsh River is a cool lure-fishing spot of middling depth where even flies get bites</translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Reed Brook is a warm and shallow trolling spot where flies and weedless lures come in handy. In brooks an echo sounder helps you watch how deep your lure runs.</translation>
    </message>
    <message>
        <source>Hiekkapuro on kuuma ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Sand Brook is a hot and shallow trolling spot where flies and weedless lures come in handy. In brooks an echo sounder helps you watch how deep your lure runs.</translation>
    </message>
    <message>
        <source>Suopuro on melko viileä ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Marsh Brook is a fairly cool and shallow trolling spot where flies and weedless lures come in handy. In brooks an echo sounder helps you watch how deep your lure runs.</translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Reed Brook is a warm and very shallow trolling spot where flies do especially well. In brooks an echo sounder helps you watch how deep your lure runs.</translation>
    </message>
    <message>
        <source>Kivikoski on viileä ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä.Koskissa on hyvä olla luotain tarkkaillakseen perhon syvyyttä vedessä.</source>
        <translation>Stone Rapids is a cool and very shallow trolling spot where flies do especially well. In rapids an echo sounder helps you watch how deep your fly runs.</translation>
    </message>
    <message>
        <source>Kaislapoukama on melko lämmin ja syvä viehepaikka jossa perhoillakin tulee</source>
        <translation>Reed Cove is a fairly warm, deep lure-fishing spot where even flies catch fish</translation>
    </message>
    <message>
        <source>Pikkuvaapulla madolla tai vihertahnalla saat paljon pientä kalaa,kun isolla vaapulla ja toukilla/Punatahnalla vähemmän suurikokoisia vonkaleita,lusikatkin käytännöllisiä</source>
        <translation>A Tiny Plug with worms or Green Paste gets you lots of small fish, while a big plug with maggots/Red Paste gets you fewer but bigger whoppers. Spoons are handy too.</translation>
    </message>
    <message>
        <source>Valitse vieheen väri oikein:Punaiset Vihreät uistimet vaikuttavat syöntiin,Punaiset isoihin kaloihin,siniset ovat välimuotoja ja loput vaihtelevia, käytä lusikoissa mielummin tahnoja.</source>
        <translation>Pick the right lure color: green lures affect how often fish bite, red ones bring big fish, blue ones are in between and the rest vary. Use paste on spoons rather than anything else.</translation>
    </message>
    <message>
        <source>Lusikat,kumikalat,hyrrät ym vieheet hyviä, lisää paino mukaan niin saat kalastukseen lisää nopeutta.</source>
        <translation>Spoons, rubber fish, spinners and other lures are good. Add a sinker to speed up your fishing.</translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat hyviä,Isot kalat ovat syvällä ja pienet kalaparvet pinnalla.Vastaranta on lähellä joten kannattaa ottaa yksi ruohouistin matkaan</source>
        <translation>A fly on a casting float with bait works well. Big fish stay deep and small schools near the surface. The far bank is close, so bring a weedless lure along</translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat parhaita,mutta muista varoa ettet säädä heittokohoa liian matalalle.</source>
        <translation>A fly on a casting float with bait works best, but be careful not to set the casting float too shallow.</translation>
    </message>
    <message>
        <source>Sinulla ei ole Siimaa..</source>
        <translation>You don&apos;t have any line..</translation>
    </message>
    <message>
        <source>Ei sinulla ole edes virveliä!</source>
        <translation>You don&apos;t even have a reel!</translation>
    </message>
    <message>
        <source>Kannattaisi ostaa uistimia..</source>
        <translation>Might be a good idea to buy some lures..</translation>
    </message>
    <message>
        <source>Sinulla ei ole kalastuskorttia, Jouduit ostamaan kertakortin, %1 mk</source>
        <translation>You don&apos;t have a season license, so you had to buy a day license: %1 mk</translation>
    </message>
    <message>
        <source>Jäit kiinni Sabotoinnista!!! %1 mk sakkoa ja kisasta diskaaminen!!</source>
        <translation>You got caught sabotaging!!! %1 mk fine and you&apos;re disqualified from the competition!!</translation>
    </message>
    <message>
        <source>Ja niin hän jakoi kalansa</source>
        <translation>And so he shared his fish</translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 100 mk</source>
        <translation>You landed the biggest catch and won the competition!! 100 mk</translation>
    </message>
    <message>
        <source>Rikoit ennätyksen suurimmalla saaliilla uistimella!!</source>
        <translation>You broke the record for the biggest catch with a lure!!</translation>
    </message>
    <message>
        <source>Sait Kisan Suurimman kalan!! 50 mk</source>
        <translation>You caught the Biggest Fish of the competition!! 50 mk</translation>
    </message>
    <message>
        <source>Suurin kala:</source>
        <translation>Biggest fish:</translation>
    </message>
    <message>
        <source>Tasapeli Suurimman Kalan suhteen</source>
        <translation>Tie for the Biggest Fish</translation>
    </message>
    <message>
        <source>Kilpailun lopputulokset</source>
        <translation>Final Results</translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation>Grayling</translation>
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
        <source>Hai</source>
        <translation>Shark</translation>
    </message>
    <message>
        <source>Miekkakala</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Kisa päättyi,Saalis : %1 Kg, Palkintosi on : %2 mk</source>
        <translation>Competition over. Catch: %1&#xa0;kg, your prize: %2&#xa0;mk</translation>
    </message>
    <message>
        <source>Kelasit noin %1 kertaa sekunnissa. Sille tahdille sopii nopeus %2: noin %3 kertaa sekunnissa kelaava aloittelija sai sillä keskimäärin %4 kg kisassa. Nopeuden voi vaihtaa Säädöt-paneelista.</source>
        <translation>You cranked about %1 times a second. The pace that suits that rate is %2: there a beginner cranking about %3 times a second caught %4&#xa0;kg a competition on average. You can change the pace in the Settings panel.</translation>
    </message>
    <message>
        <source>%1kg - %2</source>
        <translation>%1&#xa0;kg - %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>OwnLine</name>
    <message>
        <source>Sinun rivisi</source>
        <translation>Your line</translation>
    </message>
</context>
<context>
    <name>PracticeGuide</name>
    <message>
        <source>Pidä ← pohjassa: lataa heitto</source>
        <translation>Hold ← down: wind up the cast</translation>
    </message>
    <message>
        <source>→ heittää</source>
        <translation>→ casts</translation>
    </message>
    <message>
        <source>Vuorottele → ja ←: kelaa</source>
        <translation>Alternate → and ←: reel in</translation>
    </message>
    <message>
        <source>Nosta kala: ← tai →</source>
        <translation>Lift the fish: ← or →</translation>
    </message>
    <message>
        <source>Ctrl: haaviin</source>
        <translation>Ctrl: into the net</translation>
    </message>
    <message>
        <source>Hienoa, osaat sen! Harjoittele vapaasti.</source>
        <translation>Great, you&apos;ve got it! Practice as you like.</translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Harjoittelu – vaihe %1/%2</source>
        <translation>Practice – step %1/%2</translation>
    </message>
    <message>
        <source>Puuttuvat välineet on lainattu harjoittelun ajaksi: ne palautetaan, kun lähdet.</source>
        <translation>The gear you lack is lent for the round: it goes back when you leave.</translation>
    </message>
    <message>
        <source>%1: takaisin, kaikki kuten ennen</source>
        <translation>%1: back, everything as it was</translation>
    </message>
    <message>
        <source>Avaa %1 ja laita viehe siimaan</source>
        <translation>Press %1 and tie a lure on the line</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>Harjoittelu</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Harjoittele omilla välineilläsi: ei maksua, ei kelloa, ei tuloksia. Kun lähdet, kaikki on kuten ennen.</source>
        <translation>Practice with your own gear: no fee, no clock, no results. When you leave, everything is as it was.</translation>
    </message>
    <message>
        <source>Valitse paikka:</source>
        <translation>Pick a spot:</translation>
    </message>
    <message>
        <source>Harjoittelupaikka</source>
        <translation>Practice spot</translation>
    </message>
    <message>
        <source>Aloita</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Kilpailun tulokset</source>
        <translation>Competition results</translation>
    </message>
    <message>
        <source>Kisan suurin kala</source>
        <translation>Biggest fish of the competition</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SpearWindow</name>
    <message>
        <source>Aika          Sek</source>
        <translation>Time          Sec</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aika %1 Sek</source>
        <translation>Time %1 s</translation>
    </message>
</context>
<context>
    <name>TablesPanel</name>
    <message>
        <source>Seuraava uistelu paikka.</source>
        <translation>The next trolling spot.</translation>
    </message>
    <message>
        <source>Kisoja Jäljellä</source>
        <translation>Competitions Left</translation>
    </message>
    <message>
        <source>Kisoja jäljellä</source>
        <translation>Competitions left in the series</translation>
    </message>
    <message>
        <source>Info %1mk</source>
        <translation>Info %1 mk</translation>
    </message>
    <message>
        <source>Kertoo seuraavan kalastuspaikan informaatiota</source>
        <translation>Tells you about the next fishing spot</translation>
    </message>
    <message>
        <source>Vaihtaa taulukkoa</source>
        <translation>Switches the standings</translation>
    </message>
    <message>
        <source>Voit valita taulukosta kilpailijan jonka vieheet sotket!</source>
        <translation>Pick a competitor from the standings whose lures you&apos;ll tangle!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sarja jossa uistelet</source>
        <translation>The series you spear-fish in</translation>
    </message>
    <message>
        <source>Sarja jossa kalastat</source>
        <translation>The series you troll in</translation>
    </message>
    <message>
        <source>Uistelu taulu</source>
        <translation>Trolling table</translation>
    </message>
    <message>
        <source>Atrain taulu</source>
        <translation>Spear table</translation>
    </message>
    <message>
        <source>Valitse uhri</source>
        <translation>Pick a victim</translation>
    </message>
    <message>
        <source>Sabotoi %1mk</source>
        <translation>Sabotage %1 mk</translation>
    </message>
    <message>
        <source>Sijoitus kokonaisina kiloina, joilla sarja ratkeaa: tasapeli ei riitä nousuun.</source>
        <translation>Placed in whole kilos, as the series is decided: a tie won&apos;t take you up.</translation>
    </message>
    <message>
        <source>Aiemmat kisat lasketaan yhteen kokonaisina kiloina, viimeisin kisa grammoineen.</source>
        <translation>Earlier competitions count in whole kilos, the latest one to the gram.</translation>
    </message>
    <message>
        <source>%1 – lopputulokset</source>
        <translation>%1 – final standings</translation>
    </message>
    <message>
        <source>Päättyneen sarjan lopputulokset</source>
        <translation>Final standings of the series just ended</translation>
    </message>
</context>
</TS>
