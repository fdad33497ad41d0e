/*
 * Gets the player's data folder ready. prepare makes the folder, calls removeLeftovers to delete
 * the temporaries of interrupted writes and the stale lock file, then copies each missing default
 * from the program's :/defaults resources through TextFile::writeBytes. leadsOutside stands apart
 * from these: it resolves one path's symbolic link and compares the target with the folder's
 * canonical path.
 */
#include "common/GameFolder.h"

#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace GameFolder {

QString standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/kuhamo");
}

namespace {
// What earlier versions, which kept Kuhamo.ini through QSettings, left after a kill: its lock
// file. The game no longer makes one.
bool isOldComfortLeftover(const QString &fileName)
{
    return fileName == QLatin1String("Kuhamo.ini.lock");
}
} // namespace

int removeLeftovers(const QString &folder)
{
    int removed = 0;
    QDir dir(folder);
    // Hidden is asked for as well so that dot-named temporaries are listed; subfolders are not
    // entered.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile()
            || !(TextFile::isTemporaryName(entry.fileName()) || isOldComfortLeftover(entry.fileName())))
            continue;
        // A file that cannot be removed is not counted, and the others are still tried.
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

bool leadsOutside(const QString &folder, const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return false;
    const QString target = info.canonicalFilePath(); // empty when the link leads nowhere
    const QString home = QDir(folder).canonicalPath();
    // Both paths are canonical, so a link that reaches the folder through other links still counts
    // as inside. The added slash keeps a target in a sibling such as kuhamo2 from passing as
    // inside kuhamo. An empty home, for a folder that does not exist, counts as outside.
    return target.isEmpty() || home.isEmpty() || !target.startsWith(home + QLatin1Char('/'));
}

bool prepare(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // Its count is not used: a leftover that stays does not make preparation fail.
    removeLeftovers(folder);
    bool allThere = true;
    const QStringList defaults = {QStringLiteral("Sound.dat"), QStringLiteral("Enkat.dat"),
                                  QStringLiteral("Sanat.dat")};
    for (const QString &name : defaults) {
        const QString target = TextFile::pathIn(folder, name);
        const QFileInfo info(target);
        // A dangling link counts as present, because exists() follows the link and is false while
        // isSymLink() is true.
        if (info.exists() || info.isSymLink())
            continue;
        QFile source(QStringLiteral(":/defaults/") + name);
        // A missing resource or a failed write makes the result false, but the remaining defaults
        // are still copied.
        if (!source.open(QIODevice::ReadOnly)) {
            allThere = false;
            continue;
        }
        if (!TextFile::writeBytes(target, source.readAll()))
            allThere = false;
    }
    return allThere;
}

} // namespace GameFolder
