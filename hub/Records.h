#pragma once
#include "hub/GameState.h"

#include <QStringList>

class Game;

// The record table: read from and written to "Enkat.dat", 40 lines.
class Records
{
public:
    explicit Records(Game &game) : m_game(game) {}

    // Fills the table from the file. A missing file gives the shipped table; a short one keeps
    // the shipped values for the lines it lacks.
    void load();
    // Replaces the file; false when it could not be written (the old file then stays).
    bool write();

    static QStringList toLines(const RecordTable &table);
    static RecordTable fromLines(const QStringList &lines);
    static RecordTable shipped();

private:
    Game &m_game;
};
