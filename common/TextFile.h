#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The game's text files: Windows-1252 bytes, one value per line, CR LF endings (LF accepted when
// reading), read whole and written whole and atomically, names matched without regard to case.
namespace TextFile {

// The path of `name` inside `folder`; an existing file whose name differs only in case wins,
// so "enkat.dat" is the records file too.
QString pathIn(const QString &folder, const QString &name);

// All lines of the file, or nothing when it is missing or unreadable.
std::optional<QStringList> read(const QString &path);

// Replaces the file in one step: a failed write leaves the old file as it was.
// Fails (and writes nothing) when a line has a character Windows-1252 cannot hold.
bool write(const QString &path, const QStringList &lines, QString *error = nullptr);

// Bytes of the lines as they go to disk, for checks that need no file.
std::optional<QByteArray> encode(const QStringList &lines);
QString decode(const QByteArray &bytes);

// How values are written: numbers with a blank before and after, flags as words.
QString numberLine(int value);
QString flagLine(bool value);
// Reading them back; nothing when the line is not of its kind.
std::optional<int> parseNumberLine(const QString &line);
std::optional<bool> parseFlagLine(const QString &line);

} // namespace TextFile
