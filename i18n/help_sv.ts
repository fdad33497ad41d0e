<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vihjeet kisoissa: &quot;Kala tarttui!&quot;, &quot;Siima kiristyy!&quot;…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Etana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nopea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin tavoite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuhamo kilpailee kahdessa lajissa, uistelussa ja atrainkalastuksessa. Kummallakin lajilla on omat sarjaportaansa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sarjassa on kymmenen vastustajaa ja määrätty määrä kisoja; Taulukko näyttää sarjan tilanteen ja montako kisaa on jäljellä. Kun sarjan viimeinen kisa on ohi, nouset seuraavaan sarjaan, jos kauden kokonaissaaliisi kokonaisina kiloina on suurempi kuin jokaisella vastustajalla; tasapeli ei riitä. Noususta saat bonuksen, ja ylimmän sarjan voittajaa odottaa pokaali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kauden kokonaissaaliiseen aiemmat kisat lasketaan kokonaisina kiloina ja vain viimeisin kisa grammoineen: %1 kg ja sen jälkeen %2 kg tekevät yhteensä %3 kg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahaa saat kisoista: uistelussa joka saaliskilosta 5–20 mk sarjan mukaan, kisan voitosta 100 mk ja kisan suurimmasta kalasta 50 mk; atraimella 3 mk kilolta ja voitosta 50 mk. Aloitat 500 markalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahalla ostat Kaupasta parempia välineitä: parempi kela heittää pidemmälle ja kelaa nopeammin, vahvempi siima kestää isommat kalat, eri uistimet ja syötit houkuttelevat eri kaloja. Vie hiiri tavaran päälle, niin näet sen tiedot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelukisaan tarvitset kelan, siiman ja ainakin yhden uistimen. Ilman kausikorttia jokainen uistelukisa maksaa 20 mk. Atrainkisaan tarvitset atraimen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuvoja aloittelijalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1n vastustajat saavat kisassa keskimäärin lähes 5 kg ja paras heistä yli 10 kg. Kalan veto ja siiman löystyminen etenevät joka liikeaskeleella, kelaus vain näppäintä painamalla: mitä nopeampi asetus, sitä pienemmän kalan kela jaksaa tuoda rantaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nopeus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistele %1-nopeudella. %2-nopeudella sama pelaaja saa noin %3 kg kisassa, %4-nopeudella noin %5 kg. Atrainkisa sujuu parhaiten %4-nopeudella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osta ensin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umpi-Kela, Normaali Siima, kaksi Veto-Vaappua, kaksi Raskasta painoa ja Punainen Kalatahna: yhteensä 370 mk. Osta kadonneiden tilalle uudet ennen muuta. Osta Haavi (200 mk), kun sen jälkeen jää vielä 20 mk seuraavan kisan maksuun: ilman haavia joka neljäs rantaan tuotu kala lipsahtaa otteesta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siimaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennen heittoa Veto-Vaappu, Raskas paino ja Punainen Kalatahna, ja uudet tilalle, kun syötti loppuu tai viehe katoaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilman luotainta et näe vieheen syvyyttä, joten pidä se syvällä laskemalla: yksi kelaus on yksi painallus, → ja ← vuorotellen. Jokainen kelaus vie vaappua syvemmälle, ja levossa se nousee. Pelaa veden mukaan (paikan nimi on ikkunan otsikossa):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meri, järvet ja Poukama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kosket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pidä ← pohjassa noin %1 s (%2 liikeaskelta) ja heitä. Kun viehe molskahtaa veteen, kelaa heti %3 kertaa niin nopeasti kuin pystyt, sitten kerran noin %4 sekunnin välein (%5 liikeaskelta) niin kauan kuin kalaa ei ole kiinni. Näin pelaava sai täällä noin %6 kg kisassa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kala kiinni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelaa niin nopeasti kuin pystyt. Kireys kasvattaa palkin vihreää osaa vasemmalle: jos punaista jää alle neljännes, pidä tauko, kunnes punaista on taas puolet. Jos kala vie viehettä kauemmas, vaikka kelaat, päästä se menemään, ettei siima katkea ja vie viehettä, painoa ja syöttiä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun kala on veneen tai rannan luona, paina ← tai → yhä uudelleen: jokainen painallus nostaa sitä vähän, ja Umpi-Kelalla kala on ilmassa noin %1 painalluksen jälkeen. Paina sitten Ctrl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näin pelaava, seitsemän näppäintä sekunnissa painava pelaaja sai %1-nopeudella %2ssa noin %3 kg kisassa ennen haavia ja noin %4 kg haavin kanssa, ja voitti ensimmäisen sarjansa vähintään %5 kertaa kymmenestä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siiman varustaminen: Uistin Pakki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaupasta ostetut uistimet, painot ja syötit menevät pakkiin. Pakki aukeaa Kaupan viereen ja uistelukisassa Pakki-napista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napsautus laittaa uistimen siimaan; se näkyy kisaruudun yläreunassa ja jää myös pakkiin. Kisan alussa siima on aina tyhjä: valitse uistin ensin, muuten yksikään näppäin ei tee mitään.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napsautus ripustaa painon siimaan. Seuraava napsautus kumpaan tahansa painoon ottaa painon pois, joten painon vaihto vaatii kaksi napsautusta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeittoKoho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koho pitää vieheen samassa syvyydessä; pakkiin tulee liukusäädin, jolla syvyys valitaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syötti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tahna, madot tai toukat laitetaan siimassa olevaan uistimeen: vieheen kuvaan tulee **. Annos kestää kaksi nostoa; karkuun päässyt kala kuluttaa sitä myös.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savukeaski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napsautus sytyttää tupakan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaupan napin jälkeen seuraavaksi napsautettu pakin paikka tyhjenee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelukisan näppäimet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasen nuoli ←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aloittaa heiton latauksen: palkin vihreä osa kasvaa vasemmalle ja heiton voima kasvaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oikea nuoli →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heittää. Mitä pidempi lataus, sitä pidemmälle viehe lentää.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ ja ← vuorotellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelaa vieheen takaisin, askel joka painalluksella. Ensimmäinen kelaus on →; sama nuoli kahdesti ei kelaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← tai → lähellä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun viehe on tullut veneen tai rannan luo, jokainen ← tai → nostaa sitä vähän, kalan kanssa tai ilman; Umpi-Kelalla vedestä ilmaan on noin %1 painallusta, ja vahvempi kela nostaa nopeammin. Tyhjä viehe lähtee pois vedestä, kun se on ylhäällä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nostaa vedestä nostetun kalan ylös. Ilman haavia kala lipsahtaa joskus otteesta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P tai Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tauko: kello ja kaikki liike pysähtyvät. Sama näppäin jatkaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nämä ohjeet. Kisan kello seisoo, kun ohjeet ovat auki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaa uistinpakin. Nappi on piilossa heitosta siihen asti, kun viehe on taas rannassa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näyttää tämän kisan saaliin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lopettaa kisan seuraavalla kellon lyönnillä; siimassa oleva kala ei ole saalista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jokainen kelausaskel antaa kalalle tilaisuuden tarttua, paitsi aivan rannan tuntumassa. Kun kala on kiinni, palkki näyttää siiman kireyden: jokainen kelaus kiristää siimaa ja odottaminen löysää. Jos palkki lyhenee siiman rajan yli, siima katkeaa. Kalan tultua rantaan nosta se nuolilla vedestä ja Ctrl:llä ylös.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisa kestää 200 kellon sekuntia. Kala, joka on kisan loppuessa vielä siimassa, ei ole saalista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vinkkejä uisteluun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyhyt lataus antaa lyhyen heiton. Viehe putoaa lähelle, missä kalat syövät huonosti (aivan rannassa eivät lainkaan), ja kala karkaa, jos se vetää vieheen kauemmas kuin heiton pituus sallii: lyhyen heiton jälkeen tarttunut kala pääsee melkein heti karkuun. Heiton pituus näkyy palkin oikealla puolella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liian pitkä lataus (palkki melkein loppuun) tekee lyhyen, korkean heiton, ja jos palkki loppuu kokonaan, lataus alkaa alusta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppoavat uistimet, eli kaikki muut paitsi vaaput, vajoavat aina kun et kelaa, ja kelaus nostaa niitä. Paino saa ne vajoamaan nopeammin, raskas paino nopeimmin. Jos viehe osuu pohjaan, se jää kiinni ja menetät sen: kelaa ajoissa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaaput (Pikku-, Ahven-, Pitkä-, Käyrä- ja Veto-Vaappu) nousevat levossa kohti pintaa ja sukeltavat kelatessa. Matalassa vedessä, kuten koskessa, sukeltava vaappu voi osua pohjaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruohouistimet eivät jää kiinni pohjaan eivätkä vastarannalle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syvällä kalat ovat isompia ja syövät paremmin. Luotain näyttää vieheen syvyyden ruudun vasemmassa reunassa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joella, purolla ja koskella on vastaranta. Sinne lentänyt viehe jää kiinni, ellei se ole ruohouistin. Puroissa vastaranta on lähellä, joten heitä lyhyemmin. Vastarannan edustalta tarttuu hieman isompia kaloja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeittoKohon kanssa älä kelaa: kalat syövät kellon käydessä. Kelattu koho saa harvoin tärppejä. OngenKoukku sopii kohon kanssa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syötit: vihreä ja sininen tahna, madot ja toukat tuovat lisää tärppejä; punainen ja sininen tahna sekä toukat tuovat isompia kaloja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veden lämpö: sinertävät uistimet sopivat alle 10-asteiseen, punertavat yli 12-asteiseen veteen, ja oikeassa vedessä ne houkuttelevat joskus hieman isompia kaloja. Lämpömittari näyttää veden lämmön.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savuke suussa Kuhamo heittää pidemmälle, kelaa nopeammin eikä mutise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaali siima kestää 5 kg, Kesto siima 10 kg ja Neon-KestoSiima 20 kg. Kun viehe jää kiinni tai siima katkeaa, menetät vieheen ja joka toinen kerta myös siiman: ilman siimaa et pääse seuraavaan kisaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrainkisan näppäimet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napsautus veteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aloittaa kisan. Kisa kestää 60 kellon sekuntia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasen nuoli ← ja oikea nuoli →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siirtävät atrainta sivulle, kun se on ylhäällä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iskee atraimen alas; seuraava Ctrl vetää sen ylös. Kalat, joihin kärki osuu, tarttuvat ja nousevat atraimen mukana pintaan saaliiksi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T.N.T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pudottaa dynamiitin. Räjähdys tainnuttaa keskellä uivat kalat; ne kelluvat hitaasti ylöspäin, ja atrain nostaa ne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lopeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lopettaa kisan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tauko; sama näppäin jatkaa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nämä ohjeet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alas jäänyt atrain ei liiku sivulle: vedä se ensin ylös Ctrl:llä. Leveämpi, 2- tai 3-teräinen atrain osuu helpommin. Jokainen kala, joka nousee pintaan, on saalista.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Säädöt-paneelin Nopeus-liukusäädin valitsee, kuinka tiheään kisaruutujen kaksi ajastinta lyövät: liike (heitto, vieheen vajoaminen, kalan veto, atrain ja kalat) ja kisan kello.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liike %1 ms välein, kellon sekunti %2 s; ohjeita seuraava aloittelija sai %3 kg kisassa ja voitti ensimmäisen sarjan %4 %:ssa yrityksistä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisa kestää aina saman määrän kellon sekunteja, mutta nopeammalla asetuksella kello käy nopeammin ja kaikki liike on nopeampaa. Kelaus etenee vain näppäimiä painamalla, joten hitaalla asetuksella ehdit kelata enemmän ennen kuin kala ehtii vetää. Jos heiton lataus karkaa yli, valitse hitaampi nopeus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nopeus valitaan ennen kisaa: uistelukisa ottaa sen alkaessaan, atrainkisa veteen napsautettaessa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensimmäisen kisan tai harjoittelun alussa peli kysyy nopeuden kerran ja ehdottaa %1-nopeutta, jolla ohjeita seuraava aloittelija pärjäsi parhaiten. Valinta, kuten liukusäätimen siirtokin, muistetaan seuraavillakin kerroilla. Harjoittelun lopuksi peli kertoo kelaustahtisi ja sille sopivan nopeuden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tauko ja ohjeet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P tai Pause kisaruudulla pysäyttää kellon ja kaiken liikkeen, ja ruudulla lukee Tauko. Sama näppäin jatkaa. Tauon aikana muut näppäimet eivät tee mitään.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 avaa nämä ohjeet missä ikkunassa tahansa; hubissa myös oikean yläkulman Ohjeet-nappi. Kisaruudulla F1 tuo lisäksi näppäinohjeen takaisin ruudulle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kun kisaruutu aukeaa ensimmäistä kertaa, kello seisoo niin kauan kuin näppäinohje on ruudulla. Tauko ei vie eikä anna peliaikaa: jatkaessa sekunti jatkuu siitä, mihin se jäi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vihjeet: kun kala tarttuu, tulee veneen luo tai karkaa, kun siima on katkeamaisillaan tai katkeaa, kun viehe jää vastarannalle tai pohjaan, kun koko siima menee vieheen mukana, kun salkku tarttuu ja atrainkisassa osuman tullessa ruudulla näkyy hetken lyhyt vihje (esimerkiksi &quot;Kala tarttui!&quot;, &quot;Viehe jäi pohjaan!&quot; tai &quot;Koko siima meni!&quot;) ja kuuluu merkkiääni, jos äänet ovat päällä. Vihjeet saa pois tämän ikkunan alareunasta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelu: hubin Harjoittelu-napista pääset uistelemaan valitsemaasi paikkaan omilla välineilläsi ilman maksua, kelloa ja tuloksia. Opas neuvoo ensimmäisen kalan vaihe vaiheelta. Pois palauttaa pelin täsmälleen ennalleen: harjoittelussa menetetyt vieheet, saaliit ja rahat eivät jää voimaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ikkunan koko: hubissa Ctrl ja + tai - suurentaa tai pienentää ikkunaa, Ctrl ja 0 palauttaa näytön mukaisen koon. Kisaruudulla samat näppäimet toimivat ilman Ctrl:ää (myös numeronäppäimistön + ja -), ja F11 antaa kisalle koko näytön; F11 uudelleen palauttaa ikkunan. Kunkin ruudun koko muistetaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peli ei tallennu itsestään. Kirjoita Säädöt-paneelissa nimi, esimerkiksi Save.kuh, ja paina Tallenna. Nimessä saa olla enintään 8 merkkiä pääte mukaan lukien, ja sen pitää päättyä .kuh, jotta tallennus näkyy listassa. Listasta napsautettu tallennus näyttää nimensä, rahansa ja sarjansa, ja Avaa lataa sen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallennukseen menevät rahat, nimi, molemmat sarjat vastustajineen, ostetut välineet ja pakin sisältö. Ennätykset, pokaalit, dynamiitit ja nopeus säilyvät pelin kansiossa ilman tallennustakin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jos lopetat pelin, kun pelitilanne on muuttunut viimeisen tallennuksen tai avauksen jälkeen, peli kysyy, tallennetaanko ensin. Avatun tai tallennetun pelin se tallentaa samaan tiedostoon; uudelle pelille se avaa Säädöt, joissa valitset nimen. Ei lopettaa tallentamatta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näppäimet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näppäin tai napsautus piilottaa, F1 tuo takaisin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lataa heiton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heittää</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vuorotellen kelaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← tai →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lähellä nostaa, monta painallusta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nostaa kalan ylös</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tauko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohjeet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siirtää atrainta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isku alas / ylös</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dynamiitti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tauko / ohjeet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tauko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P jatkaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kieli: tämän ikkunan alareunan kielinapeilla tai Säädöt-paneelin Kieli-valinnalla vaihdat pelin kielen; kukin kieli on nimetty omalla kielellään. Vaihto näkyy heti kaikissa ikkunoissa, ja valinta muistetaan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
