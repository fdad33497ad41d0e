#include "core/HelpTexts.h"

#include "common/Numbers.h"
#include "core/Ladders.h"
#include "core/Speed.h"

#include <QStringList>

namespace HelpTexts {

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

Line para(const char *text)
{
    return {QString(), u(text)};
}

Line key(const char *keys, const char *text)
{
    return {u(keys), u(text)};
}

template <size_t N>
QString ladder(const std::array<Ladders::Tier, N> &tiers)
{
    QStringList names;
    for (const Ladders::Tier &tier : tiers)
        names << Ladders::nameOf(tier);
    return names.join(QStringLiteral(" → "));
}

// The speed names as the settings panel shows them, slowest first.
const char *const kSpeedNames[] = {"Etana", "Hidas", "Normaali", "Nopea", "Turbo!"};

Section goal()
{
    return {u("Pelin tavoite"),
            {para("Kuhamo kilpailee kahdessa lajissa, uistelussa ja atrainkalastuksessa. Kummallakin "
                  "lajilla on omat sarjaportaansa:"),
             {u("Uistelu"), ladder(Ladders::trolling())},
             {u("Atrain"), ladder(Ladders::spear())},
             para("Sarjassa on kymmenen vastustajaa ja määrätty määrä kisoja; Taulukko näyttää sarjan "
                  "tilanteen ja montako kisaa on jäljellä. Kun sarjan viimeinen kisa on ohi, nouset "
                  "seuraavaan sarjaan, jos kauden kokonaissaaliisi kokonaisina kiloina on suurempi kuin "
                  "jokaisella vastustajalla; tasapeli ei riitä. Noususta saat bonuksen, ja ylimmän "
                  "sarjan voittajaa odottaa pokaali."),
             para("Rahaa saat kisoista: uistelussa joka saaliskilosta 5–20 mk sarjan mukaan, kisan "
                  "voitosta 100 mk ja kisan suurimmasta kalasta 50 mk; atraimella 3 mk kilolta ja "
                  "voitosta 50 mk. Aloitat 500 markalla."),
             para("Rahalla ostat Kaupasta parempia välineitä: parempi kela heittää pidemmälle ja kelaa "
                  "nopeammin, vahvempi siima kestää isommat kalat, eri uistimet ja syötit houkuttelevat "
                  "eri kaloja. Vie hiiri tavaran päälle, niin näet sen tiedot."),
             para("Uistelukisaan tarvitset kelan, siiman ja ainakin yhden uistimen. Ilman kausikorttia "
                  "jokainen uistelukisa maksaa 20 mk. Atrainkisaan tarvitset atraimen.")}};
}

// What wins, as whole careers played by a bot that follows this advice to the letter showed (the
// career simulator's coach, at 7 keys a second and 250 ms reaction). The figures come from advice().
Section newcomer()
{
    const Advice a = advice();
    const QString speed = u(kSpeedNames[a.speed]);
    return {u("Neuvoja aloittelijalle"),
            {{QString(), u("%1n vastustajat saavat kisassa keskimäärin lähes 5 kg ja paras heistä yli 10 kg. "
                           "Kalan veto ja siiman löystyminen etenevät joka liikeaskeleella, kelaus vain "
                           "näppäintä painamalla: mitä nopeampi asetus, sitä pienemmän kalan kela jaksaa "
                           "tuoda rantaan.")
                             .arg(Ladders::nameOf(Ladders::trollingAt(1)))},
             {u("Nopeus"), u("Uistele %1-nopeudella: siellä seitsemän kelausta sekunnissa voittaa Umpi-Kelallakin "
                             "jokaisen kalan vedon. "
                             "%2-nopeudella sama pelaaja saa noin 4 kg kisassa, %3-nopeudella alle kilon. "
                             "Atrainkisa sujuu parhaiten %3-nopeudella.")
                               .arg(speed, u(kSpeedNames[1]), u(kSpeedNames[2]))},
             key("Osta ensin", "Umpi-Kela, Normaali Siima, kaksi Veto-Vaappua, kaksi Raskasta painoa ja "
                               "Punainen Kalatahna: yhteensä 370 mk. Osta Haavi (200 mk) heti, kun rahat "
                               "riittävät: ilman sitä joka neljäs rantaan tuotu kala lipsahtaa otteesta."),
             key("Siimaan", "Ennen heittoa Veto-Vaappu, Raskas paino ja Punainen Kalatahna, ja uudet "
                            "tilalle, kun syötti loppuu tai viehe katoaa."),
             {u("Lataus"), u("Pidä ← pohjassa noin 0,6 sekuntia (%1-nopeudella kuusi liikeaskelta) ja "
                             "heitä. Purolla vain noin 0,3 sekuntia, sillä vastaranta on lähellä.")
                               .arg(speed)},
             key("Syvyys", "Kelaa vaappu syvälle, 750:een tai syvemmälle, mutta ei pohjaan asti: "
                           "raskaan painon kanssa se sukeltaa joka kelauksella 31 ja nousee levossa 4 "
                           "joka liikeaskeleella. Syvällä kelaa vain sen verran, että se pysyy siellä; "
                           "matalassa vedessä pidä se juuri pohjan yllä."),
             key("Kala kiinni", "Kelaa, ja kun palkki lähestyy siiman rajaa, pidä tauko, kunnes se on taas "
                                "pitkä. Jos kala vie viehettä kauemmas, vaikka kelaat, päästä se menemään, ettei "
                                "siima katkea ja vie viehettä, painoa ja syöttiä."),
             {QString(), u("Näin pelaava, seitsemän näppäintä sekunnissa painava pelaaja sai %1-nopeudella "
                           "%2ssa noin %3 kg kisassa ennen haavia ja noin %4 kg haavin kanssa, ja voitti "
                           "ensimmäisen sarjansa useammin kuin %5 kertaa kymmenestä.")
                             .arg(speed, Ladders::nameOf(Ladders::trollingAt(1)), numberToText(a.kgWithoutNet),
                                  numberToText(a.kgWithNet))
                             .arg(a.firstSeriesWonInTen)}}};
}

Section rigging()
{
    return {u("Siiman varustaminen: Uistin Pakki"),
            {para("Kaupasta ostetut uistimet, painot ja syötit menevät pakkiin. Pakki aukeaa Kaupan "
                  "viereen ja uistelukisassa Pakki-napista."),
             key("Uistin", "Napsautus laittaa uistimen siimaan; se näkyy kisaruudun yläreunassa ja "
                           "jää myös pakkiin. Kisan alussa siima on aina tyhjä: valitse uistin ensin, "
                           "muuten yksikään näppäin ei tee mitään."),
             key("Paino", "Napsautus ripustaa painon siimaan. Seuraava napsautus kumpaan tahansa "
                          "painoon ottaa painon pois, joten painon vaihto vaatii kaksi napsautusta."),
             key("HeittoKoho", "Koho pitää vieheen samassa syvyydessä; pakkiin tulee liukusäädin, "
                               "jolla syvyys valitaan."),
             key("Syötti", "Tahna, madot tai toukat laitetaan siimassa olevaan uistimeen: vieheen "
                           "kuvaan tulee **. Annos kestää kaksi nostoa; karkuun päässyt kala "
                           "kuluttaa sitä myös."),
             key("Savukeaski", "Napsautus sytyttää tupakan."),
             key("Tyhjennä Pakkia", "Kaupan napin jälkeen seuraavaksi napsautettu pakin paikka "
                                    "tyhjenee.")}};
}

Section trollingKeys()
{
    return {u("Uistelukisan näppäimet"),
            {key("Vasen nuoli ←", "Aloittaa heiton latauksen: vihreä palkki lyhenee ja heiton voima "
                                  "kasvaa."),
             key("Oikea nuoli →", "Heittää. Mitä pidempi lataus, sitä pidemmälle viehe lentää."),
             key("→ ja ← vuorotellen", "Kelaa vieheen takaisin, askel joka painalluksella. "
                                       "Ensimmäinen kelaus on →; sama nuoli kahdesti ei kelaa."),
             key("← tai → lähellä", "Kun viehe on tullut veneen tai rannan luo, kumpi tahansa "
                                    "nuoli nostaa sen vedestä, kalan kanssa tai ilman. Tyhjä viehe "
                                    "nousee suoraan pois vedestä."),
             key("Ctrl", "Nostaa vedestä nostetun kalan ylös. Ilman haavia kala lipsahtaa joskus "
                         "otteesta."),
             key("P tai Pause", "Tauko: kello ja kaikki liike pysähtyvät. Sama näppäin jatkaa."),
             key("F1", "Nämä ohjeet. Kisan kello seisoo, kun ohjeet ovat auki."),
             key("Pakki", "Avaa uistinpakin. Nappi on piilossa heitosta siihen asti, kun viehe on "
                          "taas rannassa."),
             key("Saalis", "Näyttää tämän kisan saaliin."),
             key("Pois", "Lopettaa kisan seuraavalla kellon lyönnillä; siimassa oleva kala ei ole "
                         "saalista."),
             para("Jokainen kelausaskel antaa kalalle tilaisuuden tarttua, paitsi aivan rannan "
                  "tuntumassa. Kun kala on kiinni, palkki näyttää siiman kireyden: jokainen kelaus "
                  "kiristää siimaa ja odottaminen löysää. Jos palkki lyhenee siiman rajan yli, siima "
                  "katkeaa. Kalan tultua rantaan nosta se nuolilla vedestä ja Ctrl:llä ylös."),
             para("Kisa kestää 200 kellon sekuntia. Kala, joka on kisan loppuessa vielä siimassa, ei "
                  "ole saalista.")}};
}

Section trollingTips()
{
    return {u("Vinkkejä uisteluun"),
            {para("Lyhyt lataus antaa lyhyen heiton. Viehe putoaa lähelle, missä kalat syövät huonosti "
                  "(aivan rannassa eivät lainkaan), ja kala karkaa, jos se vetää vieheen kauemmas kuin "
                  "heiton pituus sallii: lyhyen heiton jälkeen tarttunut kala pääsee melkein heti "
                  "karkuun. Heiton pituus näkyy palkin oikealla puolella."),
             para("Liian pitkä lataus (palkki melkein loppuun) tekee lyhyen, korkean heiton, ja jos "
                  "palkki loppuu kokonaan, lataus alkaa alusta."),
             para("Uppoavat uistimet, eli kaikki muut paitsi vaaput, vajoavat aina kun et kelaa, ja "
                  "kelaus nostaa niitä. Paino saa ne vajoamaan nopeammin, raskas paino nopeimmin. Jos "
                  "viehe osuu pohjaan, se jää kiinni ja menetät sen: kelaa ajoissa."),
             para("Vaaput (Pikku-, Ahven-, Pitkä-, Käyrä- ja Veto-Vaappu) nousevat levossa kohti "
                  "pintaa ja sukeltavat kelatessa. Matalassa vedessä, kuten koskessa, sukeltava vaappu "
                  "voi osua pohjaan."),
             para("Ruohouistimet eivät jää kiinni pohjaan eivätkä vastarannalle."),
             para("Syvällä kalat ovat isompia ja syövät paremmin. Luotain näyttää vieheen syvyyden "
                  "ruudun vasemmassa reunassa."),
             para("Joella, purolla ja koskella on vastaranta. Sinne lentänyt viehe jää kiinni, ellei se "
                  "ole ruohouistin. Puroissa vastaranta on lähellä, joten heitä lyhyemmin. "
                  "Vastarannan edustalta tarttuu hieman isompia kaloja."),
             para("HeittoKohon kanssa älä kelaa: kalat syövät kellon käydessä. Kelattu koho saa "
                  "harvoin tärppejä. OngenKoukku sopii kohon kanssa."),
             para("Syötit: vihreä ja sininen tahna, madot ja toukat tuovat lisää tärppejä; punainen "
                  "ja sininen tahna sekä toukat tuovat isompia kaloja."),
             para("Veden lämpö: sinertävät uistimet sopivat alle 10-asteiseen, punertavat yli "
                  "12-asteiseen veteen, ja oikeassa vedessä ne houkuttelevat joskus hieman isompia "
                  "kaloja. Lämpömittari näyttää veden lämmön."),
             para("Savuke suussa Kuhamo heittää pidemmälle, kelaa nopeammin eikä mutise."),
             para("Normaali siima kestää 5 kg, Kesto siima 10 kg ja Neon-KestoSiima 20 kg. Kun viehe "
                  "jää kiinni tai siima katkeaa, menetät vieheen ja joka toinen kerta myös siiman: "
                  "ilman siimaa et pääse seuraavaan kisaan.")}};
}

Section spearKeys()
{
    return {u("Atrainkisan näppäimet"),
            {key("Napsautus veteen", "Aloittaa kisan. Kisa kestää 60 kellon sekuntia."),
             key("Vasen nuoli ← ja oikea nuoli →", "Siirtävät atrainta sivulle, kun se on "
                                                    "ylhäällä."),
             key("Ctrl", "Iskee atraimen alas; seuraava Ctrl vetää sen ylös. Kalat, joihin kärki "
                         "osuu, tarttuvat ja nousevat atraimen mukana pintaan saaliiksi."),
             key("T.N.T", "Pudottaa dynamiitin. Räjähdys tainnuttaa keskellä uivat kalat; ne "
                          "kelluvat hitaasti ylöspäin, ja atrain nostaa ne."),
             key("Lopeta", "Lopettaa kisan."),
             key("P tai Pause", "Tauko; sama näppäin jatkaa."),
             key("F1", "Nämä ohjeet."),
             para("Alas jäänyt atrain ei liiku sivulle: vedä se ensin ylös Ctrl:llä. Leveämpi, 2- tai "
                  "3-teräinen atrain osuu helpommin. Jokainen kala, joka nousee pintaan, on saalista.")}};
}

Section speed()
{
    Section section{u("Nopeus"),
                    {para("Säädöt-paneelin Nopeus-liukusäädin valitsee, kuinka tiheään kisaruutujen "
                          "kaksi ajastinta lyövät: liike (heitto, vieheen vajoaminen, kalan veto, "
                          "atrain ja kalat) ja kisan kello.")}};
    for (int hidas = 0; hidas <= 4; ++hidas) {
        const Speed::Intervals i = Speed::intervals(hidas);
        section.lines << Line{u(kSpeedNames[hidas]),
                              u("liike %1 ms välein, kellon sekunti %2 s")
                                  .arg(i.animationMs)
                                  .arg(numberToText(i.clockMs / 1000.0))};
    }
    section.lines << para("Kisa kestää aina saman määrän kellon sekunteja, mutta nopeammalla "
                          "asetuksella kello käy nopeammin ja kaikki liike on nopeampaa. Kelaus "
                          "etenee vain näppäimiä painamalla, joten hitaalla asetuksella ehdit kelata "
                          "enemmän ennen kuin kala ehtii vetää. Jos heiton lataus karkaa yli, valitse "
                          "hitaampi nopeus.")
                  << para("Nopeus valitaan ennen kisaa: uistelukisa ottaa sen alkaessaan, atrainkisa "
                          "veteen napsautettaessa.");
    return section;
}

Section comfort()
{
    return {u("Tauko ja ohjeet"),
            {para("P tai Pause kisaruudulla pysäyttää kellon ja kaiken liikkeen, ja ruudulla lukee "
                  "Tauko. Sama näppäin jatkaa. Tauon aikana muut näppäimet eivät tee mitään."),
             para("F1 avaa nämä ohjeet missä ikkunassa tahansa; hubissa myös oikean yläkulman "
                  "Ohjeet-nappi. Kisaruudulla F1 tuo lisäksi näppäinohjeen takaisin ruudulle."),
             para("Kun kisaruutu aukeaa ensimmäistä kertaa, kello seisoo niin kauan kuin "
                  "näppäinohje on ruudulla. Tauko ei vie eikä anna peliaikaa: jatkaessa sekunti "
                  "jatkuu siitä, mihin se jäi."),
             para("Vihjeet: kun kala tarttuu, tulee veneen luo tai karkaa, kun siima on "
                  "katkeamaisillaan tai katkeaa, ja atrainkisassa osuman tullessa ruudulla näkyy "
                  "hetken lyhyt vihje (esimerkiksi \"Kala tarttui!\") ja kuuluu merkkiääni, jos "
                  "äänet ovat päällä. Vihjeet saa pois tämän ikkunan alareunasta."),
             para("Harjoittelu: hubin Harjoittelu-napista pääset uistelemaan valitsemaasi paikkaan "
                  "omilla välineilläsi ilman maksua, kelloa ja tuloksia. Opas neuvoo ensimmäisen "
                  "kalan vaihe vaiheelta. Pois palauttaa pelin täsmälleen ennalleen: harjoittelussa "
                  "menetetyt vieheet, saaliit ja rahat eivät jää voimaan."),
             para("Ikkunan koko: hubissa Ctrl ja + tai - suurentaa tai pienentää ikkunaa, Ctrl ja 0 "
                  "palauttaa näytön mukaisen koon. Kisaruudulla samat näppäimet toimivat ilman "
                  "Ctrl:ää (myös numeronäppäimistön + ja -), ja F11 antaa kisalle koko näytön; F11 "
                  "uudelleen palauttaa ikkunan. Kunkin ruudun koko muistetaan.")}};
}

Section saving()
{
    return {u("Tallennus"),
            {para("Peli ei tallennu itsestään. Kirjoita Säädöt-paneelissa nimi, esimerkiksi Save.kuh, ja "
                  "paina Tallenna. Nimessä saa olla enintään 8 merkkiä pääte mukaan lukien, ja sen pitää "
                  "päättyä .kuh, jotta tallennus näkyy listassa. Listasta napsautettu tallennus näyttää "
                  "nimensä, rahansa ja sarjansa, ja Avaa lataa sen."),
             para("Tallennukseen menevät rahat, nimi, molemmat sarjat vastustajineen, ostetut välineet "
                  "ja pakin sisältö. Ennätykset, pokaalit, dynamiitit ja nopeus säilyvät pelin "
                  "kansiossa ilman tallennustakin."),
             para("Jos lopetat pelin, kun pelitilanne on muuttunut viimeisen tallennuksen tai avauksen "
                  "jälkeen, peli kysyy, tallennetaanko ensin. Avatun tai tallennetun pelin se tallentaa "
                  "samaan tiedostoon; uudelle pelille se avaa Säädöt, joissa valitset nimen. Ei "
                  "lopettaa tallentamatta.")}};
}

} // namespace

