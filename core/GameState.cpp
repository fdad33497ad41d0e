#include "core/GameState.h"

const std::array<const char *, kSpeciesCount> kSpeciesNames = {
    "Särki", "Siika", "Ahven", "Lahna", "Harjus", "Ankerias", "Taimen", "Järvitaimen", "Made",
    "Hauki", "Kirjolohi", "Merilohi", "Rausku", "Monni", "Barracuda", "Miekkakala", "Tonnikala", "Hai"};

GameState::GameState()
{
    onSale.fill(true);
    sale(Item::Catchafish) = false;
    sale(Item::Kingfisher) = false;
    records.holder.fill(QStringLiteral("Ei ennätystä"));
    records.uistimellan = QStringLiteral("Ei ennätystä");
    records.atraimellan = QStringLiteral("Ei ennätystä");
}
