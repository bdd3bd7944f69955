#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

class QFile;

namespace common {

// Size limits of the files the programs read. A data file larger than its
// limit is treated like an unreadable one: it never exhausts memory.
constexpr qint64 kTextFileLimit = qint64(256) << 20;  // manuals, glossary, books, settings
constexpr qint64 kCorpusFileLimit = qint64(4) << 30;  // the directions corpus and its narrowing files
constexpr qint64 kRecordFileLimit = qint64(64) << 20; // fixed-length record files

// What stands at a path, without following a link at the name itself.
enum class FileKind { Missing, Regular, Link, Other };
FileKind fileKindAt(const QString &path);

// What tells one version of a file from another without reading it: an
// in-memory form of a file is kept only while its stamp stays the same.
struct FileStamp
{
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    quint64 inode = 0;
    quint64 device = 0;
    // The status change time: any write or time reset moves it, so a file
    // rewritten in place whose time stamp was put back (or is coarse, as on
    // FAT) still differs.
    qint64 changed = 0;
    bool operator==(const FileStamp &) const = default;
};
std::optional<FileStamp> stampOf(const QString &path);

// Whether a program may replace or create the file at `path`: nothing there
// yet, or a regular file (never a link, a folder or a special file).
bool isWritableName(const QString &path);

// The whole of a regular file (a link to one is followed). No value when the
// file is missing, is not a regular file (a FIFO or a device is refused
// without blocking), is larger than `limit` or cannot be read.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit = kTextFileLimit);

// A regular file read a piece at a time into the caller's buffer, so a large
// file never needs a second whole copy in memory. Opening refuses what
// readRegularFile() refuses; what is read ends at the size the file had
// when it was opened.
class PieceReader
{
public:
    PieceReader();
    ~PieceReader();
    PieceReader(const PieceReader &) = delete;
    PieceReader &operator=(const PieceReader &) = delete;

    bool open(const QString &path, qint64 limit);
    // Up to `size` bytes into `into`: 0 at the end, -1 on a read error.
    qsizetype read(char *into, qsizetype size);
    // The size the file had when it was opened.
    qint64 size() const { return m_size; }

private:
    int m_fd = -1;
    std::unique_ptr<QFile> m_file;
    qint64 m_left = 0;
    qint64 m_size = 0;
};

// Replaces the file at `path` with `bytes`, whole or not at all: the data are
// written to a new hidden file beside it (see kPartSuffix), synced and
// checked, then renamed over the old one, and the folder is synced. Refused
// for a name that is not isWritableName(); on any failure before the rename
// the old file is left byte for byte. False also when the folder's sync
// fails after the rename: the new file is there but may not last.
bool replaceFile(const QString &path, QByteArrayView bytes);

// How the temporaries of replaceFile() end: ".NAME.PID-N.part".
inline const QString kPartSuffix = QStringLiteral(".part");

// Removes from `folder` the temporaries of replaceFile() that a process of
// this user left when it was killed (its process is gone). The count removed.
int removeLeftoverParts(const QString &folder);

// The call that makes a file's data durable (fdatasync). Tests put failures
// in; null restores it.
using SyncCall = int (*)(int fd);
void setSyncCall(SyncCall call);

// Creates `path` as a new file holding `bytes`; fails when anything, even a
// dangling link, already has that name. A failed write removes the new file.
bool createNewFile(const QString &path, QByteArrayView bytes);

} // namespace common
