<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>HubWindow</name>
    <message>
        <source>Kauppa</source>
        <translation>Butik</translation>
    </message>
    <message>
        <source>Kalastuskauppa</source>
        <translation>Fiskebutik</translation>
    </message>
    <message>
        <source>Taulukko</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Taulukot</source>
        <translation>Tabeller</translation>
    </message>
    <message>
        <source>Säädöt</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Säädöt ja talletus</source>
        <translation>Inställningar och sparande</translation>
    </message>
    <message>
        <source>Ennätykset</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Ennätys kalat</source>
        <translation>Rekordfiskar</translation>
    </message>
    <message>
        <source>Atrain kisa</source>
        <translation>Ljustring</translation>
    </message>
    <message>
        <source>Uisteleen</source>
        <translation>Dragfiske</translation>
    </message>
    <message>
        <source>Uistelu kisa</source>
        <translation>Dragfisketävling</translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation>Övning</translation>
    </message>
    <message>
        <source>Harjoittele uistelua ilman kisaa</source>
        <translation>Öva dragfiske utan tävling</translation>
    </message>
    <message>
        <source>Rahat :</source>
        <translation>Pengar:</translation>
    </message>
    <message>
        <source>Mk</source>
        <translation>mk</translation>
    </message>
    <message>
        <source>Rahatilanteesi</source>
        <translation>Dina pengar</translation>
    </message>
    <message>
        <source>Lopeta peli</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Ohjeet (F1)</source>
        <translation>Hjälp (F1)</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kuhamo %1 – kalastuspeli. Tehneet Kuhamon kalakaverit</source>
        <translation>Kuhamo %1 – ett fiskespel. Gjort av Kuhamos fiskekompisar</translation>
    </message>
    <message>
        <source>Kuhamo %1

Ohjelmointi ja piirrokset: Kuhamon kalakaverit
Äänet ja musiikki: Kuhamon kalakaverit, mikrofonin ääressä itse Kuhamo
Testipelaajat: mato-onkijat, pilkkijät ja koko kyläsarjan porukka

Varoitus: yli 300 MHz:n koneilla peli voi juosta liian nopeasti. Hidasta sitä Säädöt-paneelin Nopeus-liukusäätimellä (Etana, Hidas, Normaali, Nopea, Turbo!).

Kiitos pelaamisesta ja kireitä siimoja!</source>
        <translation>Kuhamo %1

Programmering och teckningar: Kuhamos fiskekompisar
Ljud och musik: Kuhamos fiskekompisar, med Kuhamo själv vid mikrofonen
Testspelare: maskmetare, pimpelfiskare och hela Byseriens gäng

Varning: på datorer snabbare än 300 MHz kan spelet gå för fort. Sakta ner det med reglaget Hastighet i panelen Inställningar (Snigel, Långsam, Normal, Snabb, Turbo!).

