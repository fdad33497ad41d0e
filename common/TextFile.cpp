#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char *const kCodec = "windows-1252";
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
// ".Save.kuh.Ab12Cd.kuhamo-tmp": hidden, beside its file, and unlike any name a player gives.
const QString kTempSuffix = QStringLiteral(".kuhamo-tmp");

struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

namespace TextFile {

QString pathIn(const QString &folder, const QString &name)
{
    QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

namespace {
bool isUndefinedByte(char b)
{
    const auto u = static_cast<unsigned char>(b);
    return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QByteArray copy;
    if (std::any_of(bytes.begin(), bytes.end(), isUndefinedByte)) {
        copy = bytes.toByteArray();
        std::replace_if(copy.begin(), copy.end(), isUndefinedByte, '?');
        bytes = copy;
    }
    QStringDecoder decoder(kCodec);
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

// Where each line of `bytes` starts and ends (line ends excluded), from `from` on.
template<typename Take>
void splitLines(const QByteArray &bytes, qsizetype from, Take take)
{
    const char *const data = bytes.constData();
    const qsizetype size = bytes.size();
    const auto endOf = [&](qsizetype start, qsizetype at) {
        while (at > start && (data[at - 1] == '\r' || data[at - 1] == '\t'))
            --at;
        return at;
    };
    // A file whose first break is LF CR has them all so: the CR after each LF is part of it.
    const qsizetype first = bytes.indexOf('\n', from);
    const bool lfCr = first >= 0 && first + 1 < size && data[first + 1] == '\r' && (first == from || data[first - 1] != '\r');
    qsizetype start = from;
    for (qsizetype i = from; i < size; ++i) {
        if (data[i] != '\n')
            continue;
        const bool crBefore = i > start && data[i - 1] == '\r';
        take(start, endOf(start, i));
        start = i + 1;
        if (lfCr && !crBefore && start < size && data[start] == '\r')
            ++start;
    }
    if (start < size)
        take(start, endOf(start, size));
}
} // namespace

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.constData() + kUtf8Mark.size(), bytes.size() - kUtf8Mark.size());
    return fromWindows1252(bytes);
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeStrict(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return decodeUtf8(QByteArrayView(bytes.constData() + kUtf8Mark.size(), bytes.size() - kUtf8Mark.size()));
    if (std::any_of(bytes.begin(), bytes.end(), isUndefinedByte))
        return std::nullopt;
    return decode(bytes);
}

Raw raw(const QByteArray &bytes)
{
    Raw out;
    out.utf8 = bytes.startsWith(kUtf8Mark);
    out.lines.reserve(bytes.count('\n') + 1);
    splitLines(bytes, out.utf8 ? kUtf8Mark.size() : 0,
               [&](qsizetype start, qsizetype end) { out.lines << bytes.mid(start, end - start); });
    return out;
}

QString Raw::text(qsizetype i) const
{
    const QByteArray &line = lines.at(i);
    return utf8 ? QString::fromUtf8(line) : fromWindows1252(line);
}

QByteArray Raw::kept(qsizetype i) const
{
    const QByteArray &line = lines.at(i);
    if (!utf8)
        return line;
    // The file goes back as Windows-1252 whole: a letter it cannot hold becomes its plain letter,
    // a broken sequence "?", as when the line is read. A control character stays one (DEL where
    // Windows-1252 has no place for it), so a line that was damage is damage still.
    const QString text = QString::fromUtf8(line);
    QString out;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isControl(text.at(at)))
            continue;
        out += writable(text.mid(from, at - from));
        if (at < text.size())
            out += text.at(at).unicode() < 0x80 ? text.at(at) : QChar(0x7F);
        from = at + 1;
    }
    return encodeLine(out).value_or(QByteArray("?"));
}

bool Raw::hasUndefined(qsizetype i) const
{
    const QByteArray &line = lines.at(i);
    return !utf8 && std::any_of(line.begin(), line.end(), isUndefinedByte);
}

QStringList lines(const QByteArray &bytes)
{
    const Raw split = raw(bytes);
    QStringList out;
    out.reserve(split.lines.size());
    for (qsizetype i = 0; i < split.lines.size(); ++i)
        out << (split.lines.at(i).isEmpty() ? QString() : split.text(i));
    return out;
}

std::optional<QByteArray> encodeLine(const QString &line)
{
    QStringEncoder encoder(kCodec);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QByteArray join(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QByteArray> encode(const QStringList &lines)
{
    QList<QByteArray> encoded;
    encoded.reserve(lines.size());
    for (const QString &line : lines) {
        auto bytes = encodeLine(line);
        if (!bytes)
            return std::nullopt;
        encoded << *bytes;
    }
    return join(encoded);
}

std::optional<QByteArray> readBytes(const QString &path, ReadError *why)
{
    const auto fail = [why](ReadError error) -> std::optional<QByteArray> {
        if (why)
            *why = error;
        return std::nullopt;
    };
    const QByteArray native = QFile::encodeName(path);
    // Looked at before it is opened: opening a device may already do something, and a pipe with
    // no writer would hold the game for good.
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Failed);
    if (!S_ISREG(st.st_mode))
        return fail(ReadError::NotAFile);
    if (st.st_size > kMaxBytes)
        return fail(ReadError::TooBig);
    // The name may have been swapped between the look and the open: non-blocking, and looked at again.
    Fd file;
    file.fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0)
        return fail(errno == ENOENT ? ReadError::Missing : ReadError::Failed);
    if (::fstat(file.fd, &st) != 0)
        return fail(ReadError::Failed);
    if (!S_ISREG(st.st_mode))
        return fail(ReadError::NotAFile);
    // Read to the limit and one byte past it: a file growing while read is still refused.
    QByteArray bytes;
    bytes.resize(qsizetype(std::min<qint64>(st.st_size, kMaxBytes) + 1));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(ReadError::Failed);
        if (n == 0)
            break;
        got += n;
        if (got == bytes.size() && got <= kMaxBytes)
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxBytes + 1));
    }
    if (got > kMaxBytes)
        return fail(ReadError::TooBig);
    bytes.truncate(got);
    if (why)
        *why = ReadError::None;
    return bytes;
}

