/*
 * Builds the help window's sections, the key legends of the two competition screens and the pause
 * captions, each from Finnish wordings marked for translation. A section is a title and a list of
 * Entry lines; each line pairs a key or control name with a Say whose placeholders are filled in
 * call order, with numbers from Measured and Speed or with names from Ladders and Glossary.
 * sections() puts the nine sections in reading order, and plainText() flattens them into Finnish
 * text. advice() reads the figures for the proposed speed, and the newcomer and speed sections
 * quote them, so the help never states a figure that the measurements do not give.
 */
#include "core/HelpTexts.h"

#include "core/Glossary.h"
#include "core/Ladders.h"
#include "core/Measured.h"
#include "core/Speed.h"

#include <QStringList>

namespace HelpTexts {

namespace {

// Reads a literal as UTF-8, because the marked wordings contain Finnish letters such as ä and
// symbols such as the arrows.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A paragraph is an entry with an empty key, so plainText prints it without a "key: " prefix.
Entry para(const char *text)
{
    return {QString(), Say(text)};
}

// A line with its key or control name given as a literal; the name becomes a QString and the
// explanation becomes a Say.
Entry key(const char *keys, const char *text)
{
    return {u(keys), Say(text)};
}

// A control named as it reads.
Entry key(const QString &control, const char *text)
{
    return {control, Say(text)};
}

// A row of a screen's key legend: unlike Entry, both halves are plain QStrings and no Say is made.
// The overload below takes a name that is already a QString, such as a Glossary name.
Line legend(const char *keys, const char *text)
{
    return {u(keys), u(text)};
}

Line legend(const QString &control, const char *text)
{
    return {control, u(text)};
}

// The names in order with arrows between: one value each, so that every name is shown in the
// reader's language.
template <size_t N>
Say ladder(const std::array<Ladders::Tier, N> &tiers)
{
    // With N tiers the wording becomes "%1 → %2 → … → %N"; three tiers, for example, give "%1 → %2
    // → %3".
    static_assert(N <= 9, "a wording has nine placeholders at most");
    QStringList places;
    // The first % stays and the %1 after it is replaced by i, so i = 2 gives "%2".
    for (size_t i = 1; i <= N; ++i)
        places << QStringLiteral("%%1").arg(i);
    // The joined placeholders themselves are the wording, so there is no marked literal to look up
    // for the ladder line.
    Say out(places.join(QStringLiteral(" → ")));
    // The tier names fill the placeholders in ladder order: the first tier goes to %1, the next to
    // %2, and so on.
    for (const Ladders::Tier &tier : tiers)
        out.text(Say(Ladders::nameOf(tier)));
    return out;
}

// The speed names as the settings panel shows them, slowest first.
const char *const kSpeedNames[] = {QT_TRANSLATE_NOOP("Kuhamo", "Etana"), QT_TRANSLATE_NOOP("Kuhamo", "Hidas"),
                                   QT_TRANSLATE_NOOP("Kuhamo", "Normaali"), QT_TRANSLATE_NOOP("Kuhamo", "Nopea"),
                                   QT_TRANSLATE_NOOP("Kuhamo", "Turbo!")};

Section goal()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Pelin tavoite")),
            {para(QT_TRANSLATE_NOOP("Kuhamo", "Kuhamo kilpailee kahdessa lajissa, uistelussa ja atrainkalastuksessa. Kummallakin "
                  "lajilla on omat sarjaportaansa:")),
             {u(QT_TRANSLATE_NOOP("Kuhamo", "Uistelu")), ladder(Ladders::trolling())},
             {u(QT_TRANSLATE_NOOP("Kuhamo", "Atrain")), ladder(Ladders::spear())},
             para(QT_TRANSLATE_NOOP("Kuhamo", "Sarjassa on kymmenen vastustajaa ja määrätty määrä kisoja; Taulukko näyttää sarjan "
                  "tilanteen ja montako kisaa on jäljellä. Kun sarjan viimeinen kisa on ohi, nouset "
                  "seuraavaan sarjaan, jos kauden kokonaissaaliisi kokonaisina kiloina on suurempi kuin "
                  "jokaisella vastustajalla; tasapeli ei riitä. Noususta saat bonuksen, ja ylimmän "
                  "sarjan voittajaa odottaa pokaali.")),
             {QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "Kauden kokonaissaaliiseen aiemmat kisat lasketaan kokonaisina kiloina ja "
                             "vain viimeisin kisa grammoineen: %1 kg ja sen jälkeen %2 kg tekevät yhteensä %3 kg."))
                             .number(12.345)
                             .number(7.5)
                             .number(19.5)},
             para(QT_TRANSLATE_NOOP("Kuhamo", "Rahaa saat kisoista: uistelussa joka saaliskilosta 5–20 mk sarjan mukaan, kisan "
                  "voitosta 100 mk ja kisan suurimmasta kalasta 50 mk; atraimella 3 mk kilolta ja "
                  "voitosta 50 mk. Aloitat 500 markalla.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Rahalla ostat Kaupasta parempia välineitä: parempi kela heittää pidemmälle ja kelaa "
                  "nopeammin, vahvempi siima kestää isommat kalat, eri uistimet ja syötit houkuttelevat "
                  "eri kaloja. Vie hiiri tavaran päälle, niin näet sen tiedot.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Uistelukisaan tarvitset kelan, siiman ja ainakin yhden uistimen. Ilman kausikorttia "
                  "jokainen uistelukisa maksaa 20 mk. Atrainkisaan tarvitset atraimen."))}};
}

