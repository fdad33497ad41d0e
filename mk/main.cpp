// mk: the sound player that the game starts for its music and effects.
//
//   mk NAME -1 -1 -1 -100   play NAME as the music, looping, replacing any music playing
//   mk 1                    stop the music
//   mk NAME -2 -3 -0 -100   play NAME once, alongside the music
//
// The first number after the name chooses the form (-1 is music, anything else plays once);
// the last one is the volume in percent, its sign ignored; the ones between are accepted and
// unused. NAME is a RIFF ".wav" file or a tracker module (".it" and whatever libopenmpt reads).
//
// The game never waits for us and never reads our result, so every failure ends the program at
// once with one line on stderr and a non-zero exit; nothing here may block for long.
//
// While a sound plays the main thread sleeps; only the audio device's callback runs. It wakes
// for what can end the sound: a stop signal, the sound played out, the device gone, or the game
// that asked for it gone (KUHAMO_GAME_PID, set by the game).

#include "musiclock.h"
#include "soundfiles.h"

#include <SDL.h>
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

enum Exit { Ok = 0, FileProblem = 1, Usage = 2, NoAudio = 3 };

volatile std::sig_atomic_t stopRequested = 0;

// Wakes the sleeping main thread; written from the signal handler and the audio callback.
int wakeFd = -1;

void wakeMain()
{
    const int saved = errno;
    const std::uint64_t one = 1;
    if (wakeFd >= 0)
        (void)!write(wakeFd, &one, sizeof one);
    errno = saved;
}

void onStopSignal(int)
{
    stopRequested = 1;
    wakeMain();
}

void catchStopSignals()
{
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

// Something that renders 44.1 kHz stereo 16-bit frames; returns fewer frames when it ends.
class Source {
public:
    virtual ~Source() = default;
    virtual size_t render(int16_t *out, size_t frames) = 0;
    virtual double seconds() const = 0;
};

class WavSource : public Source {
public:
    WavSource(std::vector<int16_t> samples, bool loop) : m_samples(std::move(samples)), m_loop(loop) {}

    size_t render(int16_t *out, size_t frames) override
    {
        const size_t total = m_samples.size() / kChannels;
        size_t done = 0;
        while (done < frames && total > 0) {
            if (m_pos == total) {
                if (!m_loop)
                    break;
                m_pos = 0;
            }
            const size_t n = std::min(frames - done, total - m_pos);
            std::memcpy(out + done * kChannels, m_samples.data() + m_pos * kChannels, n * kChannels * sizeof(int16_t));
            done += n;
            m_pos += n;
        }
        return done;
    }

    double seconds() const override { return double(m_samples.size() / kChannels) / kRate; }

private:
    std::vector<int16_t> m_samples;
    bool m_loop;
    size_t m_pos = 0;
};

class ModuleSource : public Source {
public:
    explicit ModuleSource(std::unique_ptr<openmpt::module> module) : m_module(std::move(module)) {}

    size_t render(int16_t *out, size_t frames) override
    {
        size_t done = 0;
        while (done < frames) {
            const size_t n = m_module->read_interleaved_stereo(kRate, frames - done, out + done * kChannels);
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }

    double seconds() const override { return m_module->get_duration_seconds(); }

private:
    std::unique_ptr<openmpt::module> m_module;
};

// libopenmpt reports its loading notes to a stream; the game has no use for them.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c == EOF ? 0 : c; }
};

bool isWav(const std::vector<char> &data)
{
    return data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WAVE", 4) == 0;
}

std::unique_ptr<Source> loadWav(const std::vector<char> &data, bool loop, std::string &error)
{
    SDL_AudioSpec wavFormat;
    Uint8 *buf = nullptr;
    Uint32 len = 0;
    SDL_RWops *rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buf, &len)) {
        error = SDL_GetError();
        return nullptr;
    }
    if (len == 0 || !buf) { // a header alone
        SDL_FreeWAV(buf);
        error = "no sound in the file";
        return nullptr;
    }
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, kChannels, kRate);
    if (needed < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buf);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    size_t outBytes = len;
    if (needed > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    const size_t frameBytes = kChannels * sizeof(int16_t);
    outBytes -= outBytes % frameBytes;
    if (outBytes == 0) {
        error = "no sound in the file";
        return nullptr;
    }
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), outBytes);
    return std::make_unique<WavSource>(std::move(samples), loop);
}

