#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace common {

// An option of the command line that opens the program at a place (a verse,
// a search, a row of its hits): "--name VALUE", or "--name" alone when it
// takes no value.
struct PlaceOption
{
    QString name;  // "search"
    QString value; // "TERM"; empty for an option alone
    QString help;  // one line of English
};

// The place given on a command line: option name (without "--") to value
// ("" for an option alone). Empty: no place.
using Place = QMap<QString, QString>;

// What a program tells about itself on its command line.
struct ProgramInfo
{
    QString name;                         // "wvrdbk62"
    QString version;                      // "6.2"
    QString description;                  // one line, Japanese
    QStringList dataFiles;                // the files that make a folder its data folder
    QSize largestLayoutTwips;             // at 100 %: how far the zoom may go on a screen
    std::vector<PlaceOption> places = {}; // the places the program can open at
};

// The command line's own answers, before any window system is needed:
// --help and --version (exit code 0), a mistake (2). No value: start.
std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &program);

// The place named on the command line (checked by answerCommandLine).
Place placeOnCommandLine(const QStringList &arguments, const ProgramInfo &program);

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