// What wins, as whole careers played by a newcomer in the career simulator who follows this advice
// to the letter with only what the screen shows (no sonar), at 7 keys a second and 250 ms reaction.
// Every figure is the simulator's (Measured), never written into a wording.
Section newcomer()
{
    // The figures come from advice(): the proposed speed, the first-series wins out of ten, and
    // the kilos per competition without and with the landing net.
    const Advice a = advice();
    // The proposed speed is an index into kSpeedNames, so it must lie in 0..4, the five names.
    const Say speed(kSpeedNames[a.speed]);
    // The name of the first trolling tier is used twice, in the opening line and in the closing
    // summary.
    const Say village(Ladders::nameOf(Ladders::trollingAt(1)));
    // Milliseconds per animation tick at the proposed speed. The water plans below turn tick
    // counts into seconds with it.
    const int ms = Speed::intervals(a.speed).animationMs;
    // The measured results for each speed, indexed like kSpeedNames; the speed line quotes only
    // paces[1] and paces[2].
    const std::array<Measured::Pace, Measured::kPaces> &paces = Measured::paces();
    // The speed line names the proposed speed, then quotes the results at the second and third
    // speed names. %4 appears twice, so the third name also serves as the speed recommended for
    // the spear.
    Section section{u(QT_TRANSLATE_NOOP("Kuhamo", "Neuvoja aloittelijalle")),
            {{QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "%1n vastustajat saavat kisassa keskimäärin lähes 5 kg ja paras heistä yli 10 kg. "
                           "Kalan veto ja siiman löystyminen etenevät joka liikeaskeleella, kelaus vain "
                           "näppäintä painamalla: mitä nopeampi asetus, sitä pienemmän kalan kela jaksaa "
                           "tuoda rantaan."))
                             .text(village)},
             {u(QT_TRANSLATE_NOOP("Kuhamo", "Nopeus")), Say(QT_TRANSLATE_NOOP("Kuhamo", "Uistele %1-nopeudella. %2-nopeudella sama pelaaja saa noin %3 kg "
                             "kisassa, %4-nopeudella noin %5 kg. Atrainkisa sujuu parhaiten %4-nopeudella."))
                               .text(speed)
                               .text(Say(kSpeedNames[1]))
                               .number(paces[1].kgPerCompetition)
                               .text(Say(kSpeedNames[2]))
                               .number(paces[2].kgPerCompetition)},
             key(QT_TRANSLATE_NOOP("Kuhamo", "Osta ensin"), QT_TRANSLATE_NOOP("Kuhamo", "Umpi-Kela, Normaali Siima, kaksi Veto-Vaappua, kaksi Raskasta painoa ja "
                               "Punainen Kalatahna: yhteensä 370 mk. Osta kadonneiden tilalle uudet ennen muuta. "
                               "Osta Haavi (200 mk), kun sen jälkeen jää vielä 20 mk seuraavan kisan maksuun: "
                               "ilman haavia joka neljäs rantaan tuotu kala lipsahtaa otteesta.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Siimaan"), QT_TRANSLATE_NOOP("Kuhamo", "Ennen heittoa Veto-Vaappu, Raskas paino ja Punainen Kalatahna, ja uudet "
                            "tilalle, kun syötti loppuu tai viehe katoaa.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Ilman luotainta et näe vieheen syvyyttä, joten pidä se syvällä laskemalla: "
                  "yksi kelaus on yksi painallus, → ja ← vuorotellen. Jokainen kelaus vie vaappua "
                  "syvemmälle, ja levossa se nousee. Pelaa veden mukaan (paikan nimi on ikkunan "
                  "otsikossa):"))}};
    // The kinds of water in the order of Measured::Waters.
    const char *const waters[] = {QT_TRANSLATE_NOOP("Kuhamo", "Meri, järvet ja Poukama"), QT_TRANSLATE_NOOP("Kuhamo", "Joet"),
                                  QT_TRANSLATE_NOOP("Kuhamo", "Purot"), QT_TRANSLATE_NOOP("Kuhamo", "Kosket")};
    // One entry for each kind of water, in the order of Measured::Waters, so waters[] must hold a
    // name for each of the kWaters plans.
    for (int w = 0; w < Measured::kWaters; ++w) {
        // A plan gives the ticks to charge the cast, the quick cranks right after the splash, the
        // ticks between the slower cranks after them, and the kilos the plan won.
        const Measured::Plan &plan = Measured::plans()[size_t(w)];
        // Each tick count is shown twice, as seconds (ticks × ms / 1000.0) and as raw steps. For
        // example, 15 charge ticks at 80 ms read "1.2 s (15 steps)". Dividing by 1000.0 keeps the
        // fraction that integer division would drop.
        section.lines << Entry{u(waters[w]),
                               Say(QT_TRANSLATE_NOOP("Kuhamo", "Pidä ← pohjassa noin %1 s (%2 liikeaskelta) ja heitä. Kun viehe "
                                   "molskahtaa veteen, kelaa heti %3 kertaa niin nopeasti kuin pystyt, sitten "
                                   "kerran noin %4 sekunnin välein (%5 liikeaskelta) niin kauan kuin kalaa ei ole "
                                   "kiinni. Näin pelaava sai täällä noin %6 kg kisassa."))
                                   .number(plan.chargeTicks * ms / 1000.0)
                                   .number(plan.chargeTicks)
                                   .number(plan.quickCranks)
                                   .number(plan.holdTicks * ms / 1000.0)
                                   .number(plan.holdTicks)
                                   .number(plan.kgPerCompetition)};
    }
    // The section ends with the fight, the lift and a summary. The lift line quotes
    // Measured::liftPresses(), as trollingKeys does. The summary quotes advice() and names the
    // first tier as the place where that first series was played.
    section.lines << key(QT_TRANSLATE_NOOP("Kuhamo", "Kala kiinni"), QT_TRANSLATE_NOOP("Kuhamo", "Kelaa niin nopeasti kuin pystyt. Kireys kasvattaa palkin vihreää "
                                "osaa vasemmalle: jos punaista jää alle neljännes, pidä tauko, kunnes punaista on "
                                "taas puolet. Jos kala vie viehettä "
                                "kauemmas, vaikka kelaat, päästä se menemään, ettei siima katkea ja vie viehettä, "
                                "painoa ja syöttiä."))
                  << Entry{u(QT_TRANSLATE_NOOP("Kuhamo", "Nosto")),
                           Say(QT_TRANSLATE_NOOP("Kuhamo", "Kun kala on veneen tai rannan luona, paina ← tai → yhä uudelleen: "
                               "jokainen painallus nostaa sitä vähän, ja Umpi-Kelalla kala on ilmassa noin %1 "
                               "painalluksen jälkeen. Paina sitten Ctrl."))
                               .number(Measured::liftPresses())}
                  << Entry{QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "Näin pelaava, seitsemän näppäintä sekunnissa painava pelaaja sai %1-nopeudella "
                           "%2ssa noin %3 kg kisassa ennen haavia ja noin %4 kg haavin kanssa, ja voitti "
                           "ensimmäisen sarjansa vähintään %5 kertaa kymmenestä."))
                             .text(speed)
                             .text(village)
                             .number(a.kgWithoutNet)
                             .number(a.kgWithNet)
                             .number(a.firstSeriesWonInTen)};
    // The section is returned after the per-water lines, so the plans sit between the fixed lines
    // above and the closing lines.
    return section;
}

