/*
 * Reads and writes the programs' files while refusing links and special files where that matters,
 * with one implementation from Unix system calls and another from Qt classes. Reads hand back a
 * whole regular file up to a limit, or hand it out in pieces through PieceReader. replaceFile
 * writes a hidden temporary beside the target, syncs it and renames it over the old file, then
 * syncs the folder. removeLeftoverParts clears temporaries whose writing process has ended, and
 * setSyncCall swaps the data sync that replaceFile uses.
 */
#include "common/safefile.h"

#include "common/ending.h"

#include <algorithm>

#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common {

PieceReader::PieceReader() = default;

#ifdef Q_OS_UNIX

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// write(2) until done; EFBIG (a full disk or a file-size limit) and every
// other error end it.
bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Each call asks for at most 1 GiB (1 << 30), so the size cast always fits; a short write
        // just loops with the pointer moved on.
        const ssize_t n = ::write(fd, data, size_t(qMin<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

FileKind fileKindAt(const QString &path)
{
    struct stat st;
    // lstat, not stat: a link at the name reports as Link, not as what it points to. An empty path
    // counts as Missing.
    if (path.isEmpty() || ::lstat(nativePath(path).constData(), &st) != 0)
        return FileKind::Missing;
    if (S_ISLNK(st.st_mode))
        return FileKind::Link;
    return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    // Seconds and nanoseconds are folded into one count, e.g. 5 s and 20 ns give 5000000020. stat
    // follows a link, so the stamp is that of the file it points to.
    return FileStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     quint64(st.st_ino), quint64(st.st_dev),
                     qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return std::nullopt;
    // Non-blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    std::optional<QByteArray> result;
    // fstat on the open descriptor checks the very file that was opened, so a name swapped between
    // check and open cannot pass a FIFO or an oversized file.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        QByteArray bytes;
        bytes.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        bool failed = false;
        // read(2) may return fewer bytes than asked, so it loops; the buffer is then cut to the
        // bytes actually got.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break; // the file shrank while being read
            got += n;
        }
        if (!failed) {
            bytes.truncate(got);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

bool PieceReader::open(const QString &path, qint64 limit)
{
    // A reader that already holds a file refuses a second open.
    if (path.isEmpty() || m_fd >= 0)
        return false;
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) {
        ::close(fd);
        return false;
    }
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    m_fd = fd;
    // m_left caps every later read at the size seen at opening, so bytes appended afterwards are
    // never returned.
    m_left = m_size = st.st_size;
    return true;
}

qsizetype PieceReader::read(char *into, qsizetype size)
{
    if (m_fd < 0)
        return -1;
    size = qsizetype(std::min<qint64>(size, m_left));
    for (;;) {
        if (size == 0)
            return 0;
        const ssize_t n = ::read(m_fd, into, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        m_left -= n;
        if (n == 0)
            m_left = 0; // the file shrank while being read
        return qsizetype(n);
    }
}

PieceReader::~PieceReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool createNewFile(const QString &path, QByteArrayView bytes)
{
    const QByteArray native = nativePath(path);
    // O_EXCL with O_NOFOLLOW makes creation fail when any entry, a dangling link included, already
    // holds the name.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes);
    // The close result counts too, since a write error may surface only at close; on failure the
    // half-written file is unlinked.
    ok = (::close(fd) == 0) && ok;
    if (!ok)
        ::unlink(native.constData());
    return ok;
}

#else

std::optional<FileStamp> stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // Here times come in milliseconds and are scaled to nanoseconds, and inode and device stay 0,
    // so only size and the two times tell versions apart.
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, 0, 0,
                     info.metadataChangeTime().toMSecsSinceEpoch() * 1000000};
}

FileKind fileKindAt(const QString &path)
{
    const QFileInfo info(path);
    // isSymLink is asked before exists, because exists follows a link and a dangling one would
    // otherwise read as Missing.
    if (info.isSymLink())
        return FileKind::Link;
    if (!info.exists())
        return FileKind::Missing;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most `limit` bytes are read, even if the file grew after the size check.
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool PieceReader::open(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (m_file || !info.isFile() || info.size() > limit)
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    m_left = m_size = info.size();
    m_file = std::move(file);
    return true;
}

qsizetype PieceReader::read(char *into, qsizetype size)
{
    if (!m_file)
        return -1;
    const qint64 n = m_file->read(into, std::min<qint64>(size, m_left));
    if (n < 0)
        return -1;
    m_left = n == 0 ? 0 : m_left - n;
    return qsizetype(n);
}

PieceReader::~PieceReader() = default;

bool createNewFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool ok = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
    file.close();
    if (!ok)
        file.remove();
    return ok;
}

#endif

bool isWritableName(const QString &path)
{
    const FileKind kind = fileKindAt(path);
    return kind == FileKind::Missing || kind == FileKind::Regular;
}

#ifdef Q_OS_UNIX

namespace {

int defaultSync(int fd)
{
    return ::fdatasync(fd);
}

SyncCall g_sync = defaultSync;

int syncRetried(int fd, SyncCall call)
{
    // A sync interrupted by a signal is repeated; any other failure returns nonzero with errno
    // left set for the caller.
    int result;
    do
        result = call(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

QString partName(const QString &name, int attempt)
{
    // For "a.dat", pid 1234 and attempt 0 this gives ".a.dat.1234-0.part". The pid lets
    // removeLeftoverParts tell whether the writer still runs; the attempt number makes names
    // differ within one process.
    const QString tag = QStringLiteral("%1-%2%3").arg(::getpid()).arg(attempt).arg(kPartSuffix);
    const QString full = QLatin1Char('.') + name + QLatin1Char('.') + tag;
    // A name near the length limit gets a temporary without it.
    return QFile::encodeName(full).size() <= 250 ? full : QLatin1Char('.') + tag;
}

} // namespace

void setSyncCall(SyncCall call)
{
    // A null call restores fdatasync.
    g_sync = call ? call : defaultSync;
}

bool replaceFile(const QString &path, QByteArrayView bytes)
{
    if (path.isEmpty() || !isWritableName(path))
        return false;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // The replaced file keeps its permissions.
    std::optional<mode_t> kept;
    struct stat st;
    // The mode is kept only when a regular file is already there; the temporary then starts at
    // 0600 and gets the old mode by fchmod, so it never shows wider permissions. A new file starts
    // at 0666 less the umask.
    if (::lstat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        kept = st.st_mode & 07777;
    QByteArray part;
    int fd = -1;
    // Up to 100 names are tried; only a name already taken (EEXIST) moves on to the next attempt,
    // and any other open error ends the call.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        part = nativePath(folder + QLatin1Char('/') + partName(info.fileName(), attempt));
        fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kept ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // Written, made durable and checked before it takes the old file's
    // place: a failed sync (a full quota, a failing disk, a network folder)
    // keeps the old file.
    bool ok = writeAll(fd, bytes) && (!kept || ::fchmod(fd, *kept) == 0) && syncRetried(fd, g_sync) == 0;
    ok = (::close(fd) == 0) && ok;
    // On any failure up to and including the rename, the temporary is unlinked and the old file
    // stays as it was.
    if (!ok || ::rename(part.constData(), nativePath(path).constData()) != 0) {
        ::unlink(part.constData());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    const int dir = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    // Some file systems refuse fsync on a folder with EINVAL; that counts as synced.
    const bool synced = syncRetried(dir, ::fsync) == 0 || errno == EINVAL;
    ::close(dir);
    return synced;
}

int removeLeftoverParts(const QString &folder)
{
    // Matches both forms partName makes, ".NAME.PID-N.part" and ".PID-N.part", and captures the
    // pid: ".a.dat.1234-0.part" captures 1234.
    static const QRegularExpression pattern(QStringLiteral("^\\.(?:.*\\.)?(\\d+)-\\d+")
                                            + QRegularExpression::escape(kPartSuffix) + QLatin1Char('$'));
    int removed = 0;
    const QDir dir(folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        // A part is considered only when processGone reports its pid as ended.
        if (!processGone(pid))
            continue; // its writer may still be running
        struct stat st;
        const QByteArray native = nativePath(dir.filePath(name));
        // It is removed only while still a regular file owned by this effective user, and only
        // successful unlinks are counted.
        if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::unlink(native.constData()) == 0)
            ++removed;
    }
    return removed;
}

#else

void setSyncCall(SyncCall)
{
}

bool replaceFile(const QString &path, QByteArrayView bytes)
{
    if (path.isEmpty() || !isWritableName(path))
        return false;
    // QSaveFile writes to a temporary and puts it in place only at commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        // Committing after cancelWriting discards the temporary and leaves the target untouched.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

int removeLeftoverParts(const QString &)
{
    return 0;
}

#endif

} // namespace common
