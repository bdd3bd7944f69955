#pragma once

#include "common/datafolder.h"

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Writes the tests' demo data (one seed for all) into `folder`.
bool makeDemoData(const QString &folder, QString *error);

// A demo data folder made for a test, removed with the object. Windows and
// engines are handed folder(); the process's working directory is left as it
// is. Every test has the same demo data (one seed), and a
// test computes what it expects from it rather than pinning its counts.
class DemoFolder
{
public:
    DemoFolder();
    ~DemoFolder();
    DemoFolder(const DemoFolder &) = delete;
    DemoFolder &operator=(const DemoFolder &) = delete;

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    common::DataFolder folder() const { return common::DataFolder(m_dir.path()); }

private:
    QTemporaryDir m_dir;
    QString m_error;
    bool m_valid = false;
};

} // namespace testsupport
