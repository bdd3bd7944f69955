/*
 * Drives the folder-settings window through its two variants, each bound to its own settings file
 * in a fresh temporary folder that init makes and cleanup removes. Every window comes from open,
 * which records each exportFolderChosen value in m_exportFolder, calls load and keeps the window
 * alive until cleanup. The settings files are written and read as raw bytes, so the tests can
 * check the 20-byte first record, the tail that holds a longer folder, and how readFolderSetting
 * and writeFolderSetting treat both. Error messages and beeps are collected by the fake UI
 * services rather than shown.
 */
#include "common/cp932.h"
#include "settings/FILEDIR.h"
#include "settings/folderlist.h"
#include "settings/foldersetting.h"

#include "support/fakeuiservices.h"
#include "common/messages.h"
#include "common/recordfile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace settings;

// Lets FiledirVariant values travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(settings::FiledirVariant)

class tst_Filedir : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void variants_data();
    void variants();
    void firstOpeningStoresCurrentFolder_data();
    void firstOpeningStoresCurrentFolder();
    void storedFolderIsShown();
    void typedPathIsStoredTrimmed();
    void longPathIsStoredWhole_data();
    void longPathIsStoredWhole();
    void folderOutsideCodePage932IsRefused();
    void cancelKeepsTheFile();
    void emptyPathBeeps();
    void failedWriteKeepsTheWindowOpen();
    void browsePicksAFolder();
    void shorterFolderReplacesALongOne();

private:
    // The window as a program opens it, its folder reported into m_exportFolder.
    FILEDIR *open(const FiledirVariant &variant);
    QByteArray fileBytes(const QString &name) const;
    void writeBytes(const QString &name, const QByteArray &bytes) const;

    // Recreated by init for every test function, so each test starts with no settings file unless
    // it writes one.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
    QString m_exportFolder;
    // Owns every window made by open; cleanup clears it first, so windows are destroyed before the
    // fake services and the folder they were opened on.
    std::vector<std::unique_ptr<FILEDIR>> m_windows;
};

FILEDIR *tst_Filedir::open(const FiledirVariant &variant)
{
    auto *w = new FILEDIR(common::DataFolder(m_dir->path()), variant);
    // Connected before load, so the folder that load itself reports is caught as well.
    connect(w, &FILEDIR::exportFolderChosen, this, [this](const QString &folder) { m_exportFolder = folder; });
    w->load();
    m_windows.emplace_back(w);
    return w;
}

void tst_Filedir::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui = std::make_unique<testsupport::FakeUiServices>();
    // A marker value that no check expects, so a folder that was never reported shows up as a
    // mismatch.
    m_exportFolder = QStringLiteral("unchanged");
}

void tst_Filedir::cleanup()
{
    m_windows.clear();
    m_ui.reset();
    m_dir.reset();
}

QByteArray tst_Filedir::fileBytes(const QString &name) const
{
    QFile f(m_dir->filePath(name));
    // An absent or unreadable file yields "<missing>", which no expected content equals, so the
    // comparison fails visibly instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void tst_Filedir::writeBytes(const QString &name, const QByteArray &bytes) const
{
    QFile f(m_dir->filePath(name));
    // A failed open writes nothing and reports nothing; the later checks are what reveal it.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void tst_Filedir::variants_data()
{
    QTest::addColumn<FiledirVariant>("variant");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("file");
    // Each variant has its own caption, example label and settings file name.
    QTest::newRow("verse index") << FiledirVariant::verseIndex() << "ﾃﾞｨﾚｸﾄﾘ設定"
                                 << "例： C:\\VRDBK"
                                 << "IRO.vdx";
    QTest::newRow("biography") << FiledirVariant::biography() << "ドライブ・ホルダー設定"
                               << "例： A:\\KORVAN"
                               << "LUMO.DIR";
}

void tst_Filedir::variants()
{
    QFETCH(FiledirVariant, variant);
    QFETCH(QString, caption);
    QFETCH(QString, example);
    QFETCH(QString, file);
    FILEDIR &w = *open(variant);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.findChild<QLabel *>("Label1")->text(), example);
    // Nothing was written beforehand, so the file exists only because load created it.
    QVERIFY(QFile::exists(m_dir->filePath(file)));
    // The folder list and drive list stay hidden until the browse action is used.
    QVERIFY(w.findChild<QWidget *>("SelectDir")->isHidden());
    QVERIFY(w.findChild<QWidget *>("SelectDrive")->isHidden());
    for (const char *name : {"SET_OK", "CANSEL", "SANSYO"})
        QVERIFY(w.findChild<QAction *>(name));
}

void tst_Filedir::firstOpeningStoresCurrentFolder_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("no file") << QByteArray("<none>");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("a carriage return") << QByteArray("\r");
    QTest::newRow("blanks") << QByteArray(20, ' ');
}

