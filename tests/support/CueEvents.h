#pragma once
// The trolling events that leave a mark for the screen's cues, scripted once. The rules' test plays
// each on a bare game and checks the mark; the screen's test plays the same on the game as the
// program builds it and checks the sign, its words and its sound.
#include "core/GameState.h"
#include "support/Draws.h"

#include <QList>
#include <QString>
#include <QTest>
#include <functional>
#include <initializer_list>

// What a test offers the scripts: the game's state and the moves of the angler and of time.
class CueStage
{
public:
    virtual ~CueStage() = default;
    virtual GameState &state() = 0;
    TrollingState &t() { return state().trolling; }

    // The lure lies in the water at `left` and `depth`, cast a while ago; nothing on it.
    virtual void fishing(double left, int depth) = 0;
    // A fish of this fight is on the lure.
    virtual void hook(int fight) = 0;
    // The random numbers the rules draw next.
    virtual void draws(std::initializer_list<double> values) = 0;
    virtual void reel() = 0;     // Right: one reel step
    virtual void tick() = 0;     // one frame of the scene
    virtual void clock() = 0;    // one tick of the competition's clock
    virtual void loseLure() = 0; // the lure goes, no reason told

    void hooked(double left, int fight)
    {
        fishing(left, 200);
        hook(fight);
    }
};

struct CueEvent
{
    const char *name;
    std::function<void(CueStage &)> play;
    // The mark: how far it moved, the cue before the last (when it moved by two) and the last.
    int count;
    Cue before;
    Cue cue;
    // What the sign says and the sound it plays; empty where nothing is shown.
    QString words;
    QString sound;
};

