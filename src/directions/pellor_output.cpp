// What leaves the directions window: a set registered as a file, the clipboard,
// export files, the one-page file and the editor that opens it.
#include "directions/pellor_main.h"

#include "directions/pellortexts.h"
#include "directions/listfiles.h"
#include "settings/editorsettings.h"
#include "commonwidgets/busycursor.h"
#include "commonwidgets/overwrite.h"
#include "commonwidgets/commandstate.h"
#include "common/datafolder.h"
#include "common/filenames.h"
#include "commonwidgets/focusedtext.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "commonwidgets/textbox.h"
#include "common/textfile.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "common/typedtext.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTime>

namespace directions {

using namespace texts;

namespace {

const QString kNoEditor = QStringLiteral("エディターが登録されてないか　検索が行われていません");
} // namespace

// Only a result set can be registered; a registered file on show, or a set with no hits, only
// beeps.
void pellor_main::registerSet()
{
    if (m_shown != Shown::ResultSet || shownEntries().empty())
        return common::ui().beep();
    const QString name = shownName();
    if (common::isOnlyBlanks(name))
        return error(QStringLiteral("用語を入力してください"));
    // The file goes in the data folder as the shown term plus ".pld", e.g. term "abc" gives
    // abc.pld, the pattern registeredListView() lists.
    const QString fileName = name + QStringLiteral(".pld");
    const QString path = m_folder.filePath(fileName);
    // An unsafe name skips mayReplace() and makes written false below, so it ends in the disk
    // message; when mayReplace() refuses, nothing is written.
    if (common::isSafeFileName(fileName) && !common::mayReplace(this, path, QStringLiteral("ﾌｧｲﾙ登録")))
        return;
    common::BusyCursor busy;
    const bool written
        = common::isSafeFileName(fileName) && common::replaceFile(path, encoded(registeredText(shownEntries())));
    // Released before any message, so the dialog is not shown under the busy cursor.
    busy.release();
    if (!written)
        return error(kDiskNotReady);
    common::ui().message(this,
                         m_startFolder + QStringLiteral("　に (") + fileName + QStringLiteral(" )として登録しました"),
                         QStringLiteral("ﾌｧｲﾙ登録"), common::UiServices::Icon::Warning);
}

void pellor_main::removeHit()
{
    // m_clicked stays -1 until a row is clicked, so removeHit() refuses; hyoji() then redraws the
    // set, clearing Text1 and setting m_clicked back to -1.
    if (m_shown != Shown::ResultSet || !m_history.removeHit(m_clicked))
        return;
    hyoji();
}

void pellor_main::copyText()
{
    if (shownEntries().empty())
        return common::ui().beep();
    // The clipboard is emptied first, so an empty text box leaves nothing from an earlier copy on
    // it.
    common::ui().setClipboardText(QString());
    const QString text = common::boxText(Text1);
    if (text.isEmpty())
        return common::ui().beep();
    common::ui().setClipboardText(text);
    common::ui().message(this, common::kCopiedToClipboard, common::kClipboardTitle, common::UiServices::Icon::Warning);
}

void pellor_main::copyPart()
{
    if (shownEntries().empty() || Text1->toPlainText().isEmpty())
        return common::ui().beep();
    common::ui().setClipboardText(QString());
    // The selection comes from whichever control has focus, not only Text1; no focus or an empty
    // selection ends in an error message.
    const auto selection = common::focusedSelection(this);
    if (!selection || selection->isEmpty())
        return error(QStringLiteral("下段の本文をカーソルで反転してください"));
    common::ui().setClipboardText(*selection);
    common::ui().message(this, common::kCopiedToClipboard, QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"),
                         common::UiServices::Icon::None);
}

void pellor_main::writeExportFile(const QString &name, const QString &text, const QString &joiner)
{
    common::BusyCursor busy;
    // DIR.PEL is read again by every export, the editor with it.
    const auto stored = settings::readEditorSettings(settingsPath());
    if (stored) {
        m_exportFolder = stored->exportFolder;
        m_editorPath = stored->editorPath;
    }
    const QString folder = exportFolderForFiles(m_exportFolder);
    const QString fileName = name + QStringLiteral(".TXT");
    // For name "abc" and folder F, the target is F, a separator, then "abc.TXT".
    const QString path = folder + QDir::separator() + fileName;
    // An empty folder is no folder: never the root of the file system.
    const bool usable = stored && !common::isOnlyBlanks(m_exportFolder) && common::isSafeFileName(fileName);
    if (usable) {
        // The busy cursor goes before the overwrite question; a refusal returns without writing.
        busy.release();
        if (!common::mayReplace(this, path, QStringLiteral("ﾌｧｲﾙ書出")))
            return;
    }
    const bool written = usable && common::replaceFile(path, encoded(text));
    busy.release();
    if (!written)
        return error(kDiskNotReady);
    common::ui().message(this, folder + joiner + fileName + QStringLiteral(" )として書き出ししました"),
                         QStringLiteral("ﾌｧｲﾙ書出"), common::UiServices::Icon::Warning);
}

void pellor_main::exportEntries()
{
    if (shownEntries().empty())
        return common::ui().beep();
    const QString text = common::boxText(Text1);
    // An empty Text1 means no entry is chosen, so every entry is exported under the shown name;
    // otherwise only the chosen one, numbered from 1, e.g. row 2 of "abc" gives abc3.TXT.
    if (text.isEmpty()) // zenbu_kakidasi: every entry
        return writeExportFile(shownName(), allExportText(shownEntries()), QStringLiteral("　に ("));
    writeExportFile(shownName() + QString::number(m_clicked + 1), singleExportText(text), QStringLiteral(" に( "));
}

void pellor_main::exportListLines()
{
    if (shownEntries().empty())
        return common::ui().beep();
    const QString name
        = common::isOnlyBlanks(shownName()) ? QTime::currentTime().toString(QStringLiteral("HHmmss")) : shownName();
    writeExportFile(name + QStringLiteral("W"), listLinesExportText(shownEntries()), QStringLiteral(" に( "));
}

std::optional<QString> pellor_main::fileOfShownList()
{
    // A registered file is handed over where it lies; a result set is first written to a work
    // file, and a failed write gives nullopt.
    if (m_shown == Shown::RegisteredFile)
        return m_registeredPath;
    common::BusyCursor busy;
    return m_work->write(shownName(), encoded(allExportText(shownEntries())));
}

void pellor_main::onePage()
{
    if (shownEntries().empty())
        return error(kNotSearched);
    common::placeOnScreen(RichTextBox1,
                          [](QSize screen) { return QRect(360, 500, screen.width() - 700, screen.height() - 1500); });
    applyView(View::OnePage);
    RichTextBox1->raise();
    RichTextBox1->clear();
    Label3->setText(shownName());
    common::setGeometryTwips(Label3, 360, kLabel3Top, kLabel3Width, kLabel3Height);
    // leaveSets() does not change the set shown last, so shownEntries() and the file below still
    // hold that set.
    leaveSets();
    const auto file = fileOfShownList();
    const auto lines = file ? common::readTextLines(*file) : std::nullopt;
    if (!lines) {
        error(QStringLiteral("検索されていないか表示量が多すぎます"));
        // applyView() disabled FILE1; on failure it is enabled again.
        FILE1->setEnabled(true);
        return;
    }
    common::showText(RichTextBox1, lines->join(common::kCrLf));
}

bool pellor_main::editorAccepted()
{
    if (!settings::isRunnableEditor(m_editorPath))
        return false;
    // Only an Unknown editor is asked about; the answer is stored for its path, so the same editor
    // is asked once.
    switch (settings::editorTrust(m_editorPath)) {
    case settings::EditorTrust::Accepted:
        return true;
    case settings::EditorTrust::Refused:
        return false;
    case settings::EditorTrust::Unknown:
        break;
    }
    const bool accepted = common::ui().confirm(this, settings::editorQuestion(m_editorPath), QStringLiteral("Editer"));
    settings::setEditorTrust(m_editorPath, accepted);
    return accepted;
}

void pellor_main::editor()
{
    if (shownEntries().empty())
        return error(kNotSearched);
    placeTitlePlate();
    applyView(View::Editor);
    leaveSets();
    // The editor gets the file as one argument, without a shell between.
    const auto file = editorAccepted() ? fileOfShownList() : std::nullopt;
    // Any failure, a refused editor included, ends in kNoEditor with FILE1 enabled again.
    if (!file || !QProcess::startDetached(m_editorPath, {QDir::toNativeSeparators(*file)})) {
        error(kNoEditor);
        FILE1->setEnabled(true);
    }
}

} // namespace directions
