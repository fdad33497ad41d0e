#pragma once
#include "common/TextFile.h"

#include <QByteArray>
#include <QString>

// "Sound.dat", the music choice: the game and the settings tool read and write it through this one
// reader and writer. Line 1 is the music flag (" 1 " on, " 0 " off, read as a number with blanks
// around it), line 2 always "Blues.it"; lines after them are no part of the choice and are kept as
// they stand.
namespace SoundFile {

inline const QString kFileName = QStringLiteral("Sound.dat");

// The music flag of a file's content: its first line, read as a number, is 1.
bool musicOn(const QByteArray &content);
// The music flag of the file in `folder`. Missing, unreadable or damaged: off (`why` tells which).
bool musicOn(const QString &folder, TextFile::ReadError *why = nullptr);

enum class WriteResult {
    Written,
    LeftAlone, // there but not readable: not written over (`why` tells why)
    Link,      // a symbolic link: neither written through nor replaced
    Failed,    // the write itself failed (a full disk, a folder that cannot be written): the old file is whole
};

// Keeps the choice in the file in `folder`. A file that could not be read, or a link, is not
// replaced: whatever stands there is the player's, and a link may lead anywhere (writing through
// it would change a file outside the game folder, replacing it would undo what the player set up).
WriteResult write(const QString &folder, bool music, TextFile::ReadError *why = nullptr);

// The bytes the choice writes over `old` (the file's bytes; empty for a new file).
QByteArray content(bool music, const QByteArray &old = {});

} // namespace SoundFile
