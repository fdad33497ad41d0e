#pragma once
// A whole career played through the rules alone: a player policy shops with the money it has, the
// bots play every trolling and spear competition, results are closed, and both ladders are followed
// to their ends, to bankruptcy or to a cap on the number of competitions.
#include "SpearPlayer.h"
#include "TrollingPlayer.h"

#include "core/Game.h"
#include "core/Item.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Coach does what the help's advice for beginners says, no more and no less, reading the lure's
// depth exactly; Newcomer does the same with only what the screen shows a player without the sonar.
enum class Policy { Thrifty, Sensible, BigSpender, Coach, Newcomer };
QString policyName(Policy policy);
// "thrifty", "sensible", "big", "coach", "newcomer"; false when the name is none of them.
bool policyFromName(const QString &name, Policy &out);
// What a policy hangs on the line and how it fishes.
Rig rigOf(Policy policy);

struct CareerConfig
{
    Policy policy = Policy::Sensible;
    int hidas = 2;
    Skill skill;
    // Replaces the policy's charge (ticks) or depth plan when set (0 or more).
    int chargeTicks = -1;
    int depth = -1;
    // Replaces the newcomer's plans by kind of water when set.
    std::optional<std::array<Rig::WaterPlan, Measured::kWaters>> plans;
    // A career that has neither finished nor gone broke stops here (both kinds counted).
    int maxCompetitions = 300;
    // A ladder is given up as stuck after this many series in a row without a promotion.
    int patience = 3;
    // Plays on past the ends of the ladders, as a soak does: only bankruptcy or the cap stops it.
    bool endless = false;
};

enum class Ladder { Trolling, Spear };

// What one competition did, as the career saw it between the hub's buttons.
struct CompetitionLog
{
    Ladder ladder = Ladder::Trolling;
    int tier = 1;             // the tier the competition was played in
    bool worldRoster = false; // trolling tier 1 after completion, against the world's best
    double kg = 0;            // the player's catch
    double opponentsMean = 0; // the ten opponents' mean result
    double opponentsBest = 0;
    bool won = false;         // beat all ten
    int luresLost = 0;
    bool lineLost = false;
    bool net = false;         // the landing net was owned
    double moneyBefore = 0;   // after the shopping, before the start
    double moneyAfter = 0;    // after the results were closed (and the series end, if any)
    double minutes = 0;       // competition clock time at the speed setting
    // The series ended with this competition: promoted (or completed, or champion) or not.
    bool seriesEnded = false;
    bool promoted = false;
};

// Stuck: given up after `patience` failed series in a row, or still going at the cap.
enum class Outcome { Completed, Bankrupt, Stuck };
QString outcomeName(Outcome outcome);

struct LadderResult
{
    Outcome outcome = Outcome::Stuck;
    int competitions = 0;     // of this ladder, up to its end
    double minutes = 0;       // of the whole career's play, up to this ladder's end
};

struct CareerLog
{
    std::vector<CompetitionLog> competitions;
    std::vector<Item> bought; // every purchase, in order
    LadderResult trolling, spear;
    double minutes = 0;
    double spent = 0;
};

// The moments a career goes through; a test hooks them to script draws and check invariants.
enum class Phase { Shopping, TrollingStart, TrollingPlay, TrollingClose, SpearStart, SpearPlay, SpearClose, Done };

class Career
{
public:
    Career(Game &game, const CareerConfig &config, std::uint64_t seed);

    // Called as each phase begins (Done after each competition's results are closed and logged).
    std::function<void(Phase)> onPhase;

    // Plays the whole career.
    CareerLog run();

    // The pieces of run(), for a test that steps through a career.
    void begin();
    // One round: shopping, then a trolling and a spear competition where they can be played.
    // False once the career is over.
    bool round();
    const CareerLog &log() const { return m_log; }

private:
    void phase(Phase p)
    {
        if (onPhase)
            onPhase(p);
    }
    bool buy(Item item);
    bool afford(Item item, double reserve) const;
    void shopForTrolling();
    void shopForSpear();
    bool trollingReady() const;
    bool playTrolling();
    bool playSpear();
    int luresInBox() const;

    Game &m_game;
    CareerConfig m_config;
    TrollingPlayer m_troller;
    SpearPlayer m_spearman;
    CareerLog m_log;
    bool m_trollingOpen = true;
    bool m_spearOpen = true;
    bool m_trollingDone = false;
    bool m_spearDone = false;
    bool m_trollingBlocked = false;
    bool m_spearBlocked = false;
    int m_trollingFailures = 0;
    int m_spearFailures = 0;
    int m_trollingPlayed = 0;
    int m_spearPlayed = 0;
};
