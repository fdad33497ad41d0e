#include "sound/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

ProcessLauncher::ProcessLauncher(QString workingFolder, QStringList playerFolders)
    : m_folder(std::move(workingFolder))
    , m_playerFolders(std::move(playerFolders))
{
    if (m_playerFolders.isEmpty())
        m_playerFolders << QCoreApplication::applicationDirPath();
}

QString ProcessLauncher::findPlayer(const QString &name) const
{
    for (const QString &folder : m_playerFolders) {
        const QFileInfo beside(QDir(folder).filePath(name));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    // Absolute PATH entries only: a relative one (".") is whatever folder the game was started from.
    QStringList path;
    for (const QString &entry : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            path << entry;
    }
    return path.isEmpty() ? QString() : QStandardPaths::findExecutable(name, path);
}

void ProcessLauncher::start(const QString &commandLine)
{
    // The command lines are the game's own and name files without blanks.
    QStringList words = commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString program = findPlayer(words.takeFirst());
    bool started = false;
    if (!program.isEmpty()) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(words);
        process.setWorkingDirectory(m_folder);
        process.setStandardInputFile(QProcess::nullDevice());
        started = process.startDetached();
    }
    if (!started && !m_complained) {
        // Once is enough: the game plays on silently.
        m_complained = true;
        std::fprintf(stderr, "kuhamo: the sound player could not be started; playing without sound\n");
    }
}
