#pragma once

#include "corpus.h"

#include <QString>

#include <optional>
#include <vector>

namespace directions {

// A registered file (*.pld): each entry's body text, a line end, "/" and
// two line ends.
bool writeRegistered(const QString &path, const std::vector<Entry> &entries);
// Records of a registered file; empty lines inside records are dropped. No
// value when the file cannot be read.
std::optional<std::vector<Entry>> readRegistered(const QString &path);

// The entries' body texts, each followed by a line end (one-page and editor files).
bool writeBodies(const QString &path, const std::vector<Entry> &entries);
// A narrowing file: each body text, a line end, "/" and a line end, so that
// every entry reads back as a record of the corpus format.
bool writeNarrowing(const QString &path, const std::vector<Entry> &entries);

// The folder of the exports: without a trailing separator (a root keeps its
// drive only), to be joined to the file name with a separator.
QString exportFolderForFiles(const QString &folder);

// The name part of a file in a folder of the program, when user text can be
// one.
bool isUsableName(const QString &name);

// Export contents.
QString singleExportText(const QString &bodyText);
QString allExportText(const std::vector<Entry> &entries);
QString listLinesExportText(const std::vector<Entry> &entries);

} // namespace directions