Tack för att du spelar, och spänd lina!</translation>
    </message>
    <message>
        <source>Olet todellinen Kuhamo, selvittämällä Atrain kalastuksen maailmanmestaruuden sekä Uistelun maailmanmestaruuden! Selvittämällä pelin voit kokeilla vaihtaa nimesi tilalle esim:Valkovaha,Jättilä,Tenavasti,Lumpeiko,Vorsuhan,Siipiveikko,Kuppiloi,ja muita sopivia nimiä saat Catch a Fish vieheen, jolla voit nostaa järvestä vaikka kunnon kännikalan!!!</source>
        <translation>Du är en riktig Kuhamo: du har vunnit både världsmästerskapet i ljusterfiske och världsmästerskapet i dragfiske! Nu när du klarat spelet kan du prova att byta namn till Valkovaha, Jättilä, Tenavasti, Lumpeiko, Vorsuhan, Siipiveikko, Kuppiloi och andra passande namn. Ett av dem ger dig Catch a Fish-draget, som drar upp till och med en riktig bjässe ur sjön!!!</translation>
    </message>
    <message>
        <source>Pelitilanne on muuttunut sen jälkeen, kun viimeksi tallensit tai avasit sen. Tallennetaanko se ensin tiedostoon %1? Ei lopettaa tallentamatta.</source>
        <translation>Spelet har ändrats sedan du senast sparade eller öppnade det. Spara det först i %1? Nej avslutar utan att spara.</translation>
    </message>
    <message>
        <source>Tätä pelitilannetta ei ole tallennettu. Tallennetaanko se ensin? Kyllä avaa Säädöt, joissa tallennat Tallenna-napilla; Ei lopettaa tallentamatta.</source>
        <translation>Det här spelet har inte sparats. Spara det först? Ja öppnar Inställningar, där du sparar med knappen Spara; Nej avslutar utan att spara.</translation>
    </message>
    <message>
        <source>Pelaaminen ei kiinnosta, oletko varma?</source>
        <translation>Fått nog av fiske? Är du säker?</translation>
    </message>
    <message>
        <source>Lopeta Kuhamo</source>
        <translation>Avsluta Kuhamo</translation>
    </message>
    <message>
        <source>Musiikki Päälle</source>
        <translation>Musik på</translation>
    </message>
    <message>
        <source>Musiikki Pois</source>
        <translation>Musik av</translation>
    </message>
    <message>
        <source>Tiedosto Tallessa.dat jätettiin ennalleen: %1. Dynamiitit, pokaalit, atraimen saalis, sabotaasi, nopeus ja viimeisin tallennus alkavat nyt kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin ne tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation>Filen Tallessa.dat lämnades orörd: %1. Dynamit, pokaler, ljusterfångsten, sabotage, hastigheten och den senaste sparningen börjar nu som första gången, och de sparas inte över den. Flytta eller ta bort filen, så sparas de igen efter nästa ändring.</translation>
    </message>
    <message>
        <source>Tiedostoon Tallessa.dat ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Dynamiitit, pokaalit, nopeus ja muut ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation>Det gick inte att spara i Tallessa.dat: mappen går inte att skriva i eller disken är full. Den gamla filen är oförändrad. Din dynamit, dina pokaler, hastigheten och resten finns fortfarande kvar i spelet, och de försöker sparas igen efter nästa ändring.</translation>
    </message>
    <message>
        <source>Kirjoita ensin sana</source>
        <translation>Skriv ett ord först</translation>
    </message>
    <message>
        <source>Koko sanavarasto tyhjäksi?</source>
        <translation>Tömma alla fiskhistorier?</translation>
    </message>
    <message>
        <source>Tyhjennä koko sanavarasto</source>
        <translation>Töm alla fiskhistorier</translation>
    </message>
    <message>
        <source>Kalajutussa on merkki, jota peli ei osaa tallentaa. Kirjoita se ilman sitä.</source>
        <translation>Fiskhistorien har ett tecken som spelet inte kan spara. Skriv den utan det.</translation>
    </message>
    <message>
        <source>Kalajuttuja ei voitu tallentaa tiedostoon Sanat.dat; vanha tiedosto jäi ennalleen.</source>
        <translation>Fiskhistorierna kunde inte sparas i Sanat.dat; den gamla filen är oförändrad.</translation>
    </message>
    <message>
        <source>Kalajuttuja ei tallennettu: tiedostoa Sanat.dat ei voitu lukea, joten peli ei kirjoittanut sen päälle. Korjaa tai poista tiedosto, niin kalajutut tallentuvat taas.</source>
        <translation>Fiskhistorierna sparades inte: Sanat.dat kunde inte läsas, så spelet skrev inte över den. Rätta eller ta bort filen, så sparas dina fiskhistorier igen.</translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation>Inget rekord</translation>
    </message>
    <message>
        <source>Menetät kaikki ennätykset, oletko ihan varma?</source>
        <translation>Du förlorar alla rekord. Är du helt säker?</translation>
    </message>
    <message>
        <source>Tyjennä ennätyslista</source>
        <translation>Töm rekordlistan</translation>
    </message>
    <message>
        <source>Ennätyksiä ei voitu tallentaa tiedostoon Enkat.dat: kansioon ei voi kirjoittaa tai levy on täynnä. Ne ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen, kun ennätyslista suljetaan tai kilpailu päättyy.</source>
        <translation>Rekorden kunde inte sparas i Enkat.dat: mappen går inte att skriva i eller disken är full. De finns fortfarande kvar i spelet, och de försöker sparas igen när rekordlistan stängs eller en tävling tar slut.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: tiedostoa Enkat.dat ei voitu lukea, joten sen päälle ei kirjoitettu. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>Rekorden sparades inte: Enkat.dat kunde inte läsas, så inget skrevs över den. Rekorden finns fortfarande kvar i spelet. Flytta eller ta bort filen, så sparas de nästa gång rekordlistan stängs.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat ei ole tavallinen tiedosto vaan esimerkiksi kansio, joten peli ei kirjoittanut sen tilalle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista se, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>Rekorden sparades inte: Enkat.dat är ingen vanlig fil utan till exempel en mapp, så spelet skrev inte i dess ställe. Rekorden finns fortfarande kvar i spelet. Flytta eller ta bort den, så sparas de nästa gång rekordlistan stängs.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat on aivan liian suuri ollakseen ennätyslista, joten peli ei kirjoittanut sen päälle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>Rekorden sparades inte: Enkat.dat är alldeles för stor för att vara en rekordlista, så spelet skrev inte över den. Rekorden finns fortfarande kvar i spelet. Flytta eller ta bort filen, så sparas de nästa gång rekordlistan stängs.</translation>
    </message>
    <message>
        <source>Atraimen maailmanmestaruus pokaali</source>
        <translation>Pokal för VM i ljusterfiske</translation>
    </message>
    <message>
        <source>Uistelun maailmanmestaruus pokaali</source>
        <translation>Pokal för VM i dragfiske</translation>
    </message>
    <message>
        <source>Muista käyttää aina nimen perässä .kuh loppua eikä nimi saa ylittää 8 merkkiä!. Lisäksi, jos olet juuri hakenut uusimman päivityksen Kuhamosta, vanhemman version tilanteesi eivät toimi välttämättä täysin uudessa versiossa avatessa</source>
        <translation>Kom alltid ihåg att avsluta namnet med .kuh, och namnet får inte vara längre än 8 tecken! Och om du just har hämtat den senaste uppdateringen av Kuhamo, kanske spel som sparats med en äldre version inte fungerar helt rätt när de öppnas i den nya.</translation>
    </message>
    <message>
        <source>Nimessä ei saa olla yli 8 merkkiä ja .kuh on oltava lauseen lopussa!</source>
        <translation>Namnet får inte vara längre än 8 tecken, och det måste sluta på .kuh!</translation>
    </message>
    <message>
        <source>Tilanne tallennettu</source>
        <translation>Spelet sparat</translation>
    </message>
    <message>
        <source>Tilanne avattu</source>
        <translation>Spelet öppnat</translation>
    </message>
    <message>
        <source>Valitse ensin avattava kohde</source>
        <translation>Välj först ett spel att öppna</translation>
    </message>
    <message>
        <source>Kirjoita ensin tallennuksen nimi, esimerkiksi Save.kuh</source>
        <translation>Skriv först ett namn på sparningen, till exempel Save.kuh</translation>
    </message>
    <message>
        <source>Nimessä ei saa olla kauttaviivaa, kahta pistettä peräkkäin eikä pistettä alussa: tallennukset pysyvät aina pelin omassa kansiossa.</source>
        <translation>Namnet får inte ha snedstreck, två punkter i rad eller en punkt i början: sparningar stannar alltid i spelets egen mapp.</translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: nimessäsi on merkki, jota tallennustiedosto ei osaa pitää. Vaihda nimeä Säädöissä ja yritä uudelleen.</source>
        <translation>Spelet sparades inte: ditt namn har ett tecken som sparfilen inte kan rymma. Byt namn i Inställningar och försök igen.</translation>
    </message>
    <message>
        <source>Tilannetta ei voitu tallentaa tiedostoon %1: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi samanniminen tallennus jäi ennalleen.</source>
        <translation>Spelet kunde inte sparas i %1: mappen går inte att skriva i eller disken är full. Den tidigare sparningen med samma namn är oförändrad.</translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: tiedosto %1 jätettiin ennalleen, koska %2. Valitse tallennukselle toinen nimi, tai siirrä tai poista tiedosto.</source>
        <translation>Spelet sparades inte: filen %1 lämnades orörd eftersom %2. Välj ett annat namn på sparningen, eller flytta eller ta bort filen.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei löydy, joten mitään ei avattu.</source>
        <translation>Det finns ingen fil %1, så inget öppnades.</translation>
    </message>
    <message>
        <source>%1 ei ole tallennustiedosto, joten mitään ei avattu.</source>
        <translation>%1 är ingen sparfil, så inget öppnades.</translation>
    </message>
    <message>
        <source>Tiedosto %1 on aivan liian suuri ollakseen tallennus, joten mitään ei avattu.</source>
        <translation>Filen %1 är alldeles för stor för att vara en sparning, så inget öppnades.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten mitään ei avattu.</source>
        <translation>Filen %1 kunde inte läsas, så inget öppnades.</translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: %1 on linkki pelin kansion ulkopuolelle, eikä peli kirjoita sen läpi. Valitse tallennukselle toinen nimi.</source>
        <translation>Spelet sparades inte: %1 är en länk ut ur spelets mapp, och spelet skriver inte genom den. Välj ett annat namn på sparningen.</translation>
    </message>
    <message>
        <source>%1 on linkki pelin kansion ulkopuolelle, joten mitään ei avattu.</source>
        <translation>%1 är en länk ut ur spelets mapp, så inget öppnades.</translation>
    </message>
    <message>
        <source>Tiedosto on vajaa: siinä on %1 riviä, tallennuksessa pitää olla 82. Mitään ei avattu.</source>
        <translation>Filen är ofullständig: en sparning har 82 rader, den här bara %1. Inget öppnades.</translation>
    </message>
    <message>
        <source>Tiedosto on rikki: rivi %1 ei ole sitä mitä pitäisi (%2). Mitään ei avattu.</source>
        <translation>Filen är skadad: rad %1 är inte vad den borde vara (%2). Inget öppnades.</translation>
    </message>
    <message>
        <source>rivillä on ohjausmerkki, jota peli ei koskaan kirjoita</source>
        <translation>raden har ett styrtecken som spelet aldrig skriver</translation>
    </message>
    <message>
        <source>rivillä on merkki, jota tallennustiedosto ei osaa pitää</source>
        <translation>raden har ett tecken som en sparfil inte kan rymma</translation>
    </message>
    <message>
        <source>rahan pitää olla kokonainen markkamäärä nollasta biljoonaan</source>
        <translation>pengarna måste vara ett helt antal mark från noll till en biljon</translation>
    </message>
    <message>
        <source>pelaajan nimessä saa olla enintään 15 merkkiä</source>
        <translation>spelarens namn får ha högst 15 tecken</translation>
    </message>
    <message>
        <source>uistelusarjaa ei ole olemassa</source>
        <translation>det finns ingen sådan dragfiskeserie</translation>
    </message>
    <message>
        <source>atrainsarjaa ei ole olemassa</source>
        <translation>det finns ingen sådan ljusterserie</translation>
    </message>
    <message>
        <source>kisapaikkaa ei ole olemassa</source>
        <translation>det finns ingen sådan tävlingsplats</translation>
    </message>
    <message>
        <source>kisoja voi olla jäljellä enintään pisimmän sarjan verran</source>
        <translation>det kan inte vara fler tävlingar kvar än den längsta serien har</translation>
    </message>
    <message>
        <source>atrainkisoja voi olla jäljellä enintään 20</source>
        <translation>högst 20 ljustertävlingar kan vara kvar</translation>
    </message>
    <message>
        <source>pitää olla True tai False</source>
        <translation>måste vara True eller False</translation>
    </message>
    <message>
        <source>atraimia voi olla vain yksi</source>
        <translation>du kan bara ha ett ljuster</translation>
    </message>
    <message>
        <source>siimoja voi olla vain yksi</source>
        <translation>du kan bara ha en lina</translation>
    </message>
    <message>
        <source>kalarajan pitää olla 0 tai 1</source>
        <translation>fiskgränsen måste vara 0 eller 1</translation>
    </message>
    <message>
        <source>saaliin pitää olla luku, ei alle nollan</source>
        <translation>en fångst måste vara ett tal, inte under noll</translation>
    </message>
    <message>
        <source>tuntematon vieheen koodi</source>
        <translation>okänd kod för drag</translation>
    </message>
    <message>
        <source>tuntematon painon koodi</source>
        <translation>okänd kod för sänke</translation>
    </message>
    <message>
        <source>tuntematon syötin koodi</source>
        <translation>okänd kod för bete</translation>
    </message>
    <message>
        <source>siiman pitää olla 0, 1, 2 tai 3</source>
        <translation>linan måste vara 0, 1, 2 eller 3</translation>
    </message>
    <message>
        <source>millään kelalla ei ole sellaista voimaa</source>
        <translation>ingen rulle har så mycket kraft</translation>
    </message>
    <message>
        <source>syöttejä ei voi olla enempää kuin yhdestä ostoksesta saa</source>
        <translation>det kan inte finnas mer bete än ett köp ger</translation>
    </message>
    <message>
        <source>pitää olla 0 tai 1</source>
        <translation>måste vara 0 eller 1</translation>
    </message>
    <message>
        <source>pisteiden pitää olla luku, ei alle nollan</source>
        <translation>poängen måste vara ett tal, inte under noll</translation>
    </message>
    <message>
        <source>Huom!!! Kuhamo soittaa äänet mk-ohjelmalla, joka on asennettu kuhamon viereen. Jos ääniä ei kuulu tai peli sammuu kesken, poista seuraavalla kerralla äänet...</source>
        <translation>Obs!!! Kuhamo spelar sina ljud med programmet mk som är installerat bredvid det. Om du inte hör några ljud eller spelet kraschar mitt i, stäng av ljuden nästa gång...</translation>
    </message>
    <message>
        <source>Musiikin valintaa ei voitu tallentaa tiedostoon Sound.dat: se on voimassa vain tämän pelin ajan.</source>
        <translation>Ditt musikval kunde inte sparas i Sound.dat: det gäller bara under den här spelomgången.</translation>
    </message>
    <message>
        <source>Tiedosto Sound.dat jätettiin ennalleen: %1. Musiikin valinta on voimassa vain tämän pelin ajan; siirrä tai poista tiedosto, niin valinta tallentuu, kun seuraavan kerran painat musiikkinappia.</source>
        <translation>Filen Sound.dat lämnades orörd: %1. Musikvalet gäller bara det här spelet; flytta eller ta bort filen, så sparas valet nästa gång du trycker på musikknappen.</translation>
    </message>
    <message>
        <source>se on linkki, eikä peli kirjoita linkin läpi eikä sen tilalle</source>
        <translation>den är en länk, och spelet varken skriver genom en länk eller i dess ställe</translation>
    </message>
    <message>
        <source>Sairaan Hidas,Hidas,Normaali,Nopea,Sairaan Nopee! (Tehty Hitaille ja nopeille koneille säädöksi.)</source>
        <translation>Galet långsam, Långsam, Normal, Snabb, Galet snabb! (En inställning för långsamma och snabba datorer.)</translation>
    </message>
    <message>
        <source>Ikuiset nortit valittuna, Savurenkaat on aina savurenkaat</source>
        <translation>Eviga cigg valda: rökringar är för evigt rökringar</translation>
    </message>
    <message>
        <source>Ja niin hän kävelee nokian kumisaappailla vetten päällä</source>
        <translation>Och så går han på vattnet i sina Nokia-gummistövlar</translation>
    </message>
    <message>
        <source>Heitto ja kelaus vahvistettu Jaloviinan voimalla</source>
        <translation>Kast och vevning förstärkta med Jaloviinas kraft</translation>
    </message>
    <message>
        <source>Lepakko uistin valittuna</source>
        <translation>Fladdermusdrag valt</translation>
    </message>
    <message>
        <source>Kasvuhormoonit käytettynä</source>
        <translation>Tillväxthormoner intagna</translation>
    </message>
    <message>
        <source>Pikku Kuhamo käytössä</source>
        <translation>Lilla Kuhamo i bruk</translation>
    </message>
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
        <source>Edellinen peli päättyi ennen kuin se lopetettiin. Tallessa on pelaaja %1, rahaa %2 mk, uistelusarja %3 ja atrainsarja %4. Jatketaanko siitä? Ei aloittaa uuden pelin, ja edellinen jää tallennukseksi.</source>
        <translation>Det förra spelet tog slut innan det avslutades. Det innehåller spelaren %1, %2 mk, dragfiskeserien %3 och ljusterserien %4. Fortsätta därifrån? Nej startar ett nytt spel och behåller det förra som en sparning.</translation>
    </message>
    <message>
        <source>Jatketaanko peliä?</source>
        <translation>Fortsätta spelet?</translation>
    </message>
    <message>
        <source>Uusi peli alkaa. Edellinen on tallessa tiedostossa %1: voit avata sen Säädöistä.</source>
        <translation>Ett nytt spel börjar. Det förra finns kvar i filen %1: du kan öppna det i Inställningar.</translation>
    </message>
    <message>
        <source>Uusi peli alkaa. Edellistä ei voitu siirtää tallennukseksi, joten se jäi tiedostoon %1. Peli ei pidä uutta uraa tallessa sen päälle, ennen kuin siirrät tai poistat tiedoston.</source>
        <translation>Ett nytt spel börjar. Det förra kunde inte göras till en sparning, så det ligger kvar i filen %1. Spelet sparar inte den nya karriären ovanpå den förrän du flyttar eller tar bort filen.</translation>
    </message>
    <message>
        <source>Tiedosto Jatko.dat jätettiin ennalleen: %1. Peli ei pidä uraasi tallessa kaatumisen varalta, ennen kuin siirrät tai poistat tiedoston; tallenna itse Säädöissä.</source>
        <translation>Filen Jatko.dat lämnades orörd: %1. Spelet håller inte din karriär sparad för en krasch förrän du flyttar eller tar bort filen; spara själv i Inställningar.</translation>
    </message>
    <message>
        <source>Uraasi ei voitu pitää tallessa tiedostossa Jatko.dat: kansioon ei voi kirjoittaa tai levy on täynnä. Se yritetään uudelleen seuraavan muutoksen jälkeen; tallenna varmuuden vuoksi itse Säädöissä.</source>
        <translation>Din karriär kunde inte sparas i filen Jatko.dat: mappen går inte att skriva till eller disken är full. Det försöks igen efter nästa ändring; spara för säkerhets skull själv i Inställningar.</translation>
    </message>
    <message>
        <source>siinä ei ole ehjää pelitilannetta</source>
        <translation>den innehåller inget helt spel</translation>
    </message>
