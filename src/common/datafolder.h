#pragma once

#include "common/recordfile.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace common {

// The folder a program reads its data files from. Each program holds one and
// hands it to its engines, so no engine depends on the process's working
// directory and a test or a tool can read any folder beside another.
//
// Data files are named without regard to case (IRO.vdx and IRO.VDX are one
// file): an existing file whose name differs only in case is used; otherwise
// the name as given.
class DataFolder
{
public:
    // Record files served from memory instead of a folder (the fuzzer).
    using RecordSource = std::function<QByteArray(const QString &name)>;

    explicit DataFolder(const QString &path);
    // Every record file from `source`; the folder holds no other file.
    static DataFolder inMemory(RecordSource source);

    // The same folder for a process that only reads: a missing record file
    // reads as empty instead of being made.
    DataFolder readingOnly() const;

    QString path() const { return m_path; } // absolute; empty in memory
    QDir dir() const { return QDir(m_path); }
    // Where `name` is in the folder; empty for a folder in memory.
    QString filePath(const QString &name) const;
    // A record file of the folder, open for reading: a missing file is made
    // empty (unless reading only), and every read of it gives blanks.
    std::unique_ptr<RecordFile> openRecords(const QString &name, int recordLength) const;

private:
    DataFolder() = default;

    QString m_path;
    RecordSource m_source;
    bool m_makeMissing = true;
};

// Path of the data file `name` in `folder`, matched without regard to case.
QString dataFilePath(const QString &name, const QDir &folder);

} // namespace common
