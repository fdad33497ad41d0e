<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>Kuhamo</name>
    <message>
        <source>Sijoituksesi: %1./%2 (jaettu)</source>
        <translation>Din placering: %1/%2 (delad)</translation>
    </message>
    <message>
        <source>Sijoituksesi: %1./%2</source>
        <translation>Din placering: %1/%2</translation>
    </message>
    <message>
        <source>Harjoittelu – %1</source>
        <translation>Övning – %1</translation>
    </message>
    <message>
        <source>Kelasit noin %1 kertaa sekunnissa. Sille tahdille sopii nopeus %2: noin %3 kertaa sekunnissa kelaava aloittelija sai sillä keskimäärin %4 kg kisassa. Nopeuden voi vaihtaa Säädöt-paneelista.</source>
        <translation>Du vevade ungefär %1 varv i sekunden. Hastigheten som passar den takten är %2: där fick en nybörjare som vevade ungefär %3 varv i sekunden i genomsnitt %4&#xa0;kg per tävling. Du kan byta hastighet i panelen Inställningar.</translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:200 mk</source>
        <translation>Grattis, du har flyttats upp! Bonus: 200 mk</translation>
    </message>
    <message>
        <source>Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:100 mk</source>
        <translation>Grattis, du har flyttats upp! Bonus: 100 mk</translation>
    </message>
    <message>
        <source>Et noussut divisioonassasi...</source>
        <translation>Du gick inte upp en division...</translation>
    </message>
    <message>
        <source>PELI LÄPI!!! bonus 10.000 mk!!! Aivan mieletön suoritus, Olet kyllä todellinen Kuhamo!! Muistahan käydä kaupassa katsomassa uusia tuotteita ja samalla voit miettiä mikä olet miehiäsi ja kirjoittaa se nimeksesi, se nimittäin toimii aina, muista iso alkukirjain yhdyssanan alkuun. (Eli Sana+mies)</source>
        <translation>DU KLARADE SPELET!!! Bonus 10&#xa0;000 mk!!! En helt galen prestation, du är verkligen en Kuhamo!! Titta in i butiken och kolla de nya varorna, och fundera samtidigt på vad för slags karl du är och gör det till ditt namn - det fungerar alltid, kom bara ihåg stor bokstav i början av det sammansatta ordet. (Alltså Ord+mies)</translation>
    </message>
    <message>
        <source>Olet atrainkalastuksen maailmanmestari!! Bonus 1000 mk</source>
        <translation>Du är världsmästare i ljusterfiske!! Bonus 1&#xa0;000 mk</translation>
    </message>
    <message>
        <source>Atrain Kilpailu</source>
        <translation>Ljustertävling</translation>
    </message>
    <message>
        <source>Sinulla ei ole atrainta!!</source>
        <translation>Du har inget ljuster!!</translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 50 mk</source>
        <translation>Du fick den största fångsten och vann tävlingen!! 50 mk</translation>
    </message>
    <message>
        <source>Rikoit kilomäärä ennätyksen atraimella!!</source>
        <translation>Du slog viktrekordet med ljuster!!</translation>
    </message>
    <message>
        <source>Kisan Lopputulokset</source>
        <translation>Slutresultat</translation>
    </message>
    <message>
        <source>Napsauta vettä aloittaaksesi</source>
        <translation>Klicka på vattnet för att börja</translation>
    </message>
    <message>
        <source>Ahven</source>
        <translation>Abborre</translation>
    </message>
    <message>
        <source>Hauki</source>
        <translation>Gädda</translation>
    </message>
    <message>
        <source>Lahna</source>
        <translation>Braxen</translation>
    </message>
    <message>
        <source>Särki</source>
        <translation>Mört</translation>
    </message>
    <message>
        <source>Taimen</source>
        <translation>Öring</translation>
    </message>
    <message>
        <source>Siika</source>
        <translation>Sik</translation>
    </message>
    <message>
        <source>Lohi</source>
        <translation>Lax</translation>
    </message>
    <message>
        <source>T.N.T:tä jäljellä :%1</source>
        <translation>TNT kvar: %1</translation>
    </message>
    <message>
        <source>Kisan voittosumma : %1 Mk</source>
        <translation>Tävlingens prissumma: %1 mk</translation>
    </message>
    <message>
        <source>Täytyy olla melko köyhä ettei infoon ole varaa!!</source>
        <translation>Du måste vara rätt pank om du inte ens har råd med infon!!</translation>
    </message>
    <message>
        <source>Atraimella pyydystäessä ei ole erityistä taktiikkaa, kunhan olet vain tarkka ja nopea.Dynamiitillä saat lähes kaikki näkyvät kalat jähmettymään noukkimista varten.</source>
        <translation>Det finns ingen särskild taktik för ljusterfiske - var bara träffsäker och snabb. Med dynamit bedövar du nästan alla fiskar du ser, så att du kan plocka upp dem.</translation>
    </message>
    <message>
        <source>Muista myös tarkkailla vieheenvalintaa veden lämpötilan mukaan. Punaiset ja oranssit ovat lämpimille vesille, kun taas Sinertävät ja lilat ovat kylmille vesille.</source>
        <translation>Kom också ihåg att välja drag efter vattnets temperatur. Röda och orange är för varmt vatten, medan blåaktiga och lila är för kallt vatten.</translation>
    </message>
    <message>
        <source>Valitse yllä olevasta listasta kenen vastustajan vieheet sotket.</source>
        <translation>Välj i listan ovan vems drag du trasslar till.</translation>
    </message>
    <message>
        <source>Atrain kisaan et voi sabotoida toisen atrainta, valitse uhri uistelutaulukosta..</source>
        <translation>I en ljustertävling kan du inte sabotera någons ljuster - välj ditt offer i dragfisketabellen..</translation>
    </message>
    <message>
        <source>Valitse ensin sabotointi, niin voit valita kenen vieheet sotket seuraavaan kisaan.</source>
        <translation>Välj sabotage först, så kan du välja vems drag du trasslar till inför nästa tävling.</translation>
    </message>
    <message>
        <source>Et voi valita kuin yhden uhrin kisaa kohti,sabotoi ennen seuraavaa kilpailua lisää..</source>
        <translation>Bara ett offer per tävling - sabotera mer inför nästa..</translation>
    </message>
    <message>
        <source>Ei sinulla ole varaa</source>
        <translation>Det har du inte råd med</translation>
    </message>
    <message>
        <source>Kuka idiootti nyt sotkisi omat vieheensä??</source>
        <translation>Vilken idiot skulle trassla till sina egna drag??</translation>
    </message>
    <message>
        <source>Vieheitten sotkeminen suoritettu</source>
        <translation>Dragen är hoptrasslade</translation>
    </message>
    <message>
        <source>Meri on viileä ja erittäin syvä vetouistelupaikka, jossa vaaput ovat kovaa huutoa.Lusikat hyrrät ja vieheet ovat huonoja ja perhot surkeita!</source>
        <translation>Havet är en sval och mycket djup plats för dragfiske där wobblrar är hetast. Skedar, spinnare och andra drag är dåliga, och flugor hopplösa!</translation>
    </message>
    <message>
        <source>Kaislajärvi on melko lämmin ja syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Vassjön är en ganska varm och djup plats för dragfiske där alla drag får fisk</translation>
    </message>
    <message>
        <source>Hiekkajärvi on lämmin ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Sandsjön är en varm och ganska djup plats för dragfiske där alla drag får fisk</translation>
    </message>
    <message>
        <source>Suojärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Myrsjön är en sval och ganska djup plats för dragfiske där alla drag får fisk</translation>
    </message>
    <message>
        <source>Kivijärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee</source>
        <translation>Stensjön är en sval och ganska djup plats för dragfiske där alla drag får fisk</translation>
    </message>
    <message>
        <source>Kaislajoki on melko lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Vassån är en ganska varm och medeldjup plats för dragfiske där till och med flugor får napp</translation>
    </message>
    <message>
        <source>Hiekkajoki on lämmin ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Sandån är en varm och medeldjup plats för dragfiske där till och med flugor får napp</translation>
    </message>
    <message>
        <source>Kivijoki on melko viileä ja keskisyvä viehepaikka jossa perhoillakin syö</source>
        <translation>Stenån är en ganska sval och medeldjup plats för dragfiske där till och med flugor får napp</translation>
    </message>
    <message>
        <source>Suojoki on viileä ja melko keskisyvä viehepaikka jossa on perhoillakin syö</source>
        <translation>Myrån är en sval och ganska medeldjup plats för dragfiske där till och med flugor får napp</translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Vassbäcken är en varm och grund plats för dragfiske där flugor och gräsdrag kommer väl till pass. I bäckar hjälper ett ekolod dig att se hur djupt draget går.</translation>
    </message>
    <message>
        <source>Hiekkapuro on kuuma ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Sandbäcken är en het och grund plats för dragfiske där flugor och gräsdrag kommer väl till pass. I bäckar hjälper ett ekolod dig att se hur djupt draget går.</translation>
    </message>
    <message>
        <source>Suopuro on melko viileä ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Myrbäcken är en ganska sval och grund plats för dragfiske där flugor och gräsdrag kommer väl till pass. I bäckar hjälper ett ekolod dig att se hur djupt draget går.</translation>
    </message>
    <message>
        <source>Kaislapuro on lämmin ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä.</source>
        <translation>Vassbäcken är en varm och mycket grund plats för dragfiske där särskilt flugor gör sig bra. I bäckar hjälper ett ekolod dig att se hur djupt draget går.</translation>
    </message>
    <message>
        <source>Kivikoski on viileä ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä.Koskissa on hyvä olla luotain tarkkaillakseen perhon syvyyttä vedessä.</source>
        <translation>Stenforsen är en sval och mycket grund plats för dragfiske där särskilt flugor gör sig bra. I forsar hjälper ett ekolod dig att se hur djupt flugan går.</translation>
    </message>
    <message>
        <source>Kaislapoukama on melko lämmin ja syvä viehepaikka jossa perhoillakin tulee</source>
        <translation>Vassviken är en ganska varm och djup plats för dragfiske där till och med flugor får fisk</translation>
    </message>
    <message>
        <source>Pikkuvaapulla madolla tai vihertahnalla saat paljon pientä kalaa,kun isolla vaapulla ja toukilla/Punatahnalla vähemmän suurikokoisia vonkaleita,lusikatkin käytännöllisiä</source>
        <translation>En Liten wobbler med maskar eller Grön deg ger massor av småfisk, medan en stor wobbler med larver eller Röd deg ger färre men större bjässar. Skedar är också användbara.</translation>
    </message>
    <message>
        <source>Valitse vieheen väri oikein:Punaiset Vihreät uistimet vaikuttavat syöntiin,Punaiset isoihin kaloihin,siniset ovat välimuotoja ja loput vaihtelevia, käytä lusikoissa mielummin tahnoja.</source>
        <translation>Välj rätt färg på draget: gröna drag påverkar hur ofta fisken nappar, röda ger stora fiskar, blå ligger mittemellan och resten varierar. Använd hellre deg än något annat på skedar.</translation>
    </message>
    <message>
        <source>Lusikat,kumikalat,hyrrät ym vieheet hyviä, lisää paino mukaan niin saat kalastukseen lisää nopeutta.</source>
        <translation>Skedar, gummifiskar, spinnare och andra drag är bra. Lägg till ett sänke så går fisket snabbare.</translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat hyviä,Isot kalat ovat syvällä ja pienet kalaparvet pinnalla.Vastaranta on lähellä joten kannattaa ottaa yksi ruohouistin matkaan</source>
        <translation>En fluga på kastflöte med bete fungerar bra. Stora fiskar håller sig djupt och små stim nära ytan. Andra stranden är nära, så ta med ett gräsdrag</translation>
    </message>
    <message>
        <source>Perho lisättynä heittokohoon syöttin kanssa ovat parhaita,mutta muista varoa ettet säädä heittokohoa liian matalalle.</source>
        <translation>En fluga på kastflöte med bete fungerar bäst, men akta dig så att du inte ställer kastflötet för grunt.</translation>
    </message>
    <message>
        <source>Sinulla ei ole Siimaa..</source>
        <translation>Du har ingen lina..</translation>
    </message>
    <message>
        <source>Ei sinulla ole edes virveliä!</source>
        <translation>Du har inte ens en rulle!</translation>
    </message>
    <message>
        <source>Kannattaisi ostaa uistimia..</source>
        <translation>Det vore nog bra att köpa några drag..</translation>
    </message>
    <message>
        <source>Sinulla ei ole kalastuskorttia, Jouduit ostamaan kertakortin, %1 mk</source>
        <translation>Du har inget säsongskort, så du fick köpa ett dagkort: %1 mk</translation>
    </message>
    <message>
        <source>Jäit kiinni Sabotoinnista!!! %1 mk sakkoa ja kisasta diskaaminen!!</source>
        <translation>Du åkte fast för sabotage!!! %1 mk i böter och du diskas från tävlingen!!</translation>
    </message>
    <message>
        <source>Ja niin hän jakoi kalansa</source>
        <translation>Och så delade han med sig av sin fisk</translation>
    </message>
    <message>
        <source>Sait suurimman kalasaaliin, Voitit kisan!! 100 mk</source>
        <translation>Du fick den största fångsten och vann tävlingen!! 100 mk</translation>
    </message>
    <message>
        <source>Rikoit ennätyksen suurimmalla saaliilla uistimella!!</source>
        <translation>Du slog rekordet för största fångsten med drag!!</translation>
    </message>
    <message>
        <source>Sait Kisan Suurimman kalan!! 50 mk</source>
        <translation>Du fick tävlingens Största fisk!! 50 mk</translation>
    </message>
    <message>
        <source>Suurin kala:</source>
        <translation>Största fisk:</translation>
    </message>
    <message>
        <source>Tasapeli Suurimman Kalan suhteen</source>
        <translation>Oavgjort om Största fisk</translation>
    </message>
    <message>
        <source>Kilpailun lopputulokset</source>
        <translation>Slutresultat</translation>
    </message>
    <message>
        <source>Harjus</source>
        <translation>Harr</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>KirjoLohi</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>MeriLohi</source>
        <translation>Havslax</translation>
    </message>
    <message>
        <source>Rausku</source>
        <translation>Rocka</translation>
    </message>
    <message>
        <source>Monni</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Hai</source>
        <translation>Haj</translation>
    </message>
    <message>
        <source>Miekkakala</source>
        <translation>Svärdfisk</translation>
    </message>
    <message>
        <source>Kisa päättyi,Saalis : %1 Kg, Palkintosi on : %2 mk</source>
        <translation>Tävlingen är slut. Fångst: %1&#xa0;kg, ditt pris: %2&#xa0;mk</translation>
    </message>
    <message>
        <source>%1kg - %2</source>
        <translation>%1 kg - %2</translation>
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
        <translation>Din rad</translation>
    </message>
