/*
 * Plays a career on its own, one action per pass of the event loop. The constructor reports the
 * digest of the starting career and schedules step(). Each step does one action chosen by m_phase
 * and a seeded random roll, reports it, checks whether the recovery file's written lines changed,
 * and schedules the next step. PlayDialogs prints messages and questions and answers them without
 * waiting, except for one message that the "box" hold hands to the real QtDialogs. g_holdBox links
 * the two: tellWrites() sets it and the next message() clears it.
 */
#include "app/SelfPlay.h"

#include "app/GameRoot.h"
#include "common/TextFile.h"
#include "common/ui/QtDialogs.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "core/Game.h"
#include "gear/Shop.h"
#include "hub/Hub.h"
#include "hub/Recovery.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"

#include <QCryptographicHash>
#include <QTimer>
#include <array>
#include <cstdio>

namespace {

QByteArray hold()
{
    return qgetenv("KUHAMO_SELF_PLAY_HOLD");
}

// The message box held open for a test, once; until then every message is answered at once.
bool g_holdBox = false;

class PlayDialogs : public Dialogs
{
public:
    void message(const Say &text) override
    {
        SelfPlay::say("message " + text.finnish().section(QLatin1Char('\n'), 0, 0).toUtf8());
        // Cleared before the box is shown, so only this one message is held open.
        if (!g_holdBox)
            return;
        g_holdBox = false;
        // Told once the box is up, from inside its own loop.
        QTimer::singleShot(0, [] { SelfPlay::say("held box"); });
        m_real.message(text);
    }
    bool ask(const Say &text, const Say &title) override
    {
        SelfPlay::say("ask " + text.finnish().toUtf8());
        // Only the continue offer, recognised by its title, can get No, and only when
        // KUHAMO_SELF_PLAY_ANSWER is exactly "no"; every other question gets Yes.
        if (title.wording() == Recovery::kOfferTitle)
            return qgetenv("KUHAMO_SELF_PLAY_ANSWER") != "no";
        return true;
    }
    void beep() override {}

private:
    QtDialogs m_real;
};

// What the career buys: the rig of both competitions and a few things more.
constexpr std::array<Item, 9> kWanted = {Item::Umpikela, Item::Normaalisiima, Item::Pikkuvaappu,
                                         Item::Vetovaappu, Item::Kalakortti, Item::Yksipiikki,
                                         Item::Raskaspaino, Item::Punatahna, Item::Haavi};

} // namespace

bool SelfPlay::requested()
{
    return !qEnvironmentVariableIsEmpty("KUHAMO_SELF_PLAY");
}

std::unique_ptr<Dialogs> SelfPlay::dialogs()
{
    return std::make_unique<PlayDialogs>();
}

QByteArray SelfPlay::digest(const QStringList &lines)
{
    // When encoding yields nothing, the hash of empty bytes is returned, so a digest is always
    // printed.
    return QCryptographicHash::hash(TextFile::encode(lines).value_or(QByteArray()), QCryptographicHash::Sha1).toHex();
}

void SelfPlay::say(const QByteArray &line)
{
    // Whole lines: the recovery file's writer tells of its writes from a thread of its own.
    flockfile(stdout);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    funlockfile(stdout);
}

SelfPlay::SelfPlay(GameRoot &root)
    : QObject(&root)
    , m_root(root)
    , m_random(quint32(qEnvironmentVariableIntValue("KUHAMO_SELF_PLAY")))
    , m_hold(hold())
{
    // The witness prints the hash of the bytes before the file is replaced; tellWrites() prints
    // "written" once the state shows the new lines.
    Recovery::setWitness([](const QByteArray &bytes) {
        say("writing " + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    });
    Game &game = m_root.game();
    // Starting from the lines already written means only a change made after the start is
    // reported.
    m_told = game.state.recovery.written;
    say("start " + digest(SaveGames(game).toLines()));
    next();
}

void SelfPlay::next()
{
    // A zero timer lets the event loop run between actions, so windows and the recovery writer act
    // before the next step.
    QTimer::singleShot(0, this, [this] { step(); });
}

void SelfPlay::tellWrites()
{
    const QStringList &written = m_root.game().state.recovery.written;
    // The "box" hold turns into g_holdBox at the first change only, because m_hold is cleared.
    if (written != m_told) {
        m_told = written;
        say("written " + digest(written));
        // Held over a career with something in it: the next message of play stays open.
        if (m_hold == "box") {
            m_hold.clear();
            g_holdBox = true;
        }
    }
}

void SelfPlay::step()
{
    Game &game = m_root.game();
    GameState &s = game.state;
    switch (m_phase) {
    case 0: {
        // With at least 300 money, rolls 0 to 4 buy (half the time), 5 to 7 troll and 8 to 9
        // spear; a poor career still draws the roll, so the sequence does not depend on money.
        const int roll = int(m_random.bounded(10));
        if (s.raha < 300) {
            // A poor career goes on through the settings' hidden names that bring money.
            const QString name = s.nimi == QLatin1String("Kuppiloi") ? QStringLiteral("Hirvelä")
                                                                     : QStringLiteral("Kuppiloi");
            say("name " + name.toUtf8());
            game.act([&game, name] { Settings(game).setName(name); });
        } else if (roll < 5) {
            const Item item = kWanted[m_random.bounded(quint32(kWanted.size()))];
            say("buy " + QByteArray::number(int(item)));
            game.act([&game, item] {
                Hub(game).pressShop();
                Shop(game).buy(item);
            });
        } else if (roll < 8) {
            say("trolling");
            game.act([&game] { TrollingCompetition(game).start(); });
            // The phase moves only if the competition actually shows; otherwise play stays at the
            // hub. The competition hold returns before tellWrites() and next(), so playing stops
            // there.
            if (s.trollingVisible) {
                m_phase = 1;
                if (m_hold == "competition") {
                    say("held competition");
                    return;
                }
            }
        } else {
            say("spear");
            game.act([&game] {
                // Started and quit in one action, so when the spear screen shows it holds its
                // results, and phase 3 closes them.
                if (SpearGame(game).start())
                    SpearGame(game).quit();
            });
            if (s.spearVisible)
                m_phase = 3;
        }
        break;
    }
    case 1:
        say("trolling ends");
        game.act([&game] { TrollingCompetition(game).end(); });
        m_phase = 2;
        break;
    case 2:
        say("trolling closes");
        game.act([&game] { TrollingCompetition(game).close(); });
        m_phase = 0;
        break;
    case 3:
        say("spear closes");
        game.act([&game] { SpearGame(game).closeResults(); });
        m_phase = 0;
        break;
    }
    tellWrites();
    next();
}
