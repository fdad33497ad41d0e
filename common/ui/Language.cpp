#include "common/ui/Language.h"

#include "common/Numbers.h"
#include "common/ui/Comfort.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Language {

namespace {
// Empty until a language is chosen: the game's own. (The list is read at first use, not while
// the program's statics are still being made.)
Tongue g_current;
std::unique_ptr<QTranslator> g_translator;

void apply(Tongue tongue)
{
    // Installing or removing a translator tells every widget (LanguageChange).
    const bool told = bool(g_translator);
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator.get());
        g_translator.reset();
    }
    g_current = tongue;
    if (tongue != Languages::own()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/kuhamo_%1.qm").arg(tongue))) {
            g_translator = std::move(translator);
            QCoreApplication::installTranslator(g_translator.get());
        }
    } else if (!told && QCoreApplication::instance()) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    }
    // Qt posts the change; deliver it now, so every window speaks the new language when the
    // choice returns (the click that made it, or the start before the first window shows).
    // The application passes it on to windows never shown by posting again: a second round.
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}
} // namespace

void start()
{
    const Tongue tongue = Languages::chosen(Comfort::word(Languages::kKey), QLocale::system().name());
    if (tongue != current() || (tongue != Languages::own() && !g_translator))
        apply(tongue);
}

Tongue current()
{
    return g_current.isEmpty() ? Languages::own() : g_current;
}

bool speaksOwn()
{
    return current() == Languages::own();
}

void choose(const Tongue &tongue)
{
    if (!Languages::known(tongue))
        return;
    Comfort::setWord(Languages::kKey, tongue);
    if (tongue != current())
        apply(tongue);
}

QString shown(const QString &wording)
{
    if (speaksOwn() || wording.isEmpty())
        return wording;
    return QCoreApplication::translate(kContext, wording.toUtf8().constData());
}

QString shown(const Say &say)
{
    QStringList texts;
    for (const Say::Value &v : say.values()) {
        switch (v.kind) {
        case Say::Value::Own:
            texts << v.own;
            break;
        case Say::Value::Number:
            texts << number(v.number);
            break;
        case Say::Value::Text:
            texts << shown(*v.inner);
            break;
        }
    }
    return Say::fill(shown(say.wording()), texts);
}

QString number(double value)
{
    const QString text = numberToText(value);
    if (speaksOwn())
        return text;
    // The digits the files would show, written the locale's way.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const int decimals = comma >= 0 ? int(text.size() - comma - 1) : 0;
    const QLocale locale(current());
    bool ok = false;
    const double shownValue = textToNumber(text, &ok);
    return locale.toString(ok ? shownValue : value, 'f', decimals);
}

} // namespace Language
