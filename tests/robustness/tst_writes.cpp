// Every file the programs write lands whole or not at all, in the folder it
// belongs in: a full disk leaves the old file byte for byte and gets the
// command's failure message, an empty export folder is no folder, temporary
// files are the program's own.

#include "biography/KORVANMAIN.h"
#include "biography/booksearch.h"
#include "biography/bookwindow.h"
#include "doctrine/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"

#include "settings/FILEDIR.h"
#include "settings/editorsettings.h"
#include "settings/foldersetting.h"
#include "settings/initial/FILEDIR.h"

#include "common/cp932.h"
#include "common/datafolder.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/widgetdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

#include <memory>

namespace {

// A disk that takes `bytes` bytes a file and no more, for this process: what
// a full disk does to every write, without needing one.
class FullDisk
{
public:
    // The limit is on the size of any file this process writes, not on free space, so what the
    // test itself writes while the object lives is capped too.
    explicit FullDisk(rlim_t bytes = 16)
    {
        // Ignoring the signal makes a write past the limit fail with an error instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is changed; the saved limit is restored by the destructor.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_old{};
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A missing file reads as a marker, so comparing it with old bytes fails with a visible value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

using testsupport::child;
using testsupport::trigger;

} // namespace

class tst_Writes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void replaceAsksFirst_data();
    void replaceAsksFirst();
    void fullDisk_data();
    void fullDisk();
    void generatedFileIsMadeAgain_data();
    void generatedFileIsMadeAgain();
    void emptyExportFolder_data();
    void emptyExportFolder();
    void twoCopiesNarrowTheSameTerm();
    void closingRemovesOnlyOwnWorkFiles();
    void fileNamesFoundWhateverTheirCase();

private:
    QString out(const QString &name) const { return QDir(m_out).filePath(name); }
    // A file of the test's data folder, and the folder as the programs take it.
    QString at(const QString &name) const { return m_dir->filePath(name); }
    common::DataFolder folder() const { return common::DataFolder(m_dir->path()); }
    void pellorSearch(directions::pellor_main &w, const QString &term);
    void runCommand(const QString &row, bool full);

    // Demo data made once; init() copies it into m_dir for each test, so what one test writes
    // never reaches the next.
    QTemporaryDir m_pristine;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_out;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_Writes::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::makeDemoData(m_pristine.path(), &error), qPrintable(error));
}

void tst_Writes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Only the top-level files are copied.
    for (const QString &name : QDir(m_pristine.path()).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(m_pristine.path()).filePath(name), m_dir->filePath(name)));
    m_out = m_dir->filePath("out");
    QVERIFY(QDir().mkpath(m_out));
    // Written after the copy, so these settings replace the demo files and point all three
    // programs at m_out.
    QVERIFY(settings::writeFolderSetting(at("IRO.vdx"), m_out));
    QVERIFY(settings::writeFolderSetting(at("LUMO.DIR"), m_out));
    QVERIFY(settings::writeEditorSettings(at("DIR.PEL"), {m_out, "/no/editor"}));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_Writes::cleanup()
{
    // Released before the data folder is removed.
    m_ui.reset();
    m_dir.reset();
}

void tst_Writes::pellorSearch(directions::pellor_main &w, const QString &term)
{
    trigger(&w, "START1");
    testsupport::enterText(child<QLineEdit>(&w, "Text3"), term);
    // One history entry means the search ran before any export or narrowing.
    QCOMPARE(w.history().count(), 1);
}

