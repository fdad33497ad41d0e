#pragma once
#include "core/GameState.h"

#include <QString>

class Game;

// The speech-bubble phrases: "Sanat.dat" and the editor that changes the list.
class Phrases
{
public:
    explicit Phrases(Game &game) : m_game(game) {}

    static constexpr int kMaxLength = 25;
    static const QString kEmptyWord;
    static const QString kClearQuestion;
    static const QString kClearTitle;

    // Clears the list and reads the file: a count line (read as every number of the game: blanks
    // ignored, "3,0" is 3), then that many phrases. A missing or unreadable file, or a count that
    // is not a whole number, gives an empty list; a short file gives what it has. Every phrase is
    // taken as the editor could have typed it (phraseOf()), none left out.
    void load();
    // The list that the lines of a phrase file give.
    static QStringList fromLines(const QStringList &lines);
    // A phrase as the list holds the line.
    static QString phraseOf(const QString &line);
    // The file's bytes after the list is written over `old` (its bytes; empty for a new file): a
    // phrase read from it goes back as its line stood, and lines past its count stay after the list.
    static QByteArray merged(const QByteArray &old, const QStringList &puhe);
    // Replaces the file with the count and the phrases; false when it could not be written. A file
    // that is there but could not be read (its count not a whole number) is never written over:
    // an empty list read from it would wipe the player's phrases. `why` gets the message to show.
    bool save(QString *why = nullptr);

    static const QString kSaveFailed;
    static const QString kNotOverwritten;

    // The editor; its input box and picked row are state (phraseEditor).
    void open();
    void setWord(const QString &text);
    void pick(int row);
    void add();       // "Lisää"
    void enter();     // the Enter key in the input box
    void remove();    // "Poista"
    void clearAll();  // "Tyhjennä!"
    void close();     // "Sulje": hide, then save

private:
    bool append();
    PhraseEditorState &editor();

    Game &m_game;
};
