#pragma once
#include "common/Languages.h"
#include "common/Say.h"

#include <QString>

// The language the game speaks: one of the list (common/Languages.h), Finnish being its own. The
// Finnish wordings are written in the code; every other language comes from its translation built
// into the program (i18n/). The choice is the player's, kept with the installation's view choices;
// until he makes one the system's locale decides (Languages::forLocale).
//
// Changing the language sends every widget Qt's LanguageChange event: a view sets its fixed texts
// again there, and shows the rules' texts through shown() whenever it syncs.
namespace Language {

// A language: its code in the list ("fi", "en", "sv").
using Tongue = QString;

// At start-up, once the installation's folder is known: the kept choice, else the system's locale.
void start();
Tongue current();
// The game's own language is spoken: texts as the code and the files write them.
bool speaksOwn();
// Takes effect at once and is kept; a code not in the list is ignored.
void choose(const Tongue &tongue);

// A wording of the rules (marked QT_TRANSLATE_NOOP("Kuhamo", …)) in the current language; a
// wording without a translation is shown as it is.
QString shown(const QString &wording);
QString shown(const Say &say);
// A number on the screen: in the game's own language as the files write it (decimal comma, no
// grouping); in any other the way its locale writes numbers (English "1,234.5", Swedish
// "1 234,5"), with as many decimals as the files would show.
QString number(double value);

// The context the rules' wordings are marked with.
inline constexpr const char *kContext = "Kuhamo";

} // namespace Language
