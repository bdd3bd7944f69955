/*
 * Generates the tests' demo data from one fixed seed, and gives each DemoFolder its own temporary
 * folder filled that way.
 */
#include "support/demofolder.h"

#include "demodata/demodata.h"

#include <QDir>

namespace testsupport {

namespace {

constexpr quint64 kDemoSeed = 1;

} // namespace

bool makeDemoData(const QString &folder, QString *error)
{
    return demodata::generate({folder, 1, kDemoSeed}, error);
}

DemoFolder::DemoFolder()
{
    // Generation runs only if the temporary folder was created, and the folder is valid only when
    // both steps succeed.
    m_valid = m_dir.isValid() && makeDemoData(m_dir.path(), &m_error);
}

DemoFolder::~DemoFolder() = default;

} // namespace testsupport
