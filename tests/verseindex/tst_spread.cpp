/*
 * Checks the functions that turn PAGE.vdx records and the module's numeral tables into the label
 * texts of a two-page spread, and also covers turning, verse-to-page lookup and commentary text.
 * The module is loaded once in initTestCase. Each spread test then rewrites PAGE.vdx with
 * writePages, so verticalSpread and romanizedSpread must read that file on each call. A Labels map
 * names only the label indices a row checks; every other label is left unchecked.
 */
#include "verseindex/spread.h"

#include "support/demofolder.h"
#include "common/recordfile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include "common/numbers.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace verseindex;

using Slots = std::array<int, 4>;
using Labels = QMap<int, QString>;
Q_DECLARE_METATYPE(Labels)

class tst_Spread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void vertical_data();
    void vertical();
    void romanized_data();
    void romanized();
    void turning_data();
    void turning();
    void partHeaderIsKeptFromTheSpreadBefore();
    void damagedPageRecords();
    void pageOfVerse_data();
    void pageOfVerse();
    void commentary();
    void everySlotShowsItsOwnVerse();

private:
    // PAGE.vdx with page p holding serials 4p-3 .. 4p, except `special`.
    void writePages(const QMap<int, Slots> &special);

    // The demo folder is shared by all tests in this file, and writePages overwrites its PAGE.vdx.
    std::unique_ptr<testsupport::DemoFolder> m_data;
    std::unique_ptr<VRDBK1> m_module;
};

void tst_Spread::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
    m_module = std::make_unique<VRDBK1>(m_data->folder());
    m_module->set_verse_serial();
    m_module->set_kanji_numerals();
    m_module->set_roman_numerals();
    m_module->load_kaisetu();
}

void tst_Spread::cleanupTestCase()
{
    m_data.reset();
}

