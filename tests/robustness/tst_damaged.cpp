// Every program's main window and main commands on damaged data folders:
// each run ends in the program's own behaviour or a clear message, never in
// a crash or a hang.

#include "biography/KORVANMAIN.h"
#include "doctrine/KORVANMAIN.h"
#include "glossaryapp/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/VRDPAGE.h"
#include "songnotes/program.h"
#include "verseindex/VRDGOU.h"
#include "verseindex/VRDKAMI.h"
#include "verseindex/VRDMAIN.h"
#include "verseindex/VRDPAGE.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"
#include "verseindex/vrdromj.h"

#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/fixtures.h"
#include "support/widgetdriver.h"
#include "glossary/glossaryhost.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// Each kind is one way of spoiling a copy of the demo folder. damage() applies exactly one kind
// per test row, and programs_data() pairs every kind with every walk.
enum class Damage {
    Missing,
    Empty,
    TornRecords,
    RandomText,
    RandomRecords,
    LongLine,
    ManyLines,
    NoEnd,
    Fifos,       // a FIFO at every data file's name: opening one to read would wait for ever
    DeviceLinks, // a link to /dev/zero at every name: reading one would never end
    LinksOut,    // a link to a file outside the folder at every name, also at those the programs write
};

// Names the programs write into their folder: settings and generated files.
const QStringList kWrittenFiles
    = {"IRO.vdx", "LUMO.DIR", "DIR.PEL", "brelin.lmo", "korvan.lmo", "rimdal.lmo", "$$$.tmp"};

// These are the line-based files that RandomText and LongLine rewrite and that ManyLines and NoEnd
// partly rewrite. RandomText seeds file i with i + 1, so KAISETSU.VDX always gets the bytes of
// seed 1.
const QStringList kTextFiles
    = {"KAISETSU.VDX",  "wendik.jtn",    "pellor.pel", "Korvan.krv",   "tavlen.lmo",  "vrdbk62.TXT",
       "tavlen1_2.txt", "pellor4_2.txt", "LUMO35.TXT", "rimdal22.TXT", "wendik30.TXT"};
// RandomRecords keeps each of these files' sizes but replaces their contents. TornRecords cuts
// bytes off their ends. One name is not ASCII, so QFile::encodeName and QDir paths are exercised
// with it.
const QStringList kRecordFiles = {"VRDBK.vdx", "VRDBK2.vdx", "VRDBK3.vdx", "VRDBK4.vdx",  "PAGE.vdx",
                                  "PAG2.vdx",  "KAMI.vdx",   "SIMO.vdx",   "brelin2.ran", "Halvenn教典.ran"};

using testsupport::readBytes;
using testsupport::writeBytes;

// A fixed seed gives the same bytes on every run, so a failing row can be repeated exactly. Only
// the low 8 bits of each 32-bit draw are kept.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.generate() & 0xFF);
    return bytes;
}

