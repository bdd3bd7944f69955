/*
 * Tests the file helpers that guard reads and writes: readRegularFile reads only regular files up
 * to a size limit, replaceFile and createNewFile write whole files so that a failure leaves the
 * old contents and no stray files, isSafeFileName rejects names unusable on some systems, and
 * removeLeftoverParts deletes partial files left by processes that are gone. init gives each test
 * a fresh temporary folder holding the 5-byte file "decoy", whose unchanged contents show that
 * nothing wrote through a link. Tests that change process-wide state (file size limit, sync call,
 * umask) restore it before their checks, since a failing check returns at once.
 */
#include "common/filenames.h"
#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class tst_SafeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void planted_data();
    void planted();
    void readLimit();
    void fullDiskKeepsTheOldFile();
    void newFileIsExclusive();
    void failedSyncKeepsTheOldFile_data();
    void failedSyncKeepsTheOldFile();
    void keepsPermissions();
    void fileNames_data();
    void fileNames();
    void leftoverParts_data();
    void leftoverParts();

private:
    QByteArray bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SafeFile::init()
{
    // init runs before every test function, so each one gets a new folder and decoy.
    m_dir = std::make_unique<QTemporaryDir>();
    QFile decoy(m_dir->filePath("decoy"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write("decoy");
}

void tst_SafeFile::planted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("fifo") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "device" << false;
    QTest::newRow("folder") << "folder" << false;
}

// What stands at a name the programs read or write: a link is never written
// through, a special file is never read (and never blocks).
void tst_SafeFile::planted()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    const QString name = m_dir->filePath("data.txt");
    // Each kind puts something other than a plain regular file at the name data.txt.
    if (kind == "link")
        QVERIFY(QFile::link(m_dir->filePath("decoy"), name));
    else if (kind == "dangling")
        QVERIFY(QFile::link(m_dir->filePath("nowhere/new"), name));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", name));
    else
        QVERIFY(QDir().mkdir(name));
    // Only a link that ends at a regular file may be read.
    QCOMPARE(common::readRegularFile(name).has_value(), readable);
    // Every kind, the readable link included, must be refused for writing.
    QVERIFY(!common::isWritableName(name));
    QVERIFY(!common::replaceFile(name, "new"));
    QVERIFY(!common::createNewFile(name, "new"));
    QCOMPARE(bytes(m_dir->filePath("decoy")), QByteArray("decoy"));
    // No folder "nowhere" may appear from the dangling link's target.
    QVERIFY(!QFile::exists(m_dir->filePath("nowhere")));
}

void tst_SafeFile::readLimit()
{
    const QString path = m_dir->filePath("decoy");
    // The limit is inclusive: the 5-byte file reads with limit 5 and fails with 4.
    QCOMPARE(*common::readRegularFile(path, 5), QByteArray("decoy"));
    QVERIFY(!common::readRegularFile(path, 4));
    QVERIFY(!common::readRegularFile(m_dir->filePath("absent")));
}

void tst_SafeFile::fullDiskKeepsTheOldFile()
{
    const QString path = m_dir->filePath("decoy");
    // With SIGXFSZ ignored, a write past the file size limit fails with an error instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // An 8-byte limit makes both writes, of 4196 and 100 bytes, fail partway.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool replaced = common::replaceFile(path, QByteArray(4096 + 100, 'x'));
    const bool created = common::createNewFile(m_dir->filePath("new"), QByteArray(100, 'x'));
    // The limit goes back before any check, since a failed QVERIFY returns at once.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!replaced);
    QVERIFY(!created);
    QCOMPARE(bytes(path), QByteArray("decoy"));
    QVERIFY(!QFile::exists(m_dir->filePath("new")));
    // Hidden files are listed too, so a leftover hidden temporary file would show here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"decoy"});
}

void tst_SafeFile::newFileIsExclusive()
{
    const QString path = m_dir->filePath("work.tmp");
    QVERIFY(common::createNewFile(path, "one"));
    // A second createNewFile on an existing name fails and keeps the first contents, while
    // replaceFile overwrites them.
    QVERIFY(!common::createNewFile(path, "two"));
    QCOMPARE(bytes(path), QByteArray("one"));
    QVERIFY(common::replaceFile(path, "three"));
    QCOMPARE(bytes(path), QByteArray("three"));
}

namespace {
int g_syncError = 0;
// Fails like a sync call that reports the chosen errno, whatever descriptor it is given.
int failingSync(int)
{
    errno = g_syncError;
    return -1;
}
} // namespace

void tst_SafeFile::failedSyncKeepsTheOldFile_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("EIO") << EIO;
    QTest::newRow("ENOSPC") << ENOSPC;
    QTest::newRow("EDQUOT") << EDQUOT;
}