void tst_Filedir::firstOpeningStoresCurrentFolder()
{
    QFETCH(QByteArray, stored);
    if (stored != "<none>")
        writeBytes("IRO.vdx", stored);
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    // With nothing usable stored, the window falls back to the folder it was opened on, in native
    // separators, and reports, shows and writes that folder.
    const QString current = QDir::toNativeSeparators(m_dir->path());
    QCOMPARE(m_exportFolder, current);
    QCOMPARE(w.findChild<QLineEdit *>("Text1")->text(), current);
    // A folder longer than the record is kept whole after it, and reads back whole.
    QCOMPARE(readFolderSetting(m_dir->filePath("IRO.vdx")).folder, current);
}

void tst_Filedir::storedFolderIsShown()
{
    // Exactly 20 bytes: the folder padded with blanks, which are dropped on reading.
    writeBytes("LUMO.DIR", "/data/korvan        ");
    FILEDIR &w = *open(FiledirVariant::biography());
    QCOMPARE(m_exportFolder, QStringLiteral("/data/korvan"));
    QCOMPARE(w.chosenFolder(), QStringLiteral("/data/korvan"));
}

void tst_Filedir::typedPathIsStoredTrimmed()
{
    writeBytes("IRO.vdx", "/old                ");
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    // Blanks around a typed folder are trimmed before it is stored and reported.
    w.findChild<QLineEdit *>("Text1")->setText("  /new/place  ");
    w.findChild<QAction *>("SET_OK")->trigger();
    QCOMPARE(m_exportFolder, QStringLiteral("/new/place"));
    // The 10-character folder is padded with 10 blanks to fill the 20-byte record, and nothing
    // follows it.
    QCOMPARE(fileBytes("IRO.vdx"), QByteArray("/new/place          "));
}

void tst_Filedir::longPathIsStoredWhole_data()
{
    QTest::addColumn<QString>("path");
    // Every row encodes to more than the 20 bytes of the first record.
    QTest::newRow("25 characters") << QStringLiteral("/a/path/of/25/characters");
    QTest::newRow("60 bytes") << QStringLiteral("/home/reader/veridan/data/of/the/scripture/at/sixty/bytes/xx");
    // Each of these characters takes two bytes in code page 932, so the byte count runs well past
    // the character count.
    QTest::newRow("kanji across the cut") << QStringLiteral("/データ/聖典の読み物/第二巻");
    // The 20th byte is a blank, so the record alone, trimmed on reading, would give
    // "/a/path/of/nineteen".
    QTest::newRow("blank at the cut") << QStringLiteral("/a/path/of/nineteen x/y");
}

void tst_Filedir::longPathIsStoredWhole()
{
    QFETCH(QString, path);
    writeBytes("IRO.vdx", "/old                ");
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    w.findChild<QLineEdit *>("Text1")->setText(path);
    w.confirm();
    QCOMPARE(m_exportFolder, path);
    // Record 1 is the folder cut to 20 bytes, as a file made elsewhere has it.
    QCOMPARE(fileBytes("IRO.vdx").left(20), common::encodeField(path, 20));
    QCOMPARE(readFolderSetting(m_dir->filePath("IRO.vdx")).folder, path);
    // A record 1 rewritten elsewhere wins over the rest.
    QByteArray bytes = fileBytes("IRO.vdx");
    bytes.replace(0, 20, "/other              ");
    writeBytes("IRO.vdx", bytes);
    QCOMPARE(readFolderSetting(m_dir->filePath("IRO.vdx")).folder, QStringLiteral("/other"));
    // Also when the folder written there begins the long one.
    const QByteArray prefix = common::cp932::encode(path.left(6));
    bytes.replace(0, 20, prefix + QByteArray(20 - prefix.size(), ' '));
    writeBytes("IRO.vdx", bytes);
    // A record that only begins the long folder does not bring in the tail: the read returns the
    // six characters alone, trimmed as records are.
    QCOMPARE(readFolderSetting(m_dir->filePath("IRO.vdx")).folder, path.left(6).trimmed());
}

void tst_Filedir::folderOutsideCodePage932IsRefused()
{
    writeBytes("IRO.vdx", "/old                ");
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    // Shown so that isVisible below can tell whether the refusal kept the window open.
    w.show();
    // Set by hand so that the final comparison reflects only what confirm reports.
    m_exportFolder = QStringLiteral("/old");
    // é has no code page 932 form, so this folder cannot be written to the record.
    w.findChild<QLineEdit *>("Text1")->setText(QStringLiteral("/home/jos\u00e9/data"));
    w.confirm();
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, common::kPathNotStorable);
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
    QCOMPARE(m_exportFolder, QStringLiteral("/old"));
    // The refused folder leaves the record byte for byte as it was.
    QCOMPARE(fileBytes("IRO.vdx"), QByteArray("/old                "));
    QVERIFY(w.isVisible());
}

