/*
 * Checks the first-run settings window that edits DIR.PEL, the file holding the export folder and
 * the editor program. init builds a fresh temporary folder whose programs subfolder has two
 * executable editors and one plain text file. The tests write DIR.PEL with writeEditorSettings,
 * open the window on it and read the outcome back with readEditorSettings and editorTrust. The
 * action handed to the window is disabled while it lives and enabled again once it is destroyed.
 * Saving emits saved, and refusals show up as messages in the fake UI services.
 */
#include "settings/initial/FILEDIR.h"

#include "settings/editorsettings.h"
#include "settings/folderlist.h"

#include "support/fakeuiservices.h"
#include "common/messages.h"
#include "support/widgetdriver.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using settings::initial::FILEDIR;

class tst_InitialSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void saveWritesTheChosenValues();
    void cancelKeepsTheFile();
    void savingKeepsTheTrustOfTheFilesEditor_data();
    void savingKeepsTheTrustOfTheFilesEditor();
    void pathsTheFileCannotHoldAreRefused();

private:
    // Empty when DIR.PEL cannot be read, so an absent file compares equal to an empty one.
    QByteArray bytes() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_programs;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_InitialSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("DIR.PEL");
    m_programs = m_dir->filePath("programs");
    QVERIFY(QDir().mkpath(m_programs));
    // Only the two editor files get the owner's execute bit; the opening test expects the file
    // list to show those two and not the text file.
    for (const char *name : {"editor-a", "editor-b", "not-a-program.txt"}) {
        QFile f(QDir(m_programs).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (QByteArray(name).startsWith("editor"))
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_InitialSettings::cleanup()
{
    m_ui.reset();
    m_dir.reset();
}

void tst_InitialSettings::opening_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("ready");
    QTest::newRow("an editor in a folder") << "programs/editor-a" << true;
    // A path without a separator names no folder.
    QTest::newRow("no separator") << "editor-a" << false;
    QTest::newRow("a folder that is not there") << "missing/editor" << false;
}

void tst_InitialSettings::opening()
{
    QFETCH(QString, editor);
    QFETCH(bool, ready);
    // An editor containing '/' is resolved against the temporary folder; a bare name is stored as
    // it is and names no folder.
    const QString editorPath = editor.contains('/') ? m_dir->filePath(editor) : editor;
    QVERIFY(settings::writeEditorSettings(m_path, {m_dir->path(), editorPath}));
    // Stands in for the menu item that opens the window.
    QAction opener(nullptr);
    {
        // Scoped so the window is destroyed before the check that the opener is enabled again.
        FILEDIR w(m_path, &opener);
        QVERIFY(!opener.isEnabled());
        QCOMPARE(w.findChild<QLabel *>("Label6")->text(), m_dir->path());
        QCOMPARE(w.findChild<QLabel *>("Label3")->text(), editorPath);
        // A ready file opens with no message; an unready one shows the device message checked
        // below.
        QCOMPARE(m_ui->messages.isEmpty(), ready);
        if (!ready) {
            QCOMPARE(m_ui->messages[0].text, QStringLiteral("デバイスが用意されていません"));
            QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
        } else {
            // Both drive lists show the drive of what is shown; the file list the programs.
            const auto driveList = settings::drives();
            QCOMPARE(w.findChild<QComboBox *>("SelectDrive")->currentIndex(),
                     settings::driveIndexOf(driveList, m_dir->path()));
            QCOMPARE(w.findChild<QComboBox *>("Drive1")->currentIndex(), settings::driveIndexOf(driveList, m_programs));
            auto *files = w.findChild<QListWidget *>("File1");
            // Only the two executable editors are listed, editor-a first.
            QCOMPARE(files->count(), 2);
            QCOMPARE(files->item(0)->text(), QStringLiteral("editor-a"));
        }
    }
    QVERIFY(opener.isEnabled());
}

void tst_InitialSettings::saveWritesTheChosenValues()
{
    QVERIFY(settings::writeEditorSettings(m_path, {m_dir->path(), m_dir->filePath("programs/editor-a")}));
    FILEDIR w(m_path, nullptr);
    w.show();
    QSignalSpy saved(&w, &FILEDIR::saved);
    // Row 1 is editor-b, since editor-a sits at row 0.
    testsupport::clickRow(w.findChild<QListWidget *>("File1"), 1);
    QCOMPARE(w.chosenEditor(), QDir(m_programs).filePath("editor-b"));
    w.findChild<QAction *>("SET_OK")->trigger();
    QCOMPARE(saved.size(), 1);
    const auto stored = settings::readEditorSettings(m_path);
    QVERIFY(stored);
    QCOMPARE(stored->exportFolder, m_dir->path());
    QCOMPARE(stored->editorPath, QDir(m_programs).filePath("editor-b"));
    // The emitted EditorSettings carries the same editor that the file now holds.
    QCOMPARE(saved[0][0].value<settings::EditorSettings>().editorPath, stored->editorPath);
    // Saving also closes the window.
    QVERIFY(!w.isVisible());
    // Chosen here: started later without a question.
    QCOMPARE(settings::editorTrust(stored->editorPath), settings::EditorTrust::Accepted);
}

void tst_InitialSettings::savingKeepsTheTrustOfTheFilesEditor_data()
{
    QTest::addColumn<int>("before"); // -1 refused, 0 never asked, 1 accepted
    QTest::newRow("never asked") << 0;
    QTest::newRow("refused") << -1;
    QTest::newRow("accepted") << 1;
}

// An editor that a DIR.PEL named stays as the user left it when the window
// is saved without choosing one.
void tst_InitialSettings::savingKeepsTheTrustOfTheFilesEditor()
{
    QFETCH(int, before);
    const QString editor = QDir(m_programs).filePath("editor-a");
    QVERIFY(settings::writeEditorSettings(m_path, {m_dir->path(), editor}));
    if (before != 0)
        settings::setEditorTrust(editor, before > 0);
    // Maps the row value to the trust that setEditorTrust left, or Unknown when it was never
    // called.
    const settings::EditorTrust expected = before == 0 ? settings::EditorTrust::Unknown
        : before > 0                                   ? settings::EditorTrust::Accepted
                                                       : settings::EditorTrust::Refused;
    FILEDIR w(m_path, nullptr);
    w.show();
    QSignalSpy saved(&w, &FILEDIR::saved);
    // Saved without touching the file list, so the editor from DIR.PEL is written back unchanged
    // and its trust must stay.
    w.findChild<QAction *>("SET_OK")->trigger();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(settings::editorTrust(editor), expected);
}

void tst_InitialSettings::cancelKeepsTheFile()
{
    QVERIFY(settings::writeEditorSettings(m_path, {m_dir->path(), m_dir->filePath("programs/editor-a")}));
    const QByteArray before = bytes();
    FILEDIR w(m_path, nullptr);
    w.show();
    QSignalSpy saved(&w, &FILEDIR::saved);
    // A different editor is picked before cancelling, so an unchanged file shows the pick was
    // dropped.
    testsupport::clickRow(w.findChild<QListWidget *>("File1"), 1);
    w.findChild<QAction *>("CANSEL")->trigger();
    QCOMPARE(saved.size(), 0);
    QCOMPARE(bytes(), before);
}

void tst_InitialSettings::pathsTheFileCannotHoldAreRefused()
{
    // A folder whose name contains é, which DIR.PEL cannot hold.
    const QString odd = m_dir->filePath(QStringLiteral("jos\u00e9"));
    QVERIFY(QDir().mkpath(odd));
    QVERIFY(settings::writeEditorSettings(m_path, {m_dir->path(), m_dir->filePath("programs/editor-a")}));
    const QByteArray before = bytes();
    FILEDIR w(m_path, nullptr);
    w.show();
    auto *folders = w.findChild<QListWidget *>("SelectDir");
    const QList<QListWidgetItem *> found = folders->findItems(QStringLiteral("jos\u00e9"), Qt::MatchEndsWith);
    QVERIFY(!found.isEmpty());
    // Picking the folder in the list is accepted and shown; the refusal comes only when saving.
    testsupport::clickRow(folders, folders->row(found[0]));
    QCOMPARE(w.chosenFolder(), odd);
    // Called directly rather than through SET_OK; the error leaves the file as it was and the
    // window open.
    w.save();
    QCOMPARE(m_ui->messages.last().text, common::kPathNotStorable);
    QCOMPARE(bytes(), before);
    QVERIFY(w.isVisible());
}

QTEST_MAIN(tst_InitialSettings)
#include "tst_initialsettings.moc"