// Runs the writing command of a row of fullDisk_data(), on a full disk or not.
void tst_Writes::runCommand(const QString &row, bool full)
{
    if (row.startsWith("folder setting")) {
        // The row name's ending picks which of the two folder settings is written.
        settings::FILEDIR w(folder(),
                            row.endsWith("wvrdbk62") ? settings::FiledirVariant::verseIndex()
                                                     : settings::FiledirVariant::biography());
        w.load();
        child<QLineEdit>(&w, "Text1")->setText(out("another folder"));
        // Built only after the window has been set up, so setup is not capped; declared after the
        // window, so the limit is lifted before the window is destroyed.
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        w.confirm();
    } else if (row == "initial settings") {
        settings::initial::FILEDIR w(folder().filePath("DIR.PEL"), nullptr);
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        w.save();
    } else if (row == "term search export") {
        verseindex::Program p(folder());
        p.module.set_kanji_numerals();
        p.module.set_verse_serial();
        // Set directly, where emptyExportFolder reads it from IRO.vdx instead.
        p.module.export_folder = m_out;
        verseindex::VRDYOG w(p, nullptr);
        trigger(&w, "K_ROMAJI");
        testsupport::enterText(child<QLineEdit>(&w, "Text1"), "kokoro");
        trigger(&w, "H_EIGO");
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        trigger(&w, "Y_FILEKAKIDASHI");
    } else if (row == "anecdote export") {
        biography::KORVANMAIN w(folder());
        QVERIFY(w.isStarted());
        trigger(&w, "SERCH");
        testsupport::enterText(child<QLineEdit>(&w, "Text1"), QStringLiteral("旅人"));
        QVERIFY(!w.anecdoteHits().empty());
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        trigger(&w, "KAKIDASI");
    } else {
        directions::pellor_main w(folder());
        pellorSearch(w, QStringLiteral("伺い"));
        // Only this row chooses a hit before writing.
        if (row == "export of one entry")
            testsupport::clickRow(child<QAbstractItemView>(&w, "List1"), 0);
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        if (row == "registration")
            trigger(&w, "touroku");
        else if (row == "one-page view")
            trigger(&w, "ITIRAN");
        else if (row == "narrowing")
            child<QPushButton>(&w, "Command1")->click();
        else
            trigger(&w, row == "export of list lines" ? "kakidasi_w" : "kakidasi");
        if (row == "narrowing") {
            // Narrowing stays off: the next search reads the corpus again.
            QVERIFY(!w.history().narrowing());
            QCOMPARE(child<QLineEdit>(&w, "Text3")->text(), QStringLiteral("伺い"));
            // Checked while the limit is still on, so the second search must work without writing
            // its narrowing file.
            const int messages = int(m_ui->messages.size());
            testsupport::enterText(child<QLineEdit>(&w, "Text3"), QStringLiteral("普請"));
            QCOMPARE(int(m_ui->messages.size()), messages);
            QCOMPARE(w.history().count(), 2);
        }
    }
}

void tst_Writes::replaceAsksFirst_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("yes");
    for (bool yes : {false, true}) {
        const char *answer = yes ? ", yes" : ", no";
        // Every tag ends in ", yes" or ", no"; the part before the comma names the command for
        // runCommand.
        QTest::newRow(QByteArray("term search export") + answer) << "out/KOKORO4.TXT"
                                                                 << "ファイル書き出し" << yes;
        QTest::newRow(QByteArray("registration") + answer) << "伺い.pld"
                                                           << "ﾌｧｲﾙ登録" << yes;
        QTest::newRow(QByteArray("export of all entries") + answer) << "out/伺い.TXT"
                                                                    << "ﾌｧｲﾙ書出" << yes;
        QTest::newRow(QByteArray("export of list lines") + answer) << "out/伺いW.TXT"
                                                                   << "ﾌｧｲﾙ書出" << yes;
        QTest::newRow(QByteArray("anecdote export") + answer) << "out/旅人.TXT"
                                                              << "ﾌｧｲﾙ書出" << yes;
    }
}

// A file that is there is replaced only when the user says so.
void tst_Writes::replaceAsksFirst()
{
    QFETCH(QString, file);
    const QString path = file.isEmpty() ? QString() : at(file);
    QFETCH(QString, title);
    QFETCH(bool, yes);
    const QByteArray old("the user's file\r\n");
    // The file exists before the command runs, so the command must ask before replacing it.
    writeBytes(path, old);
    m_ui->confirmations = {yes};
    QString row = QString::fromLatin1(QTest::currentDataTag());
    // Worked: "registration, yes" is cut at its last comma to "registration".
    row.truncate(row.lastIndexOf(u','));
    runCommand(row, false);
    // Exactly one question, naming the file by its base name, with the command's own title.
    QCOMPARE(m_ui->confirmQuestions.size(), 1);
    QCOMPARE(m_ui->confirmQuestions[0].prompt,
             QFileInfo(file).fileName() + QStringLiteral("は既にあります。置き換えますか？"));
    QCOMPARE(m_ui->confirmQuestions[0].title, title);
    QCOMPARE(bytesOf(path) == old, !yes);
    bool success = false;
    // A success message appears exactly when the answer was yes.
    for (const auto &m : std::as_const(m_ui->messages))
        success = success || m.text.contains(QStringLiteral("しました"));
    QCOMPARE(success, yes);
}

