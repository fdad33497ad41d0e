#pragma once
#include "app/GameRoot.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "support/Fakes.h"
#include "trolling/ui/TrollingWindow.h"

#include <QTemporaryDir>

// The game as the program builds it, through the program's own root: over a game folder (a fresh
// temporary one unless given), with a sound player that plays nothing and the program's own
// generator, so real timers may tick as often as they like. `Messages` is FakeDialogs, or QtDialogs
// for the real message boxes. The hub has run its start-up; both competition screens are made.
template <typename Messages = FakeDialogs>
struct ProgramFixture
{
    explicit ProgramFixture(const QString &folder = QString())
        : root(folder.isEmpty() ? dir.path() : folder, dialogs, launcher, rnd)
        , game(root.game())
        , hub(*root.hub())
        , trolling(*root.trolling())
        , results(root.results())
        , spear(*root.spear())
    {
        // A player who has chosen his pace (Normaali, the start's own): the question before the
        // first start has its own test.
        PaceQuestion::keep(2);
        root.start();
    }

    QTemporaryDir dir;
    Messages dialogs;
    FakeLauncher launcher;
    SeededRnd rnd;
    GameRoot root;
    Game &game;
    HubWindow &hub;
    TrollingWindow &trolling;
    ResultsPanel *results;
    SpearWindow &spear;
};
