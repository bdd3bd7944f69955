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
    QCOMPARE(common::readRegularFile(name).has_value(), readable);
    QVERIFY(!common::isWritableName(name));
    QVERIFY(!common::replaceFile(name, "new"));
    QVERIFY(!common::createNewFile(name, "new"));
    QCOMPARE(bytes(m_dir->filePath("decoy")), QByteArray("decoy"));
    QVERIFY(!QFile::exists(m_dir->filePath("nowhere")));
}

void tst_SafeFile::readLimit()
{
    const QString path = m_dir->filePath("decoy");
    QCOMPARE(*common::readRegularFile(path, 5), QByteArray("decoy"));
    QVERIFY(!common::readRegularFile(path, 4));
    QVERIFY(!common::readRegularFile(m_dir->filePath("absent")));
}

void tst_SafeFile::fullDiskKeepsTheOldFile()
{
    const QString path = m_dir->filePath("decoy");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool replaced = common::replaceFile(path, QByteArray(4096 + 100, 'x'));
    const bool created = common::createNewFile(m_dir->filePath("new"), QByteArray(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!replaced);
    QVERIFY(!created);
    QCOMPARE(bytes(path), QByteArray("decoy"));
    QVERIFY(!QFile::exists(m_dir->filePath("new")));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"decoy"});
}

void tst_SafeFile::newFileIsExclusive()
{
    const QString path = m_dir->filePath("work.tmp");
    QVERIFY(common::createNewFile(path, "one"));
    QVERIFY(!common::createNewFile(path, "two"));
    QCOMPARE(bytes(path), QByteArray("one"));
    QVERIFY(common::replaceFile(path, "three"));
    QCOMPARE(bytes(path), QByteArray("three"));
}

QTEST_GUILESS_MAIN(tst_SafeFile)
#include "tst_safefile.moc"