// The tackle box section covers how each kind of item goes on the line. Only the opening line
// takes a value: the box's button name from Glossary, so the help names the button as it reads on
// the trolling screen.
Section rigging()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Siiman varustaminen: Uistin Pakki")),
            {{QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "Kaupasta ostetut uistimet, painot ja syötit menevät pakkiin. Pakki aukeaa "
                             "Kaupan viereen ja uistelukisassa %1-napista."))
                             .text(Say(Glossary::kTackleBox))},
             key(QT_TRANSLATE_NOOP("Kuhamo", "Uistin"), QT_TRANSLATE_NOOP("Kuhamo", "Napsautus laittaa uistimen siimaan; se näkyy kisaruudun yläreunassa ja "
                           "jää myös pakkiin. Kisan alussa siima on aina tyhjä: valitse uistin ensin, "
                           "muuten yksikään näppäin ei tee mitään.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Paino"), QT_TRANSLATE_NOOP("Kuhamo", "Napsautus ripustaa painon siimaan. Seuraava napsautus kumpaan tahansa "
                          "painoon ottaa painon pois, joten painon vaihto vaatii kaksi napsautusta.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "HeittoKoho"), QT_TRANSLATE_NOOP("Kuhamo", "Koho pitää vieheen samassa syvyydessä; pakkiin tulee liukusäädin, "
                               "jolla syvyys valitaan.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Syötti"), QT_TRANSLATE_NOOP("Kuhamo", "Tahna, madot tai toukat laitetaan siimassa olevaan uistimeen: vieheen "
                           "kuvaan tulee **. Annos kestää kaksi nostoa; karkuun päässyt kala "
                           "kuluttaa sitä myös.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Savukeaski"), QT_TRANSLATE_NOOP("Kuhamo", "Napsautus sytyttää tupakan.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Tyhjennä Pakkia"), QT_TRANSLATE_NOOP("Kuhamo", "Kaupan napin jälkeen seuraavaksi napsautettu pakin paikka "
                                    "tyhjenee."))}};
}

