<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Sijoituksesi: %1./%2 (jaettu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sijoituksesi: %1./%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelu – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelasit noin %1 kertaa sekunnissa. Sille tahdille sopii nopeus %2: noin %3 kertaa sekunnissa kelaava aloittelija sai sillä keskimäärin %4 kg kisassa. Nopeuden voi vaihtaa Säädöt-paneelista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:200 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:100 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et noussut divisioonassasi...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PELI LÄPI!!! bonus 10.000 mk!!! Aivan mieletön suoritus, Olet kyllä todellinen Kuhamo!! Muistahan käydä kaupassa katsomassa uusia tuotteita ja samalla voit miettiä mikä olet miehiäsi ja kirjoittaa se nimeksesi, se nimittäin toimii aina, muista iso alkukirjain yhdyssanan alkuun. (Eli Sana+mies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olet atrainkalastuksen maailmanmestari!! Bonus 1000 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain Kilpailu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla ei ole atrainta!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 50 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rikoit kilomäärä ennätyksen atraimella!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisan Lopputulokset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napsauta vettä aloittaaksesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Särki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.N.T:tä jäljellä :%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisan voittosumma : %1 Mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Täytyy olla melko köyhä ettei infoon ole varaa!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atraimella pyydystäessä ei ole erityistä taktiikkaa, kunhan olet vain tarkka ja nopea.Dynamiitillä saat lähes kaikki näkyvät kalat jähmettymään noukkimista varten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muista myös tarkkailla vieheenvalintaa veden lämpötilan mukaan. Punaiset ja oranssit ovat lämpimille vesille, kun taas Sinertävät ja lilat ovat kylmille vesille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse yllä olevasta listasta kenen vastustajan vieheet sotket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain kisaan et voi sabotoida toisen atrainta, valitse uhri uistelutaulukosta..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse ensin sabotointi, niin voit valita kenen vieheet sotket seuraavaan kisaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et voi valita kuin yhden uhrin kisaa kohti,sabotoi ennen seuraavaa kilpailua lisää..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei sinulla ole varaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuka idiootti nyt sotkisi omat vieheensä??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vieheitten sotkeminen suoritettu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meri on viileä ja erittäin syvä vetouistelupaikka, jossa vaaput ovat kovaa huutoa.Lusikat hyrrät ja vieheet ovat huonoja ja perhot surkeita!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaislajärvi on melko lämmin ja syvä viehepaikka jossa kaikilla tulee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekkajärvi on lämmin ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivijärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaislajoki on melko lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekkajoki on lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivijoki on melko viileä ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suojoki on viileä ja melko keskisyvä viehepaikka jossa on perhoillakin syö</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiekkapuro on kuuma ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suopuro on melko viileä ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kivikoski on viileä ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä.Koskissa on hyvä olla luotain tarkkaillakseen perhon syvyyttä vedessä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaislapoukama on melko lämmin ja syvä viehepaikka jossa perhoillakin tulee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikkuvaapulla madolla tai vihertahnalla saat paljon pientä kalaa,kun isolla vaapulla ja toukilla/Punatahnalla vähemmän suurikokoisia vonkaleita,lusikatkin käytännöllisiä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse vieheen väri oikein:Punaiset Vihreät uistimet vaikuttavat syöntiin,Punaiset isoihin kaloihin,siniset ovat välimuotoja ja loput vaihtelevia, käytä lusikoissa mielummin tahnoja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lusikat,kumikalat,hyrrät ym vieheet hyviä, lisää paino mukaan niin saat kalastukseen lisää nopeutta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat hyviä,Isot kalat ovat syvällä ja pienet kalaparvet pinnalla.Vastaranta on lähellä joten kannattaa ottaa yksi ruohouistin matkaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat parhaita,mutta muista varoa ettet säädä heittokohoa liian matalalle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla ei ole Siimaa..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei sinulla ole edes virveliä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kannattaisi ostaa uistimia..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinulla ei ole kalastuskorttia, Jouduit ostamaan kertakortin, %1 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jäit kiinni Sabotoinnista!!! %1 mk sakkoa ja kisasta diskaaminen!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja niin hän jakoi kalansa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 100 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rikoit ennätyksen suurimmalla saaliilla uistimella!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sait Kisan Suurimman kalan!! 50 mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suurin kala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasapeli Suurimman Kalan suhteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilpailun lopputulokset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KirjoLohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MeriLohi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rausku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miekkakala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisa päättyi,Saalis : %1 Kg, Palkintosi on : %2 mk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnLine</name>
    <message>
        <source>Sinun rivisi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeGuide</name>
    <message>
        <source>Pois: takaisin, kaikki kuten ennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puuttuvat välineet on lainattu harjoittelun ajaksi: ne palautetaan, kun lähdet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaa Pakki ja laita viehe siimaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pidä ← pohjassa: lataa heitto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ heittää</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuorottele → ja ←: kelaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosta kala: ← tai →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl: haaviin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hienoa, osaat sen! Harjoittele vapaasti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelu – vaihe %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>Harjoittelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittele omilla välineilläsi: ei maksua, ei kelloa, ei tuloksia. Kun lähdet, kaikki on kuten ennen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse paikka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelupaikka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aloita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Kilpailun tulokset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisan suurin kala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpearWindow</name>
    <message>
        <source>Lopeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aika          Sek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.N.T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aika %1 Sek</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablesPanel</name>
    <message>
        <source>Seuraava uistelu paikka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisoja Jäljellä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisoja jäljellä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info %1mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kertoo seuraavan kalastuspaikan informaatiota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaihtaa taulukkoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voit valita taulukosta kilpailijan jonka vieheet sotket!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sijoitus kokonaisina kiloina, joilla sarja ratkeaa: tasapeli ei riitä nousuun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiemmat kisat lasketaan yhteen kokonaisina kiloina, viimeisin kisa grammoineen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – lopputulokset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Päättyneen sarjan lopputulokset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sarja jossa uistelet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sarja jossa kalastat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelu taulu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain taulu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse uhri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabotoi %1mk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
