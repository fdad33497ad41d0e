#pragma once
#include "common/Say.h"
#include "core/GameState.h"

#include <QString>
#include <QStringList>

class Game;

// What a run earns that no save file has room for — the dynamite sticks, the two trophies, the
// player's own spear total of the running series, a paid sabotage — and the speed setting and the
// last save used. They belong to the installation, as the records do: kept in "Tallessa.dat" in the
// game folder, read at start-up and written whenever one of them changes. Opening a save leaves
// them as they are, so a restart goes on with what the last run had.
//
// The file is "name=value" lines in the game's text form; the first line of a name that holds a
// value of its kind gives it. A value without such a line (missing, not of its kind, with a
// control character in it) starts at its first-start default, and a missing or unreadable file
// gives all of them. Nothing the game did not understand is lost: a damaged line goes back into
// the file byte for byte until the player changes its value, and lines of names the game does not
// know stay where they are. A file that is there but could not be read (no
// permission, not a regular file, far too large, broken bytes) is left as it is: the player is
// told once, and the run goes on with first-start values that are not written over it.
class Installation
{
public:
    explicit Installation(Game &game) : m_game(game) {}

    static const QString kFileName;
    // No run buys a million sticks; past that the value is not one the game wrote.
    static constexpr int kMostSticks = 1000000;

    // Start-up: puts the kept values into the game.
    void load();
    // After every change: writes the file when a kept value differs from what it last got. A write
    // that fails is told once (the old file stays whole) and tried again at the next change, not at
    // every tick in between.
    void keep();

    static const QString kLeftAlone; // %1: why (TextFile::leftAloneReason)
    static const QString kWriteFailed;

    // The values of the game as the file keeps them.
    KeptState current() const;
    static QStringList toLines(const KeptState &kept);
    static KeptState fromLines(const QStringList &lines);
    // The file's bytes after a write of `now` over `old`, whose values were `read` when the game
    // last read or wrote it.
    static QByteArray merged(const QByteArray &old, const KeptState &read, const KeptState &now);

private:
    // Tells the player, unless this is the trouble told last.
    void tell(const Say &text);

    Game &m_game;
};
