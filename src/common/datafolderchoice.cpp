/*
 * Reads the command line and makes the program's data folder the current folder. answerCommandLine
 * runs readArguments with printing on, so help, the version and mistakes are answered before any
 * window exists. enterDataFolder runs it again silently and then tries, in order, the given
 * folder, the current folder, the folder remembered in the user settings, and a folder picked
 * through ui(). The picker is shown again until the user picks a folder holding a data file or
 * cancels. A picked folder is stored for the next start, and leftover parts in the folder entered
 * are removed.
 */
#include "common/datafolderchoice.h"

#include "common/datafolder.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "common/uiservices.h"
#include "common/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <variant>

namespace common {

namespace {

const QString kFolderKey = QStringLiteral("dataFolder");

// True as soon as one of `files` exists as a regular file, matched as dataFilePath matches names;
// an empty list gives false.
bool holdsDataFiles(const QDir &folder, const QStringList &files)
{
    for (const QString &name : files) {
        if (QFileInfo(dataFilePath(name, folder)).isFile())
            return true;
    }
    return false;
}

// The names of program.dataFiles that are absent from `folder`, in list order, for the warning
// shown when a picked folder is refused.
QStringList missingFiles(const QDir &folder, const ProgramInfo &program)
{
    QStringList missing;
    for (const QString &name : program.dataFiles) {
        if (!QFileInfo(dataFilePath(name, folder)).isFile())
            missing << name;
    }
    return missing;
}

void print(FILE *stream, const QString &text)
{
    // A new stream for each call, flushed at once, so help and error texts come out in the order
    // they are printed.
    QTextStream out(stream);
    out << text;
    out.flush();
}

} // namespace

namespace {

// The data folder named on the command line, or a mistake's exit code.
std::variant<QString, int> readArguments(const QStringList &arguments, const ProgramInfo &program, bool answer)
{
    // arguments[0] is the program itself; `given` takes the one folder allowed. For example, "prog
    // -- -x" gives "-x", and "prog a b" gives exit code 2 at "b".
    QString given;
    bool options = true;
    for (const QString &a : arguments.mid(1)) {
        if (options && a == QLatin1String("--")) {
            options = false; // a folder whose name starts with "-" follows
            continue;
        }
        if (!options) {
            if (!given.isEmpty()) {
                if (answer)
                    print(stderr, QStringLiteral("%1: unexpected %2 (see --help)\n").arg(program.name, a));
                return 2;
            }
            given = a;
            continue;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            if (answer) {
                print(stdout, QStringLiteral("%1 [--] [DATA_FOLDER]\n%2\n\n"
                                             "DATA_FOLDER  the folder of the data files (default: the folder the program is\n"
                                             "             started in when it holds them, else the folder chosen before)\n"
                                             "--version    print the version\n\n"
                                             "Ctrl++, Ctrl+- and Ctrl+0 (or Ctrl+wheel) make the text larger, smaller\n"
                                             "and as designed (100 % to 200 %, kept for the next start).\n")
                                  .arg(program.name, program.description));
            }
            return 0;
        }
        if (a == QLatin1String("--version")) {
            if (answer)
                print(stdout, program.name + QLatin1Char(' ') + program.version + QLatin1Char('\n'));
            return 0;
        }
        // Before "--", any other argument starting with "-" is an unknown option, and a second
        // folder name is a mistake as well.
        if (a.startsWith(QLatin1String("-")) || !given.isEmpty()) {
            if (answer)
                print(stderr, QStringLiteral("%1: unexpected %2 (see --help)\n").arg(program.name, a));
            return 2;
        }
        given = a;
    }
    return given;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only an exit code matters here; enterDataFolder reads the folder name again.
    const auto read = readArguments(arguments, program, true);
    if (const int *exit = std::get_if<int>(&read))
        return *exit;
    return std::nullopt;
}

namespace {

std::optional<int> chooseDataFolder(const QStringList &arguments, const ProgramInfo &program)
{
    const auto read = readArguments(arguments, program, false);
    if (const int *exit = std::get_if<int>(&read))
        return *exit;
    const QString given = std::get<QString>(read);
    if (!given.isEmpty()) {
        // A given folder is entered whatever it holds, but it must be an existing directory that
        // can become current; otherwise the exit code is 2.
        if (!QFileInfo(given).isDir() || !QDir::setCurrent(given)) {
            print(stderr, QStringLiteral("%1: no folder %2\n").arg(program.name, given));
            return 2;
        }
        return std::nullopt;
    }
    // The current folder is kept when it holds at least one of the data files.
    if (holdsDataFiles(QDir::current(), program.dataFiles))
        return std::nullopt;
    // A remembered folder is used while it still holds the program's data;
    // one that lost them is asked for again, never used empty.
    const QString remembered = userSettings(program.name).value(kFolderKey).toString();
    if (!remembered.isEmpty() && holdsDataFiles(QDir(remembered), program.dataFiles) && QDir::setCurrent(remembered))
        return std::nullopt;
    // Repeats until a folder holding data is entered; a cancelled choice (an empty path) ends the
    // program with exit code 1.
    for (;;) {
        const QString chosen = ui().chooseFolder(
            nullptr, QStringLiteral("%1（%2）のデータのフォルダを選んでください").arg(program.name, program.description));
        if (chosen.isEmpty()) {
            ui().message(nullptr, QStringLiteral("データのフォルダが選ばれなかったので終了します"), kErrorTitle,
                         UiServices::Icon::None);
            return 1;
        }
        if (holdsDataFiles(QDir(chosen), program.dataFiles) && QDir::setCurrent(chosen))
            break;
        ui().message(nullptr,
                     QStringLiteral("このフォルダには %1 のデータがありません。\r見つからないファイル: %2\r"
                                    "データのあるフォルダを選んでください")
                         .arg(program.description, missingFiles(QDir(chosen), program).join(QStringLiteral("、"))),
                     kErrorTitle, UiServices::Icon::Warning);
    }
    // Reached only after a choice in the dialog, so a given, current or remembered folder is not
    // stored again.
    storeUserSetting(program.name, kFolderKey, QDir::current().absolutePath());
    return std::nullopt;
}

} // namespace

std::optional<int> enterDataFolder(const QStringList &arguments, const ProgramInfo &program)
{
    const auto exit = chooseDataFolder(arguments, program);
    // Runs only when the program goes on, once the data folder is current.
    if (!exit)
        removeLeftoverParts(QDir::currentPath()); // of a copy that was killed while saving
    return exit;
}

} // namespace common
