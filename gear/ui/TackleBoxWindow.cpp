#include "gear/ui/TackleBoxWindow.h"

#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "gear/Catalogue.h"
#include "gear/ui/ItemPicture.h"
#include "core/Game.h"
#include "gear/TackleBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>

namespace {
constexpr int kSmallWidth = 2775;
constexpr int kWideWidth = 3615;
constexpr int kHeight = 1545;
constexpr int kDepthBarLeft = 1080;
constexpr int kWeightSlotRight = 720 + 495;

struct SlotPlace
{
    Slot slot;
    const char *name;
    int left, top, width, height;
};
constexpr SlotPlace kSlotPlaces[] = {
    {Slot::P6, "p6", 120, 120, 495, 615},   {Slot::P7, "p7", 120, 840, 495, 615},
    {Slot::P8, "p8", 720, 240, 495, 495},   {Slot::P10, "p10", 720, 840, 495, 495},
    {Slot::P1, "p1", 1320, 120, 615, 615},  {Slot::P2, "p2", 2040, 120, 615, 615},
    {Slot::P3, "p3", 1320, 840, 615, 615},  {Slot::P4, "p4", 2040, 840, 615, 615},
    {Slot::P5, "p5", 2760, 120, 615, 615},  {Slot::P9, "p9", 2760, 840, 615, 615},
};
} // namespace

TackleBoxWindow::TackleBoxWindow(Game &game, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("pakki"));
    retranslate();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xd8, 0xa8));
    setPalette(pal);
    View::setFixedTwips(this, kSmallWidth, kHeight);

    for (const SlotPlace &place : kSlotPlaces) {
        auto *picture = new ItemPicture(this);
        picture->setObjectName(QString::fromLatin1(place.name));
        View::place(picture, place.left, place.top, place.width, place.height);
        const bool bait = place.slot == Slot::P6 || place.slot == Slot::P7;
        if (!bait) {
            // Lure and weight compartments are sunk into the box; bait tins just stand in it.
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            picture->setLineWidth(2);
            picture->setAutoFillBackground(true);
            QPalette slotPal = picture->palette();
            slotPal.setColor(QPalette::Window, QColor(0xff, 0xe8, 0xc8));
            picture->setPalette(slotPal);
        }
        if (place.slot == Slot::P8 || place.slot == Slot::P10) {
            // The float's depth bar lies over the right edge of the weight compartments: keep the
            // weight's picture clear of it.
            View::onScale(picture, [picture] {
                picture->setContentsMargins(0, 0, View::px(kWeightSlotRight - kDepthBarLeft), 0);
            });
        }
        if (bait) {
            // The portions left, under the tin.
            constexpr int strip = 150;
            View::onScale(picture, [picture] { picture->setContentsMargins(0, 0, 0, View::px(strip)); });
            auto *uses = new QLabel(picture);
            uses->setFont(View::font(7, true));
            uses->setAlignment(Qt::AlignCenter);
            View::place(uses, 0, place.height - strip, place.width, strip);
            uses->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_uses[place.slot == Slot::P6 ? 0 : 1] = uses;
        }
        picture->setItem(Holder{});
        const Slot slot = place.slot;
        connect(picture, &ItemPicture::clicked, this, [this, slot] {
            m_game.act([&] { TackleBox(m_game).click(slot); });
        });
        m_slots[size_t(slot)] = picture;
    }

    m_depth = new QScrollBar(Qt::Vertical, this);
    m_depth->setObjectName(QStringLiteral("saato"));
    m_depth->setRange(0, 5);
    m_depth->setPageStep(1);
    View::place(m_depth, kDepthBarLeft, 120, 255, 1335);
    m_depth->hide();
    connect(m_depth, &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_game.state.box.saato)
            return;
        m_game.act([&] { TackleBox(m_game).setDepth(value); });
    });
}

void TackleBoxWindow::sync()
{
    const GameState &s = m_game.state;
    // The size even while hidden: the trolling screen places the box by it before it opens. (A new
    // view scale resizes it by itself.)
    const int width = s.box.wide ? kWideWidth : kSmallWidth;
    if (width != m_widthTwips) {
        m_widthTwips = width;
        View::setFixedTwips(this, width, kHeight);
    }
    // Hidden, the slots wait: they are read again as the box opens. A request to come to the front
    // made while it was hidden is answered by the opening itself.
    if (!s.tackleBoxVisible && !isVisible()) {
        m_frontSeen = s.box.frontRequests;
        return;
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Holder &item = s.box.contents[i];
        m_slots[i]->setItem(item);
        // Read aloud as the shop names it; an empty compartment has no name.
        m_slots[i]->setAccessibleName(item ? Language::shown(Catalogue::shopText(*item)) : QString());
    }
    // The small box's edge would still reach a pixel of the two extra slots.
    slot(Slot::P5)->setVisible(s.box.wide);
    slot(Slot::P9)->setVisible(s.box.wide);
    for (int i = 0; i < 2; ++i) {
        const Slot bait = kBaitSlots[size_t(i)];
        m_uses[size_t(i)]->setText(s.box.at(bait) ? Language::number(s.box.uses(bait)) : QString());
    }
    m_depth->setVisible(s.box.saatoVisible);
    if (m_depth->value() != s.box.saato)
        m_depth->setValue(s.box.saato);

    if (s.tackleBoxVisible != isVisible())
        setVisible(s.tackleBoxVisible);
    const int front = m_game.state.box.frontRequests;
    if (front != m_frontSeen) {
        m_frontSeen = front;
        if (isVisible()) {
            raise();
            activateWindow();
        }
    }
}

void TackleBoxWindow::closeEvent(QCloseEvent *event)
{
    // The box has no close button; the shop and the trolling screen decide when it shows, so a
    // close from the window manager is refused rather than leaving the game thinking it is open.
    event->ignore();
}

void TackleBoxWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The compartments' names are the shop's: read again.
        sync();
    }
    QWidget::changeEvent(event);
}

void TackleBoxWindow::retranslate()
{
    setWindowTitle(tr("Uistin Pakki"));
}
