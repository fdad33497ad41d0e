<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi_FI">
<context>
    <name>HubWindow</name>
    <message>
        <source>Kauppa</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Kalastuskauppa</source>
        <translation>Fishing shop</translation>
    </message>
    <message>
        <source>Taulukko</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>Taulukot</source>
        <translation>Standings tables</translation>
    </message>
    <message>
        <source>Säädöt</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Säädöt ja talletus</source>
        <translation>Settings and saving</translation>
    </message>
    <message>
        <source>Ennätykset</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Ennätys kalat</source>
        <translation>Record fish</translation>
    </message>
    <message>
        <source>Atrain kisa</source>
        <translation>Go Spearing</translation>
    </message>
    <message>
        <source>Uisteleen</source>
        <translation>Go Trolling</translation>
    </message>
    <message>
        <source>Uistelu kisa</source>
        <translation>Trolling competition</translation>
    </message>
    <message>
        <source>Harjoittelu</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Harjoittele uistelua ilman kisaa</source>
        <translation>Practice trolling without a competition</translation>
    </message>
    <message>
        <source>Rahat :</source>
        <translation>Money :</translation>
    </message>
    <message>
        <source>Mk</source>
        <translation>mk</translation>
    </message>
    <message>
        <source>Rahatilanteesi</source>
        <translation>Your money</translation>
    </message>
    <message>
        <source>Lopeta peli</source>
        <translation>Quit game</translation>
    </message>
    <message>
        <source>Ohjeet</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ohjeet (F1)</source>
        <translation>Help (F1)</translation>
    </message>
</context>
<context>
    <name>Kuhamo</name>
    <message>
        <source>Kuhamo %1 – kalastuspeli. Tehneet Kuhamon kalakaverit</source>
        <translation>Kuhamo %1 – a fishing game. Made by the Kuhamo fishing buddies</translation>
    </message>
    <message>
        <source>Kuhamo %1

Ohjelmointi ja piirrokset: Kuhamon kalakaverit
Äänet ja musiikki: Kuhamon kalakaverit, mikrofonin ääressä itse Kuhamo
Testipelaajat: mato-onkijat, pilkkijät ja koko kyläsarjan porukka

Varoitus: yli 300 MHz:n koneilla peli voi juosta liian nopeasti. Hidasta sitä Säädöt-paneelin Nopeus-liukusäätimellä (Etana, Hidas, Normaali, Nopea, Turbo!).

Kiitos pelaamisesta ja kireitä siimoja!</source>
        <translation>Kuhamo %1

Code and drawings: the Kuhamo fishing buddies
Sound and music: the Kuhamo fishing buddies, with Kuhamo himself at the microphone
Test players: worm dunkers, ice fishers and the whole Village Series gang

Warning: on machines faster than 300 MHz the game may run too fast. Slow it down with the Speed slider on the Settings panel (Snail, Slow, Normal, Fast, Turbo!).

