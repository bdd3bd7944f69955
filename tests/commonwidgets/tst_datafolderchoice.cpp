/*
 * Tests common::enterDataFolder, which settles the folder the program works in and makes it the
 * current directory. It returns std::nullopt to carry on, or an exit code to stop: 0 for help or
 * version, 1 after a cancelled choice and 2 for a bad command line. Each case starts inside an
 * empty temporary folder and has a second folder holding one data file. A FakeUiServices object
 * hands back the folders queued in its folders list and records every folder question
 * (folderCaptions) and message. The accepted folder is remembered in QSettings under the program's
 * name, so init gives every case a fresh name and cleanup clears those settings and restores the
 * previous current directory.
 */
#include "commonwidgets/datafolderchoice.h"
#include "common/usersettings.h"

#include "support/fakeuiservices.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using common::enterDataFolder;

class tst_DataFolderChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startedInTheDataFolder();
    void emptyFolderAsksOnceAndCreatesNothing();
    void cancelEndsCleanly();
    void folderWithoutDataIsRefused();
    void rememberedFolderThatLostItsData();
    void commandLineFolderWins();
    void folderAfterDoubleDash();
    void settingsNeverWrittenThroughALink();
    void commandLineMistakes_data();
    void commandLineMistakes();

private:
    // The first entry stands for the program path, so extra arguments follow it as they would on a
    // real command line.
    QStringList args(const QStringList &more = {}) const { return QStringList{"program"} + more; }
    // Both sides of each comparison use absolute paths, so differing spellings of the same
    // temporary folder still compare equal.
    QString current() const { return QDir::current().absolutePath(); }

    // Rebuilt by init for every case. The name keys the settings, and the file list is what a
    // folder must offer; it is named back in the refusal message.
    common::ProgramInfo m_info;
    std::unique_ptr<QTemporaryDir> m_empty;
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_oldDir;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_DataFolderChoice::init()
{
    // Static, so the counter keeps rising across init calls and gives names such as choice-test-1,
    // then choice-test-2.
    static int run = 0;
    // A program name of its own: what one case remembers is not the next one's.
    m_info = {QStringLiteral("choice-test-%1").arg(++run),
              QStringLiteral("1.0"),
              QStringLiteral("試験"),
              {QStringLiteral("wendik.jtn"), QStringLiteral("DATA.DAT")},
              QSize()};
    m_empty = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    // Only "data.dat" is created, and it stays empty; wendik.jtn is absent. The folder is still
    // accepted throughout, so one of the listed files is enough to count as data.
    QFile f(m_data->filePath("data.dat")); // found whatever its case
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The previous directory is saved first so that cleanup can return to it after setCurrent
    // moves into the empty folder.
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_empty->path());
    // A fresh fake per case, so queued folders, captions and messages never carry over between
    // cases.
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_DataFolderChoice::cleanup()
{
    m_ui.reset();
    QDir::setCurrent(m_oldDir);
    // Uses the same organisation and program name as the checks that read the stored folder back,
    // so every value this case stored is dropped.
    QSettings(QStringLiteral("scripture-suite"), m_info.name).clear();
}

void tst_DataFolderChoice::startedInTheDataFolder()
{
    QDir::setCurrent(m_data->path());
    // Data in the current directory is enough: the folder is kept and no question is asked.
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
    QVERIFY(m_ui->folderCaptions.isEmpty());
}

