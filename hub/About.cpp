/*
 * Builds the game's title and credits as texts marked for translation in the "Kuhamo" context,
 * each with the version put in its %1 through own(). The Finnish constants are those same texts,
 * rendered once when the program starts.
 */
#include "hub/About.h"

const QString About::kVersion = QStringLiteral("v" KUHAMO_VERSION);

Say About::title()
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "Kuhamo %1 – kalastuspeli. Tehneet Kuhamon kalakaverit"))
        .own(QStringLiteral("v" KUHAMO_VERSION));
}

Say About::credits()
{
    return Say(QT_TRANSLATE_NOOP(
                   "Kuhamo",
                   "Kuhamo %1\n\n"
                   "Ohjelmointi ja piirrokset: Kuhamon kalakaverit\n"
                   "Äänet ja musiikki: Kuhamon kalakaverit, mikrofonin ääressä itse Kuhamo\n"
                   "Testipelaajat: mato-onkijat, pilkkijät ja koko kyläsarjan porukka\n\n"
                   "Varoitus: yli 300 MHz:n koneilla peli voi juosta liian nopeasti. Hidasta sitä Säädöt-paneelin "
                   "Nopeus-liukusäätimellä (Etana, Hidas, Normaali, Nopea, Turbo!).\n\n"
                   "Kiitos pelaamisesta ja kireitä siimoja!"))
        .own(QStringLiteral("v" KUHAMO_VERSION));
}

// Filled during static initialisation. title() and credits() take the version from the macro
// itself, not from kVersion, so these constants need nothing else set up first.
const QString About::kTitle = About::title().finnish();

const QString About::kCredits = About::credits().finnish();
