#include "hub/Recovery.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"
#include "hub/SaveGames.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <system_error>
#include <thread>

const QString Recovery::kFileName = QStringLiteral("Jatko.dat");

const QString Recovery::kOffer = QT_TRANSLATE_NOOP("Kuhamo", 
    "Edellinen peli päättyi ennen kuin se lopetettiin. Tallessa on pelaaja %1, rahaa %2 mk, "
    "uistelusarja %3 ja atrainsarja %4. Jatketaanko siitä? Ei aloittaa uuden pelin, ja edellinen jää "
    "tallennukseksi.");
const QString Recovery::kOfferTitle = QT_TRANSLATE_NOOP("Kuhamo", "Jatketaanko peliä?");
const QString Recovery::kKeptAs = QT_TRANSLATE_NOOP("Kuhamo", 
    "Uusi peli alkaa. Edellinen on tallessa tiedostossa %1: voit avata sen Säädöistä.");
const QString Recovery::kNotKept = QT_TRANSLATE_NOOP("Kuhamo", 
    "Uusi peli alkaa. Edellistä ei voitu siirtää tallennukseksi, joten se jäi tiedostoon %1. Peli ei "
    "pidä uutta uraa tallessa sen päälle, ennen kuin siirrät tai poistat tiedoston.");
const QString Recovery::kLeftAlone = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto Jatko.dat jätettiin ennalleen: %1. Peli ei pidä uraasi tallessa kaatumisen varalta, "
    "ennen kuin siirrät tai poistat tiedoston; tallenna itse Säädöissä.");
const QString Recovery::kWriteFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Uraasi ei voitu pitää tallessa tiedostossa Jatko.dat: kansioon ei voi kirjoittaa tai levy on "
    "täynnä. Se yritetään uudelleen seuraavan muutoksen jälkeen; tallenna varmuuden vuoksi itse "
    "Säädöissä.");

namespace {
const QString kIsALink = QT_TRANSLATE_NOOP("Kuhamo", 
    "se on linkki, eikä peli kirjoita linkin läpi eikä sen tilalle");
const QString kDamaged = QT_TRANSLATE_NOOP("Kuhamo", "siinä ei ole ehjää pelitilannetta");

std::function<void(const QByteArray &)> &witness()
{
    static std::function<void(const QByteArray &)> told;
    return told;
}
} // namespace

void Recovery::setWitness(std::function<void(const QByteArray &)> told)
{
    witness() = std::move(told);
}

namespace {

// The recovery file's writes, on a thread of its own: the newest lines wait their turn, replacing
// any that had not begun, and what finished is taken in by the interface thread at its next look.
class Writer
{
public:
    struct Done
    {
        QStringList lines;
        bool ok = false;
    };

    static Writer *instance(bool make)
    {
        // Never destroyed: its thread may be waiting while the program ends.
        static Writer *writer = nullptr;
        if (!writer && make)
            writer = new Writer;
        return writer;
    }

    void post(const QString &path, const QByteArray &bytes, const QStringList &lines)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_next = Job{path, bytes, lines};
        }
        m_changed.notify_all();
    }

    std::optional<Done> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::optional<Done> done = std::move(m_done);
        m_done.reset();
        return done;
    }

    bool settle(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_next && !m_busy; });
    }

    bool running() const { return m_running; }

private:
    struct Job
    {
        QString path;
        QByteArray bytes;
        QStringList lines;
    };

    Writer()
    {
        // The thread takes no signal meant for the game.
        sigset_t all, old;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &old);
        try {
            std::thread([this] { run(); }).detach();
            m_running = true;
        } catch (const std::system_error &) {
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_next.has_value(); });
                job = std::move(*m_next);
                m_next.reset();
                m_busy = true;
            }
            if (witness())
                witness()(job.bytes);
            const bool ok = TextFile::writeBytes(job.path, job.bytes);
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_done = Done{job.lines, ok};
                m_busy = false;
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_next; // under m_mutex
    std::optional<Done> m_done; // under m_mutex: the newest write finished and not yet taken in
    bool m_busy = false;        // under m_mutex
    bool m_running = false;
};

bool g_inBackground = false;

// The writer when writing goes on in the background and its thread runs.
Writer *background()
{
    if (!g_inBackground)
        return nullptr;
    Writer *writer = Writer::instance(true);
    return writer->running() ? writer : nullptr;
}

} // namespace

void Recovery::setWritingInBackground(bool on)
{
    g_inBackground = on;
}

bool Recovery::settle(int ms)
{
    Writer *writer = Writer::instance(false);
    return !writer || writer->settle(ms);
}

void Recovery::collect()
{
    Writer *writer = Writer::instance(false);
    if (!writer)
        return;
    const std::optional<Writer::Done> done = writer->take();
    if (!done)
        return;
    RecoveryState &r = m_game.state.recovery;
    if (done->ok) {
        r.written = done->lines;
        r.told.clear();
    } else {
        tell(kWriteFailed);
    }
}

QString Recovery::path() const
{
    return TextFile::pathIn(m_game.folder(), kFileName);
}

Say Recovery::obstacle() const
{
    // A link may lead anywhere, and replacing it would undo what its maker set up.
    if (QFileInfo(path()).isSymLink())
        return Say(kLeftAlone).text(kIsALink);
    TextFile::ReadError why = TextFile::ReadError::None;
    TextFile::readBytes(path(), &why);
    if (why == TextFile::ReadError::None || why == TextFile::ReadError::Missing)
        return Say();
    return Say(kLeftAlone).text(TextFile::leftAloneReason(why));
}

