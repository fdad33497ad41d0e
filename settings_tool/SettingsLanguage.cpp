/*
 * Chooses, installs and stores the tool's interface language. choose reads the game folder's
 * stored choice through Comfort, and apply swaps the single installed translator. pick applies a
 * new code and writes it back to the folder. g_current holds the code in force, which current
 * reports.
 */
#include "SettingsLanguage.h"

#include "common/Languages.h"
#include "common/ui/Comfort.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace SettingsLanguage {

namespace {
// At most one translator is ever installed; apply removes the previous one before loading another.
std::unique_ptr<QTranslator> g_translator;
QString g_current;
} // namespace

QString choose(const QString &folder, const QString &localeName)
{
    // The game's own reader of its view choices, so a line the game would not take does not
    // choose here either.
    Comfort::setFolder(folder);
    const QString code = Languages::chosen(Comfort::word(Languages::kKey), localeName);
    // Comfort's folder is shared state, so it is reset to empty straight after the read.
    Comfort::setFolder(QString());
    return code;
}

void apply(const QString &code)
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator.get());
        g_translator.reset();
    }
    // An unknown code falls back to Languages::own(), which needs no translator.
    g_current = Languages::known(code) ? code : Languages::own();
    if (g_current == Languages::own())
        return;
    auto translator = std::make_unique<QTranslator>();
    // If the resource fails to load, no translator remains installed, but g_current still names
    // the code.
    if (translator->load(QStringLiteral(":/i18n/asetukset_%1.qm").arg(g_current))) {
        g_translator = std::move(translator);
        QCoreApplication::installTranslator(g_translator.get());
    }
}

QString current()
{
    return g_current.isEmpty() ? Languages::own() : g_current;
}

bool pick(const QString &folder, const QString &code)
{
    if (!Languages::known(code))
        return false;
    if (code != current())
        apply(code);
    QDir().mkpath(folder);
    Comfort::setFolder(folder);
    bool written = true;
    // The teller reports a failed write. Capturing written by reference turns that report into the
    // return value, and the teller is cleared before written goes out of scope.
    Comfort::setTeller([&written](const Say &) { written = false; });
    Comfort::setWord(Languages::kKey, code);
    Comfort::setTeller({});
    Comfort::setFolder(QString());
    return written;
}

} // namespace SettingsLanguage
