#pragma once
#include "common/ui/Sprites.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class CueSign;
class Game;
struct GameState;
class ItemPicture;
class QLabel;
class QListWidget;
class QPushButton;
class SceneAids;
class SceneClock;
class ScreenScale;
class SceneTime;
class TrollingScene;

namespace TrollingParts {
class Bar;
class Gauge;
}

// The trolling screen `kala`: the scene with its sprites, and around and over it the real widgets
// the player reads and presses — the clock, the power and tension bar, the depth gauge, the cast
// length, the water temperature, the rigged weight and lure, the speech bubble, the three buttons
// and the catch list. It follows the state in sync() and owns the screen's time: two timers from
// the speed table, one rules tick per timeout, paints at most once per display refresh.
class TrollingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrollingWindow(Game &game);
    ~TrollingWindow() override;

    // The client area.
    static constexpr QSize kTwips{10755, 3885};
    // Where the installation keeps the player's choice of this screen's size.
    static constexpr const char *kSizeKey = "view/trolling";
    // What the screen draws from artwork at the view scale: the scene's pictures and the bar's.
    // Rendered ahead, so a competition opens without rendering.
    static std::vector<Sprites::Request> artAhead(const GameState &state);

    // The tackle box, owned by the hub: while this screen is up it opens beside it and the
    // arrow keys pressed in it still reach the scene.
    void setTackleBox(QWidget *box);
    // The window this screen opens over, centred where it stood (the hub).
    void setHome(QWidget *home);
    // The competition's results panel `tulos`, which lies over the scene at (1920, 0).
    void setResultsPanel(QWidget *panel);

    // Re-reads everything the screen shows from the game state; hidden, and not to be shown,
    // nothing.
    void sync();

    TrollingScene *scene() const { return m_scene; }
    SceneClock *sceneClock() const { return m_clock; }
    // The key legend, the pause and the help's hold over this screen.
    SceneAids *aids() const { return m_aids; }
    // The screen's own size: the player's keys and the whole screen.
    ScreenScale *screenScale() const { return m_screenScale; }
    QPushButton *pakkiButton() const { return m_pakki; }
    QPushButton *saalisButton() const { return m_saalis; }
    QPushButton *poisButton() const { return m_pois; }
    QListWidget *catchList() const { return m_lista; }
    QWidget *bar() const;
    QWidget *gauge() const;
    QWidget *depthMarker() const;
    QLabel *clockLabel() const { return m_aika; }
    QLabel *castLengthLabel() const { return m_pituus; }
    QLabel *temperatureLabel() const { return m_lampo; }
    QLabel *temperatureFrame() const { return m_lampo2; }
    ItemPicture *weightPicture() const { return m_paino; }
    ItemPicture *lurePicture() const { return m_viehe; }
    QLabel *baitLabel() const { return m_tahna; }
    QLabel *bubble() const { return m_hermo; }
    QLabel *bubbleText() const { return m_sanoo; }
    QWidget *resultsPanel() const { return m_results; }
    // The cue near the rod: a bite, a fish at the boat, a strained line, a fish gone.
    CueSign *cueSign() const { return m_cue; }

    // Frames after animation ticks that repainted something, and those in which nothing had moved.
    int framesPainted() const { return m_framesChanged; }
    int framesIdle() const { return m_framesIdle; }
    // Animation ticks the timer has run; for measurements.
    int animationTicks() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The screen's own words in the player's language.
    void retranslate();
    void followTimers();
    void placeOnScreen();
    void placeTackleBox();
    void showPhrase(const QString &text);

    Game &m_game;
    TrollingScene *m_scene = nullptr;
    SceneTime *m_time = nullptr;
    SceneClock *m_clock = nullptr;
    SceneAids *m_aids = nullptr;
    ScreenScale *m_screenScale = nullptr;

    QLabel *m_aikaText = nullptr;
    QLabel *m_aika = nullptr;
    QLabel *m_sek = nullptr;
    TrollingParts::Bar *m_bar = nullptr;
    TrollingParts::Gauge *m_gauge = nullptr;
    QLabel *m_pituus = nullptr;
    QLabel *m_lampo2 = nullptr;
    QLabel *m_lampo = nullptr;
    ItemPicture *m_paino = nullptr;
    ItemPicture *m_viehe = nullptr;
    QLabel *m_tahna = nullptr;
    QLabel *m_hermo = nullptr;
    QLabel *m_sanoo = nullptr;
    QPushButton *m_pakki = nullptr;
    QPushButton *m_saalis = nullptr;
    QPushButton *m_pois = nullptr;
    QListWidget *m_lista = nullptr;
    CueSign *m_cue = nullptr;

    QWidget *m_results = nullptr;
    QWidget *m_tackleBox = nullptr;
    QPointer<QWidget> m_home;
    bool m_boxShown = false;

    // The timers as last set: running, and at which intervals.
    bool m_timersOn = false;
    int m_animationMs = -1;
    int m_clockMs = -1;
    bool m_lastFollowChanged = false;
    int m_framesChanged = 0;
    int m_framesIdle = 0;
};