void tst_Writes::fullDisk_data()
{
    // An empty file means the command writes nothing that must stay, and only the message is
    // checked.
    QTest::addColumn<QString>("file");    // whose old bytes must stay (relative to the data folder)
    QTest::addColumn<QString>("message"); // the command's failure message
    const QString disk = QStringLiteral("ディスクが用意されていません");
    QTest::newRow("folder setting of wvrdbk62") << "IRO.vdx"
                                                << "設定されたﾃﾞｨﾚｸﾄﾘが見つかりません";
    QTest::newRow("folder setting of Lumo35") << "LUMO.DIR"
                                              << "設定されたホルダーが見つかりません";
    QTest::newRow("initial settings") << "DIR.PEL"
                                      << "エラー";
    QTest::newRow("term search export") << "out/KOKORO4.TXT"
                                        << "設定されたﾄﾞﾗｲﾌﾞ、ﾃﾞｨﾚｸﾄﾘが用意されていません";
    QTest::newRow("registration") << "伺い.pld" << disk;
    QTest::newRow("export of all entries") << "out/伺い.TXT" << disk;
    QTest::newRow("export of one entry") << "out/伺い1.TXT" << disk;
    QTest::newRow("export of list lines") << "out/伺いW.TXT" << disk;
    QTest::newRow("one-page view") << ""
                                   << "検索されていないか表示量が多すぎます";
    QTest::newRow("narrowing") << ""
                               << "検索エラーです";
    QTest::newRow("anecdote export") << "out/旅人.TXT" << disk;
}

void tst_Writes::fullDisk()
{
    QFETCH(QString, file);
    const QString path = file.isEmpty() ? QString() : at(file);
    QFETCH(QString, message);
    // Settings files keep what init() wrote; exports get something to lose.
    const QByteArray old = QFile::exists(path) ? bytesOf(path) : QByteArray("old bytes that must stay\r\n");
    // Settings files are written back with their own bytes; exports get the made-up bytes.
    if (!file.isEmpty())
        writeBytes(path, old);
    // Exports get something to lose: the question is answered yes.
    m_ui->confirmations = {true};
    runCommand(QString::fromLatin1(QTest::currentDataTag()), true);
    QVERIFY(!m_ui->messages.isEmpty());
    // The last message must be the command's failure message.
    QCOMPARE(m_ui->messages.last().text, message);
    for (const auto &m : std::as_const(m_ui->messages))
        QVERIFY2(!m.text.contains(QStringLiteral("しました")), qPrintable(m.text)); // no success after a failure
    // The old bytes stay, so a write that fails part way leaves nothing cut short behind.
    if (!file.isEmpty())
        QCOMPARE(bytesOf(path), old);
}

void tst_Writes::generatedFileIsMadeAgain_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file");
    QTest::newRow("biography text") << "Lumo35"
                                    << "brelin.lmo";
    QTest::newRow("anecdote text") << "Lumo35"
                                   << "korvan.lmo";
    QTest::newRow("doctrine text") << "rimdal22"
                                   << "rimdal.lmo";
}

