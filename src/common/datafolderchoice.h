#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace common {

// What a program tells about itself on its command line.
struct ProgramInfo
{
    QString name;          // "wvrdbk62"
    QString version;       // "6.2"
    QString description;   // one line, Japanese
    QStringList dataFiles; // the files that make a folder its data folder
    QSize largestLayoutTwips; // at 100 %: how far the zoom may go on a screen
};

// The command line's own answers, before any window system is needed:
// --help and --version (exit code 0), a mistake (2). No value: start.
std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &program);

// Makes the program's data folder the current folder:
// - a folder given on the command line, whatever it holds;
// - else the current folder when it holds one of the program's data files
//   (a program started in its data folder behaves as it always did);
// - else the folder remembered for this user, when it still exists;
// - else the folder the user picks (remembered for the next start).
// A value is the exit code when the program must end now (help shown, a
// folder that does not exist, the choice cancelled).
std::optional<int> enterDataFolder(const QStringList &arguments, const ProgramInfo &program);

} // namespace common
