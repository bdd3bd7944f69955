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
// Replaces the file whole; a failed write leaves the old settings.
bool writeEditorSettings(const QString &path, const EditorSettings &settings);

} // namespace settings
