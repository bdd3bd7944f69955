/*
 * Resolves data file names in a folder without regard to case, and opens record files either from
 * disk or from a function that serves their bytes. A DataFolder made by inMemory has no path, so
 * filePath gives an empty string and openRecords never touches the disk.
 */
#include "common/datafolder.h"

#include <QFileInfo>

namespace common {

QString dataFilePath(const QString &name, const QDir &folder)
{
    // The exact name is tried first, so the folder listing is read only when that name does not
    // exist.
    const QString exact = folder.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    // When no name matches even without regard to case, the name is used as given, so a file made
    // later gets that name.
    return exact;
}

DataFolder::DataFolder(const QString &path)
    : m_path(QDir(path).absolutePath())
{
}

DataFolder DataFolder::inMemory(RecordSource source)
{
    DataFolder folder;
    folder.m_source = std::move(source);
    return folder;
}

DataFolder DataFolder::readingOnly() const
{
    DataFolder folder = *this;
    folder.m_makeMissing = false;
    return folder;
}

QString DataFolder::filePath(const QString &name) const
{
    return m_source ? QString() : dataFilePath(name, dir());
}

std::unique_ptr<RecordFile> DataFolder::openRecords(const QString &name, int recordLength) const
{
    if (m_source)
        return RecordFile::inMemory(m_source(name), recordLength);
    auto file = std::make_unique<RecordFile>(filePath(name), recordLength,
                                             m_makeMissing ? RecordFile::Missing::Make : RecordFile::Missing::Absent);
    // The result of open is not passed on: a file that failed to open answers every read with an
    // invalid, empty record.
    file->open();
    return file;
}

} // namespace common