// The trolling screen's keys. Its three buttons are named through Glossary::kTackleBox, kCatch and
// kLeave, while Ctrl and F1 are plain literals. The near-lift line quotes the same measured press
// count as the newcomer section.
Section trollingKeys()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Uistelukisan näppäimet")),
            {key(QT_TRANSLATE_NOOP("Kuhamo", "Vasen nuoli ←"), QT_TRANSLATE_NOOP("Kuhamo", "Aloittaa heiton latauksen: palkin vihreä osa kasvaa vasemmalle ja "
                                  "heiton voima kasvaa.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Oikea nuoli →"), QT_TRANSLATE_NOOP("Kuhamo", "Heittää. Mitä pidempi lataus, sitä pidemmälle viehe lentää.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "→ ja ← vuorotellen"), QT_TRANSLATE_NOOP("Kuhamo", "Kelaa vieheen takaisin, askel joka painalluksella. "
                                       "Ensimmäinen kelaus on →; sama nuoli kahdesti ei kelaa.")),
             {u(QT_TRANSLATE_NOOP("Kuhamo", "← tai → lähellä")), Say(QT_TRANSLATE_NOOP("Kuhamo", "Kun viehe on tullut veneen tai rannan luo, jokainen ← "
                                    "tai → nostaa sitä vähän, kalan kanssa tai ilman; Umpi-Kelalla "
                                    "vedestä ilmaan on noin %1 painallusta, ja vahvempi kela nostaa "
                                    "nopeammin. Tyhjä viehe lähtee pois vedestä, kun se on ylhäällä."))
                                    .number(Measured::liftPresses())},
             key("Ctrl", QT_TRANSLATE_NOOP("Kuhamo", "Nostaa vedestä nostetun kalan ylös. Ilman haavia kala lipsahtaa joskus "
                         "otteesta.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "P tai Pause"), QT_TRANSLATE_NOOP("Kuhamo", "Tauko: kello ja kaikki liike pysähtyvät. Sama näppäin jatkaa.")),
             key("F1", QT_TRANSLATE_NOOP("Kuhamo", "Nämä ohjeet. Kisan kello seisoo, kun ohjeet ovat auki.")),
             key(Glossary::kTackleBox, QT_TRANSLATE_NOOP("Kuhamo", "Avaa uistinpakin. Nappi on piilossa heitosta siihen asti, kun viehe on "
                          "taas rannassa.")),
             key(Glossary::kCatch, QT_TRANSLATE_NOOP("Kuhamo", "Näyttää tämän kisan saaliin.")),
             key(Glossary::kLeave, QT_TRANSLATE_NOOP("Kuhamo", "Lopettaa kisan seuraavalla kellon lyönnillä; siimassa oleva kala ei ole "
                         "saalista.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Jokainen kelausaskel antaa kalalle tilaisuuden tarttua, paitsi aivan rannan "
                  "tuntumassa. Kun kala on kiinni, palkki näyttää siiman kireyden: jokainen kelaus "
                  "kiristää siimaa ja odottaminen löysää. Jos palkki lyhenee siiman rajan yli, siima "
                  "katkeaa. Kalan tultua rantaan nosta se nuolilla vedestä ja Ctrl:llä ylös.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Kisa kestää 200 kellon sekuntia. Kala, joka on kisan loppuessa vielä siimassa, ei "
                  "ole saalista."))}};
}

