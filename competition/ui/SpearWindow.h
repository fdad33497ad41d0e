#pragma once
#include "core/ui/KeysAtFrame.h"
#include "common/ui/Sprites.h"

#include "common/ui/Sprites.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>
#include <array>

class Game;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class SceneAids;
class SceneClock;
class ScreenScale;
class SpearField;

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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepareSprites();
    void animationTick();
    void frame();

    Game &m_game;
    QPointer<QWidget> m_home;
    SpearField *m_field = nullptr;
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
    bool m_ticked = false; // ticks or keys changed the state since the last frame
};

// The playfield: one plain widget that paints the background, the fish, the spear and the charge
// from the state, and takes the game's clicks and keys. It repaints only the sprites that moved,
// and nothing when none did.
class SpearField : public QWidget
{
    Q_OBJECT

public:
    SpearField(Game &game, QWidget *parent);

    // Re-reads the sprites from the state and asks for a repaint of what moved; false when nothing
    // did.
    bool follow();
    // Widgets lying over the field (its siblings) that hide the water wholly where they lie: what
    // moves under one that is shown is not repainted, and the widget is left alone.
    void setCovers(QList<QWidget *> covers) { m_covers = std::move(covers); }
    // How the player's keys act: through Game::act unless the window that owns the scene's time
    // says otherwise (keysAtFrame).
    void setKeyAct(KeyAct act) { m_keyAct = std::move(act); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    KeyAct m_keyAct;
    // The sprites, back to front.
    enum Layer { Fish1, Fish2, Fish3, Fish4, Fish5, Fish6, Charge, Shaft, Head, LayerCount };
    using Sprite = Sprites::Placed;
    using Frame = std::array<Sprite, LayerCount>;

    Frame read() const;
    // Takes the sprites as they are now; returns where the field changed.
    QRegion take();
    // What the background was drawn for: another size, scale or screen repaints everything.
    struct Key
    {
        QSize size;
        double scale = 0;
        qreal ratio = 0;
        bool operator==(const Key &o) const { return size == o.size && scale == o.scale && ratio == o.ratio; }
        bool operator!=(const Key &o) const { return !(*this == o); }
    };
    Key backgroundKey() const;

    Game &m_game;
    Frame m_sprites;
    Key m_key;
    QPixmap m_background;
    QList<QWidget *> m_covers;
};