inline const QList<CueEvent> &cueEvents()
{
    // A long cast at a brook has come down on the far bank, past its edge.
    const auto onFarBank = [](CueStage &st) {
        st.fishing(6000, 0);
        st.t().farShoreVisible = true;
        st.t().farShoreLeft = 5000;
    };
    // The lure sinks its last 10 to the bottom at 900, and past it.
    const auto atBottom = [](CueStage &st) { st.fishing(3000, 895); };
    // A reel step with a fish of fight 50 on raises the tension by 110.
    const auto strained = [](CueStage &st, int bar) {
        st.hooked(3000, 50);
        st.t().bar = bar;
        st.draws({0.99});
        st.reel();
    };
    const Cue none = Cue::None;
    static const QList<CueEvent> events = {
        {"a bite on a reel step",
         [](CueStage &st) {
             st.fishing(3000, 200);
             st.draws({0.0, 0.0});
             st.reel();
             QVERIFY(st.t().fishOn);
         },
         1, none, Cue::Bite, QStringLiteral("Kala tarttui!"), QStringLiteral("tarppi.wav")},
        {"a reel step without a bite",
         [](CueStage &st) {
             st.fishing(3000, 200);
             st.draws({0.99, 0.0});
             st.reel();
             QVERIFY(!st.t().fishOn);
         },
         0, none, Cue::None, {}, {}},
        {"a briefcase on the clock",
         [](CueStage &st) {
             st.fishing(3000, 200);
             st.draws({drawing(100, 160, 1)});
             st.clock();
             QVERIFY(st.t().fishOn);
         },
         1, none, Cue::Briefcase, QStringLiteral("Salkku tarttui!"), QStringLiteral("salkku.wav")},
        {"the fish reaches the boat",
         [](CueStage &st) {
             st.hooked(1200, 5);
             st.tick();
             QVERIFY(st.t().fishVisible);
         },
         1, none, Cue::AtBoat, QStringLiteral("Nosta: ← tai →"), QStringLiteral("veneella.wav")},
        {"the fish gets away",
         [](CueStage &st) {
             st.hooked(2500, 5);
             st.t().castLength = 2;
             st.tick();
             QVERIFY(!st.t().fishOn);
         },
         1, none, Cue::Escaped, QStringLiteral("Kala karkasi!"), QStringLiteral("karkasi.wav")},
        {"the line breaks",
         [](CueStage &st) {
             st.hooked(3000, 5);
             st.t().bar = 100;
             st.draws({0.0, 0.99});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         1, none, Cue::LineBroke, QStringLiteral("Siima katkesi!"), QStringLiteral("katkesi.wav")},
        {"the line breaks and goes whole",
         [](CueStage &st) {
             st.hooked(3000, 5);
             st.t().bar = 100;
             st.draws({0.0, 0.0});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         2, Cue::LineBroke, Cue::LineLost, QStringLiteral("Siima katkesi!\nKoko siima meni!"),
         QStringLiteral("siimameni.wav")},
        {"the tension nears the breaking point", [=](CueStage &st) { strained(st, 800); }, 1, none,
         Cue::LineStrained, QStringLiteral("Siima kiristyy!"), QStringLiteral("kiristys.wav")},
        {"already near it, more tension", [=](CueStage &st) { strained(st, 690); }, 0, none, Cue::None, {}, {}},
        {"near it on the neon line's scale",
         [=](CueStage &st) {
             st.state().siima1Tag = 3; // breaks below 1: the mark below 401
             strained(st, 450);
         },
         1, none, Cue::LineStrained, QStringLiteral("Siima kiristyy!"), QStringLiteral("kiristys.wav")},
        {"no line never breaks, so never strains",
         [=](CueStage &st) {
             st.state().siima1Tag = 0;
             strained(st, 800);
         },
         0, none, Cue::None, {}, {}},
        {"lost on the far bank",
         [=](CueStage &st) {
             onFarBank(st);
             st.draws({0.0, 0.99});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         1, none, Cue::FarBank, QStringLiteral("Viehe jäi vastarannalle!"), QStringLiteral("rannalle.wav")},
        {"lost on the far bank with the line",
         [=](CueStage &st) {
             onFarBank(st);
             st.draws({0.0, 0.0});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         2, Cue::FarBank, Cue::LineLost, QStringLiteral("Viehe jäi vastarannalle!\nKoko siima meni!"),
         QStringLiteral("siimameni.wav")},
        {"a weed lure lies on the far bank",
         [=](CueStage &st) {
             onFarBank(st);
             st.t().viehe = Item::Ahvenruohouistin;
             st.draws({0.0, 0.99});
             st.tick();
             QVERIFY(st.t().lureVisible);
         },
         0, none, Cue::None, {}, {}},
        {"snagged on the bottom",
         [=](CueStage &st) {
             atBottom(st);
             st.draws({0.0, 0.99});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         1, none, Cue::Snagged, QStringLiteral("Viehe jäi pohjaan!"), QStringLiteral("pohjaan.wav")},
        {"snagged on the bottom with the line",
         [=](CueStage &st) {
             atBottom(st);
             st.draws({0.0, 0.0});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         2, Cue::Snagged, Cue::LineLost, QStringLiteral("Viehe jäi pohjaan!\nKoko siima meni!"),
         QStringLiteral("siimameni.wav")},
        {"a weed lure touches the bottom",
         [=](CueStage &st) {
             atBottom(st);
             st.t().viehe = Item::Ahvenruohouistin;
             st.draws({0.0, 0.0});
             st.tick();
             QVERIFY(st.t().lureVisible);
         },
         0, none, Cue::None, {}, {}},
        {"snagged with no line left to lose",
         [=](CueStage &st) {
             atBottom(st);
             st.state().siima1Tag = 0;
             st.draws({0.0, 0.0});
             st.tick();
             QVERIFY(!st.t().lureVisible);
         },
         1, none, Cue::Snagged, QStringLiteral("Viehe jäi pohjaan!"), QStringLiteral("pohjaan.wav")},
        {"a lure lost for no reason told",
         [](CueStage &st) {
             st.fishing(3000, 200);
             st.draws({0.0, 0.99});
             st.loseLure();
         },
         1, none, Cue::LureLost, QStringLiteral("Viehe meni!"), QStringLiteral("viehemeni.wav")},
    };
    return events;
}
