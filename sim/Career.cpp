/*
 * Simulates a whole career on the two competition ladders, trolling and spear, under one buying
 * policy. run calls begin once, then calls round until it returns false. Each round shops for and
 * plays one trolling competition and then one spear competition, for each ladder still open, and
 * logs every competition in m_log. A ladder ends as Completed when promoted out of its top tier,
 * and as Stuck after patience series in a row end without promotion. When the competition cap is
 * reached, or a round plays nothing, it ends as Bankrupt if it was last found without gear,
 * otherwise as Stuck. The policy picks both the shopping and the troller's rig.
 */
#include "Career.h"

#include "common/Numbers.h"
#include "competition/Series.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
#include "gear/Catalogue.h"
#include "gear/Shop.h"
#include "hub/Hub.h"

#include <algorithm>
#include <numeric>

namespace {

// What each policy hangs on the line, and buys when a lure slot is free.
const std::vector<Item> kThriftyLures = {Item::Pikkuvaappu, Item::Ahvenvaappu};
const std::vector<Item> kSensibleLures = {Item::Kayravaappu, Item::Vetovaappu, Item::Pitkavaappu};
const std::vector<Item> kBigLures = {Item::Electrolure, Item::Viherlusikka, Item::Lottolusikka, Item::Flyinglure,
                                     Item::Vibraxlure};
const std::vector<Item> kCoachLures = {Item::Vetovaappu};

// What the newcomer does at each kind of water (open, river, brook, rapids): the charge in ticks,
// the quick cranks after the splash and the rhythm after them. Found by playing them.
const std::array<Rig::WaterPlan, Measured::kWaters> kNewcomerPlans = {{{6, 28, 7}, {6, 24, 7}, {3, 12, 7}, {5, 12, 7}}};

// Coach and Newcomer share the one-lure list; the trailing return only serves a value outside the
// enum.
const std::vector<Item> &luresOf(Policy p)
{
    switch (p) {
    case Policy::Thrifty: return kThriftyLures;
    case Policy::Sensible: return kSensibleLures;
    case Policy::BigSpender: return kBigLures;
    case Policy::Coach:
    case Policy::Newcomer: return kCoachLures;
    }
    return kSensibleLures;
}

double minutesOf(int clockTicks, int hidas)
{
    return clockTicks * Speed::intervals(hidas).clockMs / 60000.0;
}

} // namespace

QString policyName(Policy policy)
{
    switch (policy) {
    case Policy::Thrifty: return QStringLiteral("thrifty");
    case Policy::Sensible: return QStringLiteral("sensible");
    case Policy::BigSpender: return QStringLiteral("big");
    case Policy::Coach: return QStringLiteral("coach");
    case Policy::Newcomer: return QStringLiteral("newcomer");
    }
    return {};
}

// Fields a policy does not set keep Rig's defaults. Only the newcomer carries per-water plans.
Rig rigOf(Policy policy)
{
    Rig rig;
    rig.lures = luresOf(policy);
    switch (policy) {
    case Policy::Thrifty:
        rig.weight = Item::Kevytpaino;
        rig.chargeTicks = 6;
        break;
    case Policy::Sensible:
        rig.weight = Item::Raskaspaino;
        rig.bait = Item::Vihertahna;
        rig.chargeTicks = 6;
        break;
    case Policy::BigSpender:
        rig.weight = Item::Kevytpaino;
        rig.bait = Item::Sinitahna;
        rig.chargeTicks = 9;
        rig.depth = 600;
        break;
    case Policy::Coach:
        rig.weight = Item::Raskaspaino;
        rig.bait = Item::Punatahna;
        rig.chargeTicks = 6;
        rig.brookChargeTicks = 3;
        rig.depth = 900;
        break;
    case Policy::Newcomer:
        rig.weight = Item::Raskaspaino;
        rig.bait = Item::Punatahna;
        rig.newcomer = true;
        rig.plans = kNewcomerPlans;
        break;
    }
    return rig;
}

// Matches the exact names policyName returns; out is left untouched when none matches.
bool policyFromName(const QString &name, Policy &out)
{
    for (Policy p : {Policy::Thrifty, Policy::Sensible, Policy::BigSpender, Policy::Coach, Policy::Newcomer})
        if (policyName(p) == name) {
            out = p;
            return true;
        }
    return false;
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed: return QStringLiteral("completed");
    case Outcome::Bankrupt: return QStringLiteral("bankrupt");
    case Outcome::Stuck: return QStringLiteral("stuck");
    }
    return {};
}

