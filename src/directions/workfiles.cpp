#include "directions/workfiles.h"

#include "common/ending.h"
#include "common/filenames.h"
#include "common/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace directions {

namespace {
constexpr int kAttempts = 100;
const QString kSuffix = QStringLiteral(".tmp");

// The ledger of a running copy: a hidden file naming the work files it made,
// each with the inode it got, so a file of the same name that someone else
// put there later is never taken for one of them.
const QString kLedgerPattern = QStringLiteral("^\\.pellor4_2\\.(\\d+)\\.work$");

QString ledgerName(qint64 pid)
{
    return QStringLiteral(".pellor4_2.%1.work").arg(pid);
}

struct Identity
{
    quint64 inode = 0;
    quint64 device = 0;
    qint64 modified = 0; // nanoseconds: an inode number can be given again
    bool operator==(const Identity &) const = default;
    QByteArray text() const
    {
        return QByteArray::number(inode) + ' ' + QByteArray::number(device) + ' ' + QByteArray::number(modified);
    }
};

std::optional<Identity> identityOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    return Identity{quint64(st.st_ino), quint64(st.st_dev),
                    qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

} // namespace

WorkFiles::WorkFiles(const QString &folder)
    : m_folder(folder)
    , m_ledger(m_folder.filePath(ledgerName(QCoreApplication::applicationPid())))
{
    removeLeftovers();
}

void WorkFiles::removeLeftovers()
{
    static const QRegularExpression pattern(kLedgerPattern);
    const auto names = m_folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || !common::processGone(match.captured(1).toLongLong()))
            continue;
        const QString ledger = m_folder.filePath(name);
        if (!identityOf(ledger))
            continue; // not this user's
        const auto bytes = common::readRegularFile(ledger, 1 << 20);
        if (!bytes)
            continue;
        for (const QByteArray &line : bytes->split('\n')) {
            // "inode device modified name"
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 4)
                continue;
            const Identity then{fields[0].toULongLong(), fields[1].toULongLong(), fields[2].toLongLong()};
            const QString file = QString::fromUtf8(line.mid(then.text().size() + 1));
            if (file.contains(u'/') || !file.endsWith(kSuffix))
                continue;
            const QString path = m_folder.filePath(file);
            if (identityOf(path) == then)
                QFile::remove(path);
        }
        QFile::remove(ledger);
    }
}

void WorkFiles::writeLedger()
{
    if (m_files.isEmpty()) {
        QFile::remove(m_ledger);
        common::forgetAtExit(m_ledger);
        return;
    }
    QByteArray text;
    for (const QString &path : std::as_const(m_files)) {
        if (const auto id = identityOf(path))
            text += id->text() + ' ' + QFileInfo(path).fileName().toUtf8() + '\n';
    }
    if (common::replaceFile(m_ledger, text))
        common::removeAtExit(m_ledger);
}

WorkFiles::~WorkFiles()
{
    removeAll();
}

QString WorkFiles::candidate(const QString &stem, int attempt) const
{
    return m_folder.filePath(attempt == 0 ? stem + kSuffix
                                          : QStringLiteral("%1(%2)%3").arg(stem).arg(attempt + 1).arg(kSuffix));
}

std::optional<QString> WorkFiles::write(const QString &name, QByteArrayView bytes)
{
    // A name that cannot stand in a file name (a separator, too long...)
    // still gets a file of its own.
    // Judged on the shortest name made (a device name) and the longest.
    const QString stem
        = common::isSafeFileName(name + kSuffix) && common::isSafeFileName(name + QStringLiteral("(100)") + kSuffix)
        ? name
        : QStringLiteral("pellor%1").arg(qHash(name) % 1000000000u);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = candidate(stem, attempt);
        if (m_files.contains(path)) {
            // Our own file: made anew, so nothing planted meanwhile is written through.
            QFile::remove(path);
            m_files.removeAll(path);
            common::forgetAtExit(path);
        }
        if (common::createNewFile(path, bytes)) {
            m_files.append(path);
            common::removeAtExit(path);
            writeLedger();
            return path;
        }
        if (common::fileKindAt(path) == common::FileKind::Missing)
            return std::nullopt; // not a taken name: the folder or the disk failed
    }
    return std::nullopt;
}

void WorkFiles::removeAll()
{
    for (const QString &path : std::as_const(m_files)) {
        QFile::remove(path);
        common::forgetAtExit(path);
    }
    m_files.clear();
    writeLedger();
}

} // namespace directions
