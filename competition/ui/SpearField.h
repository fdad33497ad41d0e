#pragma once
#include "common/ui/Sprites.h"
#include "core/ui/KeysAtFrame.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class Game;

// The playfield of the spear-fishing screen: one plain widget that paints the background, the fish,
// the spear and the charge from the state, and takes the game's clicks and keys. It repaints only
// the sprites that moved, and nothing when none did.
class SpearField : public QWidget
{
    Q_OBJECT

public:
    SpearField(Game &game, QWidget *parent);

    // Re-reads the sprites from the state and asks for a repaint of what moved; false when nothing
    // did.
    bool follow();
    // Renders what this competition draws (one head, the salmon or not), before its first frame.
    void prepare();
    // Every picture the field may draw at the view scale, every variant of it (the spear heads,
    // the salmon): rendered ahead, so the screen opens without rendering.
    static std::vector<Sprites::Request> artAhead();
    // The dynamite charge's picture and its size in twips (the screen's dynamite button shows it).
    static QString chargeArt();
    static QSize chargeTwips();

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
