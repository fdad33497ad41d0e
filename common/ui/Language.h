#pragma once
#include "common/Say.h"

#include <QString>

// The language the game speaks: Finnish, its own, or English. The Finnish wordings are written in
// the code; English comes from the translation built into the program (i18n/). The choice is the
// player's, kept with the installation's view choices; until he makes one the system's locale
// decides: Finnish for Finnish and for the plain C locale, English for any other.
//
// Changing the language sends every widget Qt's LanguageChange event: a view sets its fixed texts
// again there, and shows the rules' texts through shown() whenever it syncs.
namespace Language {

enum class Tongue { Finnish, English };

// What the locale alone would choose ("fi_FI.UTF-8" → Finnish, "C" → Finnish, "en_GB" → English).
Tongue forLocale(const QString &localeName);
// At start-up, once the installation's folder is known: the kept choice, else the system's locale.
void start();
Tongue current();
// Takes effect at once and is kept.
void choose(Tongue tongue);
// The code kept in the installation's choices, and back ("fi", "en").
QString code(Tongue tongue);

// A wording of the rules (marked QT_TRANSLATE_NOOP("Kuhamo", …)) in the current language; a
// wording without a translation is shown as it is.
QString shown(const QString &wording);
QString shown(const Say &say);
// A number on the screen: in Finnish as the files write it (decimal comma, no grouping); in English
// with a decimal point and commas between thousands.
QString number(double value);

// The context the rules' wordings are marked with.
inline constexpr const char *kContext = "Kuhamo";

} // namespace Language
