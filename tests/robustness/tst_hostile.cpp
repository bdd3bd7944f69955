// Hostile search terms through every command that turns a term into a file
// name: nothing is written outside the folder the command writes to, and a
// refused name gets the command's failure message.

#include "settings/foldersetting.h"
#include "biography/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "verseindex/termsearch.h"

#include "settings/editorsettings.h"
#include "support/fakeuiservices.h"
#include "support/widgetdriver.h"
#include "support/fixtures.h"
#include "common/recordfile.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three _data functions below pair these terms with lists of expectations by position, so
// adding, removing or reordering a term means changing all three lists in step.
QStringList hostileTerms()
{
    // A device name is judged on the whole name formed: CON4.TXT is an
    // ordinary file, COM4.TXT and CON.TXT are devices.
    return {QStringLiteral("../x"),      QStringLiteral("a/b"),
            QStringLiteral("a\\b"),      QStringLiteral("CON"),
            QStringLiteral("COM"),       QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
            QString(300, QChar(0x3042)), QStringLiteral("\u3000語\u3000")};
}

// Every file below `root` that lies outside the allowed folders.
QStringList strayFiles(const QString &root, const QStringList &allowed)
{
    QStringList stray;
    // Walks every subfolder and includes hidden files, so a dot-file written by a command is
    // caught too; folders themselves are not reported, only files.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Cleaned so the comparison below with the cleaned allowed folders is between paths of the
        // same form.
        const QString path = QDir::cleanPath(it.next());
        bool inside = false;
        // A file counts as inside only when its own folder equals an allowed folder exactly:
        // out/sub/x.TXT has the folder out/sub, which is not out, so it is reported as stray.
        for (const QString &folder : allowed)
            inside = inside || QFileInfo(path).absolutePath() == QDir::cleanPath(folder);
        if (!inside)
            stray << path;
    }
    return stray;
}

// A data folder and an export folder side by side in one temporary folder.
struct Folders
{
    // Declared before data and out, whose initialisers call root.filePath; members are built in
    // declaration order, so root must come first. The whole tree is removed when a Folders is
    // destroyed.
    QTemporaryDir root;
    QString data = root.filePath("data");
    QString out = root.filePath("out");

    Folders()
    {
        // Both folders exist before any window is built, so a refused name cannot be blamed on a
        // missing folder.
        QDir().mkpath(data);
        QDir().mkpath(out);
    }
    QString inData(const QString &name) const { return QDir(data).filePath(name); }
    common::DataFolder folder() const { return common::DataFolder(data); }
};

} // namespace

class tst_Hostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verseExportNames_data();
    void verseExportNames();
    void directionsCommands_data();
    void directionsCommands();
    void biographyExport_data();
    void biographyExport();
    void editorIsOneProgramWithOneArgument();
};

void tst_Hostile::verseExportNames_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("allowed");
    const QStringList terms = hostileTerms();
    // Names formed: term + "1.TXT".
    const QList<bool> allowed = {false, false, false, true, false, false, false, true};
    for (int i = 0; i < terms.size(); ++i)
        QTest::addRow("%d", i) << terms[i] << allowed[i];
}

// Calls the name builder directly, with no window, so this checks only the name formed for each
// term.
void tst_Hostile::verseExportNames()
{
    QFETCH(QString, term);
    QFETCH(bool, allowed);
    QTemporaryDir root;
    QString folder = root.filePath("out");
    QDir().mkpath(folder);
    const auto path = verseindex::exportFilePath(folder, term, verseindex::Rendering::Kana);
    QCOMPARE(path.has_value(), allowed);
    // When a name is accepted, its folder must be the export folder itself, so a separator in the
    // term cannot put the file in a parent folder or a subfolder.
    if (path)
        QCOMPARE(QFileInfo(*path).absolutePath(), QDir::cleanPath(root.filePath("out")));
}

void tst_Hostile::directionsCommands_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QList<bool>>("usable"); // touroku (.pld), kakidasi (.TXT), kakidasi_w (W.TXT)
    const QStringList terms = hostileTerms();
    // The 300 characters form a name that is too long for a file.
    const QList<QList<bool>> usable
        = {{false, false, false}, {false, false, false}, {false, false, false}, {false, false, true},
           {true, true, true},    {false, false, false}, {false, false, false}, {true, true, true}};
    for (int i = 0; i < terms.size(); ++i)
        QTest::addRow("%d", i) << terms[i] << usable[i];
}