bool Recovery::atHub() const
{
    const GameState &s = m_game.state;
    return s.hubVisible && !s.trollingVisible && !s.spearVisible && !m_game.practiceAside;
}

QString Recovery::spareName(const QString &folder)
{
    for (int n = 1; n < 1000; ++n) {
        const QString number = n == 1 ? QString() : QString::number(n);
        const QString name = QStringLiteral("Vara").left(4 - int(number.size())) + number + QStringLiteral(".kuh");
        // Any file of the name, whatever its case, a link leading nowhere included, is someone's.
        const QString at = TextFile::pathIn(folder, name);
        const QFileInfo info(at);
        if (!info.exists() && !info.isSymLink())
            return name;
    }
    return QString();
}

void Recovery::start()
{
    GameState &s = m_game.state;
    RecoveryState &r = s.recovery;
    r = RecoveryState();
    // Without a folder there is nothing to keep it in (a relative path would write where we stand).
    if (m_game.folder().isEmpty())
        return;
    r.keeping = true;
    // The new game has nothing to lose yet.
    SaveGames saves(m_game);
    r.last = saves.toLines();
    r.written = r.last;
    const Say trouble = obstacle();
    if (!trouble.isEmpty()) {
        r.leftAlone = true;
        return tell(trouble);
    }
    TextFile::ReadError why = TextFile::ReadError::None;
    const auto lines = TextFile::readStrict(path(), &why);
    if (!lines) {
        if (why != TextFile::ReadError::Missing) {
            r.leftAlone = true;
            tell(Say(kLeftAlone).text(TextFile::leftAloneReason(why)));
        }
        return;
    }
    if (SaveGames::problem(*lines)) {
        r.leftAlone = true;
        return tell(Say(kLeftAlone).text(kDamaged));
    }
    const QStringList career = lines->mid(0, SaveGames::kLines);
    const Say offer = Say(kOffer)
                          .own(career[1])
                          .number(textToNumber(career[0]))
                          .text(Say(career[2]))
                          .text(Say(career[3]));
    const bool yes = m_game.dialogs().ask(offer, kOfferTitle);
    // Ended from outside while the question was open: nothing was answered, everything stays.
    if (!r.keeping)
        return;
    if (yes) {
        saves.restore(career);
        r.last = saves.toLines();
        // Written again at the next change only if the file holds anything else (lines after the
        // 82, an old line form).
        r.written = *lines == r.last ? r.last : QStringList();
        return;
    }
    // Kept as a save of its own under a name that says what it is, never over another.
    const QString spare = spareName(m_game.folder());
    if (spare.isEmpty() || !QFile::rename(path(), TextFile::pathIn(m_game.folder(), spare))) {
        r.leftAlone = true;
        return tell(Say(kNotKept).own(QFileInfo(path()).fileName()));
    }
    m_game.dialogs().message(Say(kKeptAs).own(spare));
}

void Recovery::keep()
{
    RecoveryState &r = m_game.state.recovery;
    collect();
    if (!r.keeping || !atHub())
        return;
    const QStringList lines = SaveGames(m_game).toLines();
    if (lines == r.last)
        return;
    // In the background every new hub state is handed over: the file may be about to hold one
    // that is not yet counted as written.
    const bool changed = background() ? true : lines != r.written;
    r.last = lines;
    if (changed)
        write(lines);
}

void Recovery::keepAtEnd()
{
    RecoveryState &r = m_game.state.recovery;
    if (!r.keeping)
        return;
    settle(2000);
    collect();
    // The last hub state, not what a rule cut short by the ending has half changed.
    if (r.last != r.written)
        write(r.last, true);
    r.keeping = false;
}

void Recovery::clear()
{
    RecoveryState &r = m_game.state.recovery;
    // A write still under way would bring the file back.
    settle(2000);
    if (r.keeping && !r.leftAlone && obstacle().isEmpty())
        QFile::remove(path());
    r.keeping = false;
}

bool Recovery::write(const QStringList &lines, bool atOnce)
{
    RecoveryState &r = m_game.state.recovery;
    const Say trouble = obstacle();
    if (!trouble.isEmpty()) {
        r.leftAlone = true;
        tell(trouble);
        return false;
    }
    // A file left alone at the start stays so until the player has moved it away.
    if (r.leftAlone) {
        if (QFileInfo::exists(path()))
            return false;
        r.leftAlone = false;
    }
    const auto bytes = TextFile::encode(lines);
    if (Writer *writer = background(); bytes && writer && !atOnce) {
        writer->post(path(), *bytes, lines);
        return true;
    }
    if (bytes && witness())
        witness()(*bytes);
    if (!bytes || !TextFile::writeBytes(path(), *bytes)) {
        tell(kWriteFailed);
        return false;
    }
    r.written = lines;
    r.told.clear();
    return true;
}

void Recovery::tell(const Say &text)
{
    // Known by its Finnish text: the same trouble in another language is still the same.
    QString &told = m_game.state.recovery.told;
    if (told == text.finnish())
        return;
    told = text.finnish();
    m_game.dialogs().message(text);
}