// Paragraphs only: no key names and no values filled in, so every figure here is part of the
// wording itself.
Section trollingTips()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Vinkkejä uisteluun")),
            {para(QT_TRANSLATE_NOOP("Kuhamo", "Lyhyt lataus antaa lyhyen heiton. Viehe putoaa lähelle, missä kalat syövät huonosti "
                  "(aivan rannassa eivät lainkaan), ja kala karkaa, jos se vetää vieheen kauemmas kuin "
                  "heiton pituus sallii: lyhyen heiton jälkeen tarttunut kala pääsee melkein heti "
                  "karkuun. Heiton pituus näkyy palkin oikealla puolella.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Liian pitkä lataus (palkki melkein loppuun) tekee lyhyen, korkean heiton, ja jos "
                  "palkki loppuu kokonaan, lataus alkaa alusta.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Uppoavat uistimet, eli kaikki muut paitsi vaaput, vajoavat aina kun et kelaa, ja "
                  "kelaus nostaa niitä. Paino saa ne vajoamaan nopeammin, raskas paino nopeimmin. Jos "
                  "viehe osuu pohjaan, se jää kiinni ja menetät sen: kelaa ajoissa.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Vaaput (Pikku-, Ahven-, Pitkä-, Käyrä- ja Veto-Vaappu) nousevat levossa kohti "
                  "pintaa ja sukeltavat kelatessa. Matalassa vedessä, kuten koskessa, sukeltava vaappu "
                  "voi osua pohjaan.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Ruohouistimet eivät jää kiinni pohjaan eivätkä vastarannalle.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Syvällä kalat ovat isompia ja syövät paremmin. Luotain näyttää vieheen syvyyden "
                  "ruudun vasemmassa reunassa.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Joella, purolla ja koskella on vastaranta. Sinne lentänyt viehe jää kiinni, ellei se "
                  "ole ruohouistin. Puroissa vastaranta on lähellä, joten heitä lyhyemmin. "
                  "Vastarannan edustalta tarttuu hieman isompia kaloja.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "HeittoKohon kanssa älä kelaa: kalat syövät kellon käydessä. Kelattu koho saa "
                  "harvoin tärppejä. OngenKoukku sopii kohon kanssa.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Syötit: vihreä ja sininen tahna, madot ja toukat tuovat lisää tärppejä; punainen "
                  "ja sininen tahna sekä toukat tuovat isompia kaloja.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Veden lämpö: sinertävät uistimet sopivat alle 10-asteiseen, punertavat yli "
                  "12-asteiseen veteen, ja oikeassa vedessä ne houkuttelevat joskus hieman isompia "
                  "kaloja. Lämpömittari näyttää veden lämmön.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Savuke suussa Kuhamo heittää pidemmälle, kelaa nopeammin eikä mutise.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Normaali siima kestää 5 kg, Kesto siima 10 kg ja Neon-KestoSiima 20 kg. Kun viehe "
                  "jää kiinni tai siima katkeaa, menetät vieheen ja joka toinen kerta myös siiman: "
                  "ilman siimaa et pääse seuraavaan kisaan."))}};
}

