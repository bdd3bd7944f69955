// The directions program run as a process and ended in the ways a session
// ends: its work files go with it, and a copy that was killed has its files
// removed by the next one.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

class tst_Endings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void signals_data();
    void signals();
    void killedCopysFilesGoAtTheNextStart();
    void lostDisplay();

private:
    QStringList workFiles() const
    {
        return QDir(m_dir->path()).entryList({"*.tmp", ".pellor4_2.*", ".*.part"}, QDir::Files | QDir::Hidden);
    }
    void start(QProcess &p, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Endings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_Endings::start(QProcess &p, const QProcessEnvironment &env)
{
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir->path());
    p.start(QStringLiteral(PELLOR_BINARY), {QStringLiteral("--"), m_dir->path()});
    QVERIFY(p.waitForStarted());
    // Once its window is up the program has made $$$.tmp and its ledger.
    const QString ledger = m_dir->filePath(".pellor4_2." + QString::number(p.processId()) + ".work");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ledger), 20000);
}

void tst_Endings::signals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void tst_Endings::signals()
{
    QFETCH(int, signal);
    QProcess p;
    start(p);
    QVERIFY(!workFiles().isEmpty());
    ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(workFiles(), QStringList());
}

void tst_Endings::killedCopysFilesGoAtTheNextStart()
{
    {
        QProcess killed;
        start(killed);
        killed.kill();
        QVERIFY(killed.waitForFinished(20000));
    }
    QVERIFY(workFiles().contains("$$$.tmp"));
    // A saved file's temporary, as a kill between its write and its rename
    // leaves it (process id 4194321 is past the kernel's largest), and a
    // user's file that only looks like one of ours.
    const QString part = m_dir->filePath(".DIR.PEL.4194321-0.part");
    QFile(part).open(QIODevice::WriteOnly);
    QFile user(m_dir->filePath("user.tmp"));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("the user's own");
    user.close();

    QProcess next;
    start(next);
    // The killed copy's $$$.tmp was taken away, so this copy has the name.
    QCOMPARE(workFiles(),
             QStringList({"$$$.tmp", ".pellor4_2." + QString::number(next.processId()) + ".work", "user.tmp"}));
    ::kill(pid_t(next.processId()), SIGTERM);
    QVERIFY(next.waitForFinished(20000));
    QCOMPARE(workFiles(), QStringList{"user.tmp"});
}

void tst_Endings::lostDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    int display = 0;
    // A display number nobody uses: -displayfd tells which one the server took.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    display = server.readLine().trimmed().toInt();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    QProcess p;
    start(p, env);
    server.kill();
    QVERIFY(server.waitForFinished(20000));
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(workFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_Endings)
#include "tst_endings.moc"
