#include "sound/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// How a launcher's players are spawned: detached, in the game folder, with nothing of the game's
// open. Read-only once made, so the spawning thread may use it while the launcher goes away.
struct ProcessLauncher::Setup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool ready = false;
    std::vector<QByteArray> environment;
    std::atomic<bool> complained{false};

    explicit Setup(const QString &folder)
    {
        // The game's environment, with the game named as the players' owner.
        static const char gamePid[] = "KUHAMO_GAME_PID=";
        for (char **e = environ; e && *e; ++e) {
            if (std::strncmp(*e, gamePid, sizeof gamePid - 1) != 0)
                environment.emplace_back(*e);
        }
        environment.push_back(gamePid + QByteArray::number(QCoreApplication::applicationPid()));

        if (posix_spawnattr_init(&attr) != 0)
            return;
        if (posix_spawn_file_actions_init(&actions) != 0) {
            posix_spawnattr_destroy(&attr);
            return;
        }
        // A session of its own, as a detached program has; signals as a fresh program has them.
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (const int sig : {SIGPIPE, SIGALRM, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2})
            sigaddset(&defaults, sig);
        ready = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0
            && posix_spawnattr_setsigmask(&attr, &none) == 0 && posix_spawnattr_setsigdefault(&attr, &defaults) == 0
            && posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0
            && posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0
            && posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(folder).constData()) == 0;
    }
    ~Setup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    Setup(const Setup &) = delete;
    Setup &operator=(const Setup &) = delete;

    void complain()
    {
        // Once is enough: the game plays on silently.
        if (!complained.exchange(true))
            std::fprintf(stderr, "kuhamo: the sound player could not be started; playing without sound\n");
    }
};

namespace {

struct Job {
    std::shared_ptr<ProcessLauncher::Setup> setup;
    std::vector<QByteArray> argv; // the player's path first
};

// Spawns the players and collects them when they end, on a thread of its own, so that neither
// costs the interface thread. It waits only for its own players, never for "any child": the
// game's other child processes (QProcess) are none of its business.
class Spawner
{
public:
    static Spawner &instance()
    {
        // Never destroyed: its thread may still be waiting while the program ends.
        static Spawner *const spawner = new Spawner;
        return *spawner;
    }

    void add(Job job)
    {
        if (m_wake < 0) {
            // No thread of our own: spawn here, and collect the ended players now and then.
            collect();
            spawn(job);
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
            ++m_added;
        }
        const std::uint64_t one = 1;
        (void)!write(m_wake, &one, sizeof one);
    }

    // Waits until every command handed over so far has been started, or `ms` have passed.
    bool settle(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_settled.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_spawned >= m_added; });
    }

