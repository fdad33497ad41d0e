#pragma once
#include "core/HelpTexts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QFrame;
class QLabel;
class QWidget;
class SceneClock;

// What a competition screen offers beside the game: the key legend that lies over the scene the
// first time the screen opens in this installation (until the first key or click; F1 brings it
// back), the pause on P or Pause with "Tauko" over the scene, and the hold of the clock while the
// help window is open. None of it is a game key: F1, P and Pause never reach the rules, and a
// paused screen passes no key or click on to the game.
class SceneAids : public QObject
{
    Q_OBJECT

public:
    // `seenKey` names the legend in the installation's comfort file; the legend is aligned by
    // `align` inside `legendArea`, twips of the scene.
    SceneAids(QWidget *window, QWidget *scene, SceneClock *clock, const QString &seenKey,
              QList<HelpTexts::Line> legend, QRect legendArea, Qt::Alignment align);
    // The same with the legend's lines read afresh whenever it is made (a new language, a new
    // scale); shown through Language::shown.
    SceneAids(QWidget *window, QWidget *scene, SceneClock *clock, const QString &seenKey,
              std::function<QList<HelpTexts::Line>()> legend, QRect legendArea, Qt::Alignment align);

    // Another window that stands still with this screen (the tackle box beside it): no clicks reach
    // it while the screen is paused.
    void alsoFreeze(QWidget *window);

    // The player's pause (P, Pause).
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    // Paused or held by the help: the clock stands and no key or click reaches the game. (The
    // clock also stands, without holding the keys, while the first opening's key legend lies over
    // the scene.)
    bool held() const;

    void showLegend();
    void hideLegend();
    QFrame *legend() const { return m_legend; }
    QWidget *pauseSign() const { return m_pause; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLegend();
    void retranslate();
    void buildPauseSign();
    void follow();

    QWidget *m_window;
    QWidget *m_scene;
    SceneClock *m_clock;
    QString m_seenKey;
    std::function<QList<HelpTexts::Line>()> m_lines;
    QRect m_area;
    Qt::Alignment m_align;
    QList<QPointer<QWidget>> m_frozen;

    QFrame *m_legend = nullptr;
    QWidget *m_pause = nullptr;
    QLabel *m_pauseTitle = nullptr;
    QLabel *m_pauseHint = nullptr;
    bool m_paused = false;
    bool m_helpOpen = false;
    bool m_firstLegend = false; // the legend on show is the first opening's, which holds the clock
    double m_legendScale = 0; // the view scale the legend was last built at
};