Thanks for playing, and tight lines!</translation>
    </message>
    <message>
        <source>Olet todellinen Kuhamo, selvittämällä Atrain kalastuksen maailmanmestaruuden sekä Uistelun maailmanmestaruuden! Selvittämällä pelin voit kokeilla vaihtaa nimesi tilalle esim:Valkovaha,Jättilä,Tenavasti,Lumpeiko,Vorsuhan,Siipiveikko,Kuppiloi,ja muita sopivia nimiä saat Catch a Fish vieheen, jolla voit nostaa järvestä vaikka kunnon kännikalan!!!</source>
        <translation>You&apos;re a true Kuhamo: you&apos;ve won both the World Spear Championship and the World Trolling Championship! Now that you&apos;ve beaten the game, try changing your name to Valkovaha, Jättilä, Tenavasti, Lumpeiko, Vorsuhan, Siipiveikko, Kuppiloi and other fitting names. One of them gets you the Catch a Fish lure, good for pulling a real whopper out of the lake!!!</translation>
    </message>
    <message>
        <source>Pelitilanne on muuttunut sen jälkeen, kun viimeksi tallensit tai avasit sen. Tallennetaanko se ensin tiedostoon %1? Ei lopettaa tallentamatta.</source>
        <translation>The game has changed since you last saved or opened it. Save it to %1 first? No quits without saving.</translation>
    </message>
    <message>
        <source>Tätä pelitilannetta ei ole tallennettu. Tallennetaanko se ensin? Kyllä avaa Säädöt, joissa tallennat Tallenna-napilla; Ei lopettaa tallentamatta.</source>
        <translation>This game hasn&apos;t been saved. Save it first? Yes opens Settings, where you save with the Save button; No quits without saving.</translation>
    </message>
    <message>
        <source>Pelaaminen ei kiinnosta, oletko varma?</source>
        <translation>Had enough fishing? Are you sure?</translation>
    </message>
    <message>
        <source>Lopeta Kuhamo</source>
        <translation>Quit Kuhamo</translation>
    </message>
    <message>
        <source>Musiikki Päälle</source>
        <translation>Music On</translation>
    </message>
    <message>
        <source>Musiikki Pois</source>
        <translation>Music Off</translation>
    </message>
    <message>
        <source>Tiedosto Tallessa.dat jätettiin ennalleen: %1. Dynamiitit, pokaalit, atraimen saalis, sabotaasi, nopeus ja viimeisin tallennus alkavat nyt kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, niin ne tallentuvat taas seuraavan muutoksen jälkeen.</source>
        <translation>The file Tallessa.dat was left alone: %1. Dynamite, trophies, the spear catch, sabotage, speed and the last save now start as on the first run, and they won&apos;t be saved over it. Move or delete the file and they will be saved again after the next change.</translation>
    </message>
    <message>
        <source>Tiedostoon Tallessa.dat ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi tiedosto jäi ennalleen. Dynamiitit, pokaalit, nopeus ja muut ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.</source>
        <translation>Couldn&apos;t save to Tallessa.dat: the folder can&apos;t be written to or the disk is full. The old file is unchanged. Your dynamite, trophies, speed and the rest are still kept in the game, and saving will be tried again after the next change.</translation>
    </message>
    <message>
        <source>Kirjoita ensin sana</source>
        <translation>Type a fish tale first</translation>
    </message>
    <message>
        <source>Koko sanavarasto tyhjäksi?</source>
        <translation>Clear all the fish tales?</translation>
    </message>
    <message>
        <source>Tyhjennä koko sanavarasto</source>
        <translation>Clear all the fish tales</translation>
    </message>
    <message>
        <source>Kalajutussa on merkki, jota peli ei osaa tallentaa. Kirjoita se ilman sitä.</source>
        <translation>The fish tale has a character the game can&apos;t save. Write it without that one.</translation>
    </message>
    <message>
        <source>Kalajuttuja ei voitu tallentaa tiedostoon Sanat.dat; vanha tiedosto jäi ennalleen.</source>
        <translation>Couldn&apos;t save the fish tales to Sanat.dat; the old file is unchanged.</translation>
    </message>
    <message>
        <source>Kalajuttuja ei tallennettu: tiedostoa Sanat.dat ei voitu lukea, joten peli ei kirjoittanut sen päälle. Korjaa tai poista tiedosto, niin kalajutut tallentuvat taas.</source>
        <translation>The fish tales weren&apos;t saved: Sanat.dat couldn&apos;t be read, so the game didn&apos;t write over it. Fix or delete the file and your fish tales will be saved again.</translation>
    </message>
    <message>
        <source>Ei ennätystä</source>
        <translation>No record</translation>
    </message>
    <message>
        <source>Menetät kaikki ennätykset, oletko ihan varma?</source>
        <translation>You&apos;ll lose every record. Are you really sure?</translation>
    </message>
    <message>
        <source>Tyjennä ennätyslista</source>
        <translation>Clear the record list</translation>
    </message>
    <message>
        <source>Ennätyksiä ei voitu tallentaa tiedostoon Enkat.dat: kansioon ei voi kirjoittaa tai levy on täynnä. Ne ovat yhä tallessa pelissä, ja ne yritetään tallentaa uudelleen, kun ennätyslista suljetaan tai kilpailu päättyy.</source>
        <translation>Couldn&apos;t save the records to Enkat.dat: the folder can&apos;t be written to or the disk is full. They are still kept in the game, and saving will be tried again when the record list is closed or a competition ends.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: tiedostoa Enkat.dat ei voitu lukea, joten sen päälle ei kirjoitettu. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>The records weren&apos;t saved: Enkat.dat couldn&apos;t be read, so nothing was written over it. The records are still kept in the game. Move or delete the file and they will be saved the next time the record list is closed.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat ei ole tavallinen tiedosto vaan esimerkiksi kansio, joten peli ei kirjoittanut sen tilalle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista se, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>The records weren&apos;t saved: Enkat.dat isn&apos;t a regular file but, for example, a folder, so the game didn&apos;t write in its place. The records are still kept in the game. Move or delete it and they will be saved the next time the record list is closed.</translation>
    </message>
    <message>
        <source>Ennätyksiä ei tallennettu: Enkat.dat on aivan liian suuri ollakseen ennätyslista, joten peli ei kirjoittanut sen päälle. Ennätykset ovat yhä tallessa pelissä. Siirrä tai poista tiedosto, niin ne tallentuvat, kun ennätyslista seuraavan kerran suljetaan.</source>
        <translation>The records weren&apos;t saved: Enkat.dat is far too big to be a record list, so the game didn&apos;t write over it. The records are still kept in the game. Move or delete the file and they will be saved the next time the record list is closed.</translation>
    </message>
    <message>
        <source>Atraimen maailmanmestaruus pokaali</source>
        <translation>World Spear Championship trophy</translation>
    </message>
    <message>
        <source>Uistelun maailmanmestaruus pokaali</source>
        <translation>World Trolling Championship trophy</translation>
    </message>
    <message>
        <source>Muista käyttää aina nimen perässä .kuh loppua eikä nimi saa ylittää 8 merkkiä!. Lisäksi, jos olet juuri hakenut uusimman päivityksen Kuhamosta, vanhemman version tilanteesi eivät toimi välttämättä täysin uudessa versiossa avatessa</source>
        <translation>Always remember to end the name with .kuh, and the name must not be longer than 8 characters! Also, if you&apos;ve just fetched the latest Kuhamo update, games saved by an older version may not work quite right when opened in the new one.</translation>
    </message>
    <message>
        <source>Nimessä ei saa olla yli 8 merkkiä ja .kuh on oltava lauseen lopussa!</source>
        <translation>The name can&apos;t be longer than 8 characters, and it must end with .kuh!</translation>
    </message>
    <message>
        <source>Tilanne tallennettu</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <source>Tilanne avattu</source>
        <translation>Game opened</translation>
    </message>
    <message>
        <source>Valitse ensin avattava kohde</source>
        <translation>Pick a game to open first</translation>
    </message>
    <message>
        <source>Kirjoita ensin tallennuksen nimi, esimerkiksi Save.kuh</source>
        <translation>Type a name for the save first, for example Save.kuh</translation>
    </message>
    <message>
        <source>Nimessä ei saa olla kauttaviivaa, kahta pistettä peräkkäin eikä pistettä alussa: tallennukset pysyvät aina pelin omassa kansiossa.</source>
        <translation>The name can&apos;t have a slash, two dots in a row or a dot at the start: saves always stay in the game&apos;s own folder.</translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: nimessäsi on merkki, jota tallennustiedosto ei osaa pitää. Vaihda nimeä Säädöissä ja yritä uudelleen.</source>
        <translation>The game wasn&apos;t saved: your name has a character the save file can&apos;t hold. Change your name in Settings and try again.</translation>
    </message>
    <message>
        <source>Tilannetta ei voitu tallentaa tiedostoon %1: kansioon ei voi kirjoittaa tai levy on täynnä. Aiempi samanniminen tallennus jäi ennalleen.</source>
        <translation>Couldn&apos;t save the game to %1: the folder can&apos;t be written to or the disk is full. The earlier save of that name is unchanged.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei löydy, joten mitään ei avattu.</source>
        <translation>There&apos;s no file %1, so nothing was opened.</translation>
    </message>
    <message>
        <source>%1 ei ole tallennustiedosto, joten mitään ei avattu.</source>
        <translation>%1 isn&apos;t a save file, so nothing was opened.</translation>
    </message>
    <message>
        <source>Tiedosto %1 on aivan liian suuri ollakseen tallennus, joten mitään ei avattu.</source>
        <translation>The file %1 is far too big to be a save, so nothing was opened.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea, joten mitään ei avattu.</source>
        <translation>The file %1 couldn&apos;t be read, so nothing was opened.</translation>
    </message>
    <message>
        <source>Tilannetta ei tallennettu: %1 on linkki pelin kansion ulkopuolelle, eikä peli kirjoita sen läpi. Valitse tallennukselle toinen nimi.</source>
        <translation>The game wasn&apos;t saved: %1 is a link out of the game&apos;s folder, and the game won&apos;t write through it. Pick another name for the save.</translation>
    </message>
    <message>
        <source>%1 on linkki pelin kansion ulkopuolelle, joten mitään ei avattu.</source>
        <translation>%1 is a link out of the game&apos;s folder, so nothing was opened.</translation>
    </message>
    <message>
        <source>Tiedosto on vajaa: siinä on %1 riviä, tallennuksessa pitää olla 82. Mitään ei avattu.</source>
        <translation>The file is incomplete: a save has 82 lines, this one only %1. Nothing was opened.</translation>
    </message>
    <message>
        <source>Tiedosto on rikki: rivi %1 ei ole sitä mitä pitäisi (%2). Mitään ei avattu.</source>
        <translation>The file is damaged: line %1 isn&apos;t what it should be (%2). Nothing was opened.</translation>
    </message>
    <message>
        <source>rivillä on ohjausmerkki, jota peli ei koskaan kirjoita</source>
        <translation>the line has a control character the game never writes</translation>
    </message>
    <message>
        <source>rivillä on merkki, jota tallennustiedosto ei osaa pitää</source>
        <translation>the line has a character a save file can&apos;t hold</translation>
    </message>
    <message>
        <source>rahan pitää olla kokonainen markkamäärä nollasta biljoonaan</source>
        <translation>money must be a whole number of markka from zero to a trillion</translation>
    </message>
    <message>
        <source>pelaajan nimessä saa olla enintään 15 merkkiä</source>
        <translation>the player&apos;s name can have at most 15 characters</translation>
    </message>
    <message>
        <source>uistelusarjaa ei ole olemassa</source>
        <translation>no such trolling series</translation>
    </message>
    <message>
        <source>atrainsarjaa ei ole olemassa</source>
        <translation>no such spear series</translation>
    </message>
    <message>
        <source>kisapaikkaa ei ole olemassa</source>
        <translation>no such competition venue</translation>
    </message>
    <message>
        <source>kisoja voi olla jäljellä enintään pisimmän sarjan verran</source>
        <translation>no more competitions can be left than the longest series has</translation>
    </message>
    <message>
        <source>atrainkisoja voi olla jäljellä enintään 20</source>
        <translation>at most 20 spear competitions can be left</translation>
    </message>
    <message>
        <source>pitää olla True tai False</source>
        <translation>must be True or False</translation>
    </message>
    <message>
        <source>atraimia voi olla vain yksi</source>
        <translation>you can only have one spear</translation>
    </message>
    <message>
        <source>siimoja voi olla vain yksi</source>
        <translation>you can only have one line</translation>
    </message>
    <message>
        <source>kalarajan pitää olla 0 tai 1</source>
        <translation>the fish limit must be 0 or 1</translation>
    </message>
    <message>
        <source>saaliin pitää olla luku, ei alle nollan</source>
        <translation>a catch must be a number, not below zero</translation>
    </message>
    <message>
        <source>tuntematon vieheen koodi</source>
        <translation>unknown lure code</translation>
    </message>
    <message>
        <source>tuntematon painon koodi</source>
        <translation>unknown sinker code</translation>
    </message>
    <message>
        <source>tuntematon syötin koodi</source>
        <translation>unknown bait code</translation>
    </message>
    <message>
        <source>siiman pitää olla 0, 1, 2 tai 3</source>
        <translation>the line must be 0, 1, 2 or 3</translation>
    </message>
    <message>
        <source>millään kelalla ei ole sellaista voimaa</source>
        <translation>no reel has that much power</translation>
    </message>
    <message>
        <source>syöttejä ei voi olla enempää kuin yhdestä ostoksesta saa</source>
        <translation>there can&apos;t be more bait than one purchase gives</translation>
    </message>
    <message>
        <source>pitää olla 0 tai 1</source>
        <translation>must be 0 or 1</translation>
    </message>
    <message>
        <source>pisteiden pitää olla luku, ei alle nollan</source>
        <translation>points must be a number, not below zero</translation>
    </message>
    <message>
        <source>Huom!!! Kuhamo soittaa äänet mk-ohjelmalla, joka on asennettu kuhamon viereen. Jos ääniä ei kuulu tai peli sammuu kesken, poista seuraavalla kerralla äänet...</source>
        <translation>Note!!! Kuhamo plays its sounds with the mk program installed next to it. If you hear no sounds or the game crashes midway, turn the sounds off next time...</translation>
    </message>
    <message>
        <source>Musiikin valintaa ei voitu tallentaa tiedostoon Sound.dat: se on voimassa vain tämän pelin ajan.</source>
        <translation>Couldn&apos;t save your music choice to Sound.dat: it only lasts for this session.</translation>
    </message>
    <message>
        <source>Sairaan Hidas,Hidas,Normaali,Nopea,Sairaan Nopee! (Tehty Hitaille ja nopeille koneille säädöksi.)</source>
        <translation>Crazy Slow, Slow, Normal, Fast, Crazy Fast! (A setting for slow and fast computers.)</translation>
    </message>
    <message>
        <source>Ikuiset nortit valittuna, Savurenkaat on aina savurenkaat</source>
        <translation>Eternal smokes selected: smoke rings are forever smoke rings</translation>
    </message>
    <message>
        <source>Ja niin hän kävelee nokian kumisaappailla vetten päällä</source>
        <translation>And so he walks on water in his Nokia rubber boots</translation>
    </message>
    <message>
        <source>Heitto ja kelaus vahvistettu Jaloviinan voimalla</source>
        <translation>Casting and reeling boosted with the power of Jaloviina brandy</translation>
    </message>
    <message>
        <source>Lepakko uistin valittuna</source>
        <translation>Bat lure selected</translation>
    </message>
    <message>
        <source>Kasvuhormoonit käytettynä</source>
        <translation>Growth hormones taken</translation>
    </message>
    <message>
        <source>Pikku Kuhamo käytössä</source>
        <translation>Little Kuhamo in use</translation>
    </message>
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
        <source>Tilannetta ei tallennettu: tiedosto %1 jätettiin ennalleen, koska %2. Valitse tallennukselle toinen nimi, tai siirrä tai poista tiedosto.</source>
        <translation>The game was not saved: the file %1 was left alone because %2. Choose another name for the save, or move or delete the file.</translation>
    </message>
    <message>
        <source>Tiedosto Sound.dat jätettiin ennalleen: %1. Musiikin valinta on voimassa vain tämän pelin ajan; siirrä tai poista tiedosto, niin valinta tallentuu, kun seuraavan kerran painat musiikkinappia.</source>
        <translation>The file Sound.dat was left alone: %1. The music choice holds for this game only; move or delete the file and the choice will be saved the next time you press the music button.</translation>
    </message>
    <message>
        <source>se on linkki, eikä peli kirjoita linkin läpi eikä sen tilalle</source>
        <translation>it is a link, and the game neither writes through a link nor replaces it</translation>
    </message>
    <message>
        <source>Edellinen peli päättyi ennen kuin se lopetettiin. Tallessa on pelaaja %1, rahaa %2 mk, uistelusarja %3 ja atrainsarja %4. Jatketaanko siitä? Ei aloittaa uuden pelin, ja edellinen jää tallennukseksi.</source>
        <translation>The last game ended before it was quit. It holds the player %1, %2 mk, the trolling series %3 and the spear series %4. Continue from there? No starts a new game and keeps the last one as a save.</translation>
    </message>
    <message>
        <source>Jatketaanko peliä?</source>
        <translation>Continue the game?</translation>
    </message>
    <message>
        <source>Uusi peli alkaa. Edellinen on tallessa tiedostossa %1: voit avata sen Säädöistä.</source>
        <translation>A new game starts. The last one is kept in the file %1: you can open it in Settings.</translation>
    </message>
    <message>
        <source>Uusi peli alkaa. Edellistä ei voitu siirtää tallennukseksi, joten se jäi tiedostoon %1. Peli ei pidä uutta uraa tallessa sen päälle, ennen kuin siirrät tai poistat tiedoston.</source>
        <translation>A new game starts. The last one could not be turned into a save, so it stays in the file %1. The game will not keep the new career over it until you move or delete that file.</translation>
    </message>
    <message>
        <source>Tiedosto Jatko.dat jätettiin ennalleen: %1. Peli ei pidä uraasi tallessa kaatumisen varalta, ennen kuin siirrät tai poistat tiedoston; tallenna itse Säädöissä.</source>
        <translation>The file Jatko.dat was left alone: %1. The game will not keep your career safe against a crash until you move or delete that file; save it yourself in Settings.</translation>
    </message>
    <message>
        <source>Uraasi ei voitu pitää tallessa tiedostossa Jatko.dat: kansioon ei voi kirjoittaa tai levy on täynnä. Se yritetään uudelleen seuraavan muutoksen jälkeen; tallenna varmuuden vuoksi itse Säädöissä.</source>
        <translation>Your career could not be kept in the file Jatko.dat: the folder cannot be written to or the disk is full. It will be tried again after the next change; to be safe, save it yourself in Settings.</translation>
    </message>
    <message>
        <source>siinä ei ole ehjää pelitilannetta</source>
        <translation>it holds no whole game</translation>
    </message>