// Changes the copy in dir in place. outside is only used by LinksOut, as the home of the real
// files and the decoys the links point at.
void damage(QDir dir, Damage kind, const QDir &outside)
{
    // The list is taken once, before any case changes the folder, so Fifos, DeviceLinks and
    // LinksOut replace exactly the files the pristine copy had.
    const QStringList files = dir.entryList(QDir::Files);
    switch (kind) {
    case Damage::Fifos:
        for (const QString &name : files) {
            // The file has to go first, because mkfifo fails on a name that already exists.
            dir.remove(name);
            ::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0644);
        }
        break;
    case Damage::DeviceLinks:
        for (const QString &name : files) {
            dir.remove(name);
            // QFile::link does not replace an existing entry either, hence the remove before it.
            QFile::link(QStringLiteral("/dev/zero"), dir.filePath(name));
        }
        break;
    case Damage::LinksOut:
        for (const QString &name : files) {
            // Each data file moves out and a link takes its place. The programs still read the
            // real contents, but any write through the link lands in outside.
            QFile::rename(dir.filePath(name), outside.filePath(name));
            QFile::link(outside.filePath(name), dir.filePath(name));
        }
        // The names the programs write get links too, pointing at decoys holding "decoy\r\n". A
        // program that writes settings through such a link changes a decoy, which the byte
        // comparison in programs() catches.
        for (const QString &name : kWrittenFiles) {
            writeBytes(outside.filePath(name), "decoy\r\n");
            QFile::link(outside.filePath(name), dir.filePath(name));
        }
        break;
    case Damage::Missing:
        // This is the same file list as above. The folder is simply emptied of its files.
        for (const QString &name : dir.entryList(QDir::Files))
            dir.remove(name);
        break;
    case Damage::Empty:
        // Every name stays, but each file has zero bytes.
        for (const QString &name : dir.entryList(QDir::Files))
            writeBytes(dir.filePath(name), QByteArray());
        break;
    case Damage::TornRecords:
        for (const QString &name : kRecordFiles) {
            // The last 7 bytes are dropped. qMax keeps the length from going negative: a 5-byte
            // file gives left(0), an empty file.
            const QByteArray bytes = readBytes(dir.filePath(name));
            writeBytes(dir.filePath(name), bytes.left(qMax<qsizetype>(0, bytes.size() - 7)));
        }
        break;
    case Damage::RandomText:
        for (int i = 0; i < kTextFiles.size(); ++i)
            writeBytes(dir.filePath(kTextFiles[i]), randomBytes(20000, quint32(i + 1)));
        break;
    case Damage::RandomRecords:
        for (int i = 0; i < kRecordFiles.size(); ++i) {
            // Seeds start at 100, so these bytes never match any RandomText file's bytes.
            const qsizetype size = readBytes(dir.filePath(kRecordFiles[i])).size();
            writeBytes(dir.filePath(kRecordFiles[i]), randomBytes(int(size), quint32(100 + i)));
        }
        break;
    case Damage::LongLine: {
        // One line of a million 'x' followed by CRLF is put before each file's own contents, so
        // the rest of each file is left intact.
        const QByteArray line = QByteArray(1000000, 'x') + "\r\n";
        for (const QString &name : kTextFiles)
            writeBytes(dir.filePath(name), line + readBytes(dir.filePath(name)));
        break;
    }
    case Damage::ManyLines: {
        QByteArray lines;
        // The 5000 short CRLF lines are placed between a few leading lines and the closing lines
        // each file ends with, so every file keeps its outline but becomes far longer.
        for (int i = 0; i < 5000; ++i)
            lines += "line\r\n";
        writeBytes(dir.filePath("wendik.jtn"), "dictionary\r\nY\r\nHEAD\r\nhead\r\n" + lines + "/\r\n*end\r\n");
        writeBytes(dir.filePath("pellor.pel"), "first\r\nsecond\r\n" + lines + "/\r\n");
        writeBytes(dir.filePath("Korvan.krv"), "title\r\n" + lines + "\r\n");
        writeBytes(dir.filePath("KAISETSU.VDX"), "heading\r\n" + lines + "/\r\n");
        // tavlen.lmo gets only the lines, with nothing before or after them.
        writeBytes(dir.filePath("tavlen.lmo"), lines);
        break;
    }
    case Damage::NoEnd: {
        QByteArray glossary = readBytes(dir.filePath("wendik.jtn"));
        // Size minus the index of the last "/\r\n" is the count of bytes from that marker on. For
        // a 100-byte file whose last marker starts at 90, 10 bytes go. With no marker, lastIndexOf
        // gives -1, chop gets size + 1, and the result is empty.
        glossary.chop(glossary.size() - glossary.lastIndexOf("/\r\n"));
        writeBytes(dir.filePath("wendik.jtn"), glossary);
        QByteArray corpus = readBytes(dir.filePath("pellor.pel"));
        corpus.chop(3); // the last "/" line
        writeBytes(dir.filePath("pellor.pel"), corpus);
        break;
    }
    }
}

using testsupport::child;
// The walk tries every command a window may have.
const auto trigger = testsupport::triggerIfThere;
const auto enter = testsupport::enterText;

// Returns the first top-level widget of type W, visible or not, or null. Each follow-up below runs
// only when its command produced a window; on a damaged folder the program may show a message
// instead.
template <class W>
W *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<W *>(w))
            return found;
    }
    return nullptr;
}

// Deletes the windows the commands opened; `owner` lives on the stack.
void closeTopLevels(QWidget *owner)
{
    // Only QMainWindow top levels are gathered, and owner is skipped because its destructor runs
    // when the walk returns. QPointer turns null if deleting one window deletes another first, so
    // qDeleteAll then deletes null, a no-op, instead of freeing a window twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != owner && qobject_cast<QMainWindow *>(w))
            windows << w;
    }
    qDeleteAll(windows);
}

