#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// One game per game folder: two copies over the same files would each write over what the other
// changed. The first copy holds a lock on a small file in the folder for as long as it runs (an
// flock, which the kernel drops with the process, so a crash or a kill -9 leaves nothing that
// stops the next start). A later copy finds it held, asks the first, through a local socket in the
// user's runtime folder, to bring its window forward, and ends without touching the folder.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Ours,      // this copy holds the folder
        Taken,     // another copy runs on the folder
        Unguarded, // no lock could be had here (the folder cannot be made, say): the game starts anyway
    };

    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder's lock, making the folder if it is missing. Nothing in it is read.
    Claim claim();

    // For the copy that holds the folder: from now on, a later copy's call brings this one's
    // windows forward.
    void listen();

    // For a later copy: asks the running one to bring its window forward. True when it answered
    // that it did; false when it could not be reached (no runtime folder of our own, or it is
    // still starting) within `waitMs`.
    bool askToShow(int waitMs);

    // The lock file's name in the game folder.
    static QString lockName();
    // Shows this program's windows in front (un-minimised and raised, the one in front
    // activated). False when none is shown.
    static bool bringForward(const QByteArray &activationToken);

private:
    QString socketPath() const;

    QString m_folder;
    int m_fd = -1;
    QLocalServer *m_server = nullptr;
};
