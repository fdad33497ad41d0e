#include "competition/ui/PracticeGuide.h"

#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "competition/Practice.h"
#include "core/Game.h"
#include "core/Glossary.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The guide's size on the scene, twips, and the room the lent gear's line adds.
constexpr int kWidth = 5880;
constexpr int kHeight = 840;
constexpr int kLentHeight = 270;
// Its places: low at the right (over the far water, or the far bank at a brook), low at the left
// beside the angler's shore, and up in the sky under the top row, at the right.
constexpr int kRightLeft = TrollingWindow::kTwips.width() - kWidth - 120;
constexpr int kLowLeft = 1440;
constexpr int kSkyTop = 660;
constexpr int kBottomGap = 85;
constexpr int kPlaces = 3;
// Kept clear around what the guide must not hide, twips.
constexpr int kClearance = 90;
// A lure lifted above this Top is out of the water (the rules' own line for a landing).
constexpr double kLifted = 1850;
} // namespace

PracticeGuide::PracticeGuide(Game &game, TrollingScene *scene)
    : QFrame(scene)
    , m_game(game)
    , m_scene(scene)
{
    setObjectName(QStringLiteral("opas"));
    // The key legend's paper, with the practice panel's green.
    setStyleSheet(QStringLiteral(
        "QFrame#opas { background: rgba(255, 246, 230, 235); border: 2px solid #1f5a4a; border-radius: 8px; }"
        "QLabel { color: #3b2412; background: transparent; }"
        "QLabel#opasTitle { color: #1f5a4a; }"
        "QLabel#opasVaihe { color: #14324e; }"
        "QLabel#opasLaina { color: #1f5a4a; }"));
    // Clicks reach the scene under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("opasTitle"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("opasVaihe"));
    m_lent = new QLabel(this);
    m_lent->setObjectName(QStringLiteral("opasLaina"));
    m_lent->hide();
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("opasPois"));
    for (QLabel *label : {m_title, m_text, m_lent, m_footer})
        label->setTextFormat(Qt::PlainText);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addWidget(m_lent);
    layout->addWidget(m_footer);
    View::onScale(this, [this, layout] {
        const int pad = View::px(90);
        layout->setContentsMargins(pad, pad / 3, pad, pad / 3);
        layout->setSpacing(0);
        m_title->setFont(View::font(8.25, true));
        m_text->setFont(View::font(12, true));
        m_lent->setFont(View::font(6.75, true));
        m_footer->setFont(View::font(6.75));
    });
    const QRect place = placeTwips(m_place);
    View::place(this, place.x(), place.y(), place.width(), place.height());
    retranslate();
    hide();
}

void PracticeGuide::retranslate()
{
    m_footer->setText(tr("%1: takaisin, kaikki kuten ennen").arg(Language::shown(Glossary::kLeave)));
    m_lent->setText(tr("Puuttuvat välineet on lainattu harjoittelun ajaksi: ne palautetaan, kun lähdet."));
    if (m_step >= 0)
        showStep(m_step);
}

QRect PracticeGuide::placeTwips(int place) const
{
    const int height = kHeight + (m_lent->isVisibleTo(this) ? kLentHeight : 0);
    const int low = TrollingWindow::kTwips.height() - height - kBottomGap;
    switch (place) {
    case 1:
        return QRect(kLowLeft, low, kWidth, height);
    case 2:
        return QRect(kRightLeft, kSkyTop, kWidth, height);
    default:
        return QRect(kRightLeft, low, kWidth, height);
    }
}

void PracticeGuide::findPlace()
{
    // What the player watches: the angler, his boat, the lure, a fish at the boat and the net.
    QList<QRect> watched;
    for (TrollingScene::Layer layer : {TrollingScene::Angler, TrollingScene::Boat, TrollingScene::Lure,
                                       TrollingScene::Fish, TrollingScene::Net}) {
        if (!m_scene->picture(layer).isEmpty())
            watched << m_scene->spriteRect(layer);
    }
    const int clear = View::px(kClearance);
    const auto freeAt = [&](int place) {
        const QRect twips = placeTwips(place);
        const QRect at = View::rect(twips.x(), twips.y(), twips.width(), twips.height()).adjusted(-clear, -clear, clear, clear);
        return std::none_of(watched.begin(), watched.end(), [&at](const QRect &r) { return at.intersects(r); });
    };
    int place = m_place;
    if (!freeAt(place)) {
        for (int other = 0; other < kPlaces; ++other) {
            if (freeAt(other)) {
                place = other;
                break;
            }
        }
    }
    m_place = place;
    const QRect twips = placeTwips(place);
    if (geometry() != View::rect(twips.x(), twips.y(), twips.width(), twips.height()))
        View::place(this, twips.x(), twips.y(), twips.width(), twips.height());
}

void PracticeGuide::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

QStringList PracticeGuide::steps()
{
    return {tr("Avaa %1 ja laita viehe siimaan").arg(Language::shown(Glossary::kTackleBox)), tr("Pidä ← pohjassa: lataa heitto"), tr("→ heittää"),
            tr("Vuorottele → ja ←: kelaa"),          tr("Nosta kala: ← tai →"),            tr("Ctrl: haaviin")};
}

QString PracticeGuide::doneText()
{
    return tr("Hienoa, osaat sen! Harjoittele vapaasti.");
}

int PracticeGuide::nextStep()
{
    const TrollingState &t = m_game.state.trolling;
    if (t.fishVisible) {
        // A fish at the boat: lift it out, then land it.
        const bool lifted = t.lureTop < kLifted;
        m_lifted = m_lifted || lifted;
        return lifted ? 5 : 4;
    }
    if (m_lifted) {
        // The fish lifted out has left the boat: landed (or slipped from the hand).
        m_done = true;
    }
    if (m_done)
        return int(steps().size());
    if (!t.lureVisible) {
        if (!t.viehe)
            return 0;
        return t.barMode == BarMode::Charging ? 2 : 1;
    }
    // Cast: reel until a fish comes to the boat.
    return 3;
}

void PracticeGuide::sync()
{
    const GameState &s = m_game.state;
    if (!s.trollingVisible || !s.trolling.practice) {
        // Every round starts at the first step.
        m_step = -1;
        m_lifted = false;
        m_done = false;
        m_place = 0;
        hide();
        return;
    }
    const int step = nextStep();
    if (step != m_step)
        showStep(step);
    m_lent->setVisible(Practice(m_game).lentGear());
    findPlace();
    if (!isVisible()) {
        raise();
        QFrame::show();
    }
}

void PracticeGuide::showStep(int step)
{
    m_step = step;
    const QStringList all = steps();
    if (step >= all.size()) {
        m_title->setText(tr("Harjoittelu"));
        m_text->setText(doneText());
    } else {
        m_title->setText(tr("Harjoittelu – vaihe %1/%2").arg(step + 1).arg(all.size()));
        m_text->setText(all[step]);
    }
}
