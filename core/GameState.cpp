#include "core/GameState.h"

#include <QtGlobal>

// Finnish as the records file and the record table know them; a view shows them through
// Language::shown.
const std::array<const char *, kSpeciesCount> kSpeciesNames = {
    QT_TRANSLATE_NOOP("Kuhamo", "Särki"),      QT_TRANSLATE_NOOP("Kuhamo", "Siika"),
    QT_TRANSLATE_NOOP("Kuhamo", "Ahven"),      QT_TRANSLATE_NOOP("Kuhamo", "Lahna"),
    QT_TRANSLATE_NOOP("Kuhamo", "Harjus"),     QT_TRANSLATE_NOOP("Kuhamo", "Ankerias"),
    QT_TRANSLATE_NOOP("Kuhamo", "Taimen"),     QT_TRANSLATE_NOOP("Kuhamo", "Järvitaimen"),
    QT_TRANSLATE_NOOP("Kuhamo", "Made"),       QT_TRANSLATE_NOOP("Kuhamo", "Hauki"),
    QT_TRANSLATE_NOOP("Kuhamo", "Kirjolohi"),  QT_TRANSLATE_NOOP("Kuhamo", "Merilohi"),
    QT_TRANSLATE_NOOP("Kuhamo", "Rausku"),     QT_TRANSLATE_NOOP("Kuhamo", "Monni"),
    QT_TRANSLATE_NOOP("Kuhamo", "Barracuda"),  QT_TRANSLATE_NOOP("Kuhamo", "Miekkakala"),
    QT_TRANSLATE_NOOP("Kuhamo", "Tonnikala"),  QT_TRANSLATE_NOOP("Kuhamo", "Hai")};

namespace {
// A holder's place with no record: the records file keeps these words, so they stay Finnish in the
// state; a view shows them in the player's language.
const char *const kNoRecord = QT_TRANSLATE_NOOP("Kuhamo", "Ei ennätystä");
} // namespace

GameState::GameState()
{
    onSale.fill(true);
    sale(Item::Catchafish) = false;
    sale(Item::Kingfisher) = false;
    const QString none = QString::fromUtf8(kNoRecord);
    records.holder.fill(none);
    records.uistimellan = none;
    records.atraimellan = none;
}
