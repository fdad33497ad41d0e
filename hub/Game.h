#pragma once
#include "gear/Shop.h"
#include "gear/TackleBox.h"
#include "hub/GameState.h"
#include "hub/Hub.h"
#include "hub/Phrases.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"
#include "sound/Sound.h"

#include <QObject>

class Dialogs;
class Launcher;
class Rnd;

// The root of the rules: the game state, the ports to the outside and one module per concern.
// Views call the modules' actions and then notify(), and every view re-reads what it shows.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(QString folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd);

    GameState state;

    const QString &folder() const { return m_folder; }
    Dialogs &dialogs() { return m_dialogs; }
    Rnd &rnd() { return m_rnd; }
    Sound &sound() { return m_sound; }

    Hub hub;
    Records records;
    SaveGames saves;
    Settings settings;
    Phrases phrases;
    Shop shop;
    TackleBox tackleBox;

    // Tells the views that the state may have changed.
    void notify() { emit changed(); }

signals:
    void changed();

private:
    QString m_folder;
    Dialogs &m_dialogs;
    Rnd &m_rnd;
    Sound m_sound;
};
