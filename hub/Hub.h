#pragma once
#include <QString>

class Game;

// The hub: start-up, the main buttons and which panels they show, quitting, and the watch that
// shows the champion message and closes the spear screen.
class Hub
{
public:
    explicit Hub(Game &game) : m_game(game) {}

    static const QString kChampion;
    // Asked on quitting a game that has changed since it was last saved or opened: the first
    // when it came from a file (%1 its name), the second for a game never saved.
    static const QString kSaveFirstTo;
    static const QString kSaveFirst;

    // Runs once when the program starts.
    void startUp();

    // The main buttons.
    void pressShop();
    void pressTables();
    void pressSettings();
    void pressRecords();
    // True when the player confirmed and the program should end now. A game changed since it
    // was last saved or opened is offered a save first: into its file, or on the settings panel
    // when it has none (the program then stays, for the player to save).
    bool pressQuit();

    // The settings panel's "Sulje".
    void closeSettings();

    // The caption of the music button.
    QString musicCaption() const;

    // Runs the watch after every action of the game (Game::afterRule).
    static void install(Game &game);
    // What the hub timer watched: run after every action. Keeps what the installation holds
    // (Installation::keep) first. True when it changed something on screen.
    bool watch();

    // The first line of "Sound.dat": music on only when it is the number 1.
    static bool musicWanted(const QString &folder);

private:
    // True when quitting may go on: nothing to save, the player declined, or the save was made.
    bool saveBeforeQuitting();

    Game &m_game;
};
