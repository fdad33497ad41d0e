<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi_FI">
<context>
    <name>HubWindow</name>
    <message>
        <source>Kauppa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalastuskauppa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taulukko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taulukot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Säädöt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Säädöt ja talletus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätykset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätys kalat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrain kisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uisteleen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelu kisa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harjoittele uistelua ilman kisaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahat :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahatilanteesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lopeta peli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohjeet (F1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kuhamo %1 – kalastuspeli. Tehneet Kuhamon kalakaverit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuhamo %1

Ohjelmointi ja piirrokset: Kuhamon kalakaverit
Äänet ja musiikki: Kuhamon kalakaverit, mikrofonin ääressä itse Kuhamo
Testipelaajat: mato-onkijat, pilkkijät ja koko kyläsarjan porukka

Varoitus: yli 300 MHz:n koneilla peli voi juosta liian nopeasti. Hidasta sitä Säädöt-paneelin Nopeus-liukusäätimellä (Etana, Hidas, Normaali, Nopea, Turbo!).

Kiitos pelaamisesta ja kireitä siimoja!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olet todellinen Kuhamo, selvittämällä Atrain kalastuksen maailmanmestaruuden sekä Uistelun maailmanmestaruuden! Selvittämällä pelin voit kokeilla vaihtaa nimesi tilalle esim:Valkovaha,Jättilä,Tenavasti,Lumpeiko,Vorsuhan,Siipiveikko,Kuppiloi,ja muita sopivia nimiä saat Catch a Fish vieheen, jolla voit nostaa järvestä vaikka kunnon kännikalan!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelitilanne on muuttunut sen jälkeen, kun viimeksi tallensit tai avasit sen. Tallennetaanko se ensin tiedostoon %1? Ei lopettaa tallentamatta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tätä pelitilannetta ei ole tallennettu. Tallennetaanko se ensin? Kyllä avaa Säädöt, joissa tallennat Tallenna-napilla; Ei lopettaa tallentamatta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelaaminen ei kiinnosta, oletko varma?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lopeta Kuhamo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikki Päälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikki Pois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto Tallessa.dat jätettiin ennalleen: %1. Dynamiitit, pokaalit, atraimen saalis, sabotaasi, nopeus ja viimeisin tallennus alkavat nyt kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin ne tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoon Tallessa.dat ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Dynamiitit, pokaalit, nopeus ja muut ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirjoita ensin sana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koko sanavarasto tyhjäksi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyhjennä koko sanavarasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalajutussa on merkki, jota peli ei osaa tallentaa. Kirjoita se ilman sitä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalajuttuja ei voitu tallentaa tiedostoon Sanat.dat; vanha tiedosto jäi ennalleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalajuttuja ei tallennettu: tiedostoa Sanat.dat ei voitu lukea, joten peli ei kirjoittanut sen päälle. Korjaa tai poista tiedosto, niin kalajutut tallentuvat taas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menetät kaikki ennätykset, oletko ihan varma?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyjennä ennätyslista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätyksiä ei voitu tallentaa tiedostoon Enkat.dat: kansioon ei voi kirjoittaa tai levy on täynnä. Ne ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen, kun ennätyslista suljetaan tai kilpailu päättyy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: tiedostoa Enkat.dat ei voitu lukea, joten sen päälle ei kirjoitettu. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat ei ole tavallinen tiedosto vaan esimerkiksi kansio, joten peli ei kirjoittanut sen tilalle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista se, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat on aivan liian suuri ollakseen ennätyslista, joten peli ei kirjoittanut sen päälle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atraimen maailmanmestaruus pokaali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uistelun maailmanmestaruus pokaali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muista käyttää aina nimen perässä .kuh loppua eikä nimi saa ylittää 8 merkkiä!. Lisäksi, jos olet juuri hakenut uusimman päivityksen Kuhamosta, vanhemman version tilanteesi eivät toimi välttämättä täysin uudessa versiossa avatessa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimessä ei saa olla yli 8 merkkiä ja .kuh on oltava lauseen lopussa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilanne tallennettu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilanne avattu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse ensin avattava kohde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirjoita ensin tallennuksen nimi, esimerkiksi Save.kuh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimessä ei saa olla kauttaviivaa, kahta pistettä peräkkäin eikä pistettä alussa: tallennukset pysyvät aina pelin omassa kansiossa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: nimessäsi on merkki, jota tallennustiedosto ei osaa pitää. Vaihda nimeä Säädöissä ja yritä uudelleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilannetta ei voitu tallentaa tiedostoon %1: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi samanniminen tallennus jäi ennalleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: tiedosto %1 jätettiin ennalleen, koska %2. Valitse tallennukselle toinen nimi, tai siirrä tai poista tiedosto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei löydy, joten mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ei ole tallennustiedosto, joten mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto %1 on aivan liian suuri ollakseen tallennus, joten mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: %1 on linkki pelin kansion ulkopuolelle, eikä peli kirjoita sen läpi. Valitse tallennukselle toinen nimi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on linkki pelin kansion ulkopuolelle, joten mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto on vajaa: siinä on %1 riviä, tallennuksessa pitää olla 82. Mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto on rikki: rivi %1 ei ole sitä mitä pitäisi (%2). Mitään ei avattu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivillä on ohjausmerkki, jota peli ei koskaan kirjoita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivillä on merkki, jota tallennustiedosto ei osaa pitää</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rahan pitää olla kokonainen markkamäärä nollasta biljoonaan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelaajan nimessä saa olla enintään 15 merkkiä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uistelusarjaa ei ole olemassa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atrainsarjaa ei ole olemassa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kisapaikkaa ei ole olemassa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kisoja voi olla jäljellä enintään pisimmän sarjan verran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atrainkisoja voi olla jäljellä enintään 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pitää olla True tai False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atraimia voi olla vain yksi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siimoja voi olla vain yksi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalarajan pitää olla 0 tai 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saaliin pitää olla luku, ei alle nollan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tuntematon vieheen koodi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tuntematon painon koodi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tuntematon syötin koodi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siiman pitää olla 0, 1, 2 tai 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millään kelalla ei ole sellaista voimaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syöttejä ei voi olla enempää kuin yhdestä ostoksesta saa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pitää olla 0 tai 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pisteiden pitää olla luku, ei alle nollan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huom!!! Kuhamo soittaa äänet mk-ohjelmalla, joka on asennettu kuhamon viereen. Jos ääniä ei kuulu tai peli sammuu kesken, poista seuraavalla kerralla äänet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musiikin valintaa ei voitu tallentaa tiedostoon Sound.dat: se on voimassa vain tämän pelin ajan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedosto Sound.dat jätettiin ennalleen: %1. Musiikin valinta on voimassa vain tämän pelin ajan; siirrä tai poista tiedosto, niin valinta tallentuu, kun seuraavan kerran painat musiikkinappia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se on linkki, eikä peli kirjoita linkin läpi eikä sen tilalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sairaan Hidas,Hidas,Normaali,Nopea,Sairaan Nopee! (Tehty Hitaille ja nopeille koneille säädöksi.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ikuiset nortit valittuna, Savurenkaat on aina savurenkaat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja niin hän kävelee nokian kumisaappailla vetten päällä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heitto ja kelaus vahvistettu Jaloviinan voimalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lepakko uistin valittuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kasvuhormoonit käytettynä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikku Kuhamo käytössä</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>PaceQuestion</name>
    <message>
        <source>%1 (suositus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg kisassa, ensimmäisen sarjan voittoja %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valitse pelin nopeus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nopeus määrää, kuinka nopeasti kisan kello ja kaikki liike käyvät. Kelaat näppäimillä omaan tahtiisi, joten hitaalla nopeudella ehdit kelata enemmän. Näin pärjäsi kylän sarjassa aloittelija, joka teki kuten Ohjeet neuvovat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aloittelija sai %1-nopeudella keskimäärin %2 kg kisassa ja voitti ensimmäisen sarjan %3 %:ssa yrityksistä.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valitsee suosituksen. Nopeutta voi vaihtaa myöhemmin Säädöt-paneelista; tätä ei kysytä uudelleen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ei kisaa nyt; kysytään uudelleen seuraavalla kerralla.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhrasePanel</name>
    <message>
        <source>Puhekuplan kalajutut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisää</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyhjennä!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsPanel</name>
    <message>
        <source>Suurimmat ennätyskalat ja saaliit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalalajit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yhteis saaliit
Uistimella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yhteis saaliit
Atraimella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poista ennätykset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et voi olla tosissaan!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Nimesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peli Äänet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kala-Raja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nopeus =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitaammalla nopeudella kisan kello ja kaikki liike käyvät hitaammin, mutta kelaat yhtä nopeasti kuin ennenkin: ehdit kelata enemmän ja tuoda isommankin kalan rantaan. Ohjeiden neuvoja seuraavalle aloittelijalle sopii %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiedot pelistä</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divari:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puhe Kuplat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kieli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
