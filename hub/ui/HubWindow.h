#pragma once
#include <QWidget>

class Game;
class QLabel;
class QToolButton;
class ShopPanel;
class SettingsPanel;
class RecordsPanel;
class PhrasePanel;
class PanelFrame;
class TackleBoxWindow;

// The hub `kuh`: the game's main window with the money, the main buttons and the panels.
class HubWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HubWindow(Game &game);

    // The client area of the hub.
    static constexpr QSize kTwips{11880, 8595};
    // Where the tackle box opens when the shop asks for it, in the hub's twips: right of the shop
    // panel, under the game's name.
    static constexpr QPoint kTackleBoxPlace{8175, 1320};
    ~HubWindow() override;

    TackleBoxWindow *tackleBox() const { return m_tackleBox; }
    ShopPanel *shopPanel() const { return m_shop; }
    SettingsPanel *settingsPanel() const { return m_settings; }
    RecordsPanel *recordsPanel() const { return m_records; }
    PhrasePanel *phrasePanel() const { return m_phrases; }
    // A panel of another subsystem (the standings), placed over the hub and shown when the
    // state says so, under the hub's own panels.
    void addPanel(PanelFrame *panel);
    QToolButton *button(int index) const { return m_buttons.value(index); }
    QToolButton *quitButton() const { return m_quit; }
    QToolButton *helpButton() const { return m_help; }
    QLabel *moneyLabel() const { return m_money; }
    // Where on the screen the tackle box opens from the hub.
    QPoint tackleBoxPlace() const;
    // A step of the window size: larger (1), smaller (-1) or back to fitting the screen (0).
    void zoom(int step);

    // Re-reads everything the hub shows from the game state; only reads. (The tackle box follows
    // the state by itself.)
    void sync();

signals:
    // The player confirmed quitting.
    void quitRequested();
    // The two competition buttons; the competitions start them.
    void trollingRequested();
    void spearRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QRect availableScreen() const;
    QToolButton *addMainButton(const QString &caption, const QString &tooltip, const QString &icon,
                               int top);

    Game &m_game;
    QLabel *m_money = nullptr;
    QList<QToolButton *> m_buttons;
    QToolButton *m_quit = nullptr;
    QToolButton *m_help = nullptr;
    ShopPanel *m_shop = nullptr;
    SettingsPanel *m_settings = nullptr;
    RecordsPanel *m_records = nullptr;
    PhrasePanel *m_phrases = nullptr;
    QList<PanelFrame *> m_panels; // from the top of the stack down
    TackleBoxWindow *m_tackleBox = nullptr;
    bool m_leaving = false; // the player confirmed quitting: windows may close now
};
