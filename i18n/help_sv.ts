<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Vihjeet kisoissa: &quot;Kala tarttui!&quot;, &quot;Siima kiristyy!&quot;…</source>
        <translation>Signaler: &quot;Fisk på!&quot;, &quot;Linan spänns!&quot;…</translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation>Spelets språk</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Etana</source>
        <translation>Snigel</translation>
    </message>
    <message>
        <source>Hidas</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Nopea</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Turbo!</source>
        <translation>Turbo!</translation>
    </message>
    <message>
        <source>Pelin tavoite</source>
        <translation>Spelets mål</translation>
    </message>
    <message>
        <source>Kuhamo kilpailee kahdessa lajissa, uistelussa ja atrainkalastuksessa. Kummallakin lajilla on omat sarjaportaansa:</source>
        <translation>Kuhamo tävlar i två grenar, dragfiske och ljusterfiske. Båda har sin egen stege av serier:</translation>
    </message>
    <message>
        <source>Uistelu</source>
        <translation>Dragfiske</translation>
    </message>
    <message>
        <source>Atrain</source>
        <translation>Ljuster</translation>
    </message>
    <message>
        <source>Sarjassa on kymmenen vastustajaa ja määrätty määrä kisoja; Taulukko näyttää sarjan tilanteen ja montako kisaa on jäljellä. Kun sarjan viimeinen kisa on ohi, nouset seuraavaan sarjaan, jos kauden kokonaissaaliisi kokonaisina kiloina on suurempi kuin jokaisella vastustajalla; tasapeli ei riitä. Noususta saat bonuksen, ja ylimmän sarjan voittajaa odottaa pokaali.</source>
        <translation>En serie har tio motståndare och ett bestämt antal tävlingar; Tabellen visar hur serien står och hur många tävlingar som är kvar. När seriens sista tävling är över går du upp till nästa serie, om din totala fångst för säsongen i hela kilo är större än varje enskild motståndares; oavgjort räcker inte. Uppflyttningen ger dig en bonus, och vinnaren av den högsta serien väntar en pokal.</translation>
    </message>
    <message>
        <source>Kauden kokonaissaaliiseen aiemmat kisat lasketaan kokonaisina kiloina ja vain viimeisin kisa grammoineen: %1 kg ja sen jälkeen %2 kg tekevät yhteensä %3 kg.</source>
        <translation>I säsongens totala fångst räknas tidigare tävlingar i hela kilo och bara den senaste på grammet: %1 kg och sedan %2 kg blir sammanlagt %3 kg.</translation>
    </message>
    <message>
        <source>Rahaa saat kisoista: uistelussa joka saaliskilosta 5–20 mk sarjan mukaan, kisan voitosta 100 mk ja kisan suurimmasta kalasta 50 mk; atraimella 3 mk kilolta ja voitosta 50 mk. Aloitat 500 markalla.</source>
        <translation>Pengar tjänar du på tävlingar: i dragfiske 5–20 mk för varje kilo du fångar beroende på serien, 100 mk för en seger och 50 mk för tävlingens största fisk; med ljuster 3 mk per kilo och 50 mk för en seger. Du börjar med 500 mk.</translation>
    </message>
    <message>
        <source>Rahalla ostat Kaupasta parempia välineitä: parempi kela heittää pidemmälle ja kelaa nopeammin, vahvempi siima kestää isommat kalat, eri uistimet ja syötit houkuttelevat eri kaloja. Vie hiiri tavaran päälle, niin näet sen tiedot.</source>
        <translation>För pengarna köper du bättre utrustning i Butiken: en bättre rulle kastar längre och vevar snabbare, en starkare lina håller större fiskar, och olika drag och beten lockar olika fiskar. Håll musen över en vara för att se vad den gör.</translation>
    </message>
    <message>
        <source>Uistelukisaan tarvitset kelan, siiman ja ainakin yhden uistimen. Ilman kausikorttia jokainen uistelukisa maksaa 20 mk. Atrainkisaan tarvitset atraimen.</source>
        <translation>Till en dragfisketävling behöver du en rulle, en lina och minst ett drag. Utan säsongskort kostar varje dragfisketävling 20 mk. Till en ljustertävling behöver du ett ljuster.</translation>
    </message>
    <message>
        <source>Neuvoja aloittelijalle</source>
        <translation>Råd till nybörjare</translation>
    </message>
    <message>
        <source>%1n vastustajat saavat kisassa keskimäärin lähes 5 kg ja paras heistä yli 10 kg. Kalan veto ja siiman löystyminen etenevät joka liikeaskeleella, kelaus vain näppäintä painamalla: mitä nopeampi asetus, sitä pienemmän kalan kela jaksaa tuoda rantaan.</source>
        <translation>I %1 fångar motståndarna i genomsnitt nästan 5 kg per tävling, och den bästa av dem över 10 kg. Fiskens drag och linans slakning går vidare för varje steg i spelet, men vevandet bara när du trycker på en tangent: ju snabbare inställning, desto mindre fisk orkar rullen ta i land.</translation>
    </message>
    <message>
        <source>Nopeus</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Uistele %1-nopeudella. %2-nopeudella sama pelaaja saa noin %3 kg kisassa, %4-nopeudella noin %5 kg. Atrainkisa sujuu parhaiten %4-nopeudella.</source>
        <translation>Dragfiska med hastigheten %1. Med hastigheten %2 fångar samma spelare ungefär %3 kg per tävling, med %4 ungefär %5 kg. Ljustertävlingar går bäst med hastigheten %4.</translation>
    </message>
    <message>
        <source>Osta ensin</source>
        <translation>Köp först</translation>
    </message>
    <message>
        <source>Umpi-Kela, Normaali Siima, kaksi Veto-Vaappua, kaksi Raskasta painoa ja Punainen Kalatahna: yhteensä 370 mk. Osta kadonneiden tilalle uudet ennen muuta. Osta Haavi (200 mk), kun sen jälkeen jää vielä 20 mk seuraavan kisan maksuun: ilman haavia joka neljäs rantaan tuotu kala lipsahtaa otteesta.</source>
        <translation>En Sluten rulle, en Normal lina, två Trollingwobblrar, två Tunga sänken och Röd deg: 370 mk sammanlagt. Ersätt det som gått förlorat före allt annat. Köp en Håv (200 mk) när det ändå blir 20 mk kvar efteråt till nästa tävlings avgift: utan håv glider var fjärde fisk du tar i land ur händerna.</translation>
    </message>
    <message>
        <source>Siimaan</source>
        <translation>På linan</translation>
    </message>
    <message>
        <source>Ennen heittoa Veto-Vaappu, Raskas paino ja Punainen Kalatahna, ja uudet tilalle, kun syötti loppuu tai viehe katoaa.</source>
        <translation>Innan du kastar: en Trollingwobbler, ett Tungt sänke och Röd deg, och nya när betet tar slut eller draget går förlorat.</translation>
    </message>
    <message>
        <source>Ilman luotainta et näe vieheen syvyyttä, joten pidä se syvällä laskemalla: yksi kelaus on yksi painallus, → ja ← vuorotellen. Jokainen kelaus vie vaappua syvemmälle, ja levossa se nousee. Pelaa veden mukaan (paikan nimi on ikkunan otsikossa):</source>
        <translation>Utan ekolod ser du inte hur djupt draget går, så håll det djupt genom att räkna: ett varv är ett tryck, → och ← växelvis. Varje varv tar wobblern djupare, och i vila stiger den. Spela efter vattnet (platsens namn står i fönstrets titel):</translation>
    </message>
    <message>
        <source>Meri, järvet ja Poukama</source>
        <translation>Havet, sjöarna och viken</translation>
    </message>
    <message>
        <source>Joet</source>
        <translation>Åar</translation>
    </message>
    <message>
        <source>Purot</source>
        <translation>Bäckar</translation>
    </message>
    <message>
        <source>Kosket</source>
        <translation>Forsar</translation>
    </message>
    <message>
        <source>Pidä ← pohjassa noin %1 s (%2 liikeaskelta) ja heitä. Kun viehe molskahtaa veteen, kelaa heti %3 kertaa niin nopeasti kuin pystyt, sitten kerran noin %4 sekunnin välein (%5 liikeaskelta) niin kauan kuin kalaa ei ole kiinni. Näin pelaava sai täällä noin %6 kg kisassa.</source>
        <translation>Håll ← nedtryckt i ungefär %1 s (%2 steg) och kasta. När draget plaskar i vattnet, veva genast %3 varv så fort du kan, sedan ett varv ungefär var %4 s (%5 steg) så länge ingen fisk har nappat. En spelare som gjorde just så fick här ungefär %6 kg per tävling.</translation>
    </message>
    <message>
        <source>Kala kiinni</source>
        <translation>Fisk på</translation>
    </message>
    <message>
        <source>Kelaa niin nopeasti kuin pystyt. Kireys kasvattaa palkin vihreää osaa vasemmalle: jos punaista jää alle neljännes, pidä tauko, kunnes punaista on taas puolet. Jos kala vie viehettä kauemmas, vaikka kelaat, päästä se menemään, ettei siima katkea ja vie viehettä, painoa ja syöttiä.</source>
        <translation>Veva så fort du kan. Spänningen får stapelns gröna del att växa åt vänster: om mindre än en fjärdedel är röd, gör en paus tills hälften är röd igen. Om fisken drar draget längre ut fast du vevar, låt den gå, annars brister linan och tar draget, sänket och betet med sig.</translation>
    </message>
    <message>
        <source>Nosto</source>
        <translation>Lyft</translation>
    </message>
    <message>
        <source>Kun kala on veneen tai rannan luona, paina ← tai → yhä uudelleen: jokainen painallus nostaa sitä vähän, ja Umpi-Kelalla kala on ilmassa noin %1 painalluksen jälkeen. Paina sitten Ctrl.</source>
        <translation>När fisken är vid båten eller stranden, tryck ← eller → om och om igen: varje tryck lyfter den lite, och med den Slutna rullen är fisken uppe ur vattnet efter ungefär %1 tryck. Tryck sedan Ctrl.</translation>
    </message>
    <message>
        <source>Näin pelaava, seitsemän näppäintä sekunnissa painava pelaaja sai %1-nopeudella %2ssa noin %3 kg kisassa ennen haavia ja noin %4 kg haavin kanssa, ja voitti ensimmäisen sarjansa vähintään %5 kertaa kymmenestä.</source>
        <translation>En spelare som gjorde just så och tryckte sju tangenter i sekunden fick med hastigheten %1 i %2 ungefär %3 kg per tävling innan håven och ungefär %4 kg med den, och vann sin första serie minst %5 gånger av tio.</translation>
    </message>
    <message>
        <source>Siiman varustaminen: Uistin Pakki</source>
        <translation>Rigga linan: Draglådan</translation>
    </message>
    <message>
        <source>Uistin</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Napsautus laittaa uistimen siimaan; se näkyy kisaruudun yläreunassa ja jää myös pakkiin. Kisan alussa siima on aina tyhjä: valitse uistin ensin, muuten yksikään näppäin ei tee mitään.</source>
        <translation>Ett klick sätter draget på linan; det syns överst i tävlingsfönstret och blir kvar i lådan också. Varje tävling börjar med tom lina: välj ett drag först, annars gör ingen tangent någonting.</translation>
    </message>
    <message>
        <source>Paino</source>
        <translation>Sänke</translation>
    </message>
    <message>
        <source>Napsautus ripustaa painon siimaan. Seuraava napsautus kumpaan tahansa painoon ottaa painon pois, joten painon vaihto vaatii kaksi napsautusta.</source>
        <translation>Ett klick hänger sänket på linan. Nästa klick på vilket sänke som helst tar bort det igen, så att byta sänke kräver två klick.</translation>
    </message>
    <message>
        <source>HeittoKoho</source>
        <translation>Kastflöte</translation>
    </message>
    <message>
        <source>Koho pitää vieheen samassa syvyydessä; pakkiin tulee liukusäädin, jolla syvyys valitaan.</source>
        <translation>Flötet håller draget på samma djup; i lådan dyker det upp ett reglage där du väljer djupet.</translation>
    </message>
    <message>
        <source>Syötti</source>
        <translation>Bete</translation>
    </message>
    <message>
        <source>Tahna, madot tai toukat laitetaan siimassa olevaan uistimeen: vieheen kuvaan tulee **. Annos kestää kaksi nostoa; karkuun päässyt kala kuluttaa sitä myös.</source>
        <translation>Deg, maskar eller larver sätts på draget som sitter på linan: ** syns på dragets bild. En portion räcker till två lyft; en fisk som slitit sig äter också av den.</translation>
    </message>
    <message>
        <source>Savukeaski</source>
        <translation>Cigarettpaket</translation>
    </message>
    <message>
        <source>Napsautus sytyttää tupakan.</source>
        <translation>Ett klick tänder en cigarett.</translation>
    </message>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation>Töm lådan</translation>
    </message>
    <message>
        <source>Kaupan napin jälkeen seuraavaksi napsautettu pakin paikka tyhjenee.</source>
        <translation>När du har tryckt på den här knappen i Butiken töms den plats i lådan som du klickar på härnäst.</translation>
    </message>
    <message>
        <source>Uistelukisan näppäimet</source>
        <translation>Tangenter i dragfiske</translation>
    </message>
    <message>
        <source>Vasen nuoli ←</source>
        <translation>Vänsterpil ←</translation>
    </message>
    <message>
        <source>Aloittaa heiton latauksen: palkin vihreä osa kasvaa vasemmalle ja heiton voima kasvaa.</source>
        <translation>Börjar ladda kastet: stapelns gröna del växer åt vänster och kastet blir kraftigare.</translation>
    </message>
    <message>
        <source>Oikea nuoli →</source>
        <translation>Högerpil →</translation>
    </message>
    <message>
        <source>Heittää. Mitä pidempi lataus, sitä pidemmälle viehe lentää.</source>
        <translation>Kastar. Ju längre laddning, desto längre flyger draget.</translation>
    </message>
    <message>
        <source>→ ja ← vuorotellen</source>
        <translation>→ och ← växelvis</translation>
    </message>
    <message>
        <source>Kelaa vieheen takaisin, askel joka painalluksella. Ensimmäinen kelaus on →; sama nuoli kahdesti ei kelaa.</source>
        <translation>Vevar in draget, ett steg per tryck. Första varvet är →; samma pil två gånger vevar inte.</translation>
    </message>
    <message>
        <source>← tai → lähellä</source>
        <translation>← eller → nära</translation>
    </message>
    <message>
        <source>Kun viehe on tullut veneen tai rannan luo, jokainen ← tai → nostaa sitä vähän, kalan kanssa tai ilman; Umpi-Kelalla vedestä ilmaan on noin %1 painallusta, ja vahvempi kela nostaa nopeammin. Tyhjä viehe lähtee pois vedestä, kun se on ylhäällä.</source>
        <translation>När draget har kommit fram till båten eller stranden lyfter varje ← eller → det lite, med eller utan fisk; med den Slutna rullen tar det ungefär %1 tryck från vattnet upp i luften, och en starkare rulle lyfter snabbare. Ett tomt drag kommer upp ur vattnet när det är uppe.</translation>
    </message>
    <message>
        <source>Nostaa vedestä nostetun kalan ylös. Ilman haavia kala lipsahtaa joskus otteesta.</source>
        <translation>Lyfter upp fisken du dragit ur vattnet i händerna. Utan håv glider den ibland ur greppet.</translation>
    </message>
    <message>
        <source>P tai Pause</source>
        <translation>P eller Pause</translation>
    </message>
    <message>
        <source>Tauko: kello ja kaikki liike pysähtyvät. Sama näppäin jatkaa.</source>
        <translation>Paus: klockan och allt som rör sig stannar. Samma tangent fortsätter.</translation>
    </message>
    <message>
        <source>Nämä ohjeet. Kisan kello seisoo, kun ohjeet ovat auki.</source>
        <translation>Den här hjälpen. Tävlingsklockan står still medan den är öppen.</translation>
    </message>
    <message>
        <source>Avaa uistinpakin. Nappi on piilossa heitosta siihen asti, kun viehe on taas rannassa.</source>
        <translation>Öppnar draglådan. Knappen är gömd från kastet tills draget är tillbaka vid stranden.</translation>
    </message>
    <message>
        <source>Näyttää tämän kisan saaliin.</source>
        <translation>Visar din fångst i den här tävlingen.</translation>
    </message>
    <message>
        <source>Lopettaa kisan seuraavalla kellon lyönnillä; siimassa oleva kala ei ole saalista.</source>
        <translation>Avslutar tävlingen vid klockans nästa slag; en fisk som fortfarande sitter på linan räknas inte.</translation>
    </message>
    <message>
        <source>Jokainen kelausaskel antaa kalalle tilaisuuden tarttua, paitsi aivan rannan tuntumassa. Kun kala on kiinni, palkki näyttää siiman kireyden: jokainen kelaus kiristää siimaa ja odottaminen löysää. Jos palkki lyhenee siiman rajan yli, siima katkeaa. Kalan tultua rantaan nosta se nuolilla vedestä ja Ctrl:llä ylös.</source>
        <translation>Varje varv på rullen ger en fisk chansen att nappa, utom alldeles vid stranden. När en fisk har krokats visar stapeln hur spänd linan är: varje varv spänner den och att vänta slackar den. Om stapeln krymper förbi linans gräns brister linan. När fisken når stranden lyfter du den ur vattnet med pilarna och upp med Ctrl.</translation>
    </message>
    <message>
        <source>Kisa kestää 200 kellon sekuntia. Kala, joka on kisan loppuessa vielä siimassa, ei ole saalista.</source>
        <translation>En tävling varar 200 sekunder på dess klocka. En fisk som fortfarande sitter på linan när tiden tar slut räknas inte.</translation>
    </message>
    <message>
        <source>Vinkkejä uisteluun</source>
        <translation>Tips för dragfiske</translation>
    </message>
    <message>
        <source>Lyhyt lataus antaa lyhyen heiton. Viehe putoaa lähelle, missä kalat syövät huonosti (aivan rannassa eivät lainkaan), ja kala karkaa, jos se vetää vieheen kauemmas kuin heiton pituus sallii: lyhyen heiton jälkeen tarttunut kala pääsee melkein heti karkuun. Heiton pituus näkyy palkin oikealla puolella.</source>
        <translation>En kort laddning ger ett kort kast. Draget landar nära, där fiskarna nappar dåligt (alldeles vid stranden inte alls), och en fisk slipper loss om den drar draget längre ut än kastet tillåter: en fisk som nappat efter ett kort kast är borta nästan genast. Kastets längd syns till höger om stapeln.</translation>
    </message>
    <message>
        <source>Liian pitkä lataus (palkki melkein loppuun) tekee lyhyen, korkean heiton, ja jos palkki loppuu kokonaan, lataus alkaa alusta.</source>
        <translation>En för lång laddning (stapeln nästan slut) ger ett kort, högt kast, och om stapeln tar helt slut börjar laddningen om.</translation>
    </message>
    <message>
        <source>Uppoavat uistimet, eli kaikki muut paitsi vaaput, vajoavat aina kun et kelaa, ja kelaus nostaa niitä. Paino saa ne vajoamaan nopeammin, raskas paino nopeimmin. Jos viehe osuu pohjaan, se jää kiinni ja menetät sen: kelaa ajoissa.</source>
        <translation>Sjunkande drag, det vill säga alla utom wobblrarna, sjunker så fort du inte vevar, och vevandet lyfter dem. Ett sänke får dem att sjunka snabbare, ett tungt sänke snabbast av allt. Om draget slår i botten fastnar det och du förlorar det: veva i tid.</translation>
    </message>
    <message>
        <source>Vaaput (Pikku-, Ahven-, Pitkä-, Käyrä- ja Veto-Vaappu) nousevat levossa kohti pintaa ja sukeltavat kelatessa. Matalassa vedessä, kuten koskessa, sukeltava vaappu voi osua pohjaan.</source>
        <translation>Wobblrarna (Liten wobbler, Abborrwobbler, Lång wobbler, Krokig wobbler och Trollingwobbler) stiger mot ytan i vila och dyker när du vevar. På grunt vatten, som i forsar, kan en dykande wobbler slå i botten.</translation>
    </message>
    <message>
        <source>Ruohouistimet eivät jää kiinni pohjaan eivätkä vastarannalle.</source>
        <translation>Gräsdrag fastnar aldrig, varken i botten eller på andra stranden.</translation>
    </message>
    <message>
        <source>Syvällä kalat ovat isompia ja syövät paremmin. Luotain näyttää vieheen syvyyden ruudun vasemmassa reunassa.</source>
        <translation>På djupet är fiskarna större och nappar bättre. Ekolodet visar dragets djup vid fönstrets vänstra kant.</translation>
    </message>
    <message>
        <source>Joella, purolla ja koskella on vastaranta. Sinne lentänyt viehe jää kiinni, ellei se ole ruohouistin. Puroissa vastaranta on lähellä, joten heitä lyhyemmin. Vastarannan edustalta tarttuu hieman isompia kaloja.</source>
        <translation>Åar, bäckar och forsar har en motsatt strand. Ett drag som landar där fastnar, om det inte är ett gräsdrag. I en bäck är andra stranden nära, så kasta kortare. Något större fiskar nappar strax framför andra stranden.</translation>
    </message>
    <message>
        <source>HeittoKohon kanssa älä kelaa: kalat syövät kellon käydessä. Kelattu koho saa harvoin tärppejä. OngenKoukku sopii kohon kanssa.</source>
        <translation>Veva inte med Kastflöte: fiskarna nappar medan klockan går. Ett flöte som du vevar får sällan napp. Metkroken passar bra med flöte.</translation>
    </message>
    <message>
        <source>Syötit: vihreä ja sininen tahna, madot ja toukat tuovat lisää tärppejä; punainen ja sininen tahna sekä toukat tuovat isompia kaloja.</source>
        <translation>Beten: grön och blå deg, maskar och larver ger fler napp; röd och blå deg samt larver ger större fiskar.</translation>
    </message>
    <message>
        <source>Veden lämpö: sinertävät uistimet sopivat alle 10-asteiseen, punertavat yli 12-asteiseen veteen, ja oikeassa vedessä ne houkuttelevat joskus hieman isompia kaloja. Lämpömittari näyttää veden lämmön.</source>
        <translation>Vattnets temperatur: blåaktiga drag passar i vatten under 10 grader, rödaktiga i vatten över 12 grader, och i rätt vatten lockar de ibland något större fiskar. Termometern visar hur varmt vattnet är.</translation>
    </message>
    <message>
        <source>Savuke suussa Kuhamo heittää pidemmälle, kelaa nopeammin eikä mutise.</source>
        <translation>Med en cigarett i munnen kastar Kuhamo längre, vevar snabbare och slutar muttra.</translation>
    </message>
    <message>
        <source>Normaali siima kestää 5 kg, Kesto siima 10 kg ja Neon-KestoSiima 20 kg. Kun viehe jää kiinni tai siima katkeaa, menetät vieheen ja joka toinen kerta myös siiman: ilman siimaa et pääse seuraavaan kisaan.</source>
        <translation>Normal lina håller 5 kg, Stark lina 10 kg och Stark neonlina 20 kg. När ett drag fastnar eller linan brister förlorar du draget, och varannan gång linan också: utan lina kommer du inte med i nästa tävling.</translation>
    </message>
    <message>
        <source>Atrainkisan näppäimet</source>
        <translation>Tangenter i ljusterfiske</translation>
    </message>
    <message>
        <source>Napsautus veteen</source>
        <translation>Klick på vattnet</translation>
    </message>
    <message>
        <source>Aloittaa kisan. Kisa kestää 60 kellon sekuntia.</source>
        <translation>Startar tävlingen. Den varar 60 sekunder på dess klocka.</translation>
    </message>
    <message>
        <source>Vasen nuoli ← ja oikea nuoli →</source>
        <translation>Vänsterpil ← och högerpil →</translation>
    </message>
    <message>
        <source>Siirtävät atrainta sivulle, kun se on ylhäällä.</source>
        <translation>Flyttar ljustret i sidled medan det är uppe.</translation>
    </message>
    <message>
        <source>Iskee atraimen alas; seuraava Ctrl vetää sen ylös. Kalat, joihin kärki osuu, tarttuvat ja nousevat atraimen mukana pintaan saaliiksi.</source>
        <translation>Stöter ljustret nedåt; nästa Ctrl drar upp det. Fiskar som spetsen träffar fastnar och följer med ljustret upp till ytan som fångst.</translation>
    </message>
    <message>
        <source>Pudottaa dynamiitin. Räjähdys tainnuttaa keskellä uivat kalat; ne kelluvat hitaasti ylöspäin, ja atrain nostaa ne.</source>
        <translation>Släpper en dynamitgubbe. Smällen bedövar fiskarna som simmar i mitten; de flyter sakta uppåt, och ljustret plockar upp dem.</translation>
    </message>
    <message>
        <source>Lopettaa kisan.</source>
        <translation>Avslutar tävlingen.</translation>
    </message>
    <message>
        <source>Tauko; sama näppäin jatkaa.</source>
        <translation>Paus; samma tangent fortsätter.</translation>
    </message>
    <message>
        <source>Nämä ohjeet.</source>
        <translation>Den här hjälpen.</translation>
    </message>
    <message>
        <source>Alas jäänyt atrain ei liiku sivulle: vedä se ensin ylös Ctrl:llä. Leveämpi, 2- tai 3-teräinen atrain osuu helpommin. Jokainen kala, joka nousee pintaan, on saalista.</source>
        <translation>Ett ljuster som är nere rör sig inte i sidled: dra upp det med Ctrl först. Ett bredare ljuster med 2 eller 3 uddar träffar lättare. Varje fisk som kommer upp till ytan räknas.</translation>
    </message>
    <message>
        <source>Säädöt-paneelin Nopeus-liukusäädin valitsee, kuinka tiheään kisaruutujen kaksi ajastinta lyövät: liike (heitto, vieheen vajoaminen, kalan veto, atrain ja kalat) ja kisan kello.</source>
        <translation>Reglaget Hastighet i panelen Inställningar bestämmer hur tätt tävlingsfönstrens två timrar slår: rörelsen (kastet, det sjunkande draget, fiskens drag, ljustret och fiskarna) och tävlingsklockan.</translation>
    </message>
    <message>
        <source>liike %1 ms välein, kellon sekunti %2 s; ohjeita seuraava aloittelija sai %3 kg kisassa ja voitti ensimmäisen sarjan %4 %:ssa yrityksistä</source>
        <translation>ett steg var %1&#xa0;ms, en klocksekund var %2&#xa0;s; en nybörjare som följde råden fick %3&#xa0;kg per tävling och vann första serien i %4&#xa0;% av försöken</translation>
    </message>
    <message>
        <source>Kisa kestää aina saman määrän kellon sekunteja, mutta nopeammalla asetuksella kello käy nopeammin ja kaikki liike on nopeampaa. Kelaus etenee vain näppäimiä painamalla, joten hitaalla asetuksella ehdit kelata enemmän ennen kuin kala ehtii vetää. Jos heiton lataus karkaa yli, valitse hitaampi nopeus.</source>
        <translation>En tävling varar alltid lika många klocksekunder, men med en snabbare inställning går klockan fortare och allt rör sig snabbare. Vevandet går bara framåt när du trycker på tangenterna, så med en långsam inställning hinner du veva mer innan fisken hinner dra. Om kastets laddning hela tiden blir för lång, välj en långsammare hastighet.</translation>
    </message>
    <message>
        <source>Nopeus valitaan ennen kisaa: uistelukisa ottaa sen alkaessaan, atrainkisa veteen napsautettaessa.</source>
        <translation>Välj hastighet före tävlingen: en dragfisketävling tar den när den börjar, en ljustertävling när du klickar på vattnet.</translation>
    </message>
    <message>
        <source>Ensimmäisen kisan tai harjoittelun alussa peli kysyy nopeuden kerran ja ehdottaa %1-nopeutta, jolla ohjeita seuraava aloittelija pärjäsi parhaiten. Valinta, kuten liukusäätimen siirtokin, muistetaan seuraavillakin kerroilla. Harjoittelun lopuksi peli kertoo kelaustahtisi ja sille sopivan nopeuden.</source>
        <translation>Inför den första tävlingen eller övningen frågar spelet en gång efter hastigheten och föreslår %1, där en nybörjare som följde råden klarade sig bäst. Valet, liksom att flytta reglaget, kommer ihåg även nästa gång. I slutet av en övning berättar spelet hur snabbt du vevade och vilken hastighet som passar det.</translation>
    </message>
    <message>
        <source>Tauko ja ohjeet</source>
        <translation>Paus och hjälp</translation>
    </message>
    <message>
        <source>P tai Pause kisaruudulla pysäyttää kellon ja kaiken liikkeen, ja ruudulla lukee Tauko. Sama näppäin jatkaa. Tauon aikana muut näppäimet eivät tee mitään.</source>
        <translation>P eller Pause i ett tävlingsfönster stoppar klockan och allt som rör sig, och i fönstret står det Paus. Samma tangent fortsätter. Under pausen gör inga andra tangenter någonting.</translation>
    </message>
    <message>
        <source>F1 avaa nämä ohjeet missä ikkunassa tahansa; hubissa myös oikean yläkulman Ohjeet-nappi. Kisaruudulla F1 tuo lisäksi näppäinohjeen takaisin ruudulle.</source>
        <translation>F1 öppnar den här hjälpen i vilket fönster som helst; i huvudfönstret gör knappen Hjälp i övre högra hörnet det också. I ett tävlingsfönster tar F1 också tillbaka tangentguiden.</translation>
    </message>
    <message>
        <source>Kun kisaruutu aukeaa ensimmäistä kertaa, kello seisoo niin kauan kuin näppäinohje on ruudulla. Tauko ei vie eikä anna peliaikaa: jatkaessa sekunti jatkuu siitä, mihin se jäi.</source>
        <translation>Första gången ett tävlingsfönster öppnas står klockan still så länge tangentguiden syns. En paus varken tar eller ger speltid: sekunden fortsätter precis där den slutade.</translation>
    </message>
    <message>
        <source>Vihjeet: kun kala tarttuu, tulee veneen luo tai karkaa, kun siima on katkeamaisillaan tai katkeaa, kun viehe jää vastarannalle tai pohjaan, kun koko siima menee vieheen mukana, kun salkku tarttuu ja atrainkisassa osuman tullessa ruudulla näkyy hetken lyhyt vihje (esimerkiksi &quot;Kala tarttui!&quot;, &quot;Viehe jäi pohjaan!&quot; tai &quot;Koko siima meni!&quot;) ja kuuluu merkkiääni, jos äänet ovat päällä. Vihjeet saa pois tämän ikkunan alareunasta.</source>
        <translation>Signaler: när en fisk nappar, når båten eller slipper loss, när linan håller på att brista eller brister, när draget fastnar på andra stranden eller i botten, när hela linan följer med draget, när en portfölj nappar och när ljustret träffar, blinkar en kort signal i fönstret (till exempel &quot;Fisk på!&quot;, &quot;Draget fastnade i botten!&quot; eller &quot;Hela linan försvann!&quot;) och ett pip hörs om ljuden är på. Signalerna kan stängas av längst ner i det här fönstret.</translation>
    </message>
    <message>
        <source>Ikkunan koko: hubissa Ctrl ja + tai - suurentaa tai pienentää ikkunaa, Ctrl ja 0 palauttaa näytön mukaisen koon. Kisaruudulla samat näppäimet toimivat ilman Ctrl:ää (myös numeronäppäimistön + ja -), ja F11 antaa kisalle koko näytön; F11 uudelleen palauttaa ikkunan. Kunkin ruudun koko muistetaan.</source>
        <translation>Fönstrets storlek: i huvudfönstret gör Ctrl och + eller - fönstret större eller mindre, och Ctrl och 0 återställer storleken som passar skärmen. I ett tävlingsfönster fungerar samma tangenter utan Ctrl (även + och - på det numeriska tangentbordet), och F11 ger tävlingen hela skärmen; F11 igen tar tillbaka fönstret. Varje fönsters storlek kommer ihåg.</translation>
    </message>
    <message>
        <source>Tallennus</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Tallennukseen menevät rahat, nimi, molemmat sarjat vastustajineen, ostetut välineet ja pakin sisältö. Ennätykset, pokaalit, dynamiitit ja nopeus säilyvät pelin kansiossa ilman tallennustakin.</source>
        <translation>En sparning innehåller dina pengar, ditt namn, båda serierna med motståndarna, utrustningen du köpt och det som finns i draglådan. Rekord, pokaler, dynamit och hastigheten finns kvar i spelets mapp även utan sparning.</translation>
    </message>
    <message>
        <source>Jos lopetat pelin, kun pelitilanne on muuttunut viimeisen tallennuksen tai avauksen jälkeen, peli kysyy, tallennetaanko ensin. Avatun tai tallennetun pelin se tallentaa samaan tiedostoon; uudelle pelille se avaa Säädöt, joissa valitset nimen. Ei lopettaa tallentamatta.</source>
        <translation>Om du avslutar när spelet har ändrats sedan du senast sparade eller öppnade det, frågar spelet om det ska sparas först. Ett spel som du öppnat eller sparat sparas i samma fil; för ett nytt spel öppnas Inställningar, där du väljer ett namn. Nej avslutar utan att spara.</translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Näppäimet</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Näppäin tai napsautus piilottaa, F1 tuo takaisin.</source>
        <translation>Valfri tangent eller ett klick döljer detta, F1 tar tillbaka det.</translation>
    </message>
    <message>
        <source>lataa heiton</source>
        <translation>ladda kastet</translation>
    </message>
    <message>
        <source>heittää</source>
        <translation>kasta</translation>
    </message>
    <message>
        <source>vuorotellen kelaa</source>
        <translation>växelvis: veva in</translation>
    </message>
    <message>
        <source>← tai →</source>
        <translation>← eller →</translation>
    </message>
    <message>
        <source>lähellä nostaa, monta painallusta</source>
        <translation>nära: lyft upp, tryck för tryck</translation>
    </message>
    <message>
        <source>nostaa kalan ylös</source>
        <translation>lyft upp fisken</translation>
    </message>
    <message>
        <source>tauko</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>ohjeet</source>
        <translation>hjälp</translation>
    </message>
    <message>
        <source>siirtää atrainta</source>
        <translation>flytta ljustret</translation>
    </message>
    <message>
        <source>isku alas / ylös</source>
        <translation>stöt ned / upp</translation>
    </message>
    <message>
        <source>dynamiitti</source>
        <translation>dynamit</translation>
    </message>
    <message>
        <source>tauko / ohjeet</source>
        <translation>paus / hjälp</translation>
    </message>
    <message>
        <source>Tauko</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>P jatkaa</source>
        <translation>P fortsätter</translation>
    </message>
    <message>
        <source>Kieli: tämän ikkunan alareunan kielinapeilla tai Säädöt-paneelin Kieli-valinnalla vaihdat pelin kielen; kukin kieli on nimetty omalla kielellään. Vaihto näkyy heti kaikissa ikkunoissa, ja valinta muistetaan.</source>
        <translation>Språk: med språkknapparna längst ner i det här fönstret eller med Språk-valet i panelen Inställningar byter du spelets språk; varje språk heter som det heter på sig självt. Bytet syns genast i alla fönster, och valet kommer ihåg.</translation>
    </message>
    <message>
        <source>Kaupasta ostetut uistimet, painot ja syötit menevät pakkiin. Pakki aukeaa Kaupan viereen ja uistelukisassa %1-napista.</source>
        <translation>Drag, sänken och beten du köper hamnar i draglådan. Lådan öppnas bredvid Butiken, och i en dragfisketävling med knappen %1.</translation>
    </message>
    <message>
        <source>Harjoittelu: hubin Harjoittelu-napista pääset uistelemaan valitsemaasi paikkaan omilla välineilläsi ilman maksua, kelloa ja tuloksia. Opas neuvoo ensimmäisen kalan vaihe vaiheelta. %1 palauttaa pelin täsmälleen ennalleen: harjoittelussa menetetyt vieheet, saaliit ja rahat eivät jää voimaan. Jos sinulta puuttuu kela, siima tai viehe, saat aloittelijan välineet lainaksi harjoittelun ajaksi, ja lopuksi peli kertoo kelaustahtisi ja sille sopivan nopeuden.</source>
        <translation>Övning: knappen Övning i huvudfönstret tar dig ut och dragfiska var du vill med din egen utrustning, utan avgift, klocka och resultat. En guide leder dig steg för steg till din första fisk. %1 återställer spelet precis som det var: drag, fångst och pengar som förlorats under övningen räknas inte. Saknar du rulle, lina eller drag får du låna nybörjarens utrustning under övningen, och till sist berättar spelet hur snabbt du vevar och vilken hastighet som passar dig.</translation>
    </message>
    <message>
        <source>Omat tallennuksesi teet itse: kirjoita Säädöt-paneelissa nimi, esimerkiksi Save.kuh, ja paina Tallenna. Nimessä saa olla enintään 8 merkkiä pääte mukaan lukien, ja sen pitää päättyä .kuh, jotta tallennus näkyy listassa. Listasta napsautettu tallennus näyttää nimensä, rahansa ja sarjansa, ja Avaa lataa sen.</source>
        <translation>Egna sparningar gör du själv: skriv ett namn i panelen Inställningar, till exempel Save.kuh, och tryck på Spara. Namnet får vara högst 8 tecken långt inklusive ändelsen, och det måste sluta på .kuh för att sparningen ska synas i listan. En sparning du klickar på i listan visar sitt namn, sina pengar och sin serie, och Öppna laddar den.</translation>
    </message>
    <message>
        <source>Peli pitää urasi tallessa sitä mukaa kuin pelaat, joten kaatuminen tai uloskirjautuminen ei vie mitään: seuraava käynnistys tarjoaa jatkoa siitä, ja kesken jäänyt kisa lasketaan aloittamattomaksi, eli maksu ja jäljellä olevat kisat ovat kuin ennen sen alkua.</source>
        <translation>Spelet håller din karriär sparad medan du spelar, så en krasch eller en utloggning tar ingenting: nästa start erbjuder att fortsätta därifrån, och en tävling som pågick räknas som inte startad, med avgiften och tävlingarna kvar som före starten.</translation>
    </message>
</context>
</TS>