// The spear screen's keys. The dynamite and quit entries take their names from Glossary, the same
// names those controls show, and the other keys are marked wordings or plain key names.
Section spearKeys()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Atrainkisan näppäimet")),
            {key(QT_TRANSLATE_NOOP("Kuhamo", "Napsautus veteen"), QT_TRANSLATE_NOOP("Kuhamo", "Aloittaa kisan. Kisa kestää 60 kellon sekuntia.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "Vasen nuoli ← ja oikea nuoli →"), QT_TRANSLATE_NOOP("Kuhamo", "Siirtävät atrainta sivulle, kun se on "
                                                    "ylhäällä.")),
             key("Ctrl", QT_TRANSLATE_NOOP("Kuhamo", "Iskee atraimen alas; seuraava Ctrl vetää sen ylös. Kalat, joihin kärki "
                         "osuu, tarttuvat ja nousevat atraimen mukana pintaan saaliiksi.")),
             key(Glossary::kDynamite, QT_TRANSLATE_NOOP("Kuhamo", "Pudottaa dynamiitin. Räjähdys tainnuttaa keskellä uivat kalat; ne "
                          "kelluvat hitaasti ylöspäin, ja atrain nostaa ne.")),
             key(Glossary::kQuit, QT_TRANSLATE_NOOP("Kuhamo", "Lopettaa kisan.")),
             key(QT_TRANSLATE_NOOP("Kuhamo", "P tai Pause"), QT_TRANSLATE_NOOP("Kuhamo", "Tauko; sama näppäin jatkaa.")),
             key("F1", QT_TRANSLATE_NOOP("Kuhamo", "Nämä ohjeet.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Alas jäänyt atrain ei liiku sivulle: vedä se ensin ylös Ctrl:llä. Leveämpi, 2- tai "
                  "3-teräinen atrain osuu helpommin. Jokainen kala, joka nousee pintaan, on saalista."))}};
}

// One line for each speed setting pairs its Speed intervals with the measured pace of the same
// index. After these come fixed paragraphs and the speed suggested before the first competition,
// which Measured::proposedPace() gives.
Section speed()
{
    Section section{u(QT_TRANSLATE_NOOP("Kuhamo", "Nopeus")),
                    {para(QT_TRANSLATE_NOOP("Kuhamo", "Säädöt-paneelin Nopeus-liukusäädin valitsee, kuinka tiheään kisaruutujen "
                          "kaksi ajastinta lyövät: liike (heitto, vieheen vajoaminen, kalan veto, "
                          "atrain ja kalat) ja kisan kello."))}};
    // hidas runs over the five settings 0..4, the same range as kSpeedNames and the slider's
    // speed.
    for (int hidas = 0; hidas <= 4; ++hidas) {
        const Speed::Intervals i = Speed::intervals(hidas);
        const Measured::Pace &pace = Measured::paces()[size_t(hidas)];
        // The clock second is shown in seconds (clockMs / 1000.0, so 1500 ms reads 1.5 s), while
        // the motion interval stays in milliseconds.
        section.lines << Entry{u(kSpeedNames[hidas]),
                               Say(QT_TRANSLATE_NOOP("Kuhamo", "liike %1 ms välein, kellon sekunti %2 s; ohjeita seuraava "
                                                               "aloittelija sai %3 kg kisassa ja voitti ensimmäisen sarjan "
                                                               "%4 %:ssa yrityksistä"))
                                   .number(i.animationMs)
                                   .number(i.clockMs / 1000.0)
                                   .number(pace.kgPerCompetition)
                                   .number(pace.firstSeriesWonPercent)};
    }
    // These lines are appended after the loop, so the per-speed lines always come first, slowest
    // first.
    section.lines << para(QT_TRANSLATE_NOOP("Kuhamo", "Kisa kestää aina saman määrän kellon sekunteja, mutta nopeammalla "
                          "asetuksella kello käy nopeammin ja kaikki liike on nopeampaa. Kelaus "
                          "etenee vain näppäimiä painamalla, joten hitaalla asetuksella ehdit kelata "
                          "enemmän ennen kuin kala ehtii vetää. Jos heiton lataus karkaa yli, valitse "
                          "hitaampi nopeus."))
                  << para(QT_TRANSLATE_NOOP("Kuhamo", "Nopeus valitaan ennen kisaa: uistelukisa ottaa sen alkaessaan, atrainkisa "
                          "veteen napsautettaessa."))
                  << Entry{QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "Ensimmäisen kisan tai harjoittelun alussa peli kysyy "
                                                                      "nopeuden kerran ja ehdottaa %1-nopeutta, jolla ohjeita "
                                                                      "seuraava aloittelija pärjäsi parhaiten. Valinta, kuten "
                                                                      "liukusäätimen siirtokin, muistetaan seuraavillakin "
                                                                      "kerroilla. Harjoittelun lopuksi peli kertoo "
                                                                      "kelaustahtisi ja sille sopivan nopeuden."))
                                              .text(Say(kSpeedNames[Measured::proposedPace()]))};
    return section;
}

