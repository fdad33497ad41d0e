#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The game's text files: Windows-1252 bytes, one value per line, CR LF endings (LF accepted when
// reading), read whole and written whole and atomically, names matched without regard to case.
namespace TextFile {

// Every file of the game is a few kilobytes; anything bigger is not one of ours and is not read.
constexpr qint64 kMaxBytes = 1024 * 1024;

// Why a file gave no lines.
enum class ReadError {
    None,
    Missing,     // no such file
    NotAFile,    // a folder, a pipe, a device (or a link to one)
    TooBig,      // over kMaxBytes
    Failed,      // no permission, or the read broke off
    BadEncoding, // read, but its bytes are not text of its encoding (readStrict only)
};

// The path of `name` inside `folder`; an existing file whose name differs only in case wins,
// so "enkat.dat" is the records file too.
QString pathIn(const QString &folder, const QString &name);

// All lines of the file, or nothing when it is missing or unreadable (`why` tells which).
// Only a regular file is read, and it is opened so that a pipe under its name cannot stall us.
std::optional<QStringList> read(const QString &path, ReadError *why = nullptr);
// The file's bytes, with the same checks as read().
std::optional<QByteArray> readBytes(const QString &path, ReadError *why = nullptr);
// Like read(), for a file that is written over with values it did not give: bytes that are no
// Windows-1252 (or, after its byte-order mark, no UTF-8) give nothing and BadEncoding, so a broken
// file is not taken for an empty one.
std::optional<QStringList> readStrict(const QString &path, ReadError *why = nullptr);
// Why an existing file was left alone, in the game's words ("sitä ei voitu lukea"), to follow
// "jätettiin ennalleen: ". Empty for None and Missing.
QString leftAloneReason(ReadError why);

// Replaces the file in one step: a failed write (a full disk included) leaves the old file as it
// was. The bytes go to a temporary file beside it (see isTemporaryName) that is then renamed over
// the name, so a symbolic link of that name is replaced, never written through. The new file gets
// the permissions the user's umask gives a new file; only an old file that its owner can read and
// write passes its own permissions on (never those of a file the game could not read).
// Fails (and writes nothing) when a line has a character Windows-1252 cannot hold.
bool write(const QString &path, const QStringList &lines, QString *error = nullptr);
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The names write() gives its temporary files: a write cut short leaves one behind.
bool isTemporaryName(const QString &fileName);

// Bytes of the lines as they go to disk, for checks that need no file.
std::optional<QByteArray> encode(const QStringList &lines);
// One line as it goes to disk (no line end), or nothing when Windows-1252 cannot hold it.
std::optional<QByteArray> encodeLine(const QString &line);
// The lines' bytes, each followed by CR LF: the form of every file the game writes.
QByteArray join(const QList<QByteArray> &lines);
// The text of the bytes: Windows-1252, or UTF-8 when they start with its byte-order mark (an
// editor's save of one of our files); the mark itself is dropped. The five bytes Windows-1252
// leaves without a character read as "?".
QString decode(const QByteArray &bytes);
// The same, or nothing when a byte is no character of the encoding.
std::optional<QString> decodeStrict(const QByteArray &bytes);
// The text of bytes that are UTF-8 through and through (no mark looked for), or nothing.
std::optional<QString> decodeUtf8(QByteArrayView bytes);
// The lines of the bytes. A line ends at LF; the CRs and tabs right before it belong to the line
// end (CR LF, CR CR LF, an editor's tab at the end), and in a file whose first break is LF CR so
// does the CR right after each LF. The break after the last line leaves no empty line behind.
QStringList lines(const QByteArray &bytes);

// A file as it stands, for a writer that puts back what it did not understand byte for byte: the
// bytes of each line (split as lines() splits them, line ends dropped).
struct Raw
{
    QList<QByteArray> lines;
    bool utf8 = false; // the bytes started with UTF-8's byte-order mark

    // The line as read (as lines() gives it).
    QString text(qsizetype i) const;
    // The line's bytes as they go back into a file of ours: as they stood, or, from a UTF-8 file,
    // in Windows-1252 (see writable()).
    QByteArray kept(qsizetype i) const;
    // True when the line holds a byte Windows-1252 leaves without a character (read as "?").
    bool hasUndefined(qsizetype i) const;
};
Raw raw(const QByteArray &bytes);

// A character no line of ours holds: C0 and C1 controls, DEL, and the bidirectional embeddings,
// overrides and isolates, which would show a name other than the one stored.
bool isControl(QChar c);
bool hasControl(const QString &text);

// True when the files can hold the character: Windows-1252 has it.
bool holds(QChar c);
// The text in a form the files can hold, for a text that came from elsewhere (an editor's UTF-8
// save, a name typed with any keyboard): a letter Windows-1252 lacks becomes its plain letter
// ("Łukasz" → "Lukasz", "Dvořák" keeps its "ř" as "r"), a control a blank, anything else "?".
// Text the files hold comes back unchanged.
QString writable(const QString &text);

// How values are written: numbers with a blank before and after, flags as words.
QString numberLine(int value);
QString flagLine(bool value);
// Reading them back; nothing when the line is not of its kind. A number may have blanks around it
// but nothing else: a control character anywhere (a NUL cutting off the rest) refuses it.
std::optional<int> parseNumberLine(const QString &line);
// A number line whose value lies from `low` to `high`, both included; nothing otherwise.
std::optional<int> wholeIn(const QString &line, int low, int high);
std::optional<bool> parseFlagLine(const QString &line);

} // namespace TextFile