// Both players' dice come from one career seed: the troller gets the odd seed*2+1 and the spearman
// the even seed*2+2. The two never share a seed, and a career replays the same from the same seed.
Career::Career(Game &game, const CareerConfig &config, std::uint64_t seed)
    : m_game(game), m_config(config), m_troller(game, config.skill, seed * 2 + 1),
      m_spearman(game, config.skill, seed * 2 + 2)
{
    m_troller.rig = rigOf(config.policy);
    // A negative config value keeps the policy's own value; plans override only when present.
    if (config.chargeTicks >= 0)
        m_troller.rig.chargeTicks = config.chargeTicks;
    if (config.depth >= 0)
        m_troller.rig.depth = config.depth;
    if (config.plans)
        m_troller.rig.plans = *config.plans;
    // Only the thrifty policy spears without dynamite.
    m_spearman.useDynamite = config.policy != Policy::Thrifty;
}

CareerLog Career::run()
{
    begin();
    while (round()) {
    }
    return m_log;
}

void Career::begin()
{
    // The game is started and the trolling competition installed before hidas is set, so every
    // later interval uses the configured speed.
    Hub(m_game).startUp();
    TrollingCompetition::install(m_game);
    m_game.state.hidas = m_config.hidas;
}

bool Career::afford(Item item, double reserve) const
{
    // The item must be on sale and raha must cover the price plus the reserve; price 100 with
    // reserve 25 needs raha of at least 125.
    return m_game.state.sale(item) && m_game.state.raha >= Catalogue::price(item) + reserve;
}

bool Career::buy(Item item)
{
    // Spending is measured from raha before and after, so it counts what the shop actually took.
    const double before = m_game.state.raha;
    if (!Shop(m_game).buy(item))
        return false;
    m_log.bought.push_back(item);
    m_log.spent += before - m_game.state.raha;
    return true;
}

int Career::luresInBox() const
{
    const GameState &s = m_game.state;
    // Counts filled lure slots, not lures bought.
    return int(std::count_if(kLureSlots.begin(), kLureSlots.end(), [&s](Slot slot) { return bool(s.box.at(slot)); }));
}