void tst_DataFolderChoice::emptyFolderAsksOnceAndCreatesNothing()
{
    // One queued answer: the fake's reply to the single folder question.
    m_ui->folders = QStringList{m_data->path()};
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(m_ui->folderCaptions.size(), 1);
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
    // The folder the program started in stays empty, so remembering the choice writes nothing
    // there.
    QCOMPARE(QDir(m_empty->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The next start from a folder without data goes straight to the one chosen.
    QDir::setCurrent(m_empty->path());
    // The same program name again, and still only one caption, so the remembered folder is used
    // without asking.
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(m_ui->folderCaptions.size(), 1);
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
}

void tst_DataFolderChoice::cancelEndsCleanly()
{
    // With no folder queued the fake answers as a cancel: one message, exit code 1, and the
    // current directory is left where it was.
    QCOMPARE(enterDataFolder(args(), m_info), std::optional<int>(1));
    QCOMPARE(m_ui->folderCaptions.size(), 1);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("データのフォルダが選ばれなかったので終了します"));
    QCOMPARE(current(), QDir(m_empty->path()).absolutePath());
    QCOMPARE(QDir(m_empty->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void tst_DataFolderChoice::folderWithoutDataIsRefused()
{
    // A folder without the program's files is refused with their names,
    // and the question comes again.
    QTemporaryDir wrong;
    // The first answer holds no data and is refused, and the second is accepted; this gives two
    // captions and one message.
    m_ui->folders = QStringList{wrong.path(), m_data->path()};
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(m_ui->folderCaptions.size(), 2);
    // The caption is filled in with the program name and the display name from m_info.
    QCOMPARE(m_ui->folderCaptions[0], QStringLiteral("%1（試験）のデータのフォルダを選んでください").arg(m_info.name));
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text,
             QStringLiteral("このフォルダには 試験 のデータがありません。\r"
                            "見つからないファイル: wendik.jtn、DATA.DAT\r"
                            "データのあるフォルダを選んでください"));
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
    // The absolute path of the accepted folder is what is stored under "dataFolder".
    QCOMPARE(QSettings(QStringLiteral("scripture-suite"), m_info.name).value("dataFolder").toString(),
             QDir(m_data->path()).absolutePath());
    QCOMPARE(QDir(wrong.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QDir::setCurrent(m_empty->path());
}

void tst_DataFolderChoice::rememberedFolderThatLostItsData()
{
    // The remembered folder lost its files: asked again, not started empty.
    QTemporaryDir emptied;
    // The remembered folder exists but holds none of the listed files.
    QSettings(QStringLiteral("scripture-suite"), m_info.name).setValue("dataFolder", emptied.path());
    m_ui->folders = QStringList{m_data->path()};
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(m_ui->folderCaptions.size(), 1);
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
    QDir::setCurrent(m_empty->path());
}

void tst_DataFolderChoice::commandLineFolderWins()
{
    QSettings(QStringLiteral("scripture-suite"), m_info.name).setValue("dataFolder", m_data->path());
    QTemporaryDir other;
    // The command-line folder is entered even though it holds no data files and another folder is
    // remembered, and no question is asked.
    QCOMPARE(enterDataFolder(args({other.path()}), m_info), std::nullopt);
    QCOMPARE(current(), QDir(other.path()).absolutePath());
    QVERIFY(m_ui->folderCaptions.isEmpty());
    QDir::setCurrent(m_empty->path());
}

void tst_DataFolderChoice::folderAfterDoubleDash()
{
    // A folder whose name starts with "-" is read as a folder after "--".
    QVERIFY(QDir(m_data->path()).mkdir("-texts"));
    const QString dash = QDir(m_data->path()).filePath("-texts");
    QDir::setCurrent(m_data->path());
    // Without "--", "-texts" is read as an unknown option, giving exit 2 although such a folder
    // exists here.
    QCOMPARE(enterDataFolder(args({"-texts"}), m_info), std::optional<int>(2));
    // After "--" the same word is a folder name, resolved against the current directory.
    QCOMPARE(enterDataFolder(args({"--", "-texts"}), m_info), std::nullopt);
    QCOMPARE(current(), QDir(dash).absolutePath());
    // After "--" even "--help" is taken as a folder name, not the help option.
    QCOMPARE(enterDataFolder(args({"--", "--help"}), m_info), std::optional<int>(2)); // no folder "--help"
    QDir::setCurrent(m_empty->path());
}

void tst_DataFolderChoice::settingsNeverWrittenThroughALink()
{
    // A link planted at the user's settings file: the choice is used for
    // this start, the decoy it points at is left alone.
    const QString settingsFile = QSettings(QStringLiteral("scripture-suite"), m_info.name).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    QTemporaryDir decoys;
    const QString decoy = decoys.filePath("decoy.conf");
    {
        QFile f(decoy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("decoy");
    }
    // The settings path becomes a symbolic link to a file outside the settings folder.
    QVERIFY(QFile::link(decoy, settingsFile));
    m_ui->folders = QStringList{m_data->path()};
    // The folder choice still succeeds and is entered for this start.
    QCOMPARE(enterDataFolder(args(), m_info), std::nullopt);
    QCOMPARE(current(), QDir(m_data->path()).absolutePath());
    // Storing a user setting is refused while the settings path is a link.
    QVERIFY(!common::storeUserSetting(m_info.name, "zoom", 150));
    QVERIFY(QFileInfo(settingsFile).isSymLink());
    QFile f(decoy);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The link is still in place and its target keeps its contents.
    QCOMPARE(f.readAll(), QByteArray("decoy"));
    QFile::remove(settingsFile);
    // With the link removed, the same store succeeds.
    QVERIFY(common::storeUserSetting(m_info.name, "zoom", 150));
    QDir::setCurrent(m_empty->path());
}

void tst_DataFolderChoice::commandLineMistakes_data()
{
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("exit");
    // None of these rows asks for a folder or changes the current directory, as
    // commandLineMistakes checks.
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("version") << QStringList{"--version"} << 0;
    QTest::newRow("no such folder") << QStringList{"/no/such/folder"} << 2;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2;
    // Two folders are refused even when both exist.
    QTest::newRow("two folders") << QStringList{".", "."} << 2;
    QTest::newRow("two folders after --") << QStringList{"--", ".", "."} << 2;
    QTest::newRow("a missing folder after --") << QStringList{"--", "-nothing-"} << 2;
}

void tst_DataFolderChoice::commandLineMistakes()
{
    QFETCH(QStringList, more);
    QFETCH(int, exit);
    QCOMPARE(enterDataFolder(args(more), m_info), std::optional<int>(exit));
    QVERIFY(m_ui->folderCaptions.isEmpty());
    QCOMPARE(current(), QDir(m_empty->path()).absolutePath());
}

QTEST_MAIN(tst_DataFolderChoice)
#include "tst_datafolderchoice.moc"