std::unique_ptr<Source> loadModule(const std::vector<char> &data, bool loop, std::string &error)
{
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    try {
        auto module = std::make_unique<openmpt::module>(data, quiet);
        module->set_repeat_count(loop ? -1 : 0);
        return std::make_unique<ModuleSource>(std::move(module));
    } catch (const std::exception &e) {
        error = e.what();
        return nullptr;
    }
}

struct Playback {
    Source *source = nullptr;
    int gain = 256; // volume in 1/256
    std::atomic<SDL_AudioDeviceID> device{0};
    std::atomic<bool> ended{false};       // the last sound has been handed to the device
    std::atomic<int> callsAfterEnd{0};    // two of them: the device has played it out
    std::atomic<bool> deviceLost{false};
};

void SDLCALL fill(void *userdata, Uint8 *stream, int len)
{
    auto *p = static_cast<Playback *>(userdata);
    auto *out = reinterpret_cast<int16_t *>(stream);
    const size_t frames = static_cast<size_t>(len) / (kChannels * sizeof(int16_t));
    // A device that went away still calls us, so that we notice it here.
    const SDL_AudioDeviceID device = p->device;
    if (device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING && !p->deviceLost.exchange(true))
        wakeMain();
    if (p->ended && ++p->callsAfterEnd == 2)
        wakeMain();
    const size_t done = p->ended ? 0 : p->source->render(out, frames);
    if (done < frames) {
        std::memset(out + done * kChannels, 0, (frames - done) * kChannels * sizeof(int16_t));
        if (!p->ended.exchange(true))
            wakeMain();
    }
    if (p->gain != 256) {
        for (size_t i = 0; i < done * kChannels; ++i)
            out[i] = static_cast<int16_t>((out[i] * p->gain) / 256);
    }
}

// The game that asked for the sound, when it says so (KUHAMO_GAME_PID). A game that was killed
// or crashed never sends "mk 1", so its sound must not outlive it.
class GameWatch {
public:
    GameWatch()
    {
        const char *text = std::getenv("KUHAMO_GAME_PID");
        if (!text || !*text)
            return;
        char *end = nullptr;
        errno = 0;
        const long pid = std::strtol(text, &end, 10);
        if (*end != '\0' || errno != 0 || pid <= 1 || pid > INT_MAX)
            return; // not a process we can watch: play as if started by hand
        m_pid = static_cast<pid_t>(pid);
        m_child = getppid() == m_pid;
        m_fd = static_cast<int>(syscall(SYS_pidfd_open, m_pid, 0));
        if (m_fd < 0 && errno == ESRCH)
            m_gone = true;
        // While the game is our parent its process id cannot have gone to another process, so
        // the pidfd is the game's if it still is our parent now.
        if (m_child && getppid() != m_pid)
            m_gone = true;
    }
    ~GameWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    GameWatch(const GameWatch &) = delete;
    GameWatch &operator=(const GameWatch &) = delete;

    // Readable once the game is gone; -1 when there is nothing to watch or no pidfd.
    int fd() const { return m_fd; }

    bool gone()
    {
        if (m_gone || m_pid == 0)
            return m_gone;
        if (m_fd >= 0) {
            pollfd p{m_fd, POLLIN, 0};
            m_gone = poll(&p, 1, 0) > 0;
        } else {
            m_gone = (m_child && getppid() != m_pid) || (kill(m_pid, 0) != 0 && errno == ESRCH);
        }
        return m_gone;
    }

    // Milliseconds between looks when the kernel offers no pidfd; -1 when none are needed.
    int lookEvery() const { return m_pid != 0 && m_fd < 0 && !m_gone ? 1000 : -1; }

private:
    pid_t m_pid = 0;
    int m_fd = -1;
    bool m_child = false;
    bool m_gone = false;
};