void Career::shopForTrolling()
{
    GameState &s = m_game.state;
    const Policy p = m_config.policy;
    // Six lure slots with pakTag set, otherwise four; fillLures never aims above this.
    const int room = s.pakTag >= 1 ? 6 : 4;
    // Walks the list from its end, so each list must run from weakest to strongest for the first
    // affordable reel to be the best.
    const auto buyReel = [&](std::initializer_list<Item> reels, double reserve) {
        // The best of these the money allows, when it beats the reel owned.
        for (auto it = std::rbegin(reels); it != std::rend(reels); ++it)
            if (Catalogue::reelPower(*it) > s.vir && afford(*it, reserve)) {
                buy(*it);
                return;
            }
    };
    const auto fillLures = [&](int want, double reserve) {
        const std::vector<Item> &lures = luresOf(p);
        // Cycles through the policy's lures for at most three passes and stops at the first that
        // cannot be afforded or bought. With two lures and want 2 it makes at most six tries, but
        // stops as soon as two slots are filled.
        for (size_t i = 0; luresInBox() < std::min(want, room) && i < 3 * lures.size(); ++i) {
            const Item lure = lures[i % lures.size()];
            if (!afford(lure, reserve) || !buy(lure))
                break;
        }
    };

    // What the rig hangs on the line besides the lure: a weight (the box holds two) and a tin of
    // bait when the last one is used up.
    const Rig rig = rigOf(p);
    // within is a generic parameter, so the same helper counts both the weight slots and the bait
    // slots.
    const auto countIn = [&s](Item item, auto within) {
        return int(std::count_if(within.begin(), within.end(), [&](Slot slot) { return s.box.at(slot) == item; }));
    };
    const auto rigExtras = [&](int weights, double reserve) {
        // The loop body is empty: its condition does the buying, one weight at a time, until the
        // count is reached or a purchase fails.
        if (rig.weight)
            while (countIn(*rig.weight, kWeightSlots) < weights && afford(*rig.weight, reserve) && buy(*rig.weight)) {
            }
        // Bait is bought only when none of the rig's kind is left in the bait slots.
        if (rig.bait && countIn(*rig.bait, kBaitSlots) == 0 && afford(*rig.bait, reserve))
            buy(*rig.bait);
    };

    switch (p) {
    case Policy::Thrifty:
        // Line and reel are bought without an afford check, so Shop alone decides whether the
        // money suffices.
        if (s.siima1Tag == 0)
            buy(Item::Normaalisiima);
        if (s.vir == 0)
            buy(Item::Pilkki);
        fillLures(2, 0);
        rigExtras(1, 25);
        if (s.vir < Catalogue::reelPower(Item::Umpikela) && afford(Item::Umpikela, 400))
            buy(Item::Umpikela);
        // The card pays for itself over five competitions.
        if (s.kalakorttiTag == 0 && s.kisa >= 5 && afford(Item::Kalakortti, 60))
            buy(Item::Kalakortti);
        if (afford(Item::Haavi, 300))
            buy(Item::Haavi);
        break;
    case Policy::Sensible:
        if (s.siima1Tag == 0)
            buy(s.raha >= 150 ? Item::Kestosiima : Item::Normaalisiima);
        // First the best reel that leaves 60 spare; then, if still without a reel, a plain Pilkki
        // with no reserve.
        if (s.vir == 0)
            buyReel({Item::Pilkki, Item::Umpikela}, 60);
        if (s.vir == 0)
            buy(Item::Pilkki);
        fillLures(2, 20);
        rigExtras(2, 20);
        // The net early: bare-handed one landed fish in four slips away.
        if (afford(Item::Haavi, 40))
            buy(Item::Haavi);
        buyReel({Item::Umpikela, Item::Hyrrakela, Item::Avokela, Item::Kestoylahyrra}, 300);
        // Fills to three lures while 60 stays spare, then to at least one with no reserve, so a
        // nearly broke player still gets a lure.
        fillLures(3, 60);
        fillLures(1, 0);
        if (s.siima1Tag < 2 && afford(Item::Kestosiima, 300))
            buy(Item::Kestosiima);
        if (s.kalakorttiTag == 0 && s.kisa >= 5 && afford(Item::Kalakortti, 100))
            buy(Item::Kalakortti);
        if (s.pakTag == 0 && afford(Item::Pak, 1500))
            buy(Item::Pak);
        if (afford(Item::Luotain, 1500))
            buy(Item::Luotain);
        break;
    case Policy::BigSpender:
        // The neon line comes first; the plain line below is only reached when no line is owned
        // yet.
        if (s.siima1Tag < 3 && afford(Item::Neonkestosiima, 100))
            buy(Item::Neonkestosiima);
        if (s.siima1Tag == 0)
            buy(Item::Normaalisiima);
        buyReel({Item::Pilkki, Item::Umpikela, Item::Hyrrakela, Item::Avokela, Item::Kestoylahyrra, Item::Kingfisher},
                70);
        if (s.vir == 0)
            buy(Item::Pilkki);
        // Aims to fill every lure slot the box has.
        fillLures(room, 0);
        rigExtras(2, 0);
        for (Item tool : {Item::Haavi, Item::Luotain, Item::Pak, Item::Lampo})
            if (afford(tool, 100))
                buy(tool);
        if (s.kalakorttiTag == 0 && afford(Item::Kalakortti, 50))
            buy(Item::Kalakortti);
        break;
    case Policy::Coach:
        // The advice and nothing else: line, reel, two wobblers, two weights and the bait, each
        // bought again when gone; the net as soon as the money allows.
        if (s.siima1Tag == 0)
            buy(Item::Normaalisiima);
        if (s.vir == 0)
            buy(Item::Umpikela);
        fillLures(2, 0);
        rigExtras(2, 0);
        if (afford(Item::Haavi, 20))
            buy(Item::Haavi);
        break;
    case Policy::Newcomer:
        // The same rig, bought again when gone; the net once it leaves the next competition's fee.
        if (s.siima1Tag == 0)
            buy(Item::Normaalisiima);
        if (s.vir == 0)
            buy(Item::Umpikela);
        fillLures(2, 0);
        rigExtras(2, 0);
        // The net waits until raha covers it plus the day card fee.
        if (afford(Item::Haavi, TrollingCompetition::kDayCardFee))
            buy(Item::Haavi);
        break;
    }
}