Advice advice()
{
    return {0, 9, 13.7, 14.6};
}

QString windowTitle()
{
    return QStringLiteral("Ohjeet");
}

QList<Section> sections()
{
    return {goal(), newcomer(), rigging(), trollingKeys(), trollingTips(), spearKeys(), speed(), comfort(),
            saving()};
}

QString plainText()
{
    QStringList out;
    for (const Section &section : sections()) {
        out << section.title;
        for (const Line &line : section.lines)
            out << (line.keys.isEmpty() ? line.text : line.keys + QStringLiteral(": ") + line.text);
        out << QString();
    }
    return out.join(QLatin1Char('\n'));
}

QString legendTitle()
{
    return QStringLiteral("Näppäimet");
}

QString legendFooter()
{
    return u("Näppäin tai napsautus piilottaa, F1 tuo takaisin.");
}

QList<Line> trollingLegend()
{
    return {key("←", "lataa heiton"),
            key("→", "heittää"),
            key("→ ← → ←", "vuorotellen kelaa"),
            key("← tai →", "lähellä nostaa vedestä"),
            key("Ctrl", "nostaa kalan ylös"),
            key("P", "tauko"),
            key("F1", "ohjeet")};
}

QList<Line> spearLegend()
{
    return {key("← →", "siirtää atrainta"),
            key("Ctrl", "isku alas / ylös"),
            key("T.N.T", "dynamiitti"),
            key("P / F1", "tauko / ohjeet")};
}

QString pauseTitle()
{
    return QStringLiteral("Tauko");
}

QString pauseHint()
{
    return u("P jatkaa");
}

} // namespace HelpTexts