private:
    Spawner()
    {
        m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wake < 0)
            return;
        m_fds.push_back({m_wake, POLLIN, 0});
        // The thread takes no signal meant for the game.
        sigset_t all, old;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &old);
        try {
            std::thread([this] { run(); }).detach();
        } catch (const std::system_error &) {
            close(m_wake);
            m_wake = -1;
            m_fds.clear();
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }

    void spawn(const Job &job)
    {
        const ProcessLauncher::Setup &setup = *job.setup;
        // posix_spawn asks for writable strings for historical reasons; nothing writes to them.
        std::vector<char *> argv, envp;
        for (const QByteArray &a : job.argv)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        for (const QByteArray &e : setup.environment)
            envp.push_back(const_cast<char *>(e.constData()));
        envp.push_back(nullptr);

        pid_t pid = 0;
        if (!setup.ready
            || posix_spawn(&pid, argv[0], &setup.actions, &setup.attr, argv.data(), envp.data()) != 0) {
            job.setup->complain();
            return;
        }
        // A pidfd turns readable when the player ends; without one (a very old kernel) the
        // player is looked at now and then.
        const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        if (pidfd >= 0 && m_wake >= 0) {
            m_fds.push_back({pidfd, POLLIN, 0});
            m_watched.push_back(pid);
        } else {
            if (pidfd >= 0)
                close(pidfd);
            m_unwatched.push_back(pid);
        }
    }

    // Reaps the players that have ended and forgets them.
    void collect()
    {
        for (size_t i = 1; i < m_fds.size();) {
            if (m_fds[i].revents != 0 && waitpid(m_watched[i - 1], nullptr, WNOHANG) != 0) {
                close(m_fds[i].fd);
                m_fds.erase(m_fds.begin() + static_cast<std::ptrdiff_t>(i));
                m_watched.erase(m_watched.begin() + static_cast<std::ptrdiff_t>(i - 1));
            } else {
                m_fds[i].revents = 0;
                ++i;
            }
        }
        for (size_t i = 0; i < m_unwatched.size();) {
            const pid_t r = waitpid(m_unwatched[i], nullptr, WNOHANG);
            if (r == m_unwatched[i] || (r < 0 && errno == ECHILD))
                m_unwatched.erase(m_unwatched.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }

    // Sleeps until a command comes or a player ends.
    void run()
    {
        for (;;) {
            if (poll(m_fds.data(), m_fds.size(), m_unwatched.empty() ? -1 : 1000) < 0) {
                // Never give up: the commands still to come would be lost. Only a signal or a
                // shortage of memory gets here, and neither lasts.
                if (errno != EINTR)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            if (m_fds[0].revents & POLLIN) {
                std::uint64_t count;
                (void)!read(m_wake, &count, sizeof count);
                std::deque<Job> jobs;
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    jobs.swap(m_jobs);
                }
                for (const Job &job : jobs)
                    spawn(job); // in the order the commands came: the last one decides
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    m_spawned += jobs.size();
                }
                m_settled.notify_all();
            }
            m_fds[0].revents = 0;
            collect();
        }
    }

    int m_wake = -1;
    std::mutex m_mutex;
    std::deque<Job> m_jobs; // under m_mutex
    std::size_t m_added = 0;   // under m_mutex: commands handed to the thread
    std::size_t m_spawned = 0; // under m_mutex: of those, started (or given up)
    std::condition_variable m_settled;
    // The thread's own (or the caller's, when there is no thread).
    std::vector<pollfd> m_fds; // the wake-up first, then one pidfd per entry of m_watched
    std::vector<pid_t> m_watched;
    std::vector<pid_t> m_unwatched;
};

} // namespace

ProcessLauncher::ProcessLauncher(QString workingFolder, QStringList playerFolders)
    : m_playerFolders(std::move(playerFolders))
    , m_setup(std::make_shared<Setup>(workingFolder))
{
    if (m_playerFolders.isEmpty()) {
        // Beside the game in a build tree; in its private folder when installed.
        const QDir own(QCoreApplication::applicationDirPath());
        m_playerFolders << own.path() << QDir::cleanPath(own.filePath(QStringLiteral(KUHAMO_PLAYER_REL)));
    }
    Spawner::instance(); // its thread starts now rather than with the first sound
}

QString ProcessLauncher::findPlayer(const QString &name) const
{
    for (const QString &folder : m_playerFolders) {
        const QFileInfo beside(QDir(folder).filePath(name));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    // Absolute PATH entries only: a relative one (".") is whatever folder the game was started from.
    QStringList path;
    for (const QString &entry : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            path << entry;
    }
    return path.isEmpty() ? QString() : QStandardPaths::findExecutable(name, path);
}

bool ProcessLauncher::settle(int ms)
{
    return Spawner::instance().settle(ms);
}

void ProcessLauncher::start(const QString &commandLine)
{
    // The command lines are the game's own and name files without blanks.
    QStringList words = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString program = findPlayer(words.takeFirst());
    if (program.isEmpty()) {
        m_setup->complain();
        return;
    }
    Job job{m_setup, {QFile::encodeName(program)}};
    for (const QString &w : words)
        job.argv.push_back(w.toLocal8Bit());
    Spawner::instance().add(std::move(job));
}