void Career::shopForSpear()
{
    GameState &s = m_game.state;
    switch (m_config.policy) {
    case Policy::Coach:
    case Policy::Newcomer:
        // The advice is about trolling: the coach buys no spear.
        break;
    case Policy::Thrifty:
        // Each head is bought only while none is owned, so this is a single purchase.
        if (!s.spearHead && afford(Item::Yksipiikki, 20))
            buy(Item::Yksipiikki);
        break;
    case Policy::Sensible:
        if (!s.spearHead && afford(Item::Kaksipiikki, 150))
            buy(Item::Kaksipiikki);
        if (!s.spearHead && afford(Item::Yksipiikki, 40))
            buy(Item::Yksipiikki);
        if (s.spearHead != Item::Kolmipiikki && afford(Item::Kolmipiikki, 1200))
            buy(Item::Kolmipiikki);
        if (s.tntTag == 0 && afford(Item::Tnt, 1500))
            buy(Item::Tnt);
        break;
    case Policy::BigSpender:
        // An else-if chain: at most one head per round, the best one affordable, and nothing once
        // the three-prong head is owned.
        if (s.spearHead != Item::Kolmipiikki && afford(Item::Kolmipiikki, 0))
            buy(Item::Kolmipiikki);
        else if (!s.spearHead && afford(Item::Kaksipiikki, 0))
            buy(Item::Kaksipiikki);
        else if (!s.spearHead && afford(Item::Yksipiikki, 0))
            buy(Item::Yksipiikki);
        // Buys TNT until tntTag reaches 2 or less than the price plus 100 remains.
        while (s.tntTag < 2 && afford(Item::Tnt, 100))
            buy(Item::Tnt);
        break;
    }
}

bool Career::trollingReady() const
{
    const GameState &s = m_game.state;
    // Ready means a line, a reel and at least one lure.
    return s.siima1Tag != 0 && s.vir != 0 && luresInBox() > 0;
}

bool Career::playTrolling()
{
    GameState &s = m_game.state;
    CompetitionLog c;
    c.ladder = Ladder::Trolling;
    c.tier = Series(m_game).trollingTier();
    // Flags a series whose level differs from the ladder's level for that tier.
    c.worldRoster = Series(m_game).trollingLevel() != Ladders::trollingAt(c.tier).level;
    c.moneyBefore = s.raha;
    const int luresBefore = luresInBox();
    const bool hadLine = s.siima1Tag != 0;
    // Recorded as true whenever Haavi is not on sale at the start.
    c.net = !s.sale(Item::Haavi);

    phase(Phase::TrollingStart);
    // A competition that cannot start logs nothing and returns false; round then counts it as not
    // played.
    if (!TrollingCompetition(m_game).start())
        return false;
    phase(Phase::TrollingPlay);
    m_troller.play();
    const TrollingResultsState &r = s.competition.results;
    c.kg = s.trolling.kilo;
    // The mean divides by a fixed 10. won needs a catch strictly above every opponent, so a tie is
    // not a win.
    c.opponentsMean = std::accumulate(r.z.begin(), r.z.end(), 0.0) / 10;
    c.opponentsBest = *std::max_element(r.z.begin(), r.z.end());
    c.won = std::all_of(r.z.begin(), r.z.end(), [&c](double z) { return c.kg > z; });
    // The drop in filled lure slots across the competition.
    c.luresLost = luresBefore - luresInBox();
    c.lineLost = hadLine && s.siima1Tag == 0;

    phase(Phase::TrollingClose);
    // The tier, the trophy flag and the series end are read before close runs, so they can be
    // compared with the state close leaves.
    const int sarja = s.sarjaTier;
    const bool trophy = s.pokaali1;
    c.seriesEnded = s.kisa < 1;
    TrollingCompetition(m_game).close();
    // A promotion is a tier change or a newly won trophy, and it only counts when the series
    // ended.
    c.promoted = c.seriesEnded && (s.sarjaTier != sarja || (s.pokaali1 && !trophy));
    c.moneyAfter = s.raha;
    // Play time is a fixed 200 clock ticks per trolling competition and 60 per spear one, turned
    // into minutes at the configured speed.
    c.minutes = minutesOf(200, m_config.hidas);
    m_log.minutes += c.minutes;
    m_log.competitions.push_back(c);
    ++m_trollingPlayed;
    // The failure count grows only on a series that ends without promotion, and any promotion
    // resets it.
    if (c.seriesEnded)
        m_trollingFailures = c.promoted ? 0 : m_trollingFailures + 1;
    // Stuck after patience failed series, unless the ladder is already completed or the career is
    // endless.
    if (m_trollingFailures >= m_config.patience && !m_trollingDone && !m_config.endless) {
        m_trollingOpen = false;
        m_log.trolling = {Outcome::Stuck, m_trollingPlayed, m_log.minutes};
    }
    // Promotion from the top tier completes the ladder only once; in endless mode the ladder stays
    // open and keeps being played.
    if (c.promoted && c.tier == Ladders::kTrollingTiers && !m_trollingDone) {
        m_trollingDone = true;
        m_trollingOpen = m_config.endless;
        m_log.trolling = {Outcome::Completed, m_trollingPlayed, m_log.minutes};
    }
    phase(Phase::Done);
    return true;
}

