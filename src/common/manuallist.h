#pragma once

#include <QString>

class QListWidget;

namespace common {

// Fills `list` with the lines of a manual file, one row a line, empty lines
// included. False (and an empty list) when the file cannot be read.
bool loadManual(QListWidget *list, const QString &path);

} // namespace common