std::optional<QStringList> read(const QString &path, ReadError *why)
{
    const auto bytes = readBytes(path, why);
    if (!bytes)
        return std::nullopt;
    return lines(*bytes);
}

std::optional<QStringList> readStrict(const QString &path, ReadError *why)
{
    const auto bytes = readBytes(path, why);
    if (!bytes)
        return std::nullopt;
    if (!decodeStrict(*bytes)) {
        if (why)
            *why = ReadError::BadEncoding;
        return std::nullopt;
    }
    return lines(*bytes);
}

QString leftAloneReason(ReadError why)
{
    switch (why) {
    case ReadError::None:
    case ReadError::Missing:
        return {};
    case ReadError::NotAFile:
        return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "se ei ole tavallinen tiedosto vaan esimerkiksi kansio"));
    case ReadError::TooBig:
        return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "se on aivan liian suuri ollakseen pelin tiedosto"));
    case ReadError::BadEncoding:
        return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "sen merkit ovat rikki"));
    case ReadError::Failed:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "sitä ei voitu lukea"));
}

bool isTemporaryName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.kuhamo-tmp$"));
    return pattern.match(fileName).hasMatch();
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [error](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(path);
    // A temporary name of our own, made here rather than by QTemporaryFile: created with 0666 the
    // file gets what the user's umask allows, as any new file does (QTemporaryFile makes it 0600,
    // and copying an old file's mode over it would pass on a mode 000 nobody can read).
    QByteArray tempName;
    Fd temp;
    for (int attempt = 0; attempt < 100 && temp.fd < 0; ++attempt) {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString tag;
        for (int i = 0; i < 6; ++i)
            tag += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
        tempName = QFile::encodeName(info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + tag + kTempSuffix));
        temp.fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (temp.fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (temp.fd < 0)
        return fail(EEXIST);
    const auto drop = [&](int code) {
        ::unlink(tempName.constData());
        return fail(code);
    };
    // Every byte written, or nothing replaced: a full disk shows as a short or failed write here.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(temp.fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return drop(n < 0 ? errno : ENOSPC);
        done += n;
    }
    // A player's file that its owner can read and write keeps its permissions.
    struct stat old {};
    if (::lstat(native.constData(), &old) == 0 && S_ISREG(old.st_mode) && (old.st_mode & S_IRUSR) && (old.st_mode & S_IWUSR))
        ::fchmod(temp.fd, old.st_mode & 0777);
    if (::fsync(temp.fd) != 0)
        return drop(errno);
    if (::close(temp.fd) != 0) {
        temp.fd = -1;
        return drop(errno);
    }
    temp.fd = -1;
    // rename() replaces the name in one step; a link of that name is replaced, not followed.
    if (::rename(tempName.constData(), native.constData()) != 0)
        return drop(errno);
    Fd dir;
    dir.fd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return true;
}

bool write(const QString &path, const QStringList &lines, QString *error)
{
    const std::optional<QByteArray> bytes = encode(lines);
    if (!bytes) {
        if (error)
            *error = QStringLiteral("character not representable");
        return false;
    }
    return writeBytes(path, *bytes, error);
}

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E)
           || (u >= 0x2066 && u <= 0x2069);
}

bool hasControl(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

bool holds(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    // What Windows-1252 puts in 0x80..0x9F instead of controls.
    static const QString extra = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    return extra.contains(c);
}

QString writable(const QString &text)
{
    // Letters with no decomposition of their own.
    static const QString from = QStringLiteral("ŁłĐđĦħıĸĿŀŦŧŊŋ");
    static const QString to = QStringLiteral("LlDdHhikLlTtNn");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isControl(c)) {
            out += QLatin1Char(' ');
            continue;
        }
        if (holds(c)) {
            out += c;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QLatin1Char('?'); // one sign for one character beyond the first plane
            ++i;
            continue;
        }
        if (const qsizetype at = from.indexOf(c); at >= 0) {
            out += to.at(at);
            continue;
        }
        // The letter without its marks ("ő" → "o"), or a compatibility form ("ﬁ" → "fi").
        QString plain;
        for (QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (holds(part) && !isControl(part) && part.category() != QChar::Mark_NonSpacing)
                plain += part;
        }
        out += plain.isEmpty() ? QStringLiteral("?") : plain;
    }
    return out;
}

QString numberLine(int value)
{
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

QString flagLine(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<int> parseNumberLine(const QString &line)
{
    // The number parser would stop at a NUL and call what came before a number.
    if (hasControl(line.trimmed()))
        return std::nullopt;
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> wholeIn(const QString &line, int low, int high)
{
    const auto value = parseNumberLine(line);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::optional<bool> parseFlagLine(const QString &line)
{
    if (line == QLatin1String("True"))
        return true;
    if (line == QLatin1String("False"))
        return false;
    return std::nullopt;
}

} // namespace TextFile