void tst_Filedir::cancelKeepsTheFile()
{
    writeBytes("IRO.vdx", "/kept               ");
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    w.findChild<QLineEdit *>("Text1")->setText("/other");
    w.findChild<QAction *>("CANSEL")->trigger();
    QCOMPARE(fileBytes("IRO.vdx"), QByteArray("/kept               "));
    // m_exportFolder still holds the stored folder from load, not the typed one.
    QCOMPARE(m_exportFolder, QStringLiteral("/kept"));
}

void tst_Filedir::emptyPathBeeps()
{
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    w.show();
    // Only blanks count as empty once trimmed: the window beeps once and stays open.
    w.findChild<QLineEdit *>("Text1")->setText("   ");
    w.confirm();
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(w.isVisible());
}

void tst_Filedir::failedWriteKeepsTheWindowOpen()
{
    // A settings "file" that is a folder cannot be written.
    QVERIFY(QDir(m_dir->path()).mkdir("LUMO.DIR"));
    FILEDIR &w = *open(FiledirVariant::biography());
    w.show();
    // Whatever load reported; a failed write must not report the typed folder.
    const QString before = m_exportFolder;
    w.findChild<QLineEdit *>("Text1")->setText("/somewhere");
    w.confirm();
    QCOMPARE(m_ui->messages.size(), 1);
    // The write failure is shown as a message about the folder not being found.
    QCOMPARE(m_ui->messages[0].text, QStringLiteral("設定されたホルダーが見つかりません"));
    QCOMPARE(m_ui->messages[0].title, QStringLiteral("エラー"));
    QVERIFY(w.isVisible());
    QCOMPARE(m_exportFolder, before);
}

void tst_Filedir::browsePicksAFolder()
{
    // A subfolder for the folder list to show.
    QVERIFY(QDir(m_dir->path()).mkdir("exports"));
    FILEDIR &w = *open(FiledirVariant::verseIndex());
    // The folder list opens on the folder typed in Text1.
    w.findChild<QLineEdit *>("Text1")->setText(m_dir->path());
    w.findChild<QAction *>("SANSYO")->trigger();
    QVERIFY(!w.findChild<QWidget *>("SelectDir")->isHidden());
    auto *drive = w.findChild<QComboBox *>("SelectDrive");
    QVERIFY(drive->count() > 0);
    // The drive list shows the drive of the folder shown.
    QCOMPARE(drive->currentIndex(), driveIndexOf(drives(), m_dir->path()));
    QVERIFY(drive->currentIndex() >= 0);
    auto *list = w.findChild<QListWidget *>("SelectDir");
    // Items carry the full path in Qt::UserRole, and chooseFolder takes that path.
    QListWidgetItem *exports = list->findItems("exports", Qt::MatchEndsWith).value(0);
    QVERIFY(exports);
    w.chooseFolder(exports->data(Qt::UserRole).toString());
    // The chosen folder is reported with native separators.
    QCOMPARE(w.chosenFolder(), QDir::toNativeSeparators(QDir(m_dir->path()).filePath("exports")));
    // By keyboard: Enter on a folder opens it, as a double click does.
    auto *folders = static_cast<FolderList *>(list);
    folders->setCurrentItem(folders->findItems("exports", Qt::MatchEndsWith).value(0));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(QDir(folders->path()), QDir(QDir(m_dir->path()).filePath("exports")));
    QCOMPARE(w.chosenFolder(), QDir::toNativeSeparators(QDir(m_dir->path()).filePath("exports")));
}

void tst_Filedir::shorterFolderReplacesALongOne()
{
    // The rest of a long folder must not come back under a shorter one that begins it.
    QVERIFY(writeFolderSetting(m_dir->filePath("IRO.vdx"), "/home/reader/veridan/data/exports"));
    // Writing the shorter folder cuts the file back to the single 20-byte record, so the old tail
    // is gone.
    QVERIFY(writeFolderSetting(m_dir->filePath("IRO.vdx"), "/home/reader"));
    QCOMPARE(fileBytes("IRO.vdx"), QByteArray("/home/reader        "));
    QCOMPARE(readFolderSetting(m_dir->filePath("IRO.vdx")).folder, QStringLiteral("/home/reader"));
}

QTEST_MAIN(tst_Filedir)
#include "tst_filedir.moc"
