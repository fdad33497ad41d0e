#include "competition/ui/PracticeGuide.h"

#include "common/ui/View.h"
#include "core/Game.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Where the guide lies on the scene, twips: low over the water, under the lure's path.
constexpr QRect kPlace(1440, 2960, 5880, 840);
// A lure lifted above this Top is out of the water (the rules' own line for a landing).
constexpr double kLifted = 1850;
} // namespace

PracticeGuide::PracticeGuide(Game &game, QWidget *scene)
    : QFrame(scene)
    , m_game(game)
{
    setObjectName(QStringLiteral("opas"));
    // The key legend's paper, with the practice panel's green.
    setStyleSheet(QStringLiteral(
        "QFrame#opas { background: rgba(255, 246, 230, 235); border: 2px solid #1f5a4a; border-radius: 8px; }"
        "QLabel { color: #3b2412; background: transparent; }"
        "QLabel#opasTitle { color: #1f5a4a; }"
        "QLabel#opasVaihe { color: #14324e; }"));
    // Clicks reach the scene under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("opasTitle"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("opasVaihe"));
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("opasPois"));
    for (QLabel *label : {m_title, m_text, m_footer})
        label->setTextFormat(Qt::PlainText);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addWidget(m_footer);
    View::onScale(this, [this, layout] {
        const int pad = View::px(90);
        layout->setContentsMargins(pad, pad / 3, pad, pad / 3);
        layout->setSpacing(0);
        m_title->setFont(View::font(8.25, true));
        m_text->setFont(View::font(12, true));
        m_footer->setFont(View::font(6.75));
    });
    View::place(this, kPlace.x(), kPlace.y(), kPlace.width(), kPlace.height());
    m_footer->setText(tr("Pois: takaisin, kaikki kuten ennen"));
    hide();
}

void PracticeGuide::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_footer->setText(tr("Pois: takaisin, kaikki kuten ennen"));
        if (m_step >= 0)
            showStep(m_step);
    }
    QFrame::changeEvent(event);
}

QStringList PracticeGuide::steps()
{
    return {tr("Avaa Pakki ja laita viehe siimaan"), tr("Pidä ← pohjassa: lataa heitto"), tr("→ heittää"),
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
        hide();
        return;
    }
    const int step = nextStep();
    if (step != m_step)
        showStep(step);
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
