/*
 * Reads the command line into a data folder and a place, answers help, version and mistakes, and
 * makes the data folder the current folder. readArguments does all the parsing. answerCommandLine
 * calls it with printing on, before any window exists. placeOnCommandLine and chooseDataFolder
 * call it silently. chooseDataFolder tries the named folder, then the current folder, then the
 * remembered one, and then asks the user in a loop. enterDataFolder runs it and then clears
 * leftovers in the folder it entered.
 */
#include "commonwidgets/datafolderchoice.h"

#include "common/datafolder.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "commonwidgets/uiservices.h"
#include "common/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <variant>

namespace common {

namespace {

// This is the settings key of the folder the user picked, kept per program.
const QString kFolderKey = QStringLiteral("dataFolder");

// Returns true once any one named file is a regular file in the folder; an empty list gives false.
bool holdsDataFiles(const QDir &folder, const QStringList &files)
{
    for (const QString &name : files) {
        if (QFileInfo(dataFilePath(name, folder)).isFile())
            return true;
    }
    return false;
}

// Used for the warning after a wrong pick: the names in program.dataFiles that the folder lacks,
// in list order.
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
    // Flushing at once puts the text out before the caller returns its exit code.
    QTextStream out(stream);
    out << text;
    out.flush();
}

} // namespace

namespace {

struct CommandLine
{
    QString folder;
    Place place;
};

// Only arguments starting with "--" match, by the rest against each name in program.places; the
// pointer points into program.places.
const PlaceOption *placeOption(const ProgramInfo &program, const QString &argument)
{
    if (!argument.startsWith(QLatin1String("--")))
        return nullptr;
    for (const PlaceOption &option : program.places)
        if (argument.mid(2) == option.name)
            return &option;
    return nullptr;
}

// The usage line shows "[PLACE] " only when the program has place options. Each option then gets a
// line with "--name VALUE" padded to 22 characters and its help.
QString helpText(const ProgramInfo &program)
{
    QString text
        = QStringLiteral("%1 %3[--] [DATA_FOLDER]\n%2\n\n"
                         "DATA_FOLDER  the folder of the data files (default: the folder the program is\n"
                         "             started in when it holds them, else the folder chosen before)\n"
                         "--version    print the version\n")
              .arg(program.name, program.description, program.places.empty() ? QString() : QStringLiteral("[PLACE] "));
    if (!program.places.empty()) {
        text += QStringLiteral("\nPLACE, where the program opens (a copy already running on the same data\n"
                               "folder is given the place instead, and comes to the front):\n");
        for (const PlaceOption &option : program.places) {
            const QString usage = QStringLiteral("--") + option.name
                + (option.value.isEmpty() ? QString() : QLatin1Char(' ') + option.value);
            text += QStringLiteral("  %1  %2\n").arg(usage.leftJustified(22), option.help);
        }
    }
    text += QStringLiteral("\nCtrl++, Ctrl+- and Ctrl+0 (or Ctrl+wheel) make the text larger, smaller\n"
                           "and as designed (100 % to 200 %, kept for the next start).\n");
    return text;
}

// The data folder and place named on the command line, or a mistake's exit code.
std::variant<CommandLine, int> readArguments(const QStringList &arguments, const ProgramInfo &program, bool answer)
{
    CommandLine read;
    // given refers to read.folder, so setting it fills the result.
    QString &given = read.folder;
    bool options = true;
    // Every mistake gives exit code 2; the message goes to stderr only when answer is set.
    const auto mistake = [&](const QString &a) {
        if (answer)
            print(stderr, QStringLiteral("%1: unexpected %2 (see --help)\n").arg(program.name, a));
        return 2;
    };
    // Index 0, the program's own name, is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (options && a == QLatin1String("--")) {
            options = false; // a folder whose name starts with "-" follows
            continue;
        }
        if (!options) {
            if (!given.isEmpty())
                return mistake(a);
            given = a;
            continue;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            if (answer)
                print(stdout, helpText(program));
            // Help and version end the reading, and later arguments are not checked.
            return 0;
        }
        if (a == QLatin1String("--version")) {
            if (answer)
                print(stdout, program.name + QLatin1Char(' ') + program.version + QLatin1Char('\n'));
            return 0;
        }
        if (const PlaceOption *option = placeOption(program, a)) {
            if (option->value.isEmpty()) {
                // An option alone is stored with an empty value; a repeated option keeps its last
                // value, as QMap::insert replaces.
                read.place.insert(option->name, QString());
            } else {
                // A valued option at the end of the line is a mistake; otherwise the next argument
                // becomes its value, even when it starts with "-".
                if (i + 1 >= arguments.size())
                    return mistake(a);
                read.place.insert(option->name, arguments[++i]);
            }
            continue;
        }
        // Example: "prog --search TERM data" gives folder data and the place search=TERM; "prog
        // data other" stops at other with 2.
        if (a.startsWith(QLatin1String("-")) || !given.isEmpty())
            return mistake(a);
        given = a;
    }
    return read;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto read = readArguments(arguments, program, true);
    if (const int *exit = std::get_if<int>(&read))
        return *exit;
    return std::nullopt;
}

