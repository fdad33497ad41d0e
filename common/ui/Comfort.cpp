#include "common/ui/Comfort.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace Comfort {

namespace {
std::unique_ptr<QSettings> g_settings;
} // namespace

void setFolder(const QString &folder)
{
    g_settings.reset();
    if (!folder.isEmpty())
        g_settings = std::make_unique<QSettings>(QDir(folder).filePath(QStringLiteral("Kuhamo.ini")),
                                                 QSettings::IniFormat);
}

bool active()
{
    return bool(g_settings);
}

QVariant value(const QString &key, const QVariant &fallback)
{
    return g_settings ? g_settings->value(key, fallback) : fallback;
}

void setValue(const QString &key, const QVariant &value)
{
    if (!g_settings)
        return;
    g_settings->setValue(key, value);
    // Written now rather than at exit: a game killed later keeps the choice.
    g_settings->sync();
}

void remove(const QString &key)
{
    if (!g_settings)
        return;
    g_settings->remove(key);
    g_settings->sync();
}

} // namespace Comfort