</context>
<context>
    <name>PaceQuestion</name>
    <message>
        <source>%1 (suositus)</source>
        <translation>%1 (advised)</translation>
    </message>
    <message>
        <source>%1 kg kisassa, ensimmäisen sarjan voittoja %2 %</source>
        <translation>%1&#xa0;kg a competition, first series won %2&#xa0;% of the time</translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation>Game pace</translation>
    </message>
    <message>
        <source>Valitse pelin nopeus</source>
        <translation>Choose the game&apos;s pace</translation>
    </message>
    <message>
        <source>Nopeus määrää, kuinka nopeasti kisan kello ja kaikki liike käyvät. Kelaat näppäimillä omaan tahtiisi, joten hitaalla nopeudella ehdit kelata enemmän. Näin pärjäsi kylän sarjassa aloittelija, joka teki kuten Ohjeet neuvovat:</source>
        <translation>The pace sets how fast the competition clock and everything on the screen move. You reel with the keys at your own rate, so at a slow pace you get more reeling done. This is how a beginner who did as the Help advises fared in the village series:</translation>
    </message>
    <message>
        <source>Aloittelija sai %1-nopeudella keskimäärin %2 kg kisassa ja voitti ensimmäisen sarjan %3 %:ssa yrityksistä.</source>
        <translation>At %1 a beginner caught %2&#xa0;kg a competition on average and won the first series %3&#xa0;% of the time.</translation>
    </message>
    <message>
        <source>Enter valitsee suosituksen. Nopeutta voi vaihtaa myöhemmin Säädöt-paneelista; tätä ei kysytä uudelleen.</source>
        <translation>Enter picks the advised pace. You can change the pace later in the Settings panel; you will not be asked again.</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Ei kisaa nyt; kysytään uudelleen seuraavalla kerralla.</source>
        <translation>No competition now; you will be asked again next time.</translation>
    </message>
