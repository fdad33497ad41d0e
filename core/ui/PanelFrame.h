#pragma once
#include "core/GameState.h"

#include <QFrame>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// A panel lying over the hub's middle: a framed area with its own colour and a title bar.
// Its visibility follows the game state.
class PanelFrame : public QFrame
{
    Q_OBJECT

public:
    PanelFrame(HubPanel which, const QString &title, const QColor &colour, QRect twips, QWidget *parent);
    // A frame of the same look that is none of the hub's stacked panels: its own button shows it.
    PanelFrame(const QString &title, const QColor &colour, QRect twips, QWidget *parent);

    // Which of the hub's panels this is; nothing for a frame of its own.
    std::optional<HubPanel> which() const { return m_which; }
    // Re-reads what the panel shows from the game state; the hub runs it while the panel is shown.
    virtual void sync() = 0;
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_title; }
    // Colours of the title bar.
    void setTitleColours(const QColor &text, const QColor &background);
    // An optional background picture, stretched over the panel.
    void setBackgroundArt(const QString &path);
    // A button of the panel at its place in twips; the action runs on click.
    QPushButton *addButton(const QString &caption, QRect twips, std::function<void()> action);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<HubPanel> m_which;
    QLabel *m_title;
    QString m_art;
};
