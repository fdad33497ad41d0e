#include "core/ui/CueSign.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"
#include "core/Game.h"

#include <QAccessible>
#include <QEvent>
#include <algorithm>

namespace {
const QString kEnabledKey = QStringLiteral("cues/on");
} // namespace

CueSign::CueSign(Game &game, QRect twips, QWidget *parent)
    : QLabel(parent)
    , m_game(game)
    , m_twips(twips)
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
    case Cue::FarBank: return tr("Viehe jäi vastarannalle!");
    case Cue::Snagged: return tr("Viehe jäi pohjaan!");
    case Cue::LureLost: return tr("Viehe meni!");
    case Cue::LineLost: return tr("Koko siima meni!");
    case Cue::Briefcase: return tr("Salkku tarttui!");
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
    case Cue::FarBank: return QStringLiteral("rannalle.wav");
    case Cue::Snagged: return QStringLiteral("pohjaan.wav");
    case Cue::LureLost: return QStringLiteral("viehemeni.wav");
    case Cue::LineLost: return QStringLiteral("siimameni.wav");
    case Cue::Briefcase: return QStringLiteral("salkku.wav");
    case Cue::None: break;
    }
    return QString();
}

void CueSign::changeEvent(QEvent *event)
{
    // A sign on show says its words again in the new language.
    if (event->type() == QEvent::LanguageChange && m_current != Cue::None)
        say();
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
    const int fresh = mark.count - m_seen;
    m_seen = mark.count;
    if (fresh <= 0 || !enabled())
        return;
    // Two raised since the last look happened together: the second alone would hide the first.
    const bool both = fresh >= 2 && mark.before != mark.last && mark.before != Cue::None;
    showCue(both ? mark.before : Cue::None, mark.last);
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

void CueSign::say()
{
    QString said = words(m_current);
    if (m_first != Cue::None)
        said = words(m_first) + QLatin1Char('\n') + said;
    setText(said);
    // Wide and tall enough for the words, never smaller than its place.
    const QSize need = fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, said).size();
    const double k = 15.0 / View::scale();
    const double padX = 240, padY = 150;
    View::place(this, m_twips.x(), m_twips.y(), std::max<double>(m_twips.width(), need.width() * k + padX),
                std::max<double>(m_twips.height(), need.height() * k + padY));
}

void CueSign::showCue(Cue first, Cue cue)
{
    if (words(cue).isEmpty())
        return;
    const QString before = text();
    m_first = words(first).isEmpty() ? Cue::None : first;
    m_current = cue;
    say();
    const bool same = text() == before;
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