</context>
<context>
    <name>PhrasePanel</name>
    <message>
        <source>Puhekuplan kalajutut</source>
        <translation>Speech bubble fish tales</translation>
    </message>
    <message>
        <source>Lisää</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Poista</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tyhjennä!</source>
        <translation>Clear!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RecordsPanel</name>
    <message>
        <source>Suurimmat ennätyskalat ja saaliit</source>
        <translation>Biggest record fish and catches</translation>
    </message>
    <message>
        <source>Kalalajit</source>
        <translation>Fish species</translation>
    </message>
    <message>
        <source>Yhteis saaliit
Uistimella</source>
        <translation>Total catch
Trolling</translation>
    </message>
    <message>
        <source>Yhteis saaliit
Atraimella</source>
        <translation>Total catch
Spear</translation>
    </message>
    <message>
        <source>Poista ennätykset!</source>
        <translation>Delete records!</translation>
    </message>
    <message>
        <source>Et voi olla tosissaan!!</source>
        <translation>You can&apos;t be serious!!</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Nimesi</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Peli Äänet</source>
        <translation>Game Sounds</translation>
    </message>
    <message>
        <source>Kala-Raja</source>
        <translation>Fish Limit</translation>
    </message>
    <message>
        <source>Nopeus =</source>
        <translation>Speed =</translation>
    </message>
    <message>
        <source>Tiedot pelistä</source>
        <translation>About the game</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Raha:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Divari:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Avaa</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Puhe Kuplat</source>
        <translation>Speech Bubbles</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hitaammalla nopeudella kisan kello ja kaikki liike käyvät hitaammin, mutta kelaat yhtä nopeasti kuin ennenkin: ehdit kelata enemmän ja tuoda isommankin kalan rantaan. Ohjeiden neuvoja seuraavalle aloittelijalle sopii %1.</source>
        <translation>At a slower pace the competition clock and everything on the screen move more slowly, but you reel as fast as ever: you get more reeling done and can bring a bigger fish ashore. For a beginner who follows the Help&apos;s advice, %1 suits best.</translation>
    </message>
    <message>
        <source>Pelin nopeus</source>
        <translation>Game pace</translation>
    </message>
    <message>
        <source>Kieli:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Pelin kieli</source>
        <translation>Game language</translation>
    </message>
</context>
</TS>