// Each page takes four int16 serials appended in page order, one per slot. By default page p holds
// 4p-3 to 4p; for example, page 3 holds 9, 10, 11 and 12. Serials are capped at kVerseCount + 1,
// which stands for an empty slot. A page listed in special replaces all four values.
void tst_Spread::writePages(const QMap<int, Slots> &special)
{
    QByteArray bytes;
    for (int p = 1; p <= kPageCount; ++p) {
        Slots slots;
        for (int k = 0; k < 4; ++k)
            slots[size_t(k)] = qMin(4 * p - 3 + k, kVerseCount + 1);
        slots = special.value(p, slots);
        for (int s : slots)
            common::putInt16(bytes, bytes.size(), qint16(s));
    }
    QFile file(m_data->filePath("PAGE.vdx"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// page is the page asked for and after is the page the spread settles on. A spread is identified
// by its odd page, so page 2 gives 3 and page 1 stands alone. pageGou is the part text the spread
// carries forward.
void tst_Spread::vertical_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("after");
    QTest::addColumn<Labels>("labels");
    QTest::addColumn<QString>("pageGou");

    QTest::newRow("opening spread, verses 3 to 6 on the right")
        << 2 << 3
        << Labels{{25, "第一号"}, {26, "三"},         {27, "｜\u3000六"}, {31, "(2)"}, {28, "第 一 号\u3000\u3000"},
                  {29, "七"},     {30, "｜\u3000十"}, {32, "(3)"},        {3, "三"},   {12, "六"},
                  {24, "十"}}
        << " 1";
    QTest::newRow("odd page shows its spread") << 3 << 3 << Labels{{31, "(2)"}, {32, "(3)"}} << " 1";
    QTest::newRow("page 1 alone on the left")
        << 1 << 1
        << Labels{{25, ""},   {26, ""},           {27, ""},    {31, ""}, {3, ""}, {28, "第 一 号\u3000\u3000"},
                  {29, "一"}, {30, "｜\u3000二"}, {32, "(1)"}, {21, ""}}
        << " 1";
    // Serial 1185 is part 12 verse 112; the run-over page names its second verse first.
    QTest::newRow("run-over page 297")
        << 297 << 297 << Labels{{28, "第 十二 号\u3000\u3000"}, {29, "百十二"}, {30, "｜\u3000百十四"}, {32, "(297)"}}
        << "12";
    QTest::newRow("ordinary page 295") << 295 << 295 << Labels{{29, "百四"}} << "12";
    QTest::newRow("last spread") << 477 << 477
                                 << Labels{{31, "(476)"}, {32, "(477)"}, {27, "｜\u3000七十二"}, {30, "｜\u3000七十五"}}
                                 << "17";
}

void tst_Spread::vertical()
{
    QFETCH(int, page);
    QFETCH(int, after);
    QFETCH(Labels, labels);
    QFETCH(QString, pageGou);
    // Page 1 holds two verses followed by empty slots. Page 297 repeats serial 1184 from page 296,
    // which makes it a run-over page.
    writePages({{1, {1, 2, 1712, 1712}},
                {2, {3, 4, 5, 6}},
                {3, {7, 8, 9, 10}},
                {294, {1173, 1174, 1175, 1176}},
                {295, {1177, 1178, 1179, 1180}},
                {296, {1181, 1182, 1183, 1184}},
                {297, {1184, 1185, 1186, 1187}},
                {476, {1705, 1706, 1707, 1708}},
                {477, {1709, 1710, 1711, 1712}}});
    // The third argument is left at its default, so no part header is carried over from an earlier
    // spread.
    const Spread s = verticalSpread(*m_module, page);
    QCOMPARE(s.currentPage, after);
    for (auto it = labels.begin(); it != labels.end(); ++it)
        QCOMPARE(s.labels[size_t(it.key())], it.value());
    QCOMPARE(s.pageGou, pageGou);
}

void tst_Spread::romanized_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Labels>("labels");
    QTest::newRow("first spread") << 2 << Labels{{25, "I,"},  {26, "  3"},   {27, "-   6"}, {31, "-2-"}, {28, "I,"},
                                                 {29, "  7"}, {30, "-  10"}, {32, "-3-"},   {3, "  3"}};
    // Serial 994 is part 11 verse 1.
    QTest::newRow("part eleven") << 10 << Labels{{25, "\u2169\u2160,"}, {26, "  1"}, {31, "-10-"}};
    QTest::newRow("page 1 alone on the right") << 1 << Labels{{25, ""}, {31, ""}, {28, "I,"}, {32, "-1-"}};
    QTest::newRow("run-over page 297") << 297 << Labels{{28, "\u2169\u2161,"}, {29, "112"}, {32, "-297-"}};
}

void tst_Spread::romanized()
{
    QFETCH(int, page);
    QFETCH(Labels, labels);
    writePages({{1, {1, 2, 1712, 1712}},
                {2, {3, 4, 5, 6}},
                {3, {7, 8, 9, 10}},
                {10, {994, 995, 996, 997}},
                {297, {1184, 1185, 1186, 1187}}});
    const Spread s = romanizedSpread(*m_module, page);
    for (auto it = labels.begin(); it != labels.end(); ++it)
        QCOMPARE(s.labels[size_t(it.key())], it.value());
    // The halves are the romaji fields as stored, blanks included.
    if (page == 2) {
        QCOMPARE(s.labels[1].size(), 45);
        QCOMPARE(s.labels[2].size(), 38);
    }
}

// The rows pin the edges of turning: page 1 cannot go back, and the values at the last spread are
// fixed by the last row.
void tst_Spread::turning_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("opening (2, 3)") << 3 << 5 << 1;
    QTest::newRow("page 1") << 1 << 3 << 1;
    QTest::newRow("last spread") << 477 << 476 << 475;
}

void tst_Spread::turning()
{
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(nextSpreadPage(current), next);
    QCOMPARE(previousSpreadPage(current), previous);
}

// Pages 20 and 21 hold only empty slots. The blank spread shows no header of its own but keeps the
// part text passed in from spread 2.
void tst_Spread::partHeaderIsKeptFromTheSpreadBefore()
{
    writePages({{20, {1712, 1712, 1712, 1712}}, {21, {1712, 1712, 1712, 1712}}});
    const Spread before = verticalSpread(*m_module, 2);
    const Spread blank = verticalSpread(*m_module, 20, before.pageGou);
    QCOMPARE(blank.labels[25], QString());
    QCOMPARE(blank.pageGou, before.pageGou);
}

