#pragma once

#include "directions/corpus.h"

#include <QString>

#include <optional>
#include <vector>

namespace directions {

// A registered file (*.pld): each entry's body text, a line end, "/" and
// two line ends.
QString registeredText(const std::vector<Entry> &entries);
// Records of a registered file; empty lines inside records are dropped. No
// value when the file cannot be read.
std::optional<std::vector<Entry>> readRegistered(const QString &path);

// A narrowing file: each body text, a line end, "/" and a line end, so that
// every entry reads back as a record of the corpus format.
QString narrowingText(const std::vector<Entry> &entries);

// The folder of the exports: without a trailing separator (a root keeps its
// drive only), to be joined to the file name with a separator.
QString exportFolderForFiles(const QString &folder);

// Export contents. The all-entries text is also what the one-page view and
// the editor get.
QString singleExportText(const QString &bodyText);
QString allExportText(const std::vector<Entry> &entries);
QString listLinesExportText(const std::vector<Entry> &entries);

} // namespace directions
