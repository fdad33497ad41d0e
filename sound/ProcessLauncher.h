#pragma once
#include "common/Ports.h"

// Starts the sound player `mk` detached, without a shell, in the game folder. The player is looked
// up beside the game's executable first, then on PATH. A player that cannot start is ignored.
class ProcessLauncher : public Launcher
{
public:
    explicit ProcessLauncher(QString workingFolder);
    void start(const QString &commandLine) override;

private:
    QString findPlayer(const QString &name) const;

    QString m_folder;
    bool m_complained = false;
};