// Sleeps until the sound has played out, a stop signal comes, the device is lost or the game is
// gone.
void waitForTheEnd(Playback &p, GameWatch &game, const SDL_AudioSpec &have)
{
    using Clock = std::chrono::steady_clock;
    const auto bufferTime = std::chrono::milliseconds(1000 * have.samples / std::max(have.freq, 1));
    bool endSeen = false;
    Clock::time_point deadline;
    for (;;) {
        if (stopRequested || p.deviceLost || p.callsAfterEnd >= 2 || game.gone())
            return;
        int timeout = wakeFd >= 0 ? game.lookEvery() : 20;
        if (p.ended) {
            // The last buffer has only been handed over; once the device asks for two more it
            // has played it out (bounded, in case the device stops asking).
            if (!endSeen) {
                endSeen = true;
                deadline = Clock::now() + 3 * bufferTime + std::chrono::milliseconds(50);
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return;
            timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
        }
        pollfd fds[2] = {{wakeFd, POLLIN, 0}, {game.fd(), POLLIN, 0}}; // poll skips a -1
        if (poll(fds, 2, timeout) > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t count;
            (void)!read(wakeFd, &count, sizeof count);
        }
    }
}

// Our own stderr. Sound libraries (ALSA above all) write their complaints straight to file
// descriptor 2; those go to /dev/null so that a failure is one line of ours.
int errorFd = STDERR_FILENO;

void quietLibraries()
{
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) {
        if (saved >= 0)
            close(saved);
    } else {
        errorFd = saved;
    }
    if (null >= 0)
        close(null);
}

int fail(const std::string &line, int code)
{
    const std::string text = "mk: " + line + "\n";
    (void)!write(errorFd, text.data(), text.size());
    return code;
}

int usage()
{
    return fail("usage: mk NAME -1 -1 -1 -100 (music) | mk NAME -2 -3 -0 -100 (effect) | mk 1 (stop music)", Usage);
}

} // namespace

int main(int argc, char **argv)
{
    wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    catchStopSignals(); // a stop that comes while we start up ends us cleanly too
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usage();

    if (args.size() == 1 && args[0] == "1") {
        if (!musiclock::stopMusic())
            return fail("could not stop the music (" + musiclock::recordPath() + ")", FileProblem);
        return Ok;
    }

    const std::string &name = args[0];
    const bool music = args.size() >= 2 && args[1] == "-1";
    int percent = 100;
    if (args.size() >= 2) {
        char *end = nullptr;
        const long v = std::strtol(args.back().c_str(), &end, 10);
        if (end == args.back().c_str() || *end != '\0')
            return usage();
        // Sign ignored; anything beyond 100 (even a number too long for a long) is full volume.
        percent = v < -100 || v > 100 ? 100 : static_cast<int>(v < 0 ? -v : v);
    }

    GameWatch game;
    if (game.gone())
        return Ok; // nobody left to play for

    const std::string path = findSound(name, soundFolders());
    if (path.empty())
        return fail("no sound file " + name, FileProblem);
    std::vector<char> data;
    const ReadResult loaded = readWholeFile(path, data);
    if (loaded == ReadResult::TooBig)
        return fail("too big to be a sound (over " + std::to_string(kMaxSoundBytes / (1024 * 1024)) + " MB): " + path,
                    FileProblem);
    if (loaded != ReadResult::Ok || data.empty())
        return fail("cannot read " + path, FileProblem);

    std::string error;
    std::unique_ptr<Source> source = isWav(data) ? loadWav(data, music, error) : loadModule(data, music, error);
    if (!source)
        return fail("cannot play " + path + ": " + error, FileProblem);

    // A stuck sound server must not keep us alive: the alarm's default action ends the process.
    if (music) {
        alarm(10);
        if (musiclock::takeOver() == musiclock::TakeOver::Superseded)
            return Ok; // newer music is already playing
    } else {
        alarm(static_cast<unsigned>(std::ceil(std::max(0.0, source->seconds()))) + 5);
    }

    // SDL's own log (the disk driver announces itself) is no business of the game's either.
    SDL_LogSetOutputFunction([](void *, int, SDL_LogPriority, const char *) {}, nullptr);
    quietLibraries();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kuhamo");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name.c_str());
    if (stopRequested || game.gone()) {
        if (music)
            musiclock::release();
        return Ok;
    }

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (music)
            musiclock::release();
        return fail(std::string("no audio device: ") + SDL_GetError(), NoAudio);
    }

    Playback playback;
    playback.source = source.get();
    playback.gain = percent * 256 / 100;

    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = fill;
    want.userdata = &playback;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        if (music)
            musiclock::release();
        return fail("no audio device: " + why, NoAudio);
    }
    if (music)
        alarm(0);

    playback.device = device;
    SDL_PauseAudioDevice(device, 0);
    waitForTheEnd(playback, game, have);

    alarm(3);
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    if (music)
        musiclock::release();
    return Ok;
}
