#pragma once
#include "common/Say.h"
#include "core/GameState.h"

#include <QString>
#include <QStringList>
#include <optional>

class Game;

// Save games: the 82-line ".kuh" files in the game folder, the file list, the name box and the
// preview of the settings panel.
class SaveGames
{
public:
    explicit SaveGames(Game &game) : m_game(game) {}

    // --- The file's format (SaveFile.cpp) ---

    static constexpr int kLines = 82;

    // The 82 lines of the current game, as they go to the file.
    QStringList toLines() const;
    // Why the lines cannot be opened, or nothing when every line is of its kind.
    static std::optional<Say> problem(const QStringList &lines);

    // Puts back the career of `lines` (problem() found nothing in them) as it stood, so that the
    // game's lines are those again: a hidden name does what it did in that career, but what it
    // changed there in the lines (the money, the shop) is as the lines say. Nothing is marked saved.
    void restore(const QStringList &lines);

    // --- The save panel's actions (SaveGames.cpp) ---

    static constexpr int kNameLength = 12;   // the name box holds this much
    static const QString kHelp;
    static const QString kTooLong;
    static const QString kSaved;
    static const QString kOpened;
    static const QString kSelectFirst;

    // The name box, the file list and the preview are state (savePanel).

    // Typing in the name box: the text cannot grow past what the box holds, but a longer name
    // picked from the list may be edited shorter without losing more than was deleted.
    void setSaveName(const QString &name);
    void refreshList();
    // A file picked in the list, by click or by keys: `name` is the file, empty when there was none.
    void select(const QString &name);
    void help();

    // "Tallenna" and "Avaa". Both say what happened; true when the game was saved or opened.
    bool save();
    bool open();

    // Takes the game as it now stands as the one saved in or opened from `name` (empty: the new
    // game of start-up).
    void markSaved(const QString &name);
    // True when the game's save-file lines differ from those it had when it was last saved or
    // opened (at start-up: the new game). What a save has no room for does not count: the
    // installation keeps it anyway.
    bool changedSinceSaved() const;

    // A name a save may have: in the game folder, no control characters, and one the installation's
    // own file can hold when it keeps it as the last save used.
    static bool isUsableName(const QString &name);

private:
    // The lines, checked by problem(), into the game (SaveFile.cpp).
    void apply(const QStringList &lines);

    std::optional<QString> nameProblem() const;
    // The file of the name box in the game folder.
    QString path() const;

    SavePanelState &panel();
    const SavePanelState &panel() const;

    Game &m_game;
};
