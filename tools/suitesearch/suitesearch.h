#pragma once

#include <QStringList>
#include <QTextStream>

namespace suitesearch {

// Runs the command line `args` (without the program name) against the data
// folder: hit lines to `out`, the programs' messages to `err`. Returns the
// exit status: 0 hits found, 1 nothing found, 2 read failure or bad usage.
int run(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace suitesearch
