#include "SettingsLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsLanguage {

namespace {

const QString kIniName = QStringLiteral("Kuhamo.ini");
constexpr qint64 kMaxBytes = 1024 * 1024;

std::unique_ptr<QTranslator> g_translator;

// The characters that make a line of the file no choice at all, as the game has them.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// The game matches its file names without regard to case; so does the tool.
QString iniPath(const QString &folder)
{
    const QDir dir(folder);
    if (dir.exists(kIniName))
        return dir.filePath(kIniName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(kIniName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(kIniName);
}

// The file's bytes when it is a regular file of a sane size. Opened without blocking and looked
// at again once open, so a pipe swapped in under the name cannot hold us either.
std::optional<QByteArray> readSmallFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBytes)
        return std::nullopt;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        bytes.resize(kMaxBytes + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        bytes.truncate(got);
        ok = ok && got <= kMaxBytes;
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<Tongue> kept(const QByteArray &content)
{
    // The game writes ASCII and once wrote UTF-8; other bytes make the whole file unread.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(content);
    if (utf8.hasError())
        return std::nullopt;

    static const QRegularExpression groupLine(QStringLiteral("^\\[([A-Za-z0-9_]+)\\]$"));
    const QString key = QStringLiteral("language=");
    QString group;
    std::optional<QString> value;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (std::any_of(line.begin(), line.end(), isControl))
            continue;
        if (const auto g = groupLine.match(line); g.hasMatch()) {
            group = g.captured(1);
            continue;
        }
        if (line.startsWith(QLatin1Char('[')))
            group.clear(); // a group the game cannot name holds no choice
        if (group == QLatin1String("view") && line.startsWith(key))
            value = line.mid(key.size()); // the last one stands, as in the game
    }
    if (value == QLatin1String("fi"))
        return Tongue::Finnish;
    if (value == QLatin1String("en"))
        return Tongue::English;
    return std::nullopt;
}

Tongue forLocale(const QString &localeName)
{
    const QLocale locale(localeName);
    if (locale.language() == QLocale::Finnish || locale.language() == QLocale::C)
        return Tongue::Finnish;
    return Tongue::English;
}

Tongue choose(const QString &folder, const QString &localeName)
{
    if (const auto bytes = readSmallFile(iniPath(folder))) {
        if (const auto tongue = kept(*bytes))
            return *tongue;
    }
    return forLocale(localeName);
}

void apply(Tongue tongue)
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator.get());
        g_translator.reset();
    }
    if (tongue != Tongue::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/asetukset_en.qm"))) {
        g_translator = std::move(translator);
        QCoreApplication::installTranslator(g_translator.get());
    }
}

} // namespace SettingsLanguage