</context>
<context>
    <name>PaceQuestion</name>
    <message>
        <source>%1 (suositus)</source>
        <translation>%1 (rekommenderas)</translation>
    </message>
    <message>
        <source>%1 kg kisassa, ensimmäisen sarjan voittoja %2 %</source>
        <translation>%1&#xa0;kg per tävling, första serien vunnen i %2&#xa0;% av fallen</translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation>Spelets hastighet</translation>
    </message>
    <message>
        <source>Valitse pelin nopeus</source>
        <translation>Välj spelets hastighet</translation>
    </message>
    <message>
        <source>Nopeus määrää, kuinka nopeasti kisan kello ja kaikki liike käyvät. Kelaat näppäimillä omaan tahtiisi, joten hitaalla nopeudella ehdit kelata enemmän. Näin pärjäsi kylän sarjassa aloittelija, joka teki kuten Ohjeet neuvovat:</source>
        <translation>Hastigheten bestämmer hur fort tävlingsklockan och allt i fönstret rör sig. Du vevar med tangenterna i din egen takt, så med en långsam hastighet hinner du veva mer. Så här klarade sig en nybörjare i Byserien som gjorde som Hjälpen råder:</translation>
    </message>
    <message>
        <source>Aloittelija sai %1-nopeudella keskimäärin %2 kg kisassa ja voitti ensimmäisen sarjan %3 %:ssa yrityksistä.</source>
        <translation>Med hastigheten %1 fick en nybörjare i genomsnitt %2&#xa0;kg per tävling och vann första serien i %3&#xa0;% av försöken.</translation>
    </message>
    <message>
        <source>Enter valitsee suosituksen. Nopeutta voi vaihtaa myöhemmin Säädöt-paneelista; tätä ei kysytä uudelleen.</source>
        <translation>Enter väljer den rekommenderade hastigheten. Du kan byta hastighet senare i panelen Inställningar; du får inte frågan igen.</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Ei kisaa nyt; kysytään uudelleen seuraavalla kerralla.</source>
        <translation>Ingen tävling nu; du får frågan igen nästa gång.</translation>
    </message>
