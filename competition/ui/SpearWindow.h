#pragma once
#include <QPointer>
#include <QWidget>

class Game;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class SceneAids;
class SceneClock;
class SpearField;

// The spear-fishing screen `atrain`: the underwater playfield, the dynamite button, the catch list,
// the clock, "Lopeta" and the results panel. It shows the state and forwards clicks, keys and
// timer ticks to the rules; the competition's own state decides everything.
class SpearWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SpearWindow(Game &game);
    ~SpearWindow() override;

    // Re-reads everything the screen shows; connected to Game::changed.
    void sync();
    // The window this screen opens over, centred where it stood (the hub).
    void setHome(QWidget *home) { m_home = home; }

    SpearField *field() const { return m_field; }
    SceneClock *clock() const { return m_clock; }
    // The key legend, the pause and the help's hold over this screen.
    SceneAids *aids() const { return m_aids; }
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

    Game &m_game;
    QPointer<QWidget> m_home;
    SpearField *m_field = nullptr;
    SceneClock *m_clock = nullptr;
    SceneAids *m_aids = nullptr;
    QToolButton *m_tnt = nullptr;
    QListWidget *m_saalis = nullptr;
    QLabel *m_aika = nullptr;
    QLabel *m_prompt = nullptr;
    QPushButton *m_lopeta = nullptr;
    QFrame *m_results = nullptr;
    QListWidget *m_list2 = nullptr;
    QPushButton *m_sulje = nullptr;
};

// The playfield: one plain widget that paints the background, the fish, the spear and the charge
// from the state, and takes the game's clicks and keys.
class SpearField : public QWidget
{
    Q_OBJECT

public:
    SpearField(Game &game, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game &m_game;
};
