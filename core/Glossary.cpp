/*
 * Defines the names of the controls as marked Finnish wordings. QT_TRANSLATE_NOOP only marks a
 * literal for translation, so each QString holds the Finnish text.
 */
#include "core/Glossary.h"

namespace Glossary {

const QString kTackleBox = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Pakki"));
const QString kCatch = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Saalis"));
const QString kLeave = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Pois"));
const QString kQuit = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Lopeta"));
const QString kDynamite = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "T.N.T"));

} // namespace Glossary