void tst_Hostile::directionsCommands()
{
    QFETCH(QString, term);
    QFETCH(QList<bool>, usable);
    Folders f;
    // Two entries, each ending at a "/" line, both contain the term, so the search finds hits and
    // each command has something to write.
    QVERIFY(testsupport::writeLines(
        f.inData("pellor.pel"), {"first", "second", "body " + term + " body", "/", "other", "", "text " + term, "/"}));
    // The export folder is f.out and the editor path names no program, so only the export commands
    // are exercised.
    QVERIFY(settings::writeEditorSettings(f.inData("DIR.PEL"), {f.out, "/no/editor"}));
    {
        testsupport::FakeUiServices ui;
        directions::pellor_main w(f.folder());
        w.findChild<QAction *>("START1")->trigger();
        testsupport::enterText(w.findChild<QLineEdit *>("Text3"), term);
        // One history entry shows the search ran, so a refusal below comes from the file name and
        // not from an empty result.
        QCOMPARE(w.history().count(), 1);
        int i = 0;
        for (const char *command : {"touroku", "kakidasi", "kakidasi_w"}) {
            // Cleared before each command so that each one is checked for exactly one message of
            // its own.
            ui.messages.clear();
            w.findChild<QAction *>(command)->trigger();
            QCOMPARE(ui.messages.size(), 1);
            // The index advances with the command loop, so each command is checked against its own
            // column: the failure message appears exactly when the name is unusable.
            QCOMPARE(ui.messages[0].text == QStringLiteral("ディスクが用意されていません"), !usable[i++]);
        }
        // These two are not checked for messages; they run the other commands that write files, so
        // what they write also falls under the stray check below.
        w.findChild<QPushButton *>("Command1")->click(); // the narrowing file
        w.findChild<QAction *>("ITIRAN")->trigger();     // the one-page file
        w.findChild<QAction *>("OWARI")->trigger();
    }
    // Compared with an empty list, so a failure prints the path of every stray file.
    QCOMPARE(strayFiles(f.root.path(), {f.data, f.out}), QStringList());
}

void tst_Hostile::biographyExport_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("written");
    const QStringList terms = hostileTerms();
    // Only the first six characters name the file.
    const QList<bool> written = {false, false, false, false, true, false, true, true};
    for (int i = 0; i < terms.size(); ++i)
        QTest::addRow("%d", i) << terms[i] << written[i];
}

void tst_Hostile::biographyExport()
{
    QFETCH(QString, term);
    QFETCH(bool, written);
    Folders f;
    {
        // Three records of 66 bytes holding the same heading; the QFile closes at the end of this
        // block, so the bytes are on disk before the window reads them.
        QFile ran(f.inData("brelin2.ran"));
        QVERIFY(ran.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3; ++i)
            ran.write(common::encodeField(QStringLiteral("第　一　章"), 66));
    }
    // Two anecdotes, each containing the term, which is why exactly two hits are expected below.
    QVERIFY(testsupport::writeLines(f.inData("Korvan.krv"), {"其の一", "本文 " + term, "", "其の二", term, ""}));
    {
        testsupport::FakeUiServices ui;
        // The export folder is written before the window is built, since the window reads it at
        // start.
        QVERIFY(settings::writeFolderSetting(f.inData("LUMO.DIR"), f.out));
        biography::KORVANMAIN w(f.folder());
        QVERIFY(w.isStarted());
        w.findChild<QAction *>("SERCH")->trigger();
        auto *box = w.findChild<QLineEdit *>("Text1");
        box->setText(term);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w.anecdoteHits().size(), size_t(2));
        w.findChild<QAction *>("KAKIDASI")->trigger();
        // The last message is the failure message exactly when the name is not written.
        QCOMPARE(ui.messages.last().text == QStringLiteral("ディスクが用意されていません"), !written);
    }
    QCOMPARE(strayFiles(f.root.path(), {f.data, f.out}), QStringList());
}

void tst_Hostile::editorIsOneProgramWithOneArgument()
{
    QTemporaryDir root;
    const QString report = root.filePath("report.txt");
    // The editor's file name holds a space, a semicolon, quotes and an ampersand, so the name
    // survives only if it is passed as one program path and not through a shell command line.
    const QString editor = root.filePath("my editor; \"quoted\" & more.sh");
    {
        QFile script(editor);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // QString::arg fills %1 with the report path; %s is no arg placeholder and stays for
        // printf. The script records its argument count and first argument.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1'\n").arg(report).toUtf8());
        script.close();
        // Marks the script executable for its owner so it can be started directly.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    // The entry text carries shell syntax, so a command line built from it would run it as a
    // command.
    QVERIFY(testsupport::writeLines(root.filePath("pellor.pel"), {"first", "second", "body; rm -rf x", "/"}));
    QVERIFY(settings::writeEditorSettings(root.filePath("DIR.PEL"), {root.path(), editor}));
    {
        testsupport::FakeUiServices ui;
        directions::pellor_main w{common::DataFolder(root.path())};
        w.findChild<QAction *>("START1")->trigger();
        testsupport::enterText(w.findChild<QLineEdit *>("Text3"), "body");
        w.findChild<QAction *>("kakidasi_w")->trigger(); // reads DIR.PEL, the editor with it
        ui.messages.clear();
        // With the editor trusted, EDITER is expected to start it without any message, which the
        // next check requires.
        settings::setEditorTrust(editor, true);
        w.findChild<QAction *>("EDITER")->trigger();
        QVERIFY(ui.messages.isEmpty());
        // The editor runs as a separate process, so the check waits for it.
        QTRY_VERIFY(QFile::exists(report));
    }
    // The report can exist before printf has written into it, so this waits for content before
    // reading.
    QTRY_COMPARE(QFile(report).size() > 0, true);
    QFile f(report);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // "1" is the argument count: the temporary file is the only argument.
    QCOMPARE(lines.value(0), QStringLiteral("1"));
    // The temporary file is named from the term "body" and lies in the data folder, written with
    // native separators.
    QCOMPARE(lines.value(1), QDir::toNativeSeparators(root.path()) + QDir::separator() + QStringLiteral("body.tmp"));
}

QTEST_MAIN(tst_Hostile)
#include "tst_hostile.moc"
