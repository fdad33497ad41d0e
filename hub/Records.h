#pragma once
#include "core/GameState.h"

#include <QStringList>

class Game;

// The record table: read from and written to "Enkat.dat", 40 lines.
class Records
{
public:
    explicit Records(Game &game) : m_game(game) {}

    // Fills the table from the file. A missing or unreadable file gives the shipped table; a short
    // or damaged one keeps the shipped record (weight and holder together) for each record it lacks,
    // and write() leaves a damaged record's lines as they stand until a fish beats it.
    void load();
    // Replaces the file; false when it could not be written (the old file then stays). A file that
    // is there but cannot be read is never written over. `why` gets the message to show.
    bool write(QString *why = nullptr);

    // Writes the file and, when that fails, tells the player why (the panel's close and the end of
    // each competition).
    bool writeOrTell();

    // "Ennätykset": shows the panel and reads the file again.
    void open();
    // "Sulje": hides the panel and writes the file; says so when the write fails.
    void close();
    // "Poista ennätykset!": asks first; on Kyllä every record is emptied in memory only.
    void clear();

    // A landed fish of species row 0..17: taken when strictly heavier than the record.
    bool updateSpecies(int row, double kg, const QString &holder);
    // The best totals of one competition, also strictly heavier only.
    bool updateTrollingTotal(double kg, const QString &holder);
    bool updateSpearTotal(double kg, const QString &holder);
    // A world championship won: 1 trolling, 2 spear. Trophies last for the run only.
    void showTrophy(int which);
    // A click on a trophy.
    void trophyClicked(int which);

    static const QString kNoRecord;
    static const QString kClearQuestion;
    static const QString kClearTitle;
    static const QString kWriteFailed;
    static const QString kNotOverwritten;
    static const QString kNotAFile;
    static const QString kTooBig;

    static QStringList toLines(const RecordTable &table);
    static RecordTable fromLines(const QStringList &lines);
    // The file's bytes after the table is written over `old` (its bytes; empty for a new file): a
    // damaged record that still stands as the shipped one keeps its lines as they were.
    static QByteArray merged(const QByteArray &old, const RecordTable &table);
    static RecordTable shipped();

private:
    Game &m_game;
};