// Pause, help, hints, practice, window size and language. Only the practice paragraph takes a
// value: the name of the trolling screen's leave button, which is the button that ends a practice
// round.
Section comfort()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Tauko ja ohjeet")),
            {para(QT_TRANSLATE_NOOP("Kuhamo", "P tai Pause kisaruudulla pysäyttää kellon ja kaiken liikkeen, ja ruudulla lukee "
                  "Tauko. Sama näppäin jatkaa. Tauon aikana muut näppäimet eivät tee mitään.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "F1 avaa nämä ohjeet missä ikkunassa tahansa; hubissa myös oikean yläkulman "
                  "Ohjeet-nappi. Kisaruudulla F1 tuo lisäksi näppäinohjeen takaisin ruudulle.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Kun kisaruutu aukeaa ensimmäistä kertaa, kello seisoo niin kauan kuin "
                  "näppäinohje on ruudulla. Tauko ei vie eikä anna peliaikaa: jatkaessa sekunti "
                  "jatkuu siitä, mihin se jäi.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Vihjeet: kun kala tarttuu, tulee veneen luo tai karkaa, kun siima on "
                  "katkeamaisillaan tai katkeaa, kun viehe jää vastarannalle tai pohjaan, kun koko "
                  "siima menee vieheen mukana, kun salkku tarttuu ja atrainkisassa osuman tullessa "
                  "ruudulla näkyy hetken lyhyt vihje (esimerkiksi \"Kala tarttui!\", \"Viehe jäi "
                  "pohjaan!\" tai \"Koko siima meni!\") ja kuuluu merkkiääni, jos äänet ovat päällä. "
                  "Vihjeet saa pois tämän ikkunan alareunasta.")),
             {QString(), Say(QT_TRANSLATE_NOOP("Kuhamo", "Harjoittelu: hubin Harjoittelu-napista pääset uistelemaan valitsemaasi "
                             "paikkaan omilla välineilläsi ilman maksua, kelloa ja tuloksia. Opas neuvoo "
                             "ensimmäisen kalan vaihe vaiheelta. %1 palauttaa pelin täsmälleen ennalleen: "
                             "harjoittelussa menetetyt vieheet, saaliit ja rahat eivät jää voimaan. Jos "
                             "sinulta puuttuu kela, siima tai viehe, saat aloittelijan välineet lainaksi "
                             "harjoittelun ajaksi, ja lopuksi peli kertoo kelaustahtisi ja sille sopivan "
                             "nopeuden."))
                             .text(Say(Glossary::kLeave))},
             para(QT_TRANSLATE_NOOP("Kuhamo", "Ikkunan koko: hubissa Ctrl ja + tai - suurentaa tai pienentää ikkunaa, Ctrl ja 0 "
                  "palauttaa näytön mukaisen koon. Kisaruudulla samat näppäimet toimivat ilman "
                  "Ctrl:ää (myös numeronäppäimistön + ja -), ja F11 antaa kisalle koko näytön; F11 "
                  "uudelleen palauttaa ikkunan. Kunkin ruudun koko muistetaan.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Kieli: tämän ikkunan alareunan kielinapeilla tai Säädöt-paneelin "
                  "Kieli-valinnalla vaihdat pelin kielen; kukin kieli on nimetty omalla kielellään. Vaihto näkyy "
                  "heti kaikissa ikkunoissa, ja valinta muistetaan."))}};
}

// Saving and the kept career: fixed paragraphs with nothing filled in.
Section saving()
{
    return {u(QT_TRANSLATE_NOOP("Kuhamo", "Tallennus")),
            {para(QT_TRANSLATE_NOOP("Kuhamo", "Omat tallennuksesi teet itse: kirjoita Säädöt-paneelissa nimi, esimerkiksi Save.kuh, ja "
                  "paina Tallenna. Nimessä saa olla enintään 8 merkkiä pääte mukaan lukien, ja sen pitää "
                  "päättyä .kuh, jotta tallennus näkyy listassa. Listasta napsautettu tallennus näyttää "
                  "nimensä, rahansa ja sarjansa, ja Avaa lataa sen.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Tallennukseen menevät rahat, nimi, molemmat sarjat vastustajineen, ostetut välineet "
                  "ja pakin sisältö. Ennätykset, pokaalit, dynamiitit ja nopeus säilyvät pelin "
                  "kansiossa ilman tallennustakin.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Jos lopetat pelin, kun pelitilanne on muuttunut viimeisen tallennuksen tai avauksen "
                  "jälkeen, peli kysyy, tallennetaanko ensin. Avatun tai tallennetun pelin se tallentaa "
                  "samaan tiedostoon; uudelle pelille se avaa Säädöt, joissa valitset nimen. Ei "
                  "lopettaa tallentamatta.")),
             para(QT_TRANSLATE_NOOP("Kuhamo", "Peli pitää urasi tallessa sitä mukaa kuin pelaat, joten kaatuminen tai "
                  "uloskirjautuminen ei vie mitään: seuraava käynnistys tarjoaa jatkoa siitä, ja kesken jäänyt "
                  "kisa lasketaan aloittamattomaksi, eli maksu ja jäljellä olevat kisat ovat kuin ennen sen "
                  "alkua."))}};
}

} // namespace

