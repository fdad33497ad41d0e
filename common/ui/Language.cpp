#include "common/ui/Language.h"

#include "common/Numbers.h"
#include "common/ui/Comfort.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Language {

namespace {
const QString kKey = QStringLiteral("view/language");

Tongue g_current = Tongue::Finnish;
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
    if (tongue == Tongue::English) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/kuhamo_en.qm"))) {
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

Tongue forLocale(const QString &localeName)
{
    const QLocale locale(localeName);
    if (locale.language() == QLocale::Finnish || locale.language() == QLocale::C)
        return Tongue::Finnish;
    return Tongue::English;
}

QString code(Tongue tongue)
{
    return tongue == Tongue::English ? QStringLiteral("en") : QStringLiteral("fi");
}

void start()
{
    Tongue tongue = forLocale(QLocale::system().name());
    if (const std::optional<QString> kept = Comfort::word(kKey)) {
        if (*kept == code(Tongue::English))
            tongue = Tongue::English;
        else if (*kept == code(Tongue::Finnish))
            tongue = Tongue::Finnish;
    }
    if (tongue != g_current || (tongue == Tongue::English && !g_translator))
        apply(tongue);
}

Tongue current()
{
    return g_current;
}

void choose(Tongue tongue)
{
    Comfort::setWord(kKey, code(tongue));
    if (tongue != g_current)
        apply(tongue);
}

QString shown(const QString &wording)
{
    if (g_current == Tongue::Finnish || wording.isEmpty())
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
    QString text = numberToText(value);
    if (g_current == Tongue::Finnish)
        return text;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    QString fraction = comma >= 0 ? text.mid(comma + 1) : QString();
    QString integral = comma >= 0 ? text.left(comma) : text;
    const bool negative = integral.startsWith(QLatin1Char('-'));
    if (negative)
        integral.remove(0, 1);
    for (qsizetype i = integral.size() - 3; i > 0; i -= 3)
        integral.insert(i, QLatin1Char(','));
    QString out = (negative ? QStringLiteral("-") : QString()) + integral;
    if (!fraction.isEmpty())
        out += QLatin1Char('.') + fraction;
    return out;
}

} // namespace Language
