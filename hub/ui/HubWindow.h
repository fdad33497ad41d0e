#pragma once
#include "common/ui/Sprites.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

class Game;
enum class HubPanel;
class QLabel;
class QPainter;
class QToolButton;
class ShopPanel;
class SettingsPanel;
class RecordsPanel;
class PhrasePanel;
class PanelFrame;
class ScreenScale;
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
    // The panels are made the first time the state shows them (the first frame needs none of
    // them), or when asked for here.
    ShopPanel *shopPanel();
    SettingsPanel *settingsPanel();
    RecordsPanel *recordsPanel();
    PhrasePanel *phrasePanel();
    PanelFrame *panel(HubPanel which);
    // A panel of another subsystem (the standings), made by `make` over the hub the first time it
    // is needed and shown when the state says so, under the hub's own panels.
    using PanelMaker = std::function<PanelFrame *(QWidget *parent)>;
    void addPanel(HubPanel which, PanelMaker make);
    // Artwork a later click will want (the shop's, a competition screen's): rendered off the
    // interface thread once the hub's first frame is out, and again at each new window size.
    using ArtSource = std::function<std::vector<Sprites::Request>()>;
    void addArt(ArtSource source) { m_art.push_back(std::move(source)); }
    QToolButton *button(int index) const { return m_buttons.value(index); }
    QToolButton *quitButton() const { return m_quit; }
    QToolButton *helpButton() const { return m_help; }
    QToolButton *practiceButton() const { return m_practice; }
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
    // "Harjoittelu": the practice pond's places.
    void practiceRequested();
    // The hub's first frame is out: what the first frame did not need may be made now.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect availableScreen() const;
    void prepareArt();
    // The game's name and version, drawn over the background: measured on the interface thread,
    // drawn on any.
    struct Title
    {
        QFont name;
        QPointF nameAt;
        qreal outline;
        QFont version;
        QPointF versionAt;
    };
    static Title titleLook();
    static void paintTitle(QPainter &painter, const Title &title);
    // A button's icon at the view scale; after the first, a new size comes from the worker.
    void showIcon(QToolButton *button, const QString &picture, QSize size);
    // A main button; its caption and tooltip are set by retranslate(), in the order made.
    QToolButton *addMainButton(const QString &icon, int top);
    // The fixed texts in the current language.
    void retranslate();

    Game &m_game;
    QLabel *m_money = nullptr;
    QLabel *m_rahat = nullptr;
    QLabel *m_mk = nullptr;
    QList<QToolButton *> m_buttons;
    QToolButton *m_quit = nullptr;
    QToolButton *m_help = nullptr;
    QToolButton *m_practice = nullptr;
    struct PanelPlace
    {
        HubPanel which;
        PanelMaker make;
        PanelFrame *made = nullptr;
    };
    std::vector<PanelPlace> m_panels; // from the top of the stack down
    TackleBoxWindow *m_tackleBox = nullptr;
    std::vector<ArtSource> m_art;
    QPixmap m_background; // the background as last drawn
    ScreenScale *m_screenScale = nullptr;
    bool m_painted = false;
    bool m_leaving = false; // the player confirmed quitting: windows may close now
};
