#include "support/demofolder.h"

#include "demodata/demodata.h"

#include <QDir>

namespace testsupport {

namespace {

constexpr quint64 kDemoSeed = 1;

} // namespace

DemoFolder::DemoFolder()
    : m_oldDir(QDir::currentPath())
{
    m_valid = m_dir.isValid() && demodata::generate({m_dir.path(), 1, kDemoSeed}, &m_error)
        && QDir::setCurrent(m_dir.path());
}

DemoFolder::~DemoFolder()
{
    QDir::setCurrent(m_oldDir);
}

} // namespace testsupport
