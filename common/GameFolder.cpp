#include "common/GameFolder.h"

#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace GameFolder {

QString standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/kuhamo");
}

bool prepare(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    bool allThere = true;
    const QStringList defaults = {QStringLiteral("Sound.dat"), QStringLiteral("Enkat.dat"),
                                  QStringLiteral("Sanat.dat")};
    for (const QString &name : defaults) {
        const QString target = TextFile::pathIn(folder, name);
        if (QFileInfo::exists(target))
            continue;
        QFile source(QStringLiteral(":/defaults/") + name);
        if (!source.open(QIODevice::ReadOnly)) {
            allThere = false;
            continue;
        }
        const QByteArray bytes = source.readAll();
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            allThere = false;
    }
    return allThere;
}

} // namespace GameFolder
