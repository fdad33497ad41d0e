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

// Opens the record file without following links and only if it is ours; /tmp is shared.
int openRecord()
{
    const int fd = open(recordPath().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_uid != getuid() || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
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

// The game may send two commands within milliseconds ("mk 1" then new music); whichever of
// us reaches the lock first, the command started last must win.
bool startedAfter(const Record &a, const Record &b)
{
    return a.start > b.start || (a.start == b.start && a.pid > b.pid);
}

// A stop that was asked for after `me`: music started before it and still loading must not play.
bool stoppedAfter(const Record &r, const Record &me)
{
    return r.stop && r.boot == bootId() && startedAfter(r, me);
}

} // namespace

std::string recordPath()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (runtime && *runtime == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid())
        return std::string(runtime) + "/kuhamo-mk.pid";
    return "/tmp/kuhamo-mk-" + std::to_string(getuid()) + ".pid";
}

TakeOver takeOver()
{
    const int fd = openRecord();
    if (fd < 0)
        return TakeOver::Unguarded;
    if (flock(fd, LOCK_EX) != 0) {
        close(fd);
        return TakeOver::Unguarded;
    }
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
    const int fd = openRecord();
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const Record r = readRecord(fd);
        if (!r.stop && r.pid == static_cast<long>(getpid()))
            writeRecord(fd, Record{});
    }
    close(fd);
}

bool stopMusic()
{
    const int fd = openRecord();
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX) != 0) {
        close(fd);
        return false;
    }
    const Record r = readRecord(fd);
    Record me = self();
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
    return stopped;
}

} // namespace musiclock