void tst_Writes::generatedFileIsMadeAgain()
{
    QFETCH(QString, program);
    QFETCH(QString, file);
    const QString path = file.isEmpty() ? QString() : at(file);
    // Builds the program's window through its common base and returns whether it started; the
    // window is destroyed on return.
    const auto start = [&] {
        std::unique_ptr<biography::BookWindow> w;
        if (program == "Lumo35")
            w = std::make_unique<biography::KORVANMAIN>(folder());
        else
            w = std::make_unique<doctrine::KORVANMAIN>(folder());
        return w->isStarted();
    };
    QVERIFY(start());
    const QByteArray made = bytesOf(path);
    // A real generated text, so an empty or cut file below is told apart from what a start makes.
    QVERIFY(made.size() > 100);
    // A start on a full disk left the file cut short (an older version made it
    // empty). A start that cannot write it either works from the text made in
    // memory and leaves the file as it is.
    writeBytes(path, QByteArray());
    {
        // Scoped so that only the second start runs under the limit.
        FullDisk full;
        QVERIFY(start());
    }
    QVERIFY(m_ui->messages.isEmpty());
    // The start under the limit leaves the emptied file as it found it and shows no message.
    QCOMPARE(bytesOf(path), QByteArray());
    // What the windows read is the text made, not the empty file.
    QCOMPARE(common::cp932::encode(*biography::wholeText(path)), made);
    // The next start makes it again from its source.
    QVERIFY(start());
    // Once the limit is gone, the next start writes the same bytes as the first.
    QCOMPARE(bytesOf(path), made);
}

void tst_Writes::emptyExportFolder_data()
{
    QTest::addColumn<QString>("program");
    // Asserted missing in the filesystem root, the data folder and the working folder.
    QTest::addColumn<QString>("rootFile"); // what an export into the root would be named
    QTest::newRow("wvrdbk62") << "wvrdbk62"
                              << "KOKORO1.TXT";
    QTest::newRow("Lumo35") << "Lumo35"
                            << "旅人.TXT";
    QTest::newRow("pellor4_2") << "pellor4_2"
                               << "伺い.TXT";
}

void tst_Writes::emptyExportFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, rootFile);
    const QString inRoot = QDir::rootPath() + rootFile;
    // Fails when a file is already there, so the check after the command cannot pass by accident.
    QVERIFY2(!QFile::exists(inRoot), "left over from an earlier run");
    // Each program's export setting is blank in its own form: twenty spaces, an empty file, two
    // empty quoted fields.
    writeBytes(at("IRO.vdx"), QByteArray(20, ' '));
    writeBytes(at("LUMO.DIR"), QByteArray());
    writeBytes(at("DIR.PEL"), "\"\",\"\"\r\n");
    QString expected;
    if (program == "wvrdbk62") {
        verseindex::Program p(folder());
        p.module.set_kanji_numerals();
        p.module.set_verse_serial();
        // Reads the blank setting from IRO.vdx, unlike runCommand, which sets the folder directly.
        p.module.read_export_folder();
        verseindex::VRDYOG w(p, nullptr);
        trigger(&w, "K_ROMAJI");
        testsupport::enterText(child<QLineEdit>(&w, "Text1"), "kokoro");
        trigger(&w, "Y_FILEKAKIDASHI");
        expected = QStringLiteral("設定されたﾄﾞﾗｲﾌﾞ、ﾃﾞｨﾚｸﾄﾘが用意されていません");
    } else if (program == "Lumo35") {
        biography::KORVANMAIN w(folder());
        QCOMPARE(w.exportFolder(), QString());
        trigger(&w, "SERCH");
        testsupport::enterText(child<QLineEdit>(&w, "Text1"), QStringLiteral("旅人"));
        trigger(&w, "KAKIDASI");
        expected = QStringLiteral("ディスクが用意されていません");
    } else {
        directions::pellor_main w(folder());
        pellorSearch(w, QStringLiteral("伺い"));
        trigger(&w, "kakidasi");
        expected = QStringLiteral("ディスクが用意されていません");
    }
    // Each program refuses with its own message instead of writing at a root.
    QCOMPARE(m_ui->messages.last().text, expected);
    QVERIFY(!QFile::exists(inRoot));
    QVERIFY(!QFile::exists(m_dir->filePath(rootFile)));
    QVERIFY(!QFile::exists(QDir::current().filePath(rootFile))); // nor where the process runs
}