// What a reader does in wvrdbk62, every command that reads a file.
void walkVerseIndex(const QString &folder)
{
    // The program and its main window live on this stack and are destroyed at return, after
    // closeTopLevels has removed the windows the commands opened.
    verseindex::Program p{common::DataFolder(folder)};
    verseindex::VRDMAIN main(p);
    trigger(&main, "MANYUARU");
    trigger(&main, "VRDBK");
    if (auto *page = topLevel<verseindex::VRDPAGE>()) {
        page->nextSpread();
        page->showCommentary(1);
        page->askPage();
    }
    trigger(&main, "RVRDBK");
    trigger(&main, "NANGOU");
    if (auto *lookup = topLevel<verseindex::VRDGOU>()) {
        enter(child<QLineEdit>(lookup, "Text3"), "1-1");
        lookup->nextVerse();
        trigger(lookup, "H_ROMAJI");
        lookup->copyVerse();
    }
    trigger(&main, "KAMISHIMO");
    if (auto *kana = topLevel<verseindex::VRDKAMI>()) {
        kana->choose(verseindex::Half::Upper, 1703);
        kana->choose(verseindex::Half::Lower, 1661);
    }
    trigger(&main, "YOGO");
    if (auto *search = topLevel<verseindex::VRDYOG>()) {
        trigger(search, "K_GEN");
        enter(child<QLineEdit>(search, "Text1"), QStringLiteral("こ"));
        search->selectHit(0);
        p.module.export_folder = folder;
        search->kekka_kakidasi();
        search->kekka_clip();
    }
    closeTopLevels(&main);
}

// What a reader does in tavlen1_2, every command that reads a file.
void walkSongNotes(const QString &folder)
{
    songnotes::Program p{common::DataFolder(folder)};
    songnotes::VRDMAIN main(p);
    // On a damaged folder the main window may not start, so the viewer and the commands are only
    // tried when it did.
    if (main.isStarted()) {
        songnotes::VRDPAGE viewer(p);
        for (int i = 0; i < 15; ++i)
            viewer.next();
        trigger(&main, "MANYUARU");
    }
}

// What a reader does in pellor4_2, every command that reads a file.
void walkDirections(const QString &folder)
{
    directions::pellor_main w{common::DataFolder(folder)};
    trigger(&w, "START1");
    enter(child<QLineEdit>(&w, "Text3"), QStringLiteral("伺い"));
    // The list-driven commands need at least one history entry. Without one, clicking row 0 would
    // have no row to act on.
    if (w.history().count() > 0) {
        testsupport::clickRow(child<QAbstractItemView>(&w, "List1"), 0);
        child<QPushButton>(&w, "Command1")->click();
        enter(child<QLineEdit>(&w, "Text3"), QStringLiteral("普請"));
        trigger(&w, "touroku");
        trigger(&w, "kakidasi");
        trigger(&w, "kakidasi_w");
        trigger(&w, "ITIRAN");
    }
    trigger(&w, "SETUMEI");
    trigger(&w, "t_hyojii");
    closeTopLevels(&w);
}

// What a reader does in Lumo35, every command that reads a file.
void walkBiography(const QString &folder)
{
    biography::KORVANMAIN w{common::DataFolder(folder)};
    if (w.isStarted()) {
        trigger(&w, "brelinserch");
        enter(child<QLineEdit>(&w, "Text1"), QStringLiteral("旅"));
        // clicked is emitted directly with row 0, as a mouse click would, and only when the list
        // has a row.
        if (auto *list = child<QListWidget>(&w, "List3"); list->count() > 0)
            Q_EMIT list->clicked(list->model()->index(0, 0));
        trigger(&w, "SERCH");
        enter(child<QLineEdit>(&w, "Text1"), QStringLiteral("旅"));
        trigger(&w, "KAKIDASI");
        trigger(&w, "BRELINITIRAN");
        trigger(&w, "itiran");
        trigger(&w, "MANYUAL");
    }
}

// What a reader does in rimdal22, every command that reads a file.
void walkDoctrine(const QString &folder)
{
    doctrine::KORVANMAIN w{common::DataFolder(folder)};
    if (w.isStarted()) {
        trigger(&w, "brelinserch");
        enter(child<QLineEdit>(&w, "Text1"), QStringLiteral("教"));
        trigger(&w, "ichirann2");
        if (auto *list = child<QListWidget>(&w, "List3"); list->count() > 0)
            Q_EMIT list->clicked(list->model()->index(0, 0));
        trigger(&w, "BRELINITIRAN");
    }
}

// What a reader does in wendik30, every command that reads a file.
void walkGlossaryProgram(const QString &folder)
{
    glossaryapp::KORVANMAIN w{common::DataFolder(folder)};
    if (w.isStarted()) {
        trigger(&w, "SERCH");
        enter(child<QLineEdit>(&w, "Text4"), QStringLiteral("光"));
        trigger(&w, "honbun1");
        enter(child<QLineEdit>(&w, "Text3"), QStringLiteral("光"));
        for (const char *item : {"yogoichiran", "yogoichiran2", "jinmei", "jinmei2", "kyokai", "kousya", "chimei"})
            trigger(&w, item);
        trigger(&w, "MANYUAL");
    }
}