void tst_SafeFile::failedSyncKeepsTheOldFile()
{
    QFETCH(int, error);
    const QString path = m_dir->filePath("decoy");
    g_syncError = error;
    common::setSyncCall(failingSync);
    const bool replaced = common::replaceFile(path, "new text");
    // Replacing a name that does not exist yet must fail as well and leave no file.
    const bool created = common::replaceFile(m_dir->filePath("fresh"), "new text");
    // nullptr goes back to the usual sync call before any check can return early, as the later
    // successful replace shows.
    common::setSyncCall(nullptr);
    QVERIFY(!replaced);
    QVERIFY(!created);
    QCOMPARE(bytes(path), QByteArray("decoy"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"decoy"});
    // Once sync works again, the failed attempts have left nothing in the way of a replace.
    QVERIFY(common::replaceFile(path, "new text"));
    QCOMPARE(bytes(path), QByteArray("new text"));
}

void tst_SafeFile::keepsPermissions()
{
    const QString path = m_dir->filePath("decoy");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(common::replaceFile(path, "x"));
    // Replacing keeps the old mode, owner read/write and group read; the User flags show because
    // Qt reports them for the current user, who owns the file. The mask keeps only Qt's permission
    // flags.
    QCOMPARE(QFile::permissions(path) & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    // A new file is made as the user's mask says, never open to all.
    const mode_t mask = ::umask(022);
    QVERIFY(common::replaceFile(m_dir->filePath("new"), "x"));
    ::umask(mask);
    QCOMPARE(QFile::permissions(m_dir->filePath("new")) & QFile::WriteOther, QFile::Permissions());
}

void tst_SafeFile::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // The names Windows would refuse, with any extension, and their neighbours.
    QTest::newRow("CON.tmp") << "CON.tmp" << false;
    QTest::newRow("nul.tmp") << "nul.tmp" << false;
    QTest::newRow("COM1.tmp") << "COM1.tmp" << false;
    QTest::newRow("com4.TXT") << "com4.TXT" << false;
    QTest::newRow("LPT9") << "LPT9" << false;
    // A superscript digit counts as a device number too.
    QTest::newRow("COM¹.txt") << "COM¹.txt" << false;
    // A blank before the extension still names the device.
    QTest::newRow("AUX .txt") << "AUX .txt" << false;
    // COM0 is not reserved, nor are names that only begin with a reserved one.
    QTest::newRow("COM0.tmp") << "COM0.tmp" << true;
    QTest::newRow("CON(2).tmp") << "CON(2).tmp" << true;
    QTest::newRow("CONSOLE.tmp") << "CONSOLE.tmp" << true;
    QTest::newRow("com.TXT") << "com.TXT" << true;
    QTest::newRow("其の十 3.TXT") << "其の十 3.TXT" << true;
    QTest::newRow("separator") << "a/b.TXT" << false;
    QTest::newRow("dots") << "..TXT" << false;
    QTest::newRow("blank") << "  " << false;
    // The limit is 255 bytes: 251 + 4 passes, 252 + 4 fails.
    QTest::newRow("255 bytes") << QString(251, u'a') + ".TXT" << true;
    QTest::newRow("256 bytes") << QString(252, u'a') + ".TXT" << false;
}

void tst_SafeFile::fileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(common::isSafeFileName(name), safe);
}

void tst_SafeFile::leftoverParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // A process id that no process has: beyond the kernel's largest.
    const QString gone = QString::number(4194304 + 17);
    // The parent process is alive while the test runs, so its id marks a writer still running.
    const QString running = QString::number(::getppid());
    // A leftover has the form "." + name + "." + process id + "-" + number + ".part", and only
    // those whose process is gone are removed.
    QTest::newRow("left by a killed copy") << "." + QStringLiteral("其の十 3.TXT.") + gone + "-0.part" << true;
    // A leftover is recognised even when no name precedes the process id.
    QTest::newRow("long name, left") << "." + gone + "-3.part" << true;
    QTest::newRow("its writer still runs") << ".DIR.PEL." + running + "-0.part" << false;
    QTest::newRow("a user's file") << "notes.part" << false;
    QTest::newRow("a user's hidden file") << ".notes.part" << false;
    // Names without that form are kept, whatever process id they hold.
    QTest::newRow("not our ending") << ".DIR.PEL." + gone + "-0.tmp" << false;
}

void tst_SafeFile::leftoverParts()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    const QString path = m_dir->filePath(name);
    QVERIFY(common::createNewFile(path, "part"));
    // Each row plants one part file, so the count of removed files is 1 or 0, and decoy is never
    // touched.
    QCOMPARE(common::removeLeftoverParts(m_dir->path()), removed ? 1 : 0);
    QCOMPARE(QFile::exists(path), !removed);
    QCOMPARE(bytes(m_dir->filePath("decoy")), QByteArray("decoy"));
}

QTEST_GUILESS_MAIN(tst_SafeFile)
#include "tst_safefile.moc"
