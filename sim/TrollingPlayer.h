#pragma once
// A troller who acts like a person at the keys: a limited number of keys a second, a reaction time
// before he answers what happens on the screen, and a timing spread on every press. Time is counted
// in the screen's own ticks at the speed setting, so the same player is quick at "Etana" and slow
// at "Turbo!".
#include "Bot.h"

#include "core/Measured.h"
#include "trolling/TrollingGame.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

// What a troller hangs on the line and how he fishes it.
struct Rig
{
    // Lures in the order the player likes them; the first of these in the box goes on the line.
    std::vector<Item> lures;
    Holder weight;            // hung on the line whenever the box has one
    Holder bait;              // put on the lure whenever the box has some
    bool smoke = false;       // lights a cigarette from a pack in the box when none burns
    // How long the cast is charged, in animation ticks (the bar moves 150 a tick): the player
    // watches the bar and lets go, give or take his timing.
    int chargeTicks = 6;
    // … at a brook, whose far shore is near; below 0 the same as elsewhere.
    int brookChargeTicks = -1;
    // The depth the lure is fished at: a sinking lure is let down to it and held there, a diving
    // lure is reeled down to it; never deeper than the water, which the gauge shows.
    int depth = 900;
    // A newcomer fishes without reading the lure's depth (the sonar's marker) or the fish's fight
    // value: by kind of water he charges, cranks quickly after the splash and then keeps a rhythm,
    // and he judges the fight from the tension bar's length in a few bands.
    bool newcomer = false;
    struct WaterPlan
    {
        int chargeTicks = 6;
        int quickCranks = 20;
        int holdTicks = 8;    // one crank every so many animation ticks once the quick cranks are done
    };
    std::array<WaterPlan, Measured::kWaters> plans{};
};

// Plays a trolling competition from the prepared scene to the clock's end, a player of 7 keys a
// second pressing 7 keys a second at any speed setting.
class TrollingPlayer : public Bot
{
public:
    TrollingPlayer(Game &game, const Skill &skill, std::uint64_t seed) : Bot(game), m_skill(skill), m_dice(seed) {}

    Rig rig;

    int casts = 0;
    int keys = 0;
    int givenUp = 0;          // fish let go because they could not be landed
    int snags = 0, breaks = 0; // lures lost on the bottom or the shore, and with a broken line

    // What a reel of `step` twips a crank can do against a fish of fight value `fight` at the
    // setting's tick interval, for a player of this many keys a second: reeled in only while the
    // cranks outrun the pull between them, and landed in the long run only while the rests the
    // tension needs leave some of that.
    static bool reelsIn(int fight, int step, double keysPerSecond, int animationMs);
    static bool landsInTheLongRun(int fight, int step, double keysPerSecond, int animationMs);

private:
    void begin() override;
    bool running() const override { return m_game.state.trolling.timersRunning; }
    void animationTick() override;
    void clockTick() override;

    using Key = TrollingGame::Key;

    double interval() const { return 1000.0 / m_skill.keysPerSecond; }
    // The next press may come one interval later, give or take the player's timing.
    void pressed(double extra = 0);
    void press(Key k);
    // The player has seen a condition for at least the reaction time.
    bool seen(double since) const { return since >= 0 && m_now - since >= m_skill.reactionMs; }

    void observe();

    std::optional<Slot> slotWith(Item item, const std::vector<Slot> &within) const;
    std::optional<Slot> lureSlot() const;

    // Between casts, with the "Pakki" button up: what the rig lacks goes on if the box has it.
    // True when the player opened the box.
    bool rigLine();

    int reelStep() const;

    static double breakingPoint(int siima1Tag);
    // Where the player stops cranking to let the line rest: what the bar loses while he reacts,
    // and a crank more, above the breaking point.
    double restBelow(int fight) const;

    // The player plays the fight through in his head: cranking at his pace, resting when the bar is
    // low, until the fish is at the boat, gets away, breaks the line or the clock runs out.
    bool canLand() const;

    // The crank that is next: Right in pose 1, Left in pose 4.
    Key crank() const { return m_game.state.trolling.asento == 1 ? Key::Right : Key::Left; }

    // Whether a crank now keeps the lure to the depth plan; false lets it sink or rise a while.
    bool crankForDepth() const;

    void act() override;

    // The bar as the eye sees it: its red part (left of the green) in quarters, 0 nearly broken to 3
    // nearly slack.
    static int barBand(double bar) { return std::clamp(int(bar / 600), 0, 3); }

    // The newcomer's play, with the depth marker out of sight.
    void actBlind();

    Skill m_skill;
    BotDice m_dice;
    double m_splashSince = -1;
    int m_quickLeft = -1;
    double m_watchLeft = -1, m_watchSince = 0;
    double m_fishSince = -1, m_boatSince = -1, m_liftedSince = -1;
    bool m_charging = false;
    bool m_resting = false;
    bool m_judged = false;
    bool m_giveUp = false;
    bool m_awaitSplash = false;
    std::map<QString, int> m_gentler; // ticks less charge, by location, learnt from casts on the far shore
};
