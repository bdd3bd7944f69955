#pragma once

#include <QString>

#include <optional>

namespace settings {

// DIR.PEL of the directions program: the export folder and the editor, each
// in quotation marks, separated by a comma, on one line.
struct EditorSettings
{
    QString exportFolder;
    QString editorPath;
};

std::optional<EditorSettings> readEditorSettings(const QString &path);
// DIR.PEL as a start-up finds it: read, or made with `defaults` when it is
// missing. A file that is there but cannot be read is first kept aside as
// DIR.PEL.bak (or DIR.PEL.bak(2)...), so what the user had is not lost; one
// that cannot be kept aside (a link, a special file) is left alone and the
// defaults are used for this run.
struct StartSettings
{
    EditorSettings values;
    bool unreadable = false;
    QString keptAs; // the name it was kept aside as, or empty
};
StartSettings startEditorSettings(const QString &path, const EditorSettings &defaults);
// What the user is told about an unreadable DIR.PEL.
QString unreadableSettingsMessage(const StartSettings &start);

// Whether the values can be kept in DIR.PEL and read back as they were: code
// page 932 holds every character, and no quotation mark or comma ends a
// field early.
bool isStorable(const EditorSettings &settings);
// Replaces the file whole; a failed write leaves the old settings. False, and
// nothing written, when the values are not isStorable().
bool writeEditorSettings(const QString &path, const EditorSettings &settings);

// Whether `path` names a program that can be started: an absolute path to an
// existing regular file that may be executed.
bool isRunnableEditor(const QString &path);

// DIR.PEL travels with a data folder, so an editor named there is started
// only once the user of this machine has accepted it. The answers are kept
// per user, outside the data folder.
enum class EditorTrust { Unknown, Accepted, Refused };
EditorTrust editorTrust(const QString &editorPath);
void setEditorTrust(const QString &editorPath, bool accepted);
// The question asked before an editor named by DIR.PEL is first started: it
// says where the name came from and what would run.
QString editorQuestion(const QString &editorPath);

} // namespace settings
