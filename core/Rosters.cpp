#include "core/Rosters.h"

namespace Rosters {

Roster village()
{
    return {QStringLiteral("Reijo Kuikka"),   QStringLiteral("Pentti Haavisto"),
            QStringLiteral("Aune Lipponen"),  QStringLiteral("Toivo Särkelä"),
            QStringLiteral("Veikko Ahvenus"), QStringLiteral("Hilkka Mäkelä"),
            QStringLiteral("Eino Rantanen"),  QStringLiteral("Sulo Kiiskinen"),
            QStringLiteral("Martta Koivu"),   QStringLiteral("Urho Lahnanen")};
}

Roster spearLocal()
{
    return {QStringLiteral("Kalle Atrain"),     QStringLiteral("Ville Verkko"),
            QStringLiteral("Jussi Katiska"),    QStringLiteral("Pekka Harppuuna"),
            QStringLiteral("Oiva Rysä"),        QStringLiteral("Tauno Trooli"),
            QStringLiteral("Mauno Saalis"),     QStringLiteral("Rauha Nuotta"),
            QStringLiteral("Heikki Pistokoukku"), QStringLiteral("Lempi Lippo")};
}

} // namespace Rosters
