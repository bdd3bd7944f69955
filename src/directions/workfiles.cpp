#include "directions/workfiles.h"

#include "common/filenames.h"
#include "common/safefile.h"

#include <QFile>

namespace directions {

namespace {
constexpr int kAttempts = 100;
const QString kSuffix = QStringLiteral(".tmp");
} // namespace

WorkFiles::WorkFiles(const QString &folder)
    : m_folder(folder)
{
}

WorkFiles::~WorkFiles()
{
    removeAll();
}

QString WorkFiles::candidate(const QString &stem, int attempt) const
{
    return m_folder.filePath(attempt == 0 ? stem + kSuffix : QStringLiteral("%1(%2)%3").arg(stem).arg(attempt + 1).arg(kSuffix));
}

std::optional<QString> WorkFiles::write(const QString &name, QByteArrayView bytes)
{
    // A name that cannot stand in a file name (a separator, too long...)
    // still gets a file of its own.
    const QString stem = common::isSafeFileName(name + QStringLiteral("(100)") + kSuffix)
        ? name
        : QStringLiteral("pellor%1").arg(qHash(name) % 1000000000u);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = candidate(stem, attempt);
        if (m_files.contains(path)) {
            // Our own file: made anew, so nothing planted meanwhile is written through.
            QFile::remove(path);
            m_files.removeAll(path);
        }
        if (common::createNewFile(path, bytes)) {
            m_files.append(path);
            return path;
        }
        if (common::fileKindAt(path) == common::FileKind::Missing)
            return std::nullopt; // not a taken name: the folder or the disk failed
    }
    return std::nullopt;
}

void WorkFiles::removeAll()
{
    for (const QString &path : std::as_const(m_files))
        QFile::remove(path);
    m_files.clear();
}

} // namespace directions