// What a reader does in jiten, every command that reads a file.
void walkGlossaryWindow(const QString &folder)
{
    // The glossary window needs a host widget and a term set before open().
    glossary::GlossaryHost host{common::DataFolder(folder), glossary::JitenConfig()};
    QWidget hostWindow;
    host.glossaryTerm = QStringLiteral("光");
    host.open(&hostWindow, nullptr, QString());
    if (host.window()) {
        trigger(host.window(), "yogo1");
        trigger(host.window(), "jinmei");
        // The glossary window is deleted here, while host and hostWindow still exist.
        delete host.window();
    }
}

// The programs walked over a damaged folder (the folder holds its files).
const QList<QPair<const char *, void (*)(const QString &folder)>> &walks()
{
    // The table is built once and shared. programs_data() names its rows after these strings, and
    // programs() finds its walk by comparing against them, so the two must match exactly.
    static const QList<QPair<const char *, void (*)(const QString &)>> list = {
        {"wvrdbk62", walkVerseIndex},  {"tavlen1_2", walkSongNotes}, {"pellor4_2", walkDirections},
        {"Lumo35", walkBiography},     {"rimdal22", walkDoctrine},   {"wendik30", walkGlossaryProgram},
        {"jiten", walkGlossaryWindow},
    };
    return list;
}

} // namespace

// Lets Damage be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Damage)

class tst_Damaged : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programs_data();
    void programs();

private:
    // Holds the demo data, made once. Each row copies it before damaging the copy, so every row
    // starts from the same undamaged files.
    QTemporaryDir m_pristine;
};

void tst_Damaged::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::makeDemoData(m_pristine.path(), &error), qPrintable(error));
}

void tst_Damaged::programs_data()
{
    QTest::addColumn<Damage>("kind");
    QTest::addColumn<QString>("program");
    // 11 kinds times 7 walks give 77 rows, each named like "fifos, jiten".
    const QList<QPair<const char *, Damage>> kinds = {
        {"missing", Damage::Missing},
        {"empty", Damage::Empty},
        {"torn records", Damage::TornRecords},
        {"random text", Damage::RandomText},
        {"random records", Damage::RandomRecords},
        {"long line", Damage::LongLine},
        {"many lines", Damage::ManyLines},
        {"no end", Damage::NoEnd},
        {"fifos", Damage::Fifos},
        {"links to a device", Damage::DeviceLinks},
        {"links out of the folder", Damage::LinksOut},
    };
    for (const auto &kind : kinds) {
        for (const auto &walk : walks())
            QTest::addRow("%s, %s", kind.first, walk.first) << kind.second << QString::fromLatin1(walk.first);
    }
}

void tst_Damaged::programs()
{
    QFETCH(Damage, kind);
    QFETCH(QString, program);
    // outside is a second temporary directory, so the files LinksOut moves and its decoys sit away
    // from the damaged folder. Both directories are removed when the row ends.
    QTemporaryDir dir;
    QTemporaryDir outside;
    // Only plain files are copied; the pristine folder's subdirectories are not.
    for (const QString &name : QDir(m_pristine.path()).entryList(QDir::Files))
        QFile::copy(QDir(m_pristine.path()).filePath(name), dir.filePath(name));
    damage(QDir(dir.path()), kind, QDir(outside.path()));
    // before holds the bytes of every file in outside once the damage is done. It stays empty
    // unless kind is LinksOut.
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(outside.path()).entryList(QDir::Files))
        before.insert(name, readBytes(outside.filePath(name)));
    // ui lives through the whole walk, and its messages are checked after the walk ends.
    testsupport::FakeUiServices ui;
    ui.answers = QStringList{"5", "1", "1", "1", "5"};

    // Only the walk whose name equals program runs.
    for (const auto &walk : walks()) {
        if (program == QLatin1String(walk.first))
            walk.second(dir.path());
    }
    // Nothing was written through a link.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(readBytes(outside.filePath(it.key())) == it.value(), qPrintable(it.key()));
    // QMap keys come out sorted, so comparing them with the sorted listing also shows that no file
    // was added to or removed from outside.
    QStringList after = QDir(outside.path()).entryList(QDir::Files);
    after.sort();
    QCOMPARE(after, before.keys());
    // Whatever happened was reported through the program's own messages,
    // never under the hourglass.
    for (const auto &m : ui.messages) {
        QVERIFY(!m.text.isEmpty());
        QVERIFY2(!m.busyPointer, qPrintable(m.text));
    }
}

QTEST_MAIN(tst_Damaged)
#include "tst_damaged.moc"
