/*
 * Reads, checks and writes the one-line DIR.PEL, and keeps per-user answers on whether a named
 * editor may be started. settingsLine and parseSettingsLine are the two halves of the format.
 * isStorable runs them as a round trip, and writeEditorSettings refuses anything that fails it.
 * startEditorSettings is the start-up path: it reads the file, or else falls back to the defaults,
 * keeping an unreadable file aside before writing them.
 */
#include "settings/editorsettings.h"

#include "common/cp932.h"
#include "common/safefile.h"
#include "common/textfile.h"
#include "common/usersettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace settings {

namespace {
// Trims, then strips one pair of enclosing quotes; a lone quote (size 1) is returned as it is.
QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        return field.mid(1, field.size() - 2);
    return field;
}

// Per user, outside the data folder.
const QString kProgram = QStringLiteral("pellor4_2");

const QString kAccepted = QStringLiteral("editors/accepted");
const QString kRefused = QStringLiteral("editors/refused");
} // namespace

namespace {

QString settingsLine(const EditorSettings &s)
{
    return QStringLiteral("\"%1\",\"%2\"").arg(s.exportFolder, s.editorPath);
}

std::optional<EditorSettings> parseSettingsLine(const QString &line)
{
    // The folder is quoted, so a comma inside it does not split the line.
    qsizetype split = -1;
    // For "C:\A,B","D:\E.EXE" the closing quote is at 7 and the split comma at 8, giving the
    // folder C:\A,B. An opening quote with no closing one, or a line with no comma, gives no
    // settings.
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

} // namespace

std::optional<EditorSettings> readEditorSettings(const QString &path)
{
    // Only the first line counts; a file that cannot be read, is empty or is malformed gives
    // nullopt.
    const auto lines = common::readTextLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return parseSettingsLine(lines->first());
}

StartSettings startEditorSettings(const QString &path, const EditorSettings &defaults)
{
    StartSettings start;
    if (const auto stored = readEditorSettings(path)) {
        start.values = *stored;
        return start;
    }
    start.values = defaults;
    const common::FileKind kind = common::fileKindAt(path);
    // A missing file is not flagged: the defaults are simply written. One that is present but not
    // a regular file is flagged, and nothing is renamed or written.
    if (kind != common::FileKind::Missing) {
        start.unreadable = true;
        if (kind != common::FileKind::Regular)
            return start;
        // Tries DIR.PEL.bak, then .bak(2) up to .bak(100), stopping at the first free name on
        // which the rename succeeds. If none succeeds, the file is left as it is and the defaults
        // serve this run only.
        for (int n = 1; n <= 100 && start.keptAs.isEmpty(); ++n) {
            const QString aside = path + (n == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak(%1)").arg(n));
            if (common::fileKindAt(aside) == common::FileKind::Missing && QFile::rename(path, aside))
                start.keptAs = QFileInfo(aside).fileName();
        }
        if (start.keptAs.isEmpty())
            return start;
    }
    // A folder that DIR.PEL cannot hold is used for this run only.
    writeEditorSettings(path, defaults);
    return start;
}

QString unreadableSettingsMessage(const StartSettings &start)
{
    if (!start.unreadable)
        return {};
    if (start.keptAs.isEmpty())
        return QStringLiteral("DIR.PEL が読み込めません。今回は初期値で起動します");
    return QStringLiteral("DIR.PEL が読み込めないので %1 として残し、初期値で作り直しました").arg(start.keptAs);
}

bool isStorable(const EditorSettings &s)
{
    // The line has no escapes: a value is storable when it reads back as written.
    const QString line = settingsLine(s);
    const auto back = parseSettingsLine(line);
    // The file is read line by line, so a carriage return or line feed is refused even when the
    // round trip in memory parses.
    return common::cp932::canEncode(line) && !line.contains(u'\r') && !line.contains(u'\n') && back
        && back->exportFolder == s.exportFolder && back->editorPath == s.editorPath;
}

bool writeEditorSettings(const QString &path, const EditorSettings &s)
{
    if (!isStorable(s))
        return false;
    return common::writeTextLines(path, {settingsLine(s)});
}

bool isRunnableEditor(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isFile() && info.isExecutable();
}

EditorTrust editorTrust(const QString &editorPath)
{
    const QSettings s = common::userSettings(kProgram);
    // Matched as the exact string, so two spellings of one program are asked about separately;
    // Accepted is checked first.
    if (s.value(kAccepted).toStringList().contains(editorPath))
        return EditorTrust::Accepted;
    if (s.value(kRefused).toStringList().contains(editorPath))
        return EditorTrust::Refused;
    return EditorTrust::Unknown;
}

void setEditorTrust(const QString &editorPath, bool accepted)
{
    const QSettings s = common::userSettings(kProgram);
    QStringList yes = s.value(kAccepted).toStringList();
    QStringList no = s.value(kRefused).toStringList();
    // Removed from both lists before appending, so a path sits in at most one list and a repeated
    // answer is not duplicated.
    yes.removeAll(editorPath);
    no.removeAll(editorPath);
    (accepted ? yes : no).append(editorPath);
    common::storeUserSetting(kProgram, kAccepted, yes);
    common::storeUserSetting(kProgram, kRefused, no);
}

QString editorQuestion(const QString &editorPath)
{
    const QFileInfo info(editorPath);
    QString text = QStringLiteral("データフォルダの設定ファイル DIR.PEL に登録されているエディタです。\r"
                                  "このエディタを起動しますか\r\r")
        + QDir::toNativeSeparators(info.absoluteFilePath());
    // A link is shown with the program it starts.
    const QString target = info.canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so only the named path is shown then.
    if (!target.isEmpty() && target != info.absoluteFilePath())
        text += QStringLiteral("\r（実体: %1）").arg(QDir::toNativeSeparators(target));
    return text;
}

} // namespace settings
