#pragma once
#include "common/ui/Language.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScreen;
class QTextBrowser;

// "Ohjeet": the game's help in a window of its own, in the look of the hub's panels. One window for
// the whole program, opened by F1 on any window of the game (and by the hub's help button) beside
// the window that asked for it. The texts come from HelpTexts. It never grows past the screen's
// free area: its text scrolls, and the buttons at its foot stay on the screen, whole.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    static HelpWindow *instance();
    // Opens the help (or brings it to the front) beside the window `from` belongs to.
    static void open(QWidget *from);
    // F1 pressed on any window of the game opens the help; installing it again does nothing.
    static void watchF1();

    QTextBrowser *browser() const { return m_browser; }
    QPushButton *closeButton() const { return m_close; }
    // The switch of the competition screens' cues.
    QCheckBox *cuesSwitch() const { return m_cues; }
    // The language switch: a button for every language of the list, each named in itself.
    QWidget *languageSwitch() const { return m_tongues; }
    QPushButton *languageButton(const Language::Tongue &tongue) const { return m_tongueButtons.value(tongue); }
    // The window the help was last opened for.
    QWidget *openedFor() const { return m_for; }

signals:
    // Help was asked for from `window`, just before the help shows.
    void requested(QWidget *window);
    // The help window was shown or hidden.
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    HelpWindow();
    // Fonts, sizes and text at the current view scale.
    void build();
    // Captions, names and the help's text in the current language.
    void retranslate();
    void placeBeside(QWidget *window);
    // The size at the current scale, no larger than `screen`'s free area; the foot's letters
    // smaller only when even the free area cannot hold them at their size.
    void fitTo(const QScreen *screen);

    QLabel *m_title = nullptr;
    QLabel *m_icon = nullptr;
    QTextBrowser *m_browser = nullptr;
    QPushButton *m_close = nullptr;
    QCheckBox *m_cues = nullptr;
    QWidget *m_tongues = nullptr;
    QMap<Language::Tongue, QPushButton *> m_tongueButtons;
    QPointer<QWidget> m_for;
    double m_builtScale = 0;
};
