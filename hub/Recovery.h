#pragma once
#include "common/Say.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class Game;

// The career kept as it goes, so that a crash, a kill or the desktop session ending loses nothing
// the hub had. Each time the hub is back after an action that changed what a save holds, the 82
// save lines go to "Jatko.dat" in the game folder: written whole and atomically, in the save
// file's own form, but not named "*.kuh", so the save list never shows it. A competition that is
// running is never written: the file holds the hub as it was before it started.
//
// The next start finds the file and asks whether to go on from it. Yes puts that career back, line
// for line; No starts afresh and keeps the file as an ordinary save ("Vara.kuh", or the first free
// name after it), so nothing is lost either way. "Lopeta peli" removes the file once the player has
// confirmed; an ending by a signal writes it once more instead. A file at the name that cannot be
// read, is damaged or is a link is left alone and told, and the career is not kept until the
// player moves it away.
class Recovery
{
public:
    explicit Recovery(Game &game) : m_game(game) {}

    static const QString kFileName;
    static const QString kOffer;      // %1 player, %2 money, %3 trolling series, %4 spear series
    static const QString kOfferTitle;
    static const QString kKeptAs;     // %1 the save's name
    static const QString kNotKept;    // %1 the file's name is not moved: no free name, or it failed
    static const QString kLeftAlone;  // %1 why
    static const QString kWriteFailed;

    // Start-up, after the new game is made: offers a career left in the file, then keeps the
    // career from here on.
    void start();
    // After every action: writes the career when the hub is up and its lines changed.
    void keep();
    // The game ends by a signal: the last hub state is written (no question can be asked then),
    // and nothing after it.
    void keepAtEnd();
    // The player quit the game: the file goes, and nothing is written after it.
    void clear();

    // True when what is on screen is the hub's and the career may be kept: no competition screen
    // is up and no practice round plays on a copy of the game.
    bool atHub() const;

    // The name a career the player did not continue is kept under: the first of "Vara.kuh",
    // "Var2.kuh", … "Va10.kuh", … that no file in the folder has, in any case. Empty when all are
    // taken. Every one fits the save names' eight characters.
    static QString spareName(const QString &folder);

    // Told the file's bytes just before each write (the game's self-play prints their digest);
    // with writing in the background, on the writer's thread.
    static void setWitness(std::function<void(const QByteArray &)> witness);

    // The program writes in the background: its flush to the disk takes a frame now and then, so a
    // thread of its own does it, the newest lines replacing any that have not begun, and the file
    // counts as written once that thread says so. Tests of the rules write at once.
    static void setWritingInBackground(bool on);
    // Waits until the background writes handed over so far are done (at most `ms`).
    static bool settle(int ms);

private:
    QString path() const;
    // Why the file at the name is not ours to write over or remove; empty when it is (or when
    // there is none).
    Say obstacle() const;
    bool write(const QStringList &lines, bool atOnce = false);
    // Takes in what the background writes finished since the last look.
    void collect();
    void tell(const Say &text);

    Game &m_game;
};
