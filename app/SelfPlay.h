#pragma once
#include "common/Ports.h"

#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <memory>

class GameRoot;

// A career that plays itself, for the tests that kill the real program at random moments: with
// KUHAMO_SELF_PLAY=<seed> in the environment the game answers its own messages, then at the hub
// buys gear, starts, ends and closes trolling and spear competitions through the rules, one
// action per pass of the event loop, until it is ended from outside. Each step goes to standard
// output as one line, and so does every write of the recovery file, as the SHA-1 of its bytes:
// "writing <digest>" just before the file is replaced, "written <digest>" once it is, and
// "start <digest>" for the career the game started with (a continued one included).
//
// KUHAMO_SELF_PLAY_ANSWER=no answers the start's offer to continue with No (Yes otherwise).
// KUHAMO_SELF_PLAY_HOLD=competition stops once a trolling competition runs ("held competition");
// KUHAMO_SELF_PLAY_HOLD=box shows the next message of play as the real message box and leaves it
// open ("held box"). Without KUHAMO_SELF_PLAY none of it exists.
class SelfPlay : public QObject
{
    Q_OBJECT

public:
    static bool requested();
    // The messages of a self-playing game: told on standard output and answered at once.
    static std::unique_ptr<Dialogs> dialogs();
    // The game's career as the recovery file would hold it: the SHA-1 of its bytes, in hex.
    static QByteArray digest(const QStringList &lines);
    static void say(const QByteArray &line);

    // Starts playing over the game the root built (whose start-up has run).
    explicit SelfPlay(GameRoot &root);

private:
    void step();
    void next();
    void tellWrites();

    GameRoot &m_root;
    QRandomGenerator m_random;
    QStringList m_told;
    QByteArray m_hold;
    int m_phase = 0; // 0 at the hub, 1 trolling runs, 2 its results, 3 spear results
};
