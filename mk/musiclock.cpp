#include "musiclock.h"

#include "soundfiles.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace musiclock {
namespace {

// What the record file holds: the music playing ("pid start"), or the last stop
// ("stop pid start boot"), which music asked for before it and still starting must honour.
struct Record {
    long pid = 0;
    unsigned long long start = 0;
    bool stop = false;
    std::string boot; // a stop's boot: start times count from the boot
};

// Field 22 of /proc/<pid>/stat (start time in clock ticks since boot) and the state letter.
// Zombies and vanished processes count as not running.
bool processInfo(long pid, unsigned long long &start)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return false;
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    std::vector<std::string> fields; // fields[0] is the state (field 3)
    while (rest >> field)
        fields.push_back(field);
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X")
        return false;
    start = std::strtoull(fields[19].c_str(), nullptr, 10);
    return true;
}

bool running(long pid)
{
    unsigned long long start;
    return processInfo(pid, start);
}

std::vector<std::string> commandLine(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0'))
        args.push_back(arg);
    return args;
}

std::string baseName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True only for a live process of this user that is the very process recorded (same start
// time), runs this program and was started in the music form ("mk NAME -1 ...").
bool isRecordedMusic(const Record &r)
{
    if (r.pid <= 1 || r.pid == static_cast<long>(getpid()))
        return false;
    unsigned long long start;
    if (!processInfo(r.pid, start) || start != r.start)
        return false;
    struct stat st;
    if (stat(("/proc/" + std::to_string(r.pid)).c_str(), &st) != 0 || st.st_uid != getuid())
        return false;
    const std::vector<std::string> args = commandLine(r.pid);
    if (args.size() < 3 || args[2] != "-1")
        return false;
    char buf[4096];
    const std::string exeLink = "/proc/" + std::to_string(r.pid) + "/exe";
    const ssize_t n = readlink(exeLink.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return false;
    std::string exe(buf, static_cast<size_t>(n));
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.erase(exe.size() - deleted.size());
    const std::string self = selfExecutable();
    return exe == self || baseName(exe) == baseName(self);
}

bool waitGone(long pid, int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        if (!running(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !running(pid);
}

void stopRecorded(const Record &r)
{
    if (!isRecordedMusic(r))
        return;
    kill(static_cast<pid_t>(r.pid), SIGTERM);
    if (!waitGone(r.pid, 1500)) {
        kill(static_cast<pid_t>(r.pid), SIGKILL);
        waitGone(r.pid, 500);
    }
}

// The game may send two commands within milliseconds ("mk 1" then new music); whichever of
// us reaches the lock first, the command started last must win.
bool startedAfter(const Record &a, const Record &b)
{
    return a.start > b.start || (a.start == b.start && a.pid > b.pid);
}

std::string readLink(const std::string &path)
{
    char buf[4096];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Whether the process has its stop handler in place. Before that (still starting) a stop signal
// would kill it outright; it has yet to reach the record, where the stop's mark awaits it.
bool catchesStop(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 7, "SigCgt:") == 0)
            return (std::strtoull(line.c_str() + 7, nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// Music that no record names (the record was lost, replaced or could not be kept): every
// music-playing mk of this user that runs this very program in the folder we run in (the game's)
// and was started before us. Returns false if one of them could not be stopped.
bool stopUnrecorded(const Record &me)
{
    const std::string exe = selfExecutable();
    const std::string here = readLink("/proc/self/cwd");
    DIR *proc = opendir("/proc");
    if (!proc || exe.empty() || here.empty()) {
        if (proc)
            closedir(proc);
        return true;
    }
    bool allStopped = true;
    while (const dirent *entry = readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 1 || *end != '\0' || pid == me.pid)
            continue;
        const std::string dir = std::string("/proc/") + entry->d_name;
        struct stat st;
        if (stat(dir.c_str(), &st) != 0 || st.st_uid != getuid() || readLink(dir + "/cwd") != here)
            continue;
        std::string theirs = readLink(dir + "/exe");
        const std::string deleted = " (deleted)";
        if (theirs.size() > deleted.size() && theirs.compare(theirs.size() - deleted.size(), deleted.size(), deleted) == 0)
            theirs.erase(theirs.size() - deleted.size());
        Record r;
        r.pid = pid;
        if (theirs != exe || !processInfo(pid, r.start) || !isRecordedMusic(r) || startedAfter(r, me)
            || !catchesStop(pid))
            continue;
        stopRecorded(r);
        allStopped = allStopped && !isRecordedMusic(r);
    }
    closedir(proc);
    return allStopped;
}

// Where the record is kept: a folder only this user can write in, opened once so that what is
// checked is what is used. The user's runtime folder (ours, closed to everyone else); without one,
// the game folder we were started in, if nobody else can write there. Never a shared folder such
// as /tmp, where another user could take the name first.
struct Place {
    int folder = -1;
    std::string path;
    std::vector<std::string> names; // the record's name, then a spare one for when it cannot be used
};

int openPrivateFolder(const char *path, mode_t mustBeClosed)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & mustBeClosed) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

Place findPlace()
{
    Place p;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/' && (p.folder = openPrivateFolder(runtime, S_IRWXG | S_IRWXO)) >= 0) {
        p.path = runtime;
        p.names = {"kuhamo-mk.pid", "kuhamo-mk-2.pid"};
        return p;
    }
    if ((p.folder = openPrivateFolder(".", S_IWGRP | S_IWOTH)) >= 0) {
        char cwd[4096];
        p.path = getcwd(cwd, sizeof cwd) ? cwd : ".";
        p.names = {".kuhamo-mk.pid", ".kuhamo-mk-2.pid"};
    }
    return p;
}

class Folder {
public:
    Folder() : m_place(findPlace()) {}
    ~Folder()
    {
        if (m_place.folder >= 0)
            close(m_place.folder);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    const Place &place() const { return m_place; }

private:
    Place m_place;
};

bool isOurRecord(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

// The record under `name`, opened without following a link or waiting on a pipe. Whatever else
// holds the name (a pipe, a link, a folder, a file of another owner or one we may not open) can
// hold no lock of ours, since no player could open it either: it is removed and the record made
// afresh. -1 when the name cannot be made to hold the record.
int openRecordIn(int folder, const char *name, bool create)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = openat(folder, name, O_RDWR | (create ? O_CREAT : 0) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st;
        if (fd >= 0) {
            if (fstat(fd, &st) == 0 && isOurRecord(st))
                return fd;
            close(fd);
        } else if (errno != ELOOP && errno != EISDIR && errno != EACCES && errno != ENXIO) {
            return -1; // a failure that says nothing of what holds the name: nothing is removed
        }
        if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue; // gone meanwhile
            return -1;
        }
        if (isOurRecord(st) && fd >= 0)
            continue; // replaced by a good one meanwhile
        if (unlinkat(folder, name, S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
            return -1; // a folder with something in it: left alone
    }
    return -1;
}

// The record opened and locked; made when missing unless this is a release (`wait` false), which
// has nothing to clear then. While one mk waited for the lock another may have replaced a bad file
// under the name; only the file still under the name counts.
int lockRecord(const Place &p, bool wait)
{
    if (p.folder < 0)
        return -1;
    for (const std::string &name : p.names) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int fd = openRecordIn(p.folder, name.c_str(), wait);
            if (fd < 0)
                break; // try the spare name
            if (flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
                close(fd);
                return -1;
            }
            struct stat held, named;
            if (fstat(fd, &held) == 0 && fstatat(p.folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return fd;
            close(fd);
        }
    }
    return -1;
}

// Changes with every boot of the machine; a stop recorded before a reboot means nothing now.
std::string bootId()
{
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

Record readRecord(int fd)
{
    Record r;
    char buf[128] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n > 0) {
        std::istringstream in(buf);
        std::string first;
        in >> first;
        r.stop = first == "stop";
        if (r.stop) {
            in >> r.pid >> r.start >> r.boot;
        } else {
            r.pid = std::strtol(first.c_str(), nullptr, 10);
            in >> r.start;
        }
        if (!in && !in.eof())
            r = Record{};
    }
    return r;
}

void writeRecord(int fd, const Record &r)
{
    std::string text;
    if (r.pid > 0) {
        text = std::to_string(r.pid) + " " + std::to_string(r.start);
        if (r.stop)
            text = "stop " + text + " " + r.boot;
        text += "\n";
    }
    if (ftruncate(fd, 0) != 0)
        return;
    if (!text.empty() && pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        (void)!ftruncate(fd, 0); // a record half written is worse than none; nothing more to do
}

Record self()
{
    Record r;
    r.pid = static_cast<long>(getpid());
    processInfo(r.pid, r.start);
    return r;
}

// A stop that was asked for after `me`: music started before it and still loading must not play.
bool stoppedAfter(const Record &r, const Record &me)
{
    return r.stop && r.boot == bootId() && startedAfter(r, me);
}

} // namespace

std::string recordPath()
{
    Folder f;
    const Place &p = f.place();
    if (p.folder < 0)
        return "no folder of this user's own for the music record";
    return p.path + "/" + p.names.front();
}

TakeOver takeOver()
{
    Folder f;
    const int fd = lockRecord(f.place(), true);
    if (fd < 0)
        return TakeOver::Unguarded;
    const Record me = self();
    const Record old = readRecord(fd);
    if (stoppedAfter(old, me) || (!old.stop && isRecordedMusic(old) && startedAfter(old, me))) {
        close(fd);
        return TakeOver::Superseded;
    }
    if (!old.stop)
        stopRecorded(old);
    writeRecord(fd, me);
    close(fd); // drops the lock
    return TakeOver::Playing;
}

void release()
{
    Folder f;
    const int fd = lockRecord(f.place(), false);
    if (fd < 0)
        return;
    const Record r = readRecord(fd);
    if (!r.stop && r.pid == static_cast<long>(getpid()))
        writeRecord(fd, Record{});
    close(fd);
}

bool stopMusic()
{
    Folder f;
    Record me = self();
    const int fd = lockRecord(f.place(), true);
    if (fd < 0)
        return stopUnrecorded(me); // nowhere to keep a record: the music is found by looking
    const Record r = readRecord(fd);
    if (r.stop ? stoppedAfter(r, me) : isRecordedMusic(r) && startedAfter(r, me)) {
        close(fd); // music or a stop asked for after this stop: it decides
        return true;
    }
    if (!r.stop)
        stopRecorded(r);
    const bool stopped = r.stop || !isRecordedMusic(r);
    if (stopped) {
        // Music asked for before us may still be loading; the mark tells it not to play.
        me.stop = true;
        me.boot = bootId();
        writeRecord(fd, me);
    }
    close(fd);
    // The record may have been lost or replaced while music played: what it does not name is
    // looked for. Not under the lock, which music still starting may be waiting for: it finds
    // the mark there.
    return stopUnrecorded(me) && stopped;
}

} // namespace musiclock
