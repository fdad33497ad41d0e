#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QScreen;
class QWidget;

// The size of one of the game's main screens. Only one of them is up at a time (the hub or a
// competition screen), and each is drawn at a scale of its own: the view scale becomes the screen's
// as it comes up (enter()), and the tool windows shown with it (the tackle box, the help) follow.
//
// A competition screen takes about four fifths of the available screen in the direction that binds,
// or the size the player chose with its keys, kept in the installation under `key`: Plus and Minus
// (of the keypad or the main keyboard) step it, 0 fits it again, F11 gives it the whole screen with
// the scene in the middle at the largest size that fits, black around it. None of them is a game
// key; with Ctrl held (a game key there) they are left to the game.
//
// The hub's scale is the one it was made at and its own keys give it (Ctrl + Plus, …): the hub's
// ScreenScale only remembers it while the other screens are up.
//
// Until setActive(true) (the program's root does it), nothing changes the view scale: a window
// built alone (a test of one screen) is drawn at the view scale as it stands.
class ScreenScale : public QObject
{
    Q_OBJECT

public:
    // A competition screen of `twips` client area, its choices kept under `key`.
    ScreenScale(QWidget *window, QSize twips, const QString &key);
    // The hub: its scale is the view scale while it is up.
    explicit ScreenScale(QWidget *hub);

    static void setActive(bool active);
    static bool active();

    // The scale a screen of `twips` whose choices are kept under `key` is drawn at on `screen` (the
    // primary one when null): for pictures rendered before the window is made.
    static double chosen(const QString &key, QSize twips, const QScreen *screen = nullptr);

    // The screen's scale as it now stands.
    double scale() const;
    // The view scale becomes the screen's; called as the window is about to show.
    void enter();

    // The player's keys, also for tests and the menu-less: one step larger or smaller, fitting the
    // screen again, the whole screen on or off.
    void larger();
    void smaller();
    void fitting();
    void setFullScreen(bool on);
    bool fullScreen() const { return m_fullScreen; }
    // Where the scene lies in the window, pixels.
    QRect stage() const;

    // Runs after the screen took a new size while it is up (the views must read the state again).
    void setAfterResize(std::function<void()> after) { m_after = std::move(after); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect available() const;
    QRect whole() const;
    double fullScreenScale() const;
    // Applies the scale and the window's size and state while the screen is up.
    void apply(double scale);
    void keep(double scale);

    QPointer<QWidget> m_window;
    QSize m_twips;
    QString m_key;
    bool m_hub = false;
    double m_scale = 0;      // the screen's own scale, 0 until first chosen
    bool m_fullScreen = false;
    std::function<void()> m_after;
};
