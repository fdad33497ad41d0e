#include "core/ui/CueSign.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"
#include "core/Game.h"

#include <QAccessible>
#include <QEvent>

namespace {
const QString kEnabledKey = QStringLiteral("cues/on");
} // namespace

CueSign::CueSign(Game &game, QRect twips, QWidget *parent)
    : QLabel(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("vihje"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(View::font(12, true));
    // A painted board like the screens' other notes; clicks go through to the scene under it.
    setStyleSheet(QStringLiteral("QLabel#vihje { background: rgba(255, 246, 213, 235); color: #8a1c1c;"
                                 " border: 2px solid #5a3a1c; border-radius: 8px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    View::place(this, twips.x(), twips.y(), twips.width(), twips.height());
    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

QString CueSign::words(Cue cue)
{
    switch (cue) {
    case Cue::Bite: return tr("Kala tarttui!");
    case Cue::AtBoat: return tr("Nosta: ← tai →");
    case Cue::LineStrained: return tr("Siima kiristyy!");
    case Cue::Escaped: return tr("Kala karkasi!");
    case Cue::LineBroke: return tr("Siima katkesi!");
    case Cue::SpearHit: return tr("Osui!");
    case Cue::None: break;
    }
    return QString();
}

QString CueSign::sound(Cue cue)
{
    switch (cue) {
    case Cue::Bite: return QStringLiteral("tarppi.wav");
    case Cue::AtBoat: return QStringLiteral("veneella.wav");
    case Cue::LineStrained: return QStringLiteral("kiristys.wav");
    case Cue::Escaped: return QStringLiteral("karkasi.wav");
    case Cue::LineBroke: return QStringLiteral("katkesi.wav");
    case Cue::SpearHit: return QStringLiteral("osui.wav");
    case Cue::None: break;
    }
    return QString();
}

void CueSign::changeEvent(QEvent *event)
{
    // A sign on show says its words again in the new language.
    if (event->type() == QEvent::LanguageChange && m_current != Cue::None)
        setText(words(m_current));
    QLabel::changeEvent(event);
}

bool CueSign::enabled()
{
    return Comfort::flag(kEnabledKey, true);
}

void CueSign::setEnabled(bool on)
{
    // Kept only when it differs from the default, so a fresh installation writes nothing.
    if (on)
        Comfort::remove(kEnabledKey);
    else
        Comfort::setFlag(kEnabledKey, false);
}

void CueSign::follow(const CueMark &mark)
{
    const bool fresh = mark.count > m_seen;
    m_seen = mark.count;
    if (fresh && enabled())
        showCue(mark.last);
}

void CueSign::catchUp(const CueMark &mark)
{
    m_seen = mark.count;
    m_hide.stop();
    hide();
}

void CueSign::withdraw(Cue cue)
{
    if (showing() != cue)
        return;
    m_hide.stop();
    hide();
}

void CueSign::showCue(Cue cue)
{
    const QString said = words(cue);
    if (said.isEmpty())
        return;
    const bool same = said == text();
    setText(said);
    m_current = cue;
    raise();
    show();
    m_hide.start(kShownMs);
    // A screen reader hears the new words (the label tells it of a changed text; the same words
    // again are told here) and, as an alert, at once.
    if (same) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    m_game.sound().effect(sound(cue));
}
