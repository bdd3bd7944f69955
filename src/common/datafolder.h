#pragma once

#include <QDir>
#include <QString>

namespace common {

// Path of a data file in `folder`. Data files are named without regard to
// case (IRO.vdx and IRO.VDX are one file): an existing file whose name differs
// only in case is used; otherwise the name as given.
QString dataFilePath(const QString &name, const QDir &folder = QDir::current());

} // namespace common
