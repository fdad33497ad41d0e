#pragma once
#include "common/Ports.h"

#include <QStringList>

#include <memory>

// Starts the sound player `mk` detached, without a shell, in the game folder. The player is looked
// up beside the game's executable first (a build tree), then in the installed game's private folder
// for it (../libexec/kuhamo from games/), then on PATH. A player that cannot start is ignored.
//
// The game starts a player for every effect, so a command must cost the interface thread next to
// nothing: start() only looks the player up and hands it over. A thread of the launcher's own
// spawns it (posix_spawn, which never copies the game) in the order the commands came, and
// collects every player that ends, so none stays behind as a zombie. The player finds the game's
// process id in KUHAMO_GAME_PID, so that music never outlives a game that was killed.
class ProcessLauncher : public Launcher
{
public:
    // `playerFolders` are searched before PATH; by default the two folders above.
    // The players get the game's environment as it is now.
    explicit ProcessLauncher(QString workingFolder, QStringList playerFolders = {});
    void start(const QString &commandLine) override;
    // Waits until every command given so far has been handed to its player (at most `ms`), so a
    // program about to end leaves no "mk 1" unsent. False when the time ran out.
    static bool settle(int ms);

    struct Setup;

private:
    QString findPlayer(const QString &name) const;

    QStringList m_playerFolders;
    std::shared_ptr<Setup> m_setup; // shared with the spawning thread, which may outlive us
};
