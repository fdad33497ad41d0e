#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool isOurFile(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

// The lock file, opened without following a link or waiting on a pipe. Whatever else holds its
// name (a link, a pipe, an empty folder, a file of another owner) could be held by no copy of the
// game, which would have replaced it just so: it is removed and the file made afresh. Our own
// file that we may not open gets its permissions back instead of being removed, since a copy that
// runs may hold it. -1 when the name cannot be made to hold the lock.
int openLock(const QByteArray &path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st;
        if (fd >= 0) {
            if (::fstat(fd, &st) == 0 && isOurFile(st))
                return fd;
            ::close(fd);
        } else if (errno != ELOOP && errno != EISDIR && errno != EACCES && errno != ENXIO) {
            return -1; // a failure that says nothing of what holds the name: nothing is removed
        }
        if (::lstat(path.constData(), &st) != 0) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            return -1;
        }
        if (isOurFile(st)) {
            if (fd < 0 && ::chmod(path.constData(), 0600) != 0)
                return -1;
            continue;
        }
        if ((S_ISDIR(st.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) != 0 && errno != ENOENT)
            return -1; // a folder with something in it: left alone
    }
    return -1;
}

// The user's runtime folder when it is his alone (as it must be): a socket there can be reached
// by nobody else.
QString privateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (!runtime.startsWith('/') || ::stat(runtime.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != geteuid() || (st.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(runtime);
}

// An activation token may be passed on to the first copy; only its plain characters, bounded.
QByteArray plainToken(const QByteArray &token)
{
    if (token.size() > 512)
        return {};
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return {};
    }
    return token;
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket
    if (m_fd >= 0)
        ::close(m_fd); // the lock file stays: removing it could let two copies lock two files
}

QString SingleInstance::lockName()
{
    return QStringLiteral(".kuhamo.lock");
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_fd >= 0)
        return Claim::Ours;
    if (!QDir().mkpath(m_folder))
        return Claim::Unguarded;
    const QByteArray path = QFile::encodeName(QDir(m_folder).filePath(lockName()));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = openLock(path);
        if (fd < 0)
            return Claim::Unguarded;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            ::close(fd);
            return why == EWOULDBLOCK ? Claim::Taken : Claim::Unguarded;
        }
        // A file replaced under its name between the open and the lock guards nothing.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            m_fd = fd;
            return Claim::Ours;
        }
        ::close(fd);
    }
    return Claim::Unguarded;
}

QString SingleInstance::socketPath() const
{
    const QString runtime = privateRuntimeFolder();
    struct stat st;
    if (runtime.isEmpty() || ::stat(QFile::encodeName(m_folder).constData(), &st) != 0)
        return {};
    // Named by the folder itself (device and inode), so that every path to it meets the same copy.
    const QByteArray identity = QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
    const QString path = runtime + QStringLiteral("/kuhamo-")
                         + QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(16))
                         + QStringLiteral(".socket");
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return {};
    return path;
}

void SingleInstance::listen()
{
    const QString path = socketPath();
    if (m_server || m_fd < 0 || path.isEmpty())
        return;
    m_server = new QLocalServer(this);
    // Holding the folder, a socket under its name is one a killed copy left.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *caller = m_server->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, caller, [caller] {
                if (!caller->canReadLine()) {
                    if (caller->bytesAvailable() > 1024)
                        caller->abort();
                    return;
                }
                const QByteArray line = caller->readLine(1024).trimmed();
                if (line == "show" || line.startsWith("show ")) {
                    const bool shown = bringForward(plainToken(line.mid(5).trimmed()));
                    caller->write(shown ? "shown\n" : "hidden\n");
                }
                caller->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::askToShow(int waitMs)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    // A copy that listens is there at once; its answer may wait for what its window is busy with.
    QLocalSocket first;
    first.connectToServer(path);
    if (!first.waitForConnected(std::min(waitMs, 2000)))
        return false;
    const QDeadlineTimer deadline(waitMs);
    // On Wayland a window may come forward only with a token the compositor gave to the one who
    // asked (the launcher that started this copy); it is handed on.
    first.write("show " + plainToken(qgetenv("XDG_ACTIVATION_TOKEN")) + '\n');
    while (!first.canReadLine()) {
        if (deadline.hasExpired() || !first.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return first.readLine(64).trimmed() == "shown";
}

bool SingleInstance::bringForward(const QByteArray &activationToken)
{
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen)
            shown << window;
    }
    if (shown.isEmpty())
        return false;
    // The screens first, their tool windows (the tackle box) over them, a message box on top.
    QWidget *modal = QApplication::activeModalWidget();
    const auto layer = [modal](const QWidget *w) { return w == modal ? 2 : w->windowType() == Qt::Tool ? 1 : 0; };
    std::stable_sort(shown.begin(), shown.end(), [&](const QWidget *a, const QWidget *b) { return layer(a) < layer(b); });
    for (QWidget *window : shown) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    QWidget *front = modal ? modal : shown.front();
    // Qt's Wayland platform takes the token from the environment as it asks for the activation.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    front->activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN"); // not to be handed to the sound player
    return true;
}
