/*
 * Checks the kana index of verses, which comes in two halves. kanaIndexLines builds the display
 * lines, kanaItems the kana menus, and the VRDKAMI window shows one half in its list and scrolls
 * to a chosen kana. Expected lines are rebuilt directly from the 2-byte index records of KAMI.vdx,
 * which give verse serials, and the 75-byte verse records of VRDBK.vdx. The window builds a half's
 * lines only when switching halves; choosing another kana of the same half only scrolls.
 */
#include "verseindex/VRDKAMI.h"
#include "verseindex/kanaindex.h"
#include "verseindex/program.h"

#include "support/demofolder.h"
#include "common/recordfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace verseindex;

class tst_KanaIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void lines();
    void damagedIndex();
    void menus();
    void scrolling();

private:
    std::unique_ptr<testsupport::DemoFolder> m_data;
};

void tst_KanaIndex::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
}

void tst_KanaIndex::cleanupTestCase()
{
    m_data.reset();
}

void tst_KanaIndex::lines()
{
    const QStringList upper = kanaIndexLines(m_data->folder(), Half::Upper);
    // Two lines per rank for 1711 ranks: 2 × 1711 = 3422.
    QCOMPARE(upper.size(), 3422);
    common::RecordFile kami(m_data->filePath("KAMI.vdx"), 2), gen(m_data->filePath("VRDBK.vdx"), 75);
    QVERIFY(kami.open() && gen.open());
    for (int rank : {1, 202, 1703, 1711}) {
        // Each rank is looked up in two steps: its index record gives a serial, and that serial's
        // verse record gives the text. The top line joins two fields with two blanks; the line
        // below is 66 blanks, then the first two characters, a dash and the next three.
        const common::Record g = gen.read(kami.read(rank).int16(0));
        QCOMPARE(upper[topLineOf(rank)], g.cutText(5, 38) + "  " + g.wholeText(43, 32));
        QCOMPARE(upper[topLineOf(rank) + 1], QString(66, u' ') + g.wholeText(0, 2) + "-" + g.wholeText(2, 3));
    }
    QVERIFY(upper[topLineOf(202)].startsWith(QStringLiteral("か")));
    QVERIFY(upper[topLineOf(1703)].startsWith(QStringLiteral("え")));
    const QStringList lower = kanaIndexLines(m_data->folder(), Half::Lower);
    QCOMPARE(lower.size(), 3422);
    QVERIFY(lower[topLineOf(1241)].contains(QStringLiteral("  の")));
}