namespace {

// Reads silently, because answerCommandLine has already printed for these arguments.
std::optional<int> chooseDataFolder(const QStringList &arguments, const ProgramInfo &program)
{
    const auto read = readArguments(arguments, program, false);
    if (const int *exit = std::get_if<int>(&read))
        return *exit;
    const QString given = std::get<CommandLine>(read).folder;
    if (!given.isEmpty()) {
        // A named folder must exist and become current; it is taken whatever it holds and is not
        // remembered.
        if (!QFileInfo(given).isDir() || !QDir::setCurrent(given)) {
            print(stderr, QStringLiteral("%1: no folder %2\n").arg(program.name, given));
            return 2;
        }
        return std::nullopt;
    }
    // Starting in a folder with any one data file keeps that folder and leaves the remembered one
    // unchanged.
    if (holdsDataFiles(QDir::current(), program.dataFiles))
        return std::nullopt;
    // A remembered folder is used while it still holds the program's data;
    // one that lost them is asked for again, never used empty.
    const QString remembered = userSettings(program.name).value(kFolderKey).toString();
    if (!remembered.isEmpty() && holdsDataFiles(QDir(remembered), program.dataFiles) && QDir::setCurrent(remembered))
        return std::nullopt;
    for (;;) {
        const QString chosen = ui().chooseFolder(
            nullptr,
            QStringLiteral("%1（%2）のデータのフォルダを選んでください").arg(program.name, program.description));
        // An empty path means the user cancelled, which ends the program with 1 after a message.
        if (chosen.isEmpty()) {
            ui().message(nullptr, QStringLiteral("データのフォルダが選ばれなかったので終了します"), kErrorTitle,
                         UiServices::Icon::None);
            return 1;
        }
        // setCurrent must succeed too, so a folder that cannot be entered leads back to the
        // question.
        if (holdsDataFiles(QDir(chosen), program.dataFiles) && QDir::setCurrent(chosen))
            break;
        // The warning lists the missing files, and the loop asks again.
        ui().message(nullptr,
                     QStringLiteral("このフォルダには %1 のデータがありません。\r見つからないファイル: %2\r"
                                    "データのあるフォルダを選んでください")
                         .arg(program.description, missingFiles(QDir(chosen), program).join(QStringLiteral("、"))),
                     kErrorTitle, UiServices::Icon::Warning);
    }
    // Only a folder picked in the loop is remembered; the result of storing is not checked, so the
    // start goes on even when saving fails.
    storeUserSetting(program.name, kFolderKey, QDir::current().absolutePath());
    return std::nullopt;
}

} // namespace

Place placeOnCommandLine(const QStringList &arguments, const ProgramInfo &program)
{
    const auto read = readArguments(arguments, program, false);
    // A help, version or mistake line gives an empty Place, the same as no place.
    if (const CommandLine *line = std::get_if<CommandLine>(&read))
        return line->place;
    return {};
}

std::optional<int> enterDataFolder(const QStringList &arguments, const ProgramInfo &program)
{
    const auto exit = chooseDataFolder(arguments, program);
    // Leftovers are removed only once a folder is current, and only in that folder.
    if (!exit)
        removeLeftoverParts(QDir::currentPath()); // of a copy that was killed while saving
    return exit;
}

} // namespace common
