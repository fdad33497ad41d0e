#pragma once
#include "core/ui/KeysAtFrame.h"
#include "common/ui/Sprites.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>
#include <array>

class Game;
struct GameState;

// The play area of the trolling screen: one plain widget that paints the sprites the state
// describes (sky, water, shores, bushes, the angler and his boat, the line, the lure, the fish, the
// net, the cigarette) and takes the keys. The still part of a location is composed once into one
// picture; on each frame only the sprites that moved are repainted, and nothing when none did.
//
// The fish at the boat and the angler carry their tooltips on two small see-through widgets that
// lie over their sprites, so the pointer, tooltips and assistive tools find them like any widget.
class TrollingScene : public QWidget
{
    Q_OBJECT

public:
    // The sprites drawn over the still scene, back to front.
    enum Layer { Angler, Boat, Lure, Fish, Net, Cigarette, LayerCount };

    explicit TrollingScene(Game &game, QWidget *parent = nullptr);

    // Re-reads the sprites from the state and asks for a repaint of what changed; false when nothing
    // did.
    bool follow();
    // Renders every picture the current location draws, before its first frame.
    void prepare();
    // Every picture a scene may draw besides the lures and fish, at the view scale (the figure at
    // the size the state gives it): rendered ahead, so a competition opens without rendering.
    static std::vector<Sprites::Request> artAhead(const GameState &state);

    // What a layer shows (its resource, empty when hidden) and where, in pixels; for tests.
    QString picture(Layer layer) const { return m_frame.sprites[layer].picture; }
    QRect spriteRect(Layer layer) const { return m_frame.sprites[layer].rect; }
    // The still scene's pictures in stacking order (sky, islet, water, shores, bushes).
    QStringList stillPictures() const;
    bool lineShown() const { return m_frame.line; }
    QWidget *anglerSpot() const { return m_anglerSpot; }
    QWidget *fishSpot() const { return m_fishSpot; }
    // Paint events so far; for tests and measurements.
    int paints() const { return m_paints; }
    // How the player's keys act: through Game::act unless the window that owns the scene's time
    // says otherwise (keysAtFrame).
    void setKeyAct(KeyAct act) { m_keyAct = std::move(act); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    using Sprite = Sprites::Placed;
    struct Frame
    {
        QString still;        // what the composed still scene shows; a new one repaints everything
        std::array<Sprite, LayerCount> sprites;
        bool line = false;
        QPointF lineFrom, lineBend, lineTo;
        QRect lineRect;
    };
    struct Still
    {
        QString picture;
        QRectF twips;         // place and size
        bool continues = false; // its right edge goes on to the scene's (the far bank)
    };
    // The scene's size in twips: the window's, whatever the water's width at this place.
    QSizeF twips() const;
    // The tooltips in the player's language.
    void retranslate();

    Frame read() const;
    std::vector<Still> stillLayers() const;
    void compose(const QString &key);

    Game &m_game;
    Frame m_frame;
    QPixmap m_still;          // the composed still scene
    QString m_stillKey;
    QWidget *m_anglerSpot = nullptr;
    QWidget *m_fishSpot = nullptr;
    int m_paints = 0;
    KeyAct m_keyAct;
};