// Serials past the end of a short verse file (and 0, negative, the partial
// last record) read as record by record would: blanks, or what there is.
void tst_KanaIndex::damagedIndex()
{
    QTemporaryDir dir;
    QFile verses(m_data->filePath("VRDBK.vdx"));
    QVERIFY(verses.open(QIODevice::ReadOnly));
    // 75 * 2 + 40 = 190 bytes: verse records 1 and 2 whole, and 40 of the 75 bytes of record 3.
    const QByteArray twoAndAHalf = verses.read(75 * 2 + 40);
    QFile out(dir.filePath("VRDBK.vdx"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(twoAndAHalf);
    out.close();
    QByteArray index;
    // Serials are written in host byte order as 2-byte values: valid ones, ones past the shortened
    // file, zero and a negative.
    for (qint16 serial : {1, 2, 3, 4, 0, -5, 1711, 2, 3})
        index += QByteArray(reinterpret_cast<const char *>(&serial), 2);
    index += char(3); // half a number at the end
    QFile kamiOut(dir.filePath("KAMI.vdx"));
    QVERIFY(kamiOut.open(QIODevice::WriteOnly));
    kamiOut.write(index);
    kamiOut.close();

    const QStringList upper = kanaIndexLines(common::DataFolder(dir.path()), Half::Upper);
    common::RecordFile kami(dir.filePath("KAMI.vdx"), 2), gen(dir.filePath("VRDBK.vdx"), 75);
    QVERIFY(kami.open() && gen.open());
    QCOMPARE(upper.size(), 3422);
    for (int rank = 1; rank <= 1711; ++rank) {
        const int serial = kami.read(rank).int16(0);
        // Serials below 1 expect a blank 75-byte record; others expect whatever the same
        // RecordFile read yields, so the window must read exactly as record-by-record reading
        // does.
        const common::Record g = serial >= 1 ? gen.read(serial) : common::Record({}, 75);
        QCOMPARE(upper[topLineOf(rank)], g.cutText(5, 38) + "  " + g.wholeText(43, 32));
        QCOMPARE(upper[topLineOf(rank) + 1], QString(66, u' ') + g.wholeText(0, 2) + "-" + g.wholeText(2, 3));
    }
    QVERIFY(!upper[topLineOf(3)].trimmed().isEmpty()); // the partial record shows what it holds
}

void tst_KanaIndex::menus()
{
    // The upper menu has 35 kana and the lower one 40.
    QCOMPARE(kanaItems(Half::Upper).size(), size_t(35));
    QCOMPARE(kanaItems(Half::Lower).size(), size_t(40));
    // "え" stands after "う" in both menus.
    QCOMPARE(kanaItems(Half::Upper)[3].kana, QStringLiteral("え"));
    QCOMPARE(kanaItems(Half::Lower)[3].kana, QStringLiteral("え"));
    Program program(m_data->folder());
    VRDKAMI window(program, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("上下の句"));
    QCOMPARE(window.findChild<QAction *>("wo")->text(), QStringLiteral("を"));
    QCOMPARE(window.findChild<QAction *>("ro1")->text(), QStringLiteral("ろ"));
    // Lower-half actions carry a 1 suffix, so ro1 exists and plain ro does not.
    QVERIFY(!window.findChild<QAction *>("ro"));
    QCOMPARE(window.findChild<QListWidget *>("List1")->count(), 0);
}

void tst_KanaIndex::scrolling()
{
    Program program(m_data->folder());
    VRDKAMI window(program, nullptr);
    window.show();
    auto *list = window.findChild<QListWidget *>("List1");
    window.findChild<QAction *>("a")->trigger();
    QCOMPARE(list->count(), 3422);
    QCOMPARE(window.builtHalf(), 1);
    QCOMPARE(list->verticalScrollBar()->value(), 0);

    // Another kana of the same half only scrolls: no file is read.
    QVERIFY(QFile::rename(m_data->filePath("VRDBK.vdx"), m_data->filePath("VRDBK.bak")));
    window.findChild<QAction *>("ka")->trigger();
    // 402 and 3404 are two lines for each rank before ranks 202 and 1703, whose top lines lines()
    // checks for か and え. The scroll bar may stop at its maximum, hence qMin.
    QCOMPARE(list->verticalScrollBar()->value(), 402);
    window.findChild<QAction *>("e")->trigger();
    QCOMPARE(list->verticalScrollBar()->value(), qMin(3404, list->verticalScrollBar()->maximum()));
    QVERIFY(list->item(3404)->text().startsWith(QStringLiteral("え")));
    // Opening would have created an empty file.
    QVERIFY(!QFile::exists(m_data->filePath("VRDBK.vdx")));
    QVERIFY(QFile::rename(m_data->filePath("VRDBK.bak"), m_data->filePath("VRDBK.vdx")));

    const QString upperFirst = list->item(0)->text();
    window.findChild<QAction *>("a1")->trigger();
    // a1 switches to the lower half, which is rebuilt from the files, so the first line changes.
    QCOMPARE(window.builtHalf(), 2);
    QCOMPARE(list->count(), 3422);
    QVERIFY(list->item(0)->text() != upperFirst);
    window.findChild<QAction *>("mi1")->trigger();
    // 2 * 1369 - 2 is 2736, the top line of rank 1369 at two lines per rank.
    QCOMPARE(list->verticalScrollBar()->value(), qMin(2 * 1369 - 2, list->verticalScrollBar()->maximum()));
}

QTEST_MAIN(tst_KanaIndex)
#include "tst_kanaindex.moc"
