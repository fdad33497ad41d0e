#pragma once
#include "common/Ports.h"

#include <QStringList>

// Starts the sound player `mk` detached, without a shell, in the game folder. The player is looked
// up beside the game's executable first, then on PATH. A player that cannot start is ignored.
class ProcessLauncher : public Launcher
{
public:
    // `playerFolders` are searched before PATH; by default the game executable's own folder.
    explicit ProcessLauncher(QString workingFolder, QStringList playerFolders = {});
    void start(const QString &commandLine) override;

private:
    QString findPlayer(const QString &name) const;

    QString m_folder;
    QStringList m_playerFolders;
    bool m_complained = false;
};