void tst_Writes::twoCopiesNarrowTheSameTerm()
{
    // Two windows share one data folder, as two running copies would.
    directions::pellor_main a(folder());
    directions::pellor_main b(folder());
    pellorSearch(a, QStringLiteral("伺い"));
    pellorSearch(b, QStringLiteral("伺い"));
    child<QPushButton>(&a, "Command1")->click();
    child<QPushButton>(&b, "Command1")->click();
    QVERIFY(a.history().narrowing() && b.history().narrowing());
    // Each copy narrows in a file of its own, and closing one removes only its own.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("伺い-narrowing*.tmp")}, QDir::Files).size(), 2);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("$$$*.tmp")}, QDir::Files).size(), 2);
    b.close();
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("伺い-narrowing*.tmp")}, QDir::Files).size(), 1);
    // Narrowing in the remaining copy goes on: the next search adds no message, and its hits are
    // no more than the first search's.
    testsupport::enterText(child<QLineEdit>(&a, "Text3"), QStringLiteral("普請"));
    QVERIFY(m_ui->messages.isEmpty());
    QCOMPARE(a.history().count(), 2);
    QVERIFY(a.history().at(1).hits.size() <= a.history().at(0).hits.size());
}

void tst_Writes::closingRemovesOnlyOwnWorkFiles()
{
    // A user's files that look like work files are neither written nor removed.
    writeBytes(at("伺い.tmp"), "the user's own\r\n");
    writeBytes(at("$$$.tmp"), "the user's own too\r\n");
    {
        directions::pellor_main w(folder());
        w.show();
        pellorSearch(w, QStringLiteral("伺い"));
        child<QPushButton>(&w, "Command1")->click();
        trigger(&w, "ITIRAN");
        // At least five, with the two user files, so the window made at least three work files of
        // its own.
        QVERIFY(QDir(m_dir->path()).entryList({"*.tmp"}, QDir::Files).size() >= 5);
        w.close(); // the title-bar close box
        QCOMPARE(QDir(m_dir->path()).entryList({"*.tmp"}, QDir::Files), (QStringList{"$$$.tmp", "伺い.tmp"}));
    }
    QCOMPARE(bytesOf(at("伺い.tmp")), QByteArray("the user's own\r\n"));
    QCOMPARE(bytesOf(at("$$$.tmp")), QByteArray("the user's own too\r\n"));
}

void tst_Writes::fileNamesFoundWhateverTheirCase()
{
    // Only a lower-case settings file is left, so the program must find it whatever the case of
    // the name it asks for.
    QFile::remove(at("DIR.PEL"));
    QVERIFY(settings::writeEditorSettings(at("dir.pel"), {m_out, "/no/editor"}));
    writeBytes(at("UP.PLD"),
               common::cp932::encode(QStringLiteral("【上の指図】\r\n二行目\r\n\r\n本文の行\r\n\r\n/\r\n\r\n")));
    directions::pellor_main w(folder());
    // Starting the window must not make an upper-case copy.
    QVERIFY(!QFile::exists(at("DIR.PEL")));
    pellorSearch(w, QStringLiteral("伺い"));
    trigger(&w, "kakidasi");
    // The export lands in the folder read from dir.pel.
    QVERIFY(QFile::exists(out(QStringLiteral("伺い.TXT")))); // the folder of dir.pel
    trigger(&w, "t_hyojii");
    auto *files = child<QListWidget>(&w, "File2");
    // UP.PLD, with its upper-case extension, is listed as the one registered file.
    QCOMPARE(files->count(), 1);
    testsupport::clickRow(files, 0);
    QCOMPARE(testsupport::rowCount(child<QAbstractItemView>(&w, "List1")), 1);
    m_ui->messages.clear();
    trigger(&w, "ITIRAN");
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(child<QPlainTextEdit>(&w, "RichTextBox1")->toPlainText().contains(QStringLiteral("本文の行")));
    {
        // The settings window is given the upper-case name; its save must write dir.pel and not
        // make DIR.PEL.
        settings::initial::FILEDIR settingsWindow(folder().filePath("DIR.PEL"), nullptr);
        settingsWindow.save();
    }
    QVERIFY(QFile::exists(at("dir.pel")));
    QVERIFY(!QFile::exists(at("DIR.PEL")));
}

QTEST_MAIN(tst_Writes)
#include "tst_writes.moc"