// The figures the newcomer section quotes. Dividing the won percent by 10 turns it into wins out
// of ten; for example, 80 % gives 8.
Advice advice()
{
    // The proposed speed also indexes paces(), so it must lie in 0..4.
    const int pace = Measured::proposedPace();
    return {pace, Measured::paces()[size_t(pace)].firstSeriesWonPercent / 10, Measured::series().kgWithoutNet,
            Measured::series().kgWithNet};
}

// The help window's title, as Finnish text.
QString windowTitle()
{
    return u(QT_TRANSLATE_NOOP("Kuhamo", "Ohjeet"));
}

// The sections in the order the help shows them. Each call builds every section anew, so the
// measured figures are read again each time.
QList<Section> sections()
{
    return {goal(), newcomer(), rigging(), trollingKeys(), trollingTips(), spearKeys(), speed(), comfort(),
            saving()};
}

// The whole help as one Finnish text. Each line is either "keys: text" or the text alone, a blank
// line follows each section, and the lines are joined with newlines.
QString plainText()
{
    QStringList out;
    for (const Section &section : sections()) {
        out << section.title;
        for (const Entry &line : section.lines) {
            // finnish() gives the Say's Finnish wording. Titles and keys are already Finnish
            // QStrings, so nothing else needs converting.
            const QString text = line.text.finnish();
            out << (line.keys.isEmpty() ? text : line.keys + QStringLiteral(": ") + text);
        }
        // The empty string becomes a blank line between sections; after the last section the text
        // ends with a newline.
        out << QString();
    }
    return out.join(QLatin1Char('\n'));
}

// The caption of the key legend on the competition screens.
QString legendTitle()
{
    return u(QT_TRANSLATE_NOOP("Kuhamo", "Näppäimet"));
}

// The footer of the legend: any key or click hides it, and F1 brings it back.
QString legendFooter()
{
    return u(QT_TRANSLATE_NOOP("Kuhamo", "Näppäin tai napsautus piilottaa, F1 tuo takaisin."));
}

// The short rows of the trolling screen's legend, in the order a cast goes: charge, cast, crank,
// lift, land. The fuller explanations are in trollingKeys.
QList<Line> trollingLegend()
{
    return {legend("←", QT_TRANSLATE_NOOP("Kuhamo", "lataa heiton")),
            legend("→", QT_TRANSLATE_NOOP("Kuhamo", "heittää")),
            legend("→ ← → ←", QT_TRANSLATE_NOOP("Kuhamo", "vuorotellen kelaa")),
            legend(QT_TRANSLATE_NOOP("Kuhamo", "← tai →"), QT_TRANSLATE_NOOP("Kuhamo", "lähellä nostaa, monta painallusta")),
            legend("Ctrl", QT_TRANSLATE_NOOP("Kuhamo", "nostaa kalan ylös")),
            legend("P", QT_TRANSLATE_NOOP("Kuhamo", "tauko")),
            legend("F1", QT_TRANSLATE_NOOP("Kuhamo", "ohjeet"))};
}

// The spear legend's dynamite row uses the Glossary name, so the legend and the button read the
// same.
QList<Line> spearLegend()
{
    return {legend("← →", QT_TRANSLATE_NOOP("Kuhamo", "siirtää atrainta")),
            legend("Ctrl", QT_TRANSLATE_NOOP("Kuhamo", "isku alas / ylös")),
            legend(Glossary::kDynamite, QT_TRANSLATE_NOOP("Kuhamo", "dynamiitti")),
            legend("P / F1", QT_TRANSLATE_NOOP("Kuhamo", "tauko / ohjeet"))};
}

// The caption shown while a competition screen is paused.
QString pauseTitle()
{
    return u(QT_TRANSLATE_NOOP("Kuhamo", "Tauko"));
}

// The hint under the pause caption. It names P, the same key the key sections give for pausing and
// resuming.
QString pauseHint()
{
    return u(QT_TRANSLATE_NOOP("Kuhamo", "P jatkaa"));
}

} // namespace HelpTexts
