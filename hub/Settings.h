#pragma once
#include <QString>

class Game;

// The settings panel: the player's name with its hidden names, sound, fish limit, music, speed,
// the game information and the way into the phrase editor.
class Settings
{
public:
    explicit Settings(Game &game) : m_game(game) {}

    static const QString kSoundWarning;
    static const QString kMusicNotKept;   // the music button's choice could not be written
    static const QString kMusicLeftAlone; // Sound.dat not written over; %1: why
    static const QString kSpeedTooltip;

    // The name box's text changed (typed, or put in by opening a save). Runs the hidden names,
    // but only when the text really differs from the current name.
    void setName(const QString &name);

    // "Peli Äänet": toggles the sound effects and warns, both ways.
    void toggleSound();
    // "Kala-Raja": toggles the fish limit while the player may change it.
    void toggleLimit();
    // The music button: stops or starts the music, turns the caption and keeps the choice in
    // "Sound.dat" for the next start.
    void pressMusic();
    // The speed slider; values outside 0..4 are held at the nearest end.
    void setSpeed(int hidas);
    static QString speedName(int hidas);
    // "Tiedot pelistä".
    void showInfo();
    // "Puhe Kuplat": shows the phrase editor and loads the phrases.
    void openPhrases();

    // Hidden names that other screens test while the name holds them.
    bool eternalCigarettes() const;
    bool walksOnWater() const;
    bool strongArms() const;
    bool playful() const;

    // How far the figure names may stretch or shrink the angler: two steps either way.
    static constexpr double kFigureMin = 0.36;
    static constexpr double kFigureMax = 1.96;

private:
    void hiddenNames();
    // False when the figure is at its limit and stays as it is.
    bool changeFigure(double factor, int dx, int dy);

    Game &m_game;
};