// Zero, negative and out-of-range serials all give blank labels, just like the empty-slot value.
// Page 3 still shows its number, but its last-verse label stays empty because its other slots are
// zero.
void tst_Spread::damagedPageRecords()
{
    writePages({{2, {0, -4, 30000, 1712}}, {3, {5, 0, 0, 0}}});
    const Spread s = verticalSpread(*m_module, 2);
    for (int n : {1, 2, 3, 4, 10, 25, 26, 27, 31})
        QCOMPARE(s.labels[size_t(n)].trimmed(), QString());
    QCOMPARE(s.labels[32], QStringLiteral("(3)"));
    QCOMPARE(s.labels[30], QString());
    const Spread r = romanizedSpread(*m_module, 2);
    // A romanized half with no verse is still 45 blanks wide.
    QCOMPARE(r.labels[1], QString(45, u' '));

    // A corpus folder with no files at all shows empty spreads.
    QTemporaryDir empty;
    VRDBK1 nothing{common::DataFolder(empty.path())};
    nothing.set_kanji_numerals();
    const Spread none = verticalSpread(nothing, 2);
    QCOMPARE(none.labels[25], QString());
    // With no data files at all, page 2 still settles on page 3 and shows blank labels.
    QCOMPARE(none.currentPage, 3);
}

void tst_Spread::pageOfVerse_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("found");
    QTest::newRow("1-1") << 1 << 1 << true;
    QTest::newRow("17-75") << 17 << 75 << true;
    QTest::newRow("2-48") << 2 << 48 << false;
    QTest::newRow("part 0") << 0 << 5 << false;
}

// A found page must equal the int16 stored in PAG2.vdx at the verse's serial. A pair that names no
// verse returns no value.
void tst_Spread::pageOfVerse()
{
    QFETCH(int, part);
    QFETCH(int, verse);
    QFETCH(bool, found);
    const auto page = verseindex::pageOfVerse(*m_module, part, verse);
    QCOMPARE(page.has_value(), found);
    if (found) {
        common::RecordFile pag2(m_data->filePath("PAG2.vdx"), 2);
        QVERIFY(pag2.open());
        QCOMPARE(*page, int(pag2.read(m_module->verse_serial(part, verse)).int16(0)));
    }
}

// Verse 0 and a pair that names no verse give empty text. Otherwise the text is the kanji record's
// two halves joined by two blanks, then a blank line, then the commentary.
void tst_Spread::commentary()
{
    QCOMPARE(verseCommentary(*m_module, " 1", 0), QString());
    QCOMPARE(verseCommentary(*m_module, " 2", 48), QString());
    const QString text = verseCommentary(*m_module, " 1", 3);
    common::RecordFile kanji(m_data->filePath("VRDBK2.vdx"), 65);
    QVERIFY(kanji.open());
    const common::Record r = kanji.read(3);
    QCOMPARE(text, r.cutText(0, 34) + "  " + r.cutText(34, 31) + "\r\n\r\n" + m_module->kaisetu_text(1, 3));
    QVERIFY(m_module->kaisetu_text(1, 3).startsWith("第一号第三番"));
}

// A spread may show the end of one part and the start of the next: a verse
// number clicked there shows its own verse, not the verse of that number in
// the part of the last page header.
void tst_Spread::everySlotShowsItsOwnVerse()
{
    // With the default layout, slot s of the spread starting at even page p holds serial
    // 4p-3+(s-1). For example, page 2 slot 5 holds serial 9, which is the first verse of page 3.
    writePages({});
    common::RecordFile kana(m_data->filePath("VRDBK.vdx"), GenRecord::kLength);
    QVERIFY(kana.open());
    int twoParts = 0;
    for (int page = 2; page < kPageCount; page += 2) {
        for (const Spread &spread : {verticalSpread(*m_module, page), romanizedSpread(*m_module, page)}) {
            QSet<QString> parts;
            for (int slot = 1; slot <= 8; ++slot) {
                const int expectedSerial = 4 * page - 3 + (slot - 1); // pages p and p + 1 in a row
                if (expectedSerial > kVerseCount)
                    continue;
                const GenRecord g(kana.read(expectedSerial));
                parts.insert(g.gou());
                const QString shown = verseCommentary(*m_module, spread.slotGou[size_t(slot)],
                                                      common::readNumber(spread.slotBan[size_t(slot)]));
                QVERIFY2(shown.endsWith(m_module->kaisetu_text(g.gouValue(), g.banValue())),
                         qPrintable(QStringLiteral("page %1 slot %2").arg(page).arg(slot)));
                QVERIFY(!shown.isEmpty());
            }
            twoParts += parts.size() > 1 ? 1 : 0;
        }
    }
    // At least one spread must span two parts; otherwise this test would never exercise the case
    // it exists for.
    QVERIFY(twoParts > 0);
}

QTEST_GUILESS_MAIN(tst_Spread)
#include "tst_spread.moc"
