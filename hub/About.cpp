#include "hub/About.h"

const QString About::kVersion = QStringLiteral("v" KUHAMO_VERSION);

const QString About::kTitle = QStringLiteral("Kuhamo v" KUHAMO_VERSION " – kalastuspeli. Tehneet Kuhamon kalakaverit");

const QString About::kCredits = QStringLiteral(
    "Kuhamo v" KUHAMO_VERSION "\n\n"
    "Ohjelmointi ja piirrokset: Kuhamon kalakaverit\n"
    "Äänet ja musiikki: Kuhamon kalakaverit, mikrofonin ääressä itse Kuhamo\n"
    "Testipelaajat: mato-onkijat, pilkkijät ja koko kyläsarjan porukka\n\n"
    "Varoitus: yli 300 MHz:n koneilla peli voi juosta liian nopeasti. Hidasta sitä Säädöt-paneelin "
    "Nopeus-liukusäätimellä (Etana, Hidas, Normaali, Nopea, Turbo!).\n\n"
    "Kiitos pelaamisesta ja kireitä siimoja!");
