#include "support/demofolder.h"

#include "demodata/demodata.h"

#include <QDir>

namespace testsupport {

DemoFolder::DemoFolder(quint64 seed)
    : m_oldDir(QDir::currentPath())
{
    m_valid = m_dir.isValid() && demodata::generate({m_dir.path(), 1, seed}, &m_error)
        && QDir::setCurrent(m_dir.path());
}

DemoFolder::~DemoFolder()
{
    QDir::setCurrent(m_oldDir);
}

} // namespace testsupport