</context>
<context>
    <name>PracticeGuide</name>
    <message>
        <source>Puuttuvat välineet on lainattu harjoittelun ajaksi: ne palautetaan, kun lähdet.</source>
        <translation>Utrustningen du saknar är lånad under övningen: den lämnas tillbaka när du går.</translation>
    </message>
    <message>
        <source>Pidä ← pohjassa: lataa heitto</source>
        <translation>Håll ← nedtryckt: ladda kastet</translation>
    </message>
    <message>
        <source>→ heittää</source>
        <translation>→ kastar</translation>
    </message>
    <message>
        <source>Vuorottele → ja ←: kelaa</source>
        <translation>Växla → och ←: veva in</translation>
    </message>
    <message>
        <source>Nosta kala: ← tai →</source>
        <translation>Lyft fisken: ← eller →</translation>
    </message>
    <message>
        <source>Ctrl: haaviin</source>
        <translation>Ctrl: i håven</translation>
    </message>
    <message>
        <source>Hienoa, osaat sen! Harjoittele vapaasti.</source>
        <translation>Snyggt, nu kan du det! Öva så mycket du vill.</translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation>Övning</translation>
    </message>
    <message>
        <source>Harjoittelu – vaihe %1/%2</source>
        <translation>Övning – steg %1/%2</translation>
    </message>
    <message>
        <source>%1: takaisin, kaikki kuten ennen</source>
        <translation>%1: tillbaka, allt som förut</translation>
    </message>
    <message>
        <source>Avaa %1 ja laita viehe siimaan</source>
        <translation>Tryck på %1 och sätt ett drag på linan</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>Harjoittelu</source>
        <translation>Övning</translation>
    </message>
    <message>
        <source>Harjoittele omilla välineilläsi: ei maksua, ei kelloa, ei tuloksia. Kun lähdet, kaikki on kuten ennen.</source>
        <translation>Öva med din egen utrustning: ingen avgift, ingen klocka, inga resultat. När du går är allt som förut.</translation>
    </message>
    <message>
        <source>Valitse paikka:</source>
        <translation>Välj plats:</translation>
    </message>
    <message>
        <source>Harjoittelupaikka</source>
        <translation>Övningsplats</translation>
    </message>
    <message>
        <source>Aloita</source>
        <translation>Börja</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Kilpailun tulokset</source>
        <translation>Tävlingens resultat</translation>
    </message>
    <message>
        <source>Kisan suurin kala</source>
        <translation>Tävlingens största fisk</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SpearWindow</name>
    <message>
        <source>Aika          Sek</source>
        <translation>Tid           Sek</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Aika %1 Sek</source>
        <translation>Tid %1 s</translation>
    </message>
