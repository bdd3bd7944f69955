#include "editorsettings.h"

#include "textfile.h"

namespace settings {

namespace {
QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        return field.mid(1, field.size() - 2);
    return field;
}
} // namespace

std::optional<EditorSettings> readEditorSettings(const QString &path)
{
    const auto lines = common::readTextLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    const QString &line = lines->first();
    // The folder is quoted, so a comma inside it does not split the line.
    qsizetype split = -1;
    if (line.startsWith(u'"')) {
        const qsizetype close = line.indexOf(u'"', 1);
        split = close < 0 ? -1 : line.indexOf(u',', close);
    } else {
        split = line.indexOf(u',');
    }
    if (split < 0)
        return std::nullopt;
    return EditorSettings{unquoted(line.left(split)), unquoted(line.mid(split + 1))};
}

bool writeEditorSettings(const QString &path, const EditorSettings &s)
{
    return common::writeTextLines(path, {QStringLiteral("\"%1\",\"%2\"").arg(s.exportFolder, s.editorPath)});
}

} // namespace settings
