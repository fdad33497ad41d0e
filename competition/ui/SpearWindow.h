#pragma once
#include "common/ui/Sprites.h"
#include "competition/ui/SpearField.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class CueSign;
class Game;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class PlacingLabel;
class QToolButton;
class SceneAids;
class SceneClock;
class ScreenScale;
class SceneTime;

// The spear-fishing screen `atrain`: the underwater playfield, the dynamite button, the catch list,
// the clock, "Lopeta" and the results panel. It shows the state and forwards clicks, keys and
// timer ticks to the rules; the competition's own state decides everything. It owns the screen's
// time: the animation ticks run the rule alone, and the views catch up once per frame.
class SpearWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SpearWindow(Game &game);

    // Where the installation keeps the player's choice of this screen's size.
    static constexpr const char *kSizeKey = "view/spear";
    ~SpearWindow() override;

    // Re-reads everything the screen shows; connected to Game::changed. Hidden, and not to be
    // shown, it does nothing: it reads everything again as it is shown.
    void sync();
    // The screen's artwork at the view scale, every variant of it (the spear heads, the salmon):
    // rendered ahead, so the screen opens without rendering.
    static std::vector<Sprites::Request> artAhead();
    // The window this screen opens over, centred where it stood (the hub).
    void setHome(QWidget *home) { m_home = home; }

    SpearField *field() const { return m_field; }
    SceneClock *clock() const { return m_clock; }
    // The key legend, the pause and the help's hold over this screen.
    SceneAids *aids() const { return m_aids; }
    // The screen's own size: the player's keys and the whole screen.
    ScreenScale *screenScale() const { return m_screenScale; }
    QToolButton *dynamiteButton() const { return m_tnt; }
    QListWidget *catchList() const { return m_saalis; }
    QLabel *clockLabel() const { return m_aika; }
    QLabel *startPrompt() const { return m_prompt; }
    QPushButton *quitButton() const { return m_lopeta; }
    QFrame *resultsPanel() const { return m_results; }
    QListWidget *resultsList() const { return m_list2; }
    QPushButton *closeResultsButton() const { return m_sulje; }
    PlacingLabel *placingLabel() const { return m_placing; }
    // The cue of a hit.
    CueSign *cueSign() const { return m_cue; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The fixed captions, tooltips and names, in the player's language.
    void retranslate();

    Game &m_game;
    QLabel *m_clockBack = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QPointer<QWidget> m_home;
    SpearField *m_field = nullptr;
    SceneTime *m_time = nullptr;
    SceneClock *m_clock = nullptr;
    SceneAids *m_aids = nullptr;
    ScreenScale *m_screenScale = nullptr;
    QToolButton *m_tnt = nullptr;
    QListWidget *m_saalis = nullptr;
    QLabel *m_aika = nullptr;
    QLabel *m_prompt = nullptr;
    QPushButton *m_lopeta = nullptr;
    QFrame *m_results = nullptr;
    QListWidget *m_list2 = nullptr;
    QPushButton *m_sulje = nullptr;
    PlacingLabel *m_placing = nullptr;
    CueSign *m_cue = nullptr;
};
