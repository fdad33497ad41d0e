#pragma once
#include <QString>

// The names of the controls that other texts speak of. The control reads its name from here, and
// the help, the key legends and the practice guide name it with the very same wording, so that
// every language calls one thing by one name. Each is a marked wording of Language::kContext.
namespace Glossary {

extern const QString kTackleBox; // the trolling screen's button that opens the tackle box
extern const QString kCatch;     // the trolling screen's button that shows the catch
extern const QString kLeave;     // the trolling screen's button that ends the round
extern const QString kQuit;      // the spear screen's button that ends the competition
extern const QString kDynamite;  // the spear screen's dynamite

} // namespace Glossary
