<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vihjeet kisoissa: &quot;Kala tarttui!&quot;, &quot;Siima kiristyy!&quot;…</source>
        <translation>Cues: &quot;Fish on!&quot;, &quot;Line&apos;s straining!&quot;…</translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation>Game language</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Etana</source>
        <translation>Snail</translation>
    </message>
    <message>
        <source>Hidas</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Nopea</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Turbo!</source>
        <translation>Turbo!</translation>
    </message>
    <message>
        <source>Pelin tavoite</source>
        <translation>The goal of the game</translation>
    </message>
    <message>
        <source>Kuhamo kilpailee kahdessa lajissa, uistelussa ja atrainkalastuksessa. Kummallakin lajilla on omat sarjaportaansa:</source>
        <translation>Kuhamo competes in two sports, trolling and spear fishing. Each has its own ladder of series:</translation>
    </message>
    <message>
        <source>Uistelu</source>
        <translation>Trolling</translation>
    </message>
    <message>
        <source>Atrain</source>
        <translation>Spear</translation>
    </message>
    <message>
        <source>Sarjassa on kymmenen vastustajaa ja määrätty määrä kisoja; Taulukko näyttää sarjan tilanteen ja montako kisaa on jäljellä. Kun sarjan viimeinen kisa on ohi, nouset seuraavaan sarjaan, jos kauden kokonaissaaliisi kokonaisina kiloina on suurempi kuin jokaisella vastustajalla; tasapeli ei riitä. Noususta saat bonuksen, ja ylimmän sarjan voittajaa odottaa pokaali.</source>
        <translation>A series has ten opponents and a set number of competitions; the Standings show how the series stands and how many competitions are left. When the last competition of a series is over, you move up to the next series if your total catch for the season, in whole kilos, beats every single opponent&apos;s; a tie won&apos;t do. Moving up earns you a bonus, and a trophy awaits the winner of the top series.</translation>
    </message>
    <message>
        <source>Rahaa saat kisoista: uistelussa joka saaliskilosta 5–20 mk sarjan mukaan, kisan voitosta 100 mk ja kisan suurimmasta kalasta 50 mk; atraimella 3 mk kilolta ja voitosta 50 mk. Aloitat 500 markalla.</source>
        <translation>You earn money in competitions: in trolling, 5–20 mk for every kilo you catch, depending on the series, 100 mk for a win and 50 mk for the biggest fish of the competition; with the spear, 3 mk a kilo and 50 mk for a win. You start with 500 mk.</translation>
    </message>
    <message>
        <source>Rahalla ostat Kaupasta parempia välineitä: parempi kela heittää pidemmälle ja kelaa nopeammin, vahvempi siima kestää isommat kalat, eri uistimet ja syötit houkuttelevat eri kaloja. Vie hiiri tavaran päälle, niin näet sen tiedot.</source>
        <translation>Money buys better gear in the Shop: a better reel casts farther and reels faster, a stronger line holds bigger fish, and different lures and baits tempt different fish. Hover the mouse over an item to see what it does.</translation>
    </message>
    <message>
        <source>Uistelukisaan tarvitset kelan, siiman ja ainakin yhden uistimen. Ilman kausikorttia jokainen uistelukisa maksaa 20 mk. Atrainkisaan tarvitset atraimen.</source>
        <translation>For a trolling competition you need a reel, a line and at least one lure. Without a season license every trolling competition costs 20 mk. For a spear competition you need a spear.</translation>
    </message>
    <message>
        <source>Neuvoja aloittelijalle</source>
        <translation>Advice for beginners</translation>
    </message>
    <message>
        <source>%1n vastustajat saavat kisassa keskimäärin lähes 5 kg ja paras heistä yli 10 kg. Kalan veto ja siiman löystyminen etenevät joka liikeaskeleella, kelaus vain näppäintä painamalla: mitä nopeampi asetus, sitä pienemmän kalan kela jaksaa tuoda rantaan.</source>
        <translation>In the %1, opponents land almost 5 kg a competition on average, and the best of them over 10 kg. The fish&apos;s pull and the slackening of the line go on with every step of the game, but reeling only when you press a key: the faster the setting, the smaller the fish your reel can bring ashore.</translation>
    </message>
    <message>
        <source>Nopeus</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Osta ensin</source>
        <translation>Buy first</translation>
    </message>
    <message>
        <source>Siimaan</source>
        <translation>On the line</translation>
    </message>
    <message>
        <source>Ennen heittoa Veto-Vaappu, Raskas paino ja Punainen Kalatahna, ja uudet tilalle, kun syötti loppuu tai viehe katoaa.</source>
        <translation>Before you cast: a Trolling Plug, a Heavy Sinker and Red Paste, and fresh ones when the bait runs out or the lure is lost.</translation>
    </message>
    <message>
        <source>Kala kiinni</source>
        <translation>Fish on</translation>
    </message>
    <message>
        <source>Siiman varustaminen: Uistin Pakki</source>
        <translation>Rigging the line: the Tackle Box</translation>
    </message>
    <message>
        <source>Uistin</source>
        <translation>Lure</translation>
    </message>
    <message>
        <source>Napsautus laittaa uistimen siimaan; se näkyy kisaruudun yläreunassa ja jää myös pakkiin. Kisan alussa siima on aina tyhjä: valitse uistin ensin, muuten yksikään näppäin ei tee mitään.</source>
        <translation>A click puts the lure on the line; it shows at the top of the competition screen and stays in the box as well. Every competition starts with an empty line: pick a lure first, or no key will do a thing.</translation>
    </message>
    <message>
        <source>Paino</source>
        <translation>Sinker</translation>
    </message>
    <message>
        <source>Napsautus ripustaa painon siimaan. Seuraava napsautus kumpaan tahansa painoon ottaa painon pois, joten painon vaihto vaatii kaksi napsautusta.</source>
        <translation>A click hangs the sinker on the line. The next click on either sinker takes it off again, so changing sinkers takes two clicks.</translation>
    </message>
    <message>
        <source>HeittoKoho</source>
        <translation>Casting Float</translation>
    </message>
    <message>
        <source>Koho pitää vieheen samassa syvyydessä; pakkiin tulee liukusäädin, jolla syvyys valitaan.</source>
        <translation>The float keeps the lure at one depth; a slider appears in the box for choosing the depth.</translation>
    </message>
    <message>
        <source>Syötti</source>
        <translation>Bait</translation>
    </message>
    <message>
        <source>Tahna, madot tai toukat laitetaan siimassa olevaan uistimeen: vieheen kuvaan tulee **. Annos kestää kaksi nostoa; karkuun päässyt kala kuluttaa sitä myös.</source>
        <translation>Paste, worms or maggots go on the lure on the line: ** appears on the lure&apos;s picture. One helping lasts two lifts; a fish that gets away eats some of it too.</translation>
    </message>
    <message>
        <source>Savukeaski</source>
        <translation>Cigarette Pack</translation>
    </message>
    <message>
        <source>Napsautus sytyttää tupakan.</source>
        <translation>A click lights a cigarette.</translation>
    </message>
    <message>
        <source>Tyhjennä Pakkia</source>
        <translation>Empty the Box</translation>
    </message>
    <message>
        <source>Kaupan napin jälkeen seuraavaksi napsautettu pakin paikka tyhjenee.</source>
        <translation>After you press this button in the Shop, the next slot you click in the box is emptied.</translation>
    </message>
    <message>
        <source>Uistelukisan näppäimet</source>
        <translation>Trolling keys</translation>
    </message>
    <message>
        <source>Vasen nuoli ←</source>
        <translation>Left arrow ←</translation>
    </message>
    <message>
        <source>Oikea nuoli →</source>
        <translation>Right arrow →</translation>
    </message>
    <message>
        <source>Heittää. Mitä pidempi lataus, sitä pidemmälle viehe lentää.</source>
        <translation>Casts. The longer the charge, the farther the lure flies.</translation>
    </message>
    <message>
        <source>→ ja ← vuorotellen</source>
        <translation>→ and ← in turn</translation>
    </message>
    <message>
        <source>Kelaa vieheen takaisin, askel joka painalluksella. Ensimmäinen kelaus on →; sama nuoli kahdesti ei kelaa.</source>
        <translation>Reels the lure in, one step per press. The first turn is →; the same arrow twice doesn&apos;t reel.</translation>
    </message>
    <message>
        <source>← tai → lähellä</source>
        <translation>← or → up close</translation>
    </message>
    <message>
        <source>Nostaa vedestä nostetun kalan ylös. Ilman haavia kala lipsahtaa joskus otteesta.</source>
        <translation>Lifts the fish you&apos;ve pulled from the water up into your hands. Without a landing net it sometimes slips from your grip.</translation>
    </message>
    <message>
        <source>P tai Pause</source>
        <translation>P or Pause</translation>
    </message>
    <message>
        <source>Tauko: kello ja kaikki liike pysähtyvät. Sama näppäin jatkaa.</source>
        <translation>Pause: the clock and everything that moves stop. The same key carries on.</translation>
    </message>
    <message>
        <source>Nämä ohjeet. Kisan kello seisoo, kun ohjeet ovat auki.</source>
        <translation>This help. The competition clock stands still while it&apos;s open.</translation>
    </message>
    <message>
        <source>Avaa uistinpakin. Nappi on piilossa heitosta siihen asti, kun viehe on taas rannassa.</source>
        <translation>Opens the tackle box. The button hides from the cast until the lure is back at the shore.</translation>
    </message>
    <message>
        <source>Näyttää tämän kisan saaliin.</source>
        <translation>Shows your catch in this competition.</translation>
    </message>
    <message>
        <source>Lopettaa kisan seuraavalla kellon lyönnillä; siimassa oleva kala ei ole saalista.</source>
        <translation>Ends the competition at the next tick of the clock; a fish still on the line doesn&apos;t count.</translation>
    </message>
    <message>
        <source>Jokainen kelausaskel antaa kalalle tilaisuuden tarttua, paitsi aivan rannan tuntumassa. Kun kala on kiinni, palkki näyttää siiman kireyden: jokainen kelaus kiristää siimaa ja odottaminen löysää. Jos palkki lyhenee siiman rajan yli, siima katkeaa. Kalan tultua rantaan nosta se nuolilla vedestä ja Ctrl:llä ylös.</source>
        <translation>Every turn of the reel gives a fish a chance to bite, except right by the shore. Once a fish is hooked, the bar shows how tight the line is: every turn tightens it and waiting slackens it. If the bar shrinks past the line&apos;s limit, the line snaps. When the fish reaches the shore, lift it out of the water with the arrows and up with Ctrl.</translation>
    </message>
    <message>
        <source>Kisa kestää 200 kellon sekuntia. Kala, joka on kisan loppuessa vielä siimassa, ei ole saalista.</source>
        <translation>A competition lasts 200 seconds of its clock. A fish still on the line when time runs out doesn&apos;t count.</translation>
    </message>
    <message>
        <source>Vinkkejä uisteluun</source>
        <translation>Trolling tips</translation>
    </message>
    <message>
        <source>Lyhyt lataus antaa lyhyen heiton. Viehe putoaa lähelle, missä kalat syövät huonosti (aivan rannassa eivät lainkaan), ja kala karkaa, jos se vetää vieheen kauemmas kuin heiton pituus sallii: lyhyen heiton jälkeen tarttunut kala pääsee melkein heti karkuun. Heiton pituus näkyy palkin oikealla puolella.</source>
        <translation>A short charge makes a short cast. The lure lands close in, where the fish bite poorly (right by the shore, not at all), and a fish gets away if it drags the lure farther out than the cast allows: one hooked after a short cast is gone almost at once. The length of the cast shows to the right of the bar.</translation>
    </message>
    <message>
        <source>Liian pitkä lataus (palkki melkein loppuun) tekee lyhyen, korkean heiton, ja jos palkki loppuu kokonaan, lataus alkaa alusta.</source>
        <translation>Too long a charge (the bar nearly gone) makes a short, high cast, and if the bar runs out completely, the charge starts over.</translation>
    </message>
    <message>
        <source>Uppoavat uistimet, eli kaikki muut paitsi vaaput, vajoavat aina kun et kelaa, ja kelaus nostaa niitä. Paino saa ne vajoamaan nopeammin, raskas paino nopeimmin. Jos viehe osuu pohjaan, se jää kiinni ja menetät sen: kelaa ajoissa.</source>
        <translation>Sinking lures, that is all but the plugs, sink whenever you&apos;re not reeling, and reeling lifts them. A sinker makes them sink faster, a heavy sinker fastest of all. If the lure hits the bottom, it snags and you lose it: reel in time.</translation>
    </message>
    <message>
        <source>Vaaput (Pikku-, Ahven-, Pitkä-, Käyrä- ja Veto-Vaappu) nousevat levossa kohti pintaa ja sukeltavat kelatessa. Matalassa vedessä, kuten koskessa, sukeltava vaappu voi osua pohjaan.</source>
        <translation>Plugs (the Tiny, Perch, Long, Crooked and Trolling Plug) rise toward the surface at rest and dive as you reel. In shallow water, such as rapids, a diving plug can hit the bottom.</translation>
    </message>
    <message>
        <source>Ruohouistimet eivät jää kiinni pohjaan eivätkä vastarannalle.</source>
        <translation>Weedless lures never snag, neither on the bottom nor on the far bank.</translation>
    </message>
    <message>
        <source>Syvällä kalat ovat isompia ja syövät paremmin. Luotain näyttää vieheen syvyyden ruudun vasemmassa reunassa.</source>
        <translation>Down deep the fish are bigger and bite better. The echo sounder shows the lure&apos;s depth at the left edge of the screen.</translation>
    </message>
    <message>
        <source>Joella, purolla ja koskella on vastaranta. Sinne lentänyt viehe jää kiinni, ellei se ole ruohouistin. Puroissa vastaranta on lähellä, joten heitä lyhyemmin. Vastarannan edustalta tarttuu hieman isompia kaloja.</source>
        <translation>Rivers, brooks and rapids have a far bank. A lure that lands there snags, unless it&apos;s a weedless lure. On a brook the far bank is close, so cast shorter. Slightly bigger fish bite just off the far bank.</translation>
    </message>
    <message>
        <source>HeittoKohon kanssa älä kelaa: kalat syövät kellon käydessä. Kelattu koho saa harvoin tärppejä. OngenKoukku sopii kohon kanssa.</source>
        <translation>Don&apos;t reel with a Casting Float: the fish bite as the clock runs. A float you keep reeling rarely gets a bite. The Fishing Hook goes well with a float.</translation>
    </message>
    <message>
        <source>Syötit: vihreä ja sininen tahna, madot ja toukat tuovat lisää tärppejä; punainen ja sininen tahna sekä toukat tuovat isompia kaloja.</source>
        <translation>Baits: green and blue paste, worms and maggots bring more bites; red and blue paste and maggots bring bigger fish.</translation>
    </message>
    <message>
        <source>Veden lämpö: sinertävät uistimet sopivat alle 10-asteiseen, punertavat yli 12-asteiseen veteen, ja oikeassa vedessä ne houkuttelevat joskus hieman isompia kaloja. Lämpömittari näyttää veden lämmön.</source>
        <translation>Water temperature: bluish lures suit water under 10 degrees, reddish ones water over 12 degrees, and in the right water they sometimes tempt slightly bigger fish. The thermometer shows how warm the water is.</translation>
    </message>
    <message>
        <source>Savuke suussa Kuhamo heittää pidemmälle, kelaa nopeammin eikä mutise.</source>
        <translation>With a cigarette in his mouth, Kuhamo casts farther, reels faster and stops grumbling.</translation>
    </message>
    <message>
        <source>Normaali siima kestää 5 kg, Kesto siima 10 kg ja Neon-KestoSiima 20 kg. Kun viehe jää kiinni tai siima katkeaa, menetät vieheen ja joka toinen kerta myös siiman: ilman siimaa et pääse seuraavaan kisaan.</source>
        <translation>The Normal Line holds 5 kg, the Strong Line 10 kg and the Neon Strong Line 20 kg. When a lure snags or the line snaps, you lose the lure, and every other time the line as well: with no line you can&apos;t enter the next competition.</translation>
    </message>
    <message>
        <source>Atrainkisan näppäimet</source>
        <translation>Spear keys</translation>
    </message>
    <message>
        <source>Napsautus veteen</source>
        <translation>Click on the water</translation>
    </message>
    <message>
        <source>Aloittaa kisan. Kisa kestää 60 kellon sekuntia.</source>
        <translation>Starts the competition. It lasts 60 seconds of its clock.</translation>
    </message>
    <message>
        <source>Vasen nuoli ← ja oikea nuoli →</source>
        <translation>Left arrow ← and right arrow →</translation>
    </message>
    <message>
        <source>Siirtävät atrainta sivulle, kun se on ylhäällä.</source>
        <translation>Move the spear sideways while it&apos;s up.</translation>
    </message>
    <message>
        <source>Iskee atraimen alas; seuraava Ctrl vetää sen ylös. Kalat, joihin kärki osuu, tarttuvat ja nousevat atraimen mukana pintaan saaliiksi.</source>
        <translation>Thrusts the spear down; the next Ctrl pulls it back up. Fish the tip hits stay on it and come up to the surface with the spear as your catch.</translation>
    </message>
    <message>
        <source>Pudottaa dynamiitin. Räjähdys tainnuttaa keskellä uivat kalat; ne kelluvat hitaasti ylöspäin, ja atrain nostaa ne.</source>
        <translation>Drops a stick of dynamite. The blast stuns the fish swimming in the middle; they float slowly upward, and the spear picks them up.</translation>
    </message>
    <message>
        <source>Lopettaa kisan.</source>
        <translation>Ends the competition.</translation>
    </message>
    <message>
        <source>Tauko; sama näppäin jatkaa.</source>
        <translation>Pause; the same key carries on.</translation>
    </message>
    <message>
        <source>Nämä ohjeet.</source>
        <translation>This help.</translation>
    </message>
    <message>
        <source>Alas jäänyt atrain ei liiku sivulle: vedä se ensin ylös Ctrl:llä. Leveämpi, 2- tai 3-teräinen atrain osuu helpommin. Jokainen kala, joka nousee pintaan, on saalista.</source>
        <translation>A spear left down won&apos;t move sideways: pull it up with Ctrl first. A wider spear with 2 or 3 prongs hits more easily. Every fish that comes up to the surface counts.</translation>
    </message>
    <message>
        <source>Säädöt-paneelin Nopeus-liukusäädin valitsee, kuinka tiheään kisaruutujen kaksi ajastinta lyövät: liike (heitto, vieheen vajoaminen, kalan veto, atrain ja kalat) ja kisan kello.</source>
        <translation>The Speed slider in the Settings panel sets how often the competition screens&apos; two timers beat: the motion (the cast, the sinking lure, the fish&apos;s pull, the spear and the fish) and the competition clock.</translation>
    </message>
    <message>
        <source>Kisa kestää aina saman määrän kellon sekunteja, mutta nopeammalla asetuksella kello käy nopeammin ja kaikki liike on nopeampaa. Kelaus etenee vain näppäimiä painamalla, joten hitaalla asetuksella ehdit kelata enemmän ennen kuin kala ehtii vetää. Jos heiton lataus karkaa yli, valitse hitaampi nopeus.</source>
        <translation>A competition always lasts the same number of clock seconds, but at a faster setting the clock runs faster and everything moves faster. Reeling only moves when you press the keys, so at a slow setting you get more reeling done before the fish can pull. If your cast keeps overcharging, pick a slower speed.</translation>
    </message>
    <message>
        <source>Nopeus valitaan ennen kisaa: uistelukisa ottaa sen alkaessaan, atrainkisa veteen napsautettaessa.</source>
        <translation>Choose the speed before a competition: a trolling competition takes it as it starts, a spear competition when you click the water.</translation>
    </message>
    <message>
        <source>Tauko ja ohjeet</source>
        <translation>Pause and help</translation>
    </message>
    <message>
        <source>P tai Pause kisaruudulla pysäyttää kellon ja kaiken liikkeen, ja ruudulla lukee Tauko. Sama näppäin jatkaa. Tauon aikana muut näppäimet eivät tee mitään.</source>
        <translation>P or Pause on a competition screen stops the clock and everything that moves, and the screen says Pause. The same key carries on. While paused, no other key does anything.</translation>
    </message>
    <message>
        <source>F1 avaa nämä ohjeet missä ikkunassa tahansa; hubissa myös oikean yläkulman Ohjeet-nappi. Kisaruudulla F1 tuo lisäksi näppäinohjeen takaisin ruudulle.</source>
        <translation>F1 opens this help in any window; in the hub, so does the Help button in the top right corner. On a competition screen F1 also brings the key legend back.</translation>
    </message>
    <message>
        <source>Kun kisaruutu aukeaa ensimmäistä kertaa, kello seisoo niin kauan kuin näppäinohje on ruudulla. Tauko ei vie eikä anna peliaikaa: jatkaessa sekunti jatkuu siitä, mihin se jäi.</source>
        <translation>The first time a competition screen opens, the clock stands still for as long as the key legend is showing. A pause neither costs nor gives you playing time: the second carries on right where it left off.</translation>
    </message>
    <message>
        <source>Ikkunan koko: hubissa Ctrl ja + tai - suurentaa tai pienentää ikkunaa, Ctrl ja 0 palauttaa näytön mukaisen koon. Kisaruudulla samat näppäimet toimivat ilman Ctrl:ää (myös numeronäppäimistön + ja -), ja F11 antaa kisalle koko näytön; F11 uudelleen palauttaa ikkunan. Kunkin ruudun koko muistetaan.</source>
        <translation>Window size: in the hub, Ctrl and + or - makes the window bigger or smaller, and Ctrl and 0 restores the size that fits your screen. On a competition screen the same keys work without Ctrl (the keypad&apos;s + and - too), and F11 gives the competition the whole screen; F11 again brings the window back. Each screen&apos;s size is remembered.</translation>
    </message>
    <message>
        <source>Tallennus</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Tallennukseen menevät rahat, nimi, molemmat sarjat vastustajineen, ostetut välineet ja pakin sisältö. Ennätykset, pokaalit, dynamiitit ja nopeus säilyvät pelin kansiossa ilman tallennustakin.</source>
        <translation>A save keeps your money, your name, both series with their opponents, the gear you&apos;ve bought and what&apos;s in the tackle box. Records, trophies, dynamite and the speed stay in the game&apos;s folder even without a save.</translation>
    </message>
    <message>
        <source>Jos lopetat pelin, kun pelitilanne on muuttunut viimeisen tallennuksen tai avauksen jälkeen, peli kysyy, tallennetaanko ensin. Avatun tai tallennetun pelin se tallentaa samaan tiedostoon; uudelle pelille se avaa Säädöt, joissa valitset nimen. Ei lopettaa tallentamatta.</source>
        <translation>If you quit when the game has changed since you last saved or opened it, the game asks whether to save first. A game you opened or saved goes back into the same file; for a new game it opens the Settings, where you pick a name. No quits without saving.</translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Näppäimet</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Näppäin tai napsautus piilottaa, F1 tuo takaisin.</source>
        <translation>Any key or click hides this, F1 brings it back.</translation>
    </message>
    <message>
        <source>lataa heiton</source>
        <translation>charge the cast</translation>
    </message>
    <message>
        <source>heittää</source>
        <translation>cast</translation>
    </message>
    <message>
        <source>vuorotellen kelaa</source>
        <translation>alternate to reel in</translation>
    </message>
    <message>
        <source>← tai →</source>
        <translation>← or →</translation>
    </message>
    <message>
        <source>nostaa kalan ylös</source>
        <translation>lift the fish up</translation>
    </message>
    <message>
        <source>tauko</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>ohjeet</source>
        <translation>help</translation>
    </message>
    <message>
        <source>siirtää atrainta</source>
        <translation>move the spear</translation>
    </message>
    <message>
        <source>isku alas / ylös</source>
        <translation>thrust down / up</translation>
    </message>
    <message>
        <source>dynamiitti</source>
        <translation>dynamite</translation>
    </message>
    <message>
        <source>tauko / ohjeet</source>
        <translation>pause / help</translation>
    </message>
    <message>
        <source>Tauko</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>P jatkaa</source>
        <translation>P to go on</translation>
    </message>
    <message>
        <source>Kauden kokonaissaaliiseen aiemmat kisat lasketaan kokonaisina kiloina ja vain viimeisin kisa grammoineen: %1 kg ja sen jälkeen %2 kg tekevät yhteensä %3 kg.</source>
        <translation>Your season total counts earlier competitions in whole kilos and only the latest one to the gram: %1 kg and then %2 kg make %3 kg in all.</translation>
    </message>
    <message>
        <source>Vihjeet: kun kala tarttuu, tulee veneen luo tai karkaa, kun siima on katkeamaisillaan tai katkeaa, kun viehe jää vastarannalle tai pohjaan, kun koko siima menee vieheen mukana, kun salkku tarttuu ja atrainkisassa osuman tullessa ruudulla näkyy hetken lyhyt vihje (esimerkiksi &quot;Kala tarttui!&quot;, &quot;Viehe jäi pohjaan!&quot; tai &quot;Koko siima meni!&quot;) ja kuuluu merkkiääni, jos äänet ovat päällä. Vihjeet saa pois tämän ikkunan alareunasta.</source>
        <translation>Cues: when a fish bites, reaches the boat or gets away, when the line is about to snap or snaps, when the lure is left on the far bank or snagged on the bottom, when the whole line goes with the lure, when a briefcase takes the lure, and when the spear hits, a short cue flashes on the screen (such as &quot;Fish on!&quot;, &quot;Lure snagged on the bottom!&quot; or &quot;The whole line&apos;s gone!&quot;) with a beep if the sounds are on. You can turn the cues off at the bottom of this window.</translation>
    </message>
    <message>
        <source>Uistele %1-nopeudella. %2-nopeudella sama pelaaja saa noin %3 kg kisassa, %4-nopeudella noin %5 kg. Atrainkisa sujuu parhaiten %4-nopeudella.</source>
        <translation>Troll at %1 speed. At %2 speed the same player lands about %3 kg a competition, at %4 speed about %5 kg. Spear competitions go best at %4 speed.</translation>
    </message>
    <message>
        <source>Umpi-Kela, Normaali Siima, kaksi Veto-Vaappua, kaksi Raskasta painoa ja Punainen Kalatahna: yhteensä 370 mk. Osta kadonneiden tilalle uudet ennen muuta. Osta Haavi (200 mk), kun sen jälkeen jää vielä 20 mk seuraavan kisan maksuun: ilman haavia joka neljäs rantaan tuotu kala lipsahtaa otteesta.</source>
        <translation>A Closed Reel, a Normal Line, two Trolling Plugs, two Heavy Sinkers and Red Paste: 370 mk in all. Replace whatever was lost before anything else. Buy a Landing Net (200 mk) once 20 mk would still be left after it for the next competition&apos;s fee: without one, every fourth fish you bring ashore slips out of your hands.</translation>
    </message>
    <message>
        <source>Ilman luotainta et näe vieheen syvyyttä, joten pidä se syvällä laskemalla: yksi kelaus on yksi painallus, → ja ← vuorotellen. Jokainen kelaus vie vaappua syvemmälle, ja levossa se nousee. Pelaa veden mukaan (paikan nimi on ikkunan otsikossa):</source>
        <translation>Without the sonar you can&apos;t see how deep the lure is, so keep it deep by counting: one turn is one press, → and ← in turn. Every turn takes the plug deeper, and at rest it rises. Play by the water (the place&apos;s name is in the window&apos;s title):</translation>
    </message>
    <message>
        <source>Meri, järvet ja Poukama</source>
        <translation>The sea, the lakes and the bay</translation>
    </message>
    <message>
        <source>Joet</source>
        <translation>Rivers</translation>
    </message>
    <message>
        <source>Purot</source>
        <translation>Brooks</translation>
    </message>
    <message>
        <source>Kosket</source>
        <translation>Rapids</translation>
    </message>
    <message>
        <source>Pidä ← pohjassa noin %1 s (%2 liikeaskelta) ja heitä. Kun viehe molskahtaa veteen, kelaa heti %3 kertaa niin nopeasti kuin pystyt, sitten kerran noin %4 sekunnin välein (%5 liikeaskelta) niin kauan kuin kalaa ei ole kiinni. Näin pelaava sai täällä noin %6 kg kisassa.</source>
        <translation>Hold ← down for about %1 s (%2 steps) and cast. When the lure splashes into the water, reel %3 turns at once as fast as you can, then one turn every %4 seconds or so (%5 steps) for as long as no fish is on. A player doing just this landed about %6 kg a competition here.</translation>
    </message>
    <message>
        <source>Kelaa niin nopeasti kuin pystyt. Kireys kasvattaa palkin vihreää osaa vasemmalle: jos punaista jää alle neljännes, pidä tauko, kunnes punaista on taas puolet. Jos kala vie viehettä kauemmas, vaikka kelaat, päästä se menemään, ettei siima katkea ja vie viehettä, painoa ja syöttiä.</source>
        <translation>Reel as fast as you can. Tension makes the green part of the bar grow to the left: if less than a quarter of it is left red, stop until it is half red again. If the fish drags the lure farther out even while you reel, let it go, or the line snaps and takes the lure, the sinker and the bait with it.</translation>
    </message>
    <message>
        <source>Nosto</source>
        <translation>Lifting</translation>
    </message>
    <message>
        <source>Kun kala on veneen tai rannan luona, paina ← tai → yhä uudelleen: jokainen painallus nostaa sitä vähän, ja Umpi-Kelalla kala on ilmassa noin %1 painalluksen jälkeen. Paina sitten Ctrl.</source>
        <translation>When the fish is at the boat or the shore, press ← or → again and again: every press lifts it a little, and with the Closed Reel the fish is out of the water after about %1 presses. Then press Ctrl.</translation>
    </message>
    <message>
        <source>Näin pelaava, seitsemän näppäintä sekunnissa painava pelaaja sai %1-nopeudella %2ssa noin %3 kg kisassa ennen haavia ja noin %4 kg haavin kanssa, ja voitti ensimmäisen sarjansa vähintään %5 kertaa kymmenestä.</source>
        <translation>A player doing just this, pressing seven keys a second at %1 speed, landed about %3 kg a competition in the %2 before buying the landing net and about %4 kg with it, and won the first series at least %5 times out of ten.</translation>
    </message>
    <message>
        <source>Aloittaa heiton latauksen: palkin vihreä osa kasvaa vasemmalle ja heiton voima kasvaa.</source>
        <translation>Starts charging the cast: the green part of the bar grows to the left and the cast gets stronger.</translation>
    </message>
    <message>
        <source>Kun viehe on tullut veneen tai rannan luo, jokainen ← tai → nostaa sitä vähän, kalan kanssa tai ilman; Umpi-Kelalla vedestä ilmaan on noin %1 painallusta, ja vahvempi kela nostaa nopeammin. Tyhjä viehe lähtee pois vedestä, kun se on ylhäällä.</source>
        <translation>When the lure has reached the boat or the shore, every ← or → lifts it a little, with a fish or without; with the Closed Reel it takes about %1 presses from the water into the air, and a stronger reel lifts faster. An empty lure comes out of the water once it is up.</translation>
    </message>
    <message>
        <source>lähellä nostaa, monta painallusta</source>
        <translation>up close: lift out, press by press</translation>
    </message>
    <message>
        <source>liike %1 ms välein, kellon sekunti %2 s; ohjeita seuraava aloittelija sai %3 kg kisassa ja voitti ensimmäisen sarjan %4 %:ssa yrityksistä</source>
        <translation>a move every %1&#xa0;ms, a clock second every %2&#xa0;s; a beginner who followed the advice caught %3&#xa0;kg a competition and won the first series %4&#xa0;% of the time</translation>
    </message>
    <message>
        <source>Ensimmäisen kisan tai harjoittelun alussa peli kysyy nopeuden kerran ja ehdottaa %1-nopeutta, jolla ohjeita seuraava aloittelija pärjäsi parhaiten. Valinta, kuten liukusäätimen siirtokin, muistetaan seuraavillakin kerroilla. Harjoittelun lopuksi peli kertoo kelaustahtisi ja sille sopivan nopeuden.</source>
        <translation>Before the first competition or practice round the game asks for the pace once and proposes %1, at which a beginner who followed the advice did best. The choice, like moving the slider, is remembered the next times too. At the end of a practice round the game tells you your cranking rate and the pace that suits it.</translation>
    </message>
    <message>
        <source>Kieli: tämän ikkunan alareunan kielinapeilla tai Säädöt-paneelin Kieli-valinnalla vaihdat pelin kielen; kukin kieli on nimetty omalla kielellään. Vaihto näkyy heti kaikissa ikkunoissa, ja valinta muistetaan.</source>
        <translation>Language: the language buttons at the bottom of this window, or the Language choice in the Settings panel, switch the game&apos;s language; each language is named in itself. The change shows at once in every window, and your choice is remembered.</translation>
    </message>
    <message>
        <source>Kaupasta ostetut uistimet, painot ja syötit menevät pakkiin. Pakki aukeaa Kaupan viereen ja uistelukisassa %1-napista.</source>
        <translation>The lures, sinkers and baits you buy go into the tackle box. The box opens next to the Shop, and in a trolling competition from the %1 button.</translation>
    </message>
    <message>
        <source>Harjoittelu: hubin Harjoittelu-napista pääset uistelemaan valitsemaasi paikkaan omilla välineilläsi ilman maksua, kelloa ja tuloksia. Opas neuvoo ensimmäisen kalan vaihe vaiheelta. %1 palauttaa pelin täsmälleen ennalleen: harjoittelussa menetetyt vieheet, saaliit ja rahat eivät jää voimaan. Jos sinulta puuttuu kela, siima tai viehe, saat aloittelijan välineet lainaksi harjoittelun ajaksi, ja lopuksi peli kertoo kelaustahtisi ja sille sopivan nopeuden.</source>
        <translation>Practice: the hub&apos;s Practice button takes you trolling wherever you like with your own gear, with no fee, no clock and no results. A guide walks you through your first fish step by step. %1 puts the game back exactly as it was: lures, catches and money lost in practice don&apos;t count. If you have no reel, line or lure, you are lent a beginner&apos;s gear for the round, and at the end the game tells you how fast you crank and which pace suits it.</translation>
    </message>
    <message>
        <source>Omat tallennuksesi teet itse: kirjoita Säädöt-paneelissa nimi, esimerkiksi Save.kuh, ja paina Tallenna. Nimessä saa olla enintään 8 merkkiä pääte mukaan lukien, ja sen pitää päättyä .kuh, jotta tallennus näkyy listassa. Listasta napsautettu tallennus näyttää nimensä, rahansa ja sarjansa, ja Avaa lataa sen.</source>
        <translation>Your own saves you make yourself: type a name in the Settings panel, such as Save.kuh, and press Save. The name can be at most 8 characters long, ending included, and it must end in .kuh for the save to show up in the list. Click a save in the list to see its name, money and series, and Open loads it.</translation>
    </message>
    <message>
        <source>Peli pitää urasi tallessa sitä mukaa kuin pelaat, joten kaatuminen tai uloskirjautuminen ei vie mitään: seuraava käynnistys tarjoaa jatkoa siitä, ja kesken jäänyt kisa lasketaan aloittamattomaksi, eli maksu ja jäljellä olevat kisat ovat kuin ennen sen alkua.</source>
        <translation>The game keeps your career as you play, so a crash or a logout loses nothing: the next start offers to continue from there, and a competition that was running counts as not started, with the fee and the competitions left as they were before it began.</translation>
    </message>
</context>
</TS>
