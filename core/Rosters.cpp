/*
 * Builds the eight fixed opponent lists. Each call returns a new ten-name array by value, so a
 * caller may change its copy without touching any other. The order inside a list is its ranking,
 * as the Roster type states, so moving a name moves that opponent's rank.
 */
#include "core/Rosters.h"

namespace Rosters {

Roster village()
{
    // This is aggregate initialisation of std::array: more than ten names will not compile, and
    // fewer would leave the last entries as empty strings, so each list must stay at exactly ten.
    return {QStringLiteral("Reijo Kuikka"),   QStringLiteral("Pentti Haavisto"),
            QStringLiteral("Aune Lipponen"),  QStringLiteral("Toivo Särkelä"),
            QStringLiteral("Veikko Ahvenus"), QStringLiteral("Hilkka Mäkelä"),
            QStringLiteral("Eino Rantanen"),  QStringLiteral("Sulo Kiiskinen"),
            QStringLiteral("Martta Koivu"),   QStringLiteral("Urho Lahnanen")};
}

Roster spearLocal()
{
    // Same shape as village(): a given name and a surname in each entry, with no place in it.
    return {QStringLiteral("Kalle Atrain"),     QStringLiteral("Ville Verkko"),
            QStringLiteral("Jussi Katiska"),    QStringLiteral("Pekka Harppuuna"),
            QStringLiteral("Oiva Rysä"),        QStringLiteral("Tauno Trooli"),
            QStringLiteral("Mauno Saalis"),     QStringLiteral("Rauha Nuotta"),
            QStringLiteral("Heikki Pistokoukku"), QStringLiteral("Lempi Lippo")};
}

// Everyone is "from" somewhere: the elative or ablative of the place, as a Finn would say it.
Roster district()
{
    return {QStringLiteral("Jussi Ylivieskasta"),  QStringLiteral("Lauri Haapavedeltä"),
            QStringLiteral("Matti Kalajoelta"),    QStringLiteral("Eero Nivalasta"),
            QStringLiteral("Heikki Oulaisista"),   QStringLiteral("Antti Sievistä"),
            QStringLiteral("Timo Alavieskasta"),   QStringLiteral("Kari Pyhäjoelta"),
            QStringLiteral("Seppo Kärsämäeltä"),   QStringLiteral("Raimo Reisjärveltä")};
}

Roster province()
{
    // The same place-suffix pattern as district(), one level up.
    return {QStringLiteral("Ari Iisalmesta"),      QStringLiteral("Veli Varkaudesta"),
            QStringLiteral("Hannu Suonenjoelta"),  QStringLiteral("Markku Siilinjärveltä"),
            QStringLiteral("Tapio Leppävirralta"), QStringLiteral("Jari Nilsiästä"),
            QStringLiteral("Esa Kiuruvedeltä"),    QStringLiteral("Olli Pielavedeltä"),
            QStringLiteral("Mikko Juankoskelta"),  QStringLiteral("Sami Lapinlahdelta")};
}

Roster national()
{
    return {QStringLiteral("Pekka Kuopiosta"),     QStringLiteral("Mika Helsingistä"),
            QStringLiteral("Juha Tampereelta"),    QStringLiteral("Petri Turusta"),
            QStringLiteral("Harri Oulusta"),       QStringLiteral("Janne Jyväskylästä"),
            QStringLiteral("Vesa Lahdesta"),       QStringLiteral("Marko Porista"),
            QStringLiteral("Kimmo Joensuusta"),    QStringLiteral("Tero Rovaniemeltä")};
}

Roster nordic()
{
    // Some countries appear twice here, so only the given name tells those opponents apart. The
    // non-ASCII letters rely on QStringLiteral reading the source as UTF-8.
    return {QStringLiteral("Olav Norjasta"),       QStringLiteral("Kalevi Suomesta"),
            QStringLiteral("Sven Ruotsista"),      QStringLiteral("Gunnar Islannista"),
            QStringLiteral("Henrik Tanskasta"),    QStringLiteral("Jógvan Färsaarilta"),
            QStringLiteral("Kaj Ahvenanmaalta"),   QStringLiteral("Nils Ruotsista"),
            QStringLiteral("Bjørn Norjasta"),      QStringLiteral("Sigurður Islannista")};
}

Roster european()
{
    // One country from nordic() comes back here under another given name, so the lists do not have
    // separate sets of places.
    return {QStringLiteral("Knut Norjasta"),       QStringLiteral("Mehmet Turkista"),
            QStringLiteral("Giovanni Italiasta"),  QStringLiteral("Carlos Espanjasta"),
            QStringLiteral("Nigel Englannista"),   QStringLiteral("Tomasz Puolasta"),
            QStringLiteral("Pierre Ranskasta"),    QStringLiteral("Toomas Virosta"),
            QStringLiteral("Klaus Saksasta"),      QStringLiteral("Nikos Kreikasta")};
}

Roster world()
{
    // Every name in this list is distinct, as in each of the lists here.
    return {QStringLiteral("Wayne Kanadasta"),     QStringLiteral("Bruce Australiasta"),
            QStringLiteral("Alejandro Perusta"),   QStringLiteral("Dmitri Venäjältä"),
            QStringLiteral("Wei Kiinasta"),        QStringLiteral("Kamau Keniasta"),
            QStringLiteral("Ronaldo Brasiliasta"), QStringLiteral("Rajesh Intiasta"),
            QStringLiteral("Ahmad Malesiasta"),    QStringLiteral("Salim Omanista")};
}

} // namespace Rosters