</context>
<context>
    <name>TablesPanel</name>
    <message>
        <source>Seuraava uistelu paikka.</source>
        <translation>Nästa plats för dragfiske.</translation>
    </message>
    <message>
        <source>Kisoja Jäljellä</source>
        <translation>Tävlingar kvar</translation>
    </message>
    <message>
        <source>Kisoja jäljellä</source>
        <translation>Tävlingar kvar i serien</translation>
    </message>
    <message>
        <source>Info %1mk</source>
        <translation>Info %1 mk</translation>
    </message>
    <message>
        <source>Kertoo seuraavan kalastuspaikan informaatiota</source>
        <translation>Berättar om nästa fiskeplats</translation>
    </message>
    <message>
        <source>Vaihtaa taulukkoa</source>
        <translation>Byter tabell</translation>
    </message>
    <message>
        <source>Voit valita taulukosta kilpailijan jonka vieheet sotket!</source>
        <translation>Välj en tävlande i tabellen vars drag du trasslar till!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Sijoitus kokonaisina kiloina, joilla sarja ratkeaa: tasapeli ei riitä nousuun.</source>
        <translation>Placering i hela kilo, så som serien avgörs: oavgjort tar dig inte upp.</translation>
    </message>
    <message>
        <source>Aiemmat kisat lasketaan yhteen kokonaisina kiloina, viimeisin kisa grammoineen.</source>
        <translation>Tidigare tävlingar räknas ihop i hela kilo, den senaste på grammet.</translation>
    </message>
    <message>
        <source>%1 – lopputulokset</source>
        <translation>%1 – slutställning</translation>
    </message>
    <message>
        <source>Päättyneen sarjan lopputulokset</source>
        <translation>Slutställning för serien som just tog slut</translation>
    </message>
    <message>
        <source>Sarja jossa uistelet</source>
        <translation>Serien du ljustrar i</translation>
    </message>
    <message>
        <source>Sarja jossa kalastat</source>
        <translation>Serien du dragfiskar i</translation>
    </message>
    <message>
        <source>Uistelu taulu</source>
        <translation>Dragfisketabell</translation>
    </message>
    <message>
        <source>Atrain taulu</source>
        <translation>Ljustertabell</translation>
    </message>
    <message>
        <source>Valitse uhri</source>
        <translation>Välj offer</translation>
    </message>
    <message>
        <source>Sabotoi %1mk</source>
        <translation>Sabotera %1 mk</translation>
    </message>
</context>
</TS>