bool Career::playSpear()
{
    GameState &s = m_game.state;
    CompetitionLog c;
    c.ladder = Ladder::Spear;
    c.tier = Series(m_game).spearTier();
    c.moneyBefore = s.raha;

    phase(Phase::SpearStart);
    if (!SpearGame(m_game).start())
        return false;
    phase(Phase::SpearPlay);
    m_spearman.play();
    const SpearState &sp = s.spear;
    c.kg = sp.kilo;
    c.opponentsMean = std::accumulate(sp.z.begin(), sp.z.end(), 0.0) / 10;
    c.opponentsBest = *std::max_element(sp.z.begin(), sp.z.end());
    c.won = std::all_of(sp.z.begin(), sp.z.end(), [&c](double z) { return c.kg > z; });

    phase(Phase::SpearClose);
    const int sarja2 = s.sarja2Tier;
    const bool trophy = s.pokaali2;
    // The same end test as trolling, applied to kisa2 - 1, so the series ends when kisa2 is 1 or
    // less.
    c.seriesEnded = s.kisa2 - 1 < 1;
    SpearGame(m_game).closeResults();
    // The hub's watch step runs after the results close and before promotion is judged.
    Hub(m_game).watch();
    c.promoted = c.seriesEnded && (s.sarja2Tier != sarja2 || (s.pokaali2 && !trophy));
    c.moneyAfter = s.raha;
    c.minutes = minutesOf(60, m_config.hidas);
    m_log.minutes += c.minutes;
    m_log.competitions.push_back(c);
    ++m_spearPlayed;
    if (c.seriesEnded)
        m_spearFailures = c.promoted ? 0 : m_spearFailures + 1;
    if (m_spearFailures >= m_config.patience && !m_spearDone && !m_config.endless) {
        m_spearOpen = false;
        m_log.spear = {Outcome::Stuck, m_spearPlayed, m_log.minutes};
    }
    if (c.promoted && c.tier == Ladders::kSpearTiers && !m_spearDone) {
        m_spearDone = true;
        m_spearOpen = m_config.endless;
        m_log.spear = {Outcome::Completed, m_spearPlayed, m_log.minutes};
    }
    phase(Phase::Done);
    return true;
}

bool Career::round()
{
    // A ladder that cannot be played for want of gear and money when the career ends is lost to
    // bankruptcy; one still played when the cap comes is stuck.
    const auto close = [this] {
        // Closes both ladders and returns false, which ends run.
        if (m_trollingOpen && !m_trollingDone)
            m_log.trolling = {m_trollingBlocked ? Outcome::Bankrupt : Outcome::Stuck, m_trollingPlayed, m_log.minutes};
        if (m_spearOpen && !m_spearDone)
            m_log.spear = {m_spearBlocked ? Outcome::Bankrupt : Outcome::Stuck, m_spearPlayed, m_log.minutes};
        m_trollingOpen = m_spearOpen = false;
        return false;
    };
    // The cap is checked here and again before the spear competition, so the log never holds more
    // than maxCompetitions entries.
    if (int(m_log.competitions.size()) >= m_config.maxCompetitions)
        return close();
    bool played = false;
    if (m_trollingOpen) {
        phase(Phase::Shopping);
        shopForTrolling();
        // Blocked is kept up to date each round so that close can tell bankruptcy from being
        // stuck.
        m_trollingBlocked = !trollingReady();
        // playTrolling comes first in the ||, so it always runs, and a false start does not undo
        // an earlier success.
        if (!m_trollingBlocked)
            played = playTrolling() || played;
    }
    if (m_spearOpen && int(m_log.competitions.size()) < m_config.maxCompetitions) {
        phase(Phase::Shopping);
        shopForSpear();
        m_spearBlocked = !m_game.state.spearHead;
        if (!m_spearBlocked)
            played = playSpear() || played;
    }
    // A round in which neither ladder was played ends the career through close.
    return played || close();
}