</context>
<context>
    <name>PhrasePanel</name>
    <message>
        <source>Puhekuplan kalajutut</source>
        <translation>Pratbubblornas fiskhistorier</translation>
    </message>
    <message>
        <source>Lisää</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Poista</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Tyhjennä!</source>
        <translation>Töm!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>RecordsPanel</name>
    <message>
        <source>Suurimmat ennätyskalat ja saaliit</source>
        <translation>Största rekordfiskar och fångster</translation>
    </message>
    <message>
        <source>Kalalajit</source>
        <translation>Fiskarter</translation>
    </message>
    <message>
        <source>Yhteis saaliit
Uistimella</source>
        <translation>Total fångst
Dragfiske</translation>
    </message>
    <message>
        <source>Yhteis saaliit
Atraimella</source>
        <translation>Total fångst
Ljuster</translation>
    </message>
    <message>
        <source>Poista ennätykset!</source>
        <translation>Radera rekorden!</translation>
    </message>
    <message>
        <source>Et voi olla tosissaan!!</source>
        <translation>Du kan inte mena allvar!!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Nimesi</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Peli Äänet</source>
        <translation>Spelljud</translation>
    </message>
    <message>
        <source>Kala-Raja</source>
        <translation>Fiskgräns</translation>
    </message>
    <message>
        <source>Nopeus =</source>
        <translation>Hastighet =</translation>
    </message>
    <message>
        <source>Hitaammalla nopeudella kisan kello ja kaikki liike käyvät hitaammin, mutta kelaat yhtä nopeasti kuin ennenkin: ehdit kelata enemmän ja tuoda isommankin kalan rantaan. Ohjeiden neuvoja seuraavalle aloittelijalle sopii %1.</source>
        <translation>Med en långsammare hastighet går tävlingsklockan och allt i fönstret långsammare, men du vevar lika fort som förut: du hinner veva mer och kan ta en större fisk i land. För en nybörjare som följer Hjälpens råd passar %1 bäst.</translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation>Spelets hastighet</translation>
    </message>
    <message>
        <source>Tiedot pelistä</source>
        <translation>Om spelet</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Raha:</source>
        <translation>Pengar:</translation>
    </message>
    <message>
        <source>Divari:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Avaa</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Puhe Kuplat</source>
        <translation>Pratbubblor</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Kieli:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation>Spelets språk</translation>
    </message>
</context>
</TS>
