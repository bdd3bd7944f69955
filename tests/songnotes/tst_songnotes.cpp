/*
 * Tests the song-notes program against a demo data folder that is built once for the whole test
 * case and shared by every test. VRDBK1 holds the song table and the commentary blocks, and
 * sectionView turns one section into its verse labels, title label and commentary text. The
 * VRDPAGE and VRDGOU windows show those views through a Program that owns the module, while
 * VRDMAIN starts the program, shows the manual and opens both viewers. A test that changes the
 * demo folder must restore it before returning, since later tests read the same files.
 */
#include "songnotes/VRDGOU.h"
#include "songnotes/VRDMAIN.h"
#include "songnotes/VRDPAGE.h"
#include "songnotes/program.h"
#include "songnotes/vrdbk1.h"

#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/fixtures.h"
#include "commonwidgets/textbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace songnotes;

class tst_Songnotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void songTable();
    void commentaryBlocks_data();
    void commentaryBlocks();
    void sectionLabels();
    void readingOrder_data();
    void readingOrder();
    void commentaryBoxStaysShown();
    void commentaryWindow();
    void mainWindow();
    void missingCommentaryEndsTheProgram();

private:
    std::unique_ptr<testsupport::DemoFolder> m_data;
    std::unique_ptr<testsupport::FakeUiServices> m_ui;
};

void tst_Songnotes::initTestCase()
{
    m_data = std::make_unique<testsupport::DemoFolder>();
    // Built once rather than per test; if it is invalid, the whole run fails with the fixture's
    // error.
    QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
    m_ui = std::make_unique<testsupport::FakeUiServices>();
}

void tst_Songnotes::cleanupTestCase()
{
    m_ui.reset();
    m_data.reset();
}

void tst_Songnotes::songTable()
{
    VRDBK1 m;
    m.load_song_table();
    // The table holds 252 filled cells, and the checks below pin down which cells are empty and
    // which are not.
    QCOMPARE(m.filledCells(), 252);
    QVERIFY(!m.song_lines[0][2][0].isEmpty());
    QVERIFY(m.song_lines[0][1][0].isEmpty());
    QVERIFY(m.song_lines[1][3][2].isEmpty());
    QVERIFY(!m.song_lines[3][3][2].isEmpty());
    QVERIFY(!m.song_lines[7][10][4].isEmpty());
    QVERIFY(m.song_lines[11][10][4].isEmpty());
    QVERIFY(m.song_lines[13][9][1].isEmpty());
}

void tst_Songnotes::commentaryBlocks_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    // Each block is followed by a "/" line; the last "/" closes block 17 without opening an 18th,
    // so entry 18 stays empty.
    QStringList seventeen;
    for (int i = 1; i <= 17; ++i)
        seventeen << QStringLiteral("解説%1").arg(i) << "/";
    QTest::newRow("17 blocks, the last / adds none") << seventeen << true << 17 << "解説17\r\n";
    QTest::newRow("entry 18 stays empty") << seventeen << true << 18 << "";
    QTest::newRow("two / make an empty block") << QStringList{"一", "/", "/", "三"} << true << 2 << "";
    // Lines keep their blanks, empty lines are kept, and each line ends in \r\n.
    QTest::newRow("lines kept untrimmed") << QStringList{" 一 ", "", "二"} << true << 1 << " 一 \r\n\r\n二\r\n";
    QStringList nineteen;
    for (int i = 1; i <= 19; ++i)
        nineteen << QStringLiteral("解説%1").arg(i) << "/";
    // Nineteen blocks do not fit the entries, so loading fails.
    QTest::newRow("19 blocks do not fit") << nineteen << false << 1 << "";
}

void tst_Songnotes::commentaryBlocks()
{
    QFETCH(QStringList, file);
    QFETCH(bool, loaded);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QTemporaryDir dir;
    testsupport::writeLines(dir.filePath("tavlen.lmo"), file);
    VRDBK1 m;
    QCOMPARE(m.load_commentary(dir.filePath("tavlen.lmo")), loaded);
    // Entries are checked only when loading succeeded; entries are numbered from 1.
    if (loaded)
        QCOMPARE(m.commentary_texts[size_t(entry)], text);
    // A missing file also makes loading fail.
    QVERIFY(!m.load_commentary(dir.filePath("missing.lmo")));
}

void tst_Songnotes::sectionLabels()
{
    VRDBK1 m;
    m.load_song_table();
    m.load_commentary(m_data->filePath("tavlen.lmo"));
    // Counts the non-empty verse labels 1 to 22 of one section; label 23 holds the section title.
    const auto filled = [&](int s) {
        const SectionView v = sectionView(m, s);
        int n = 0;
        for (int i = 1; i <= 22; ++i)
            n += v.labels[size_t(i)].isEmpty() ? 0 : 1;
        return n;
    };
    QCOMPARE(filled(7), 22);
    QCOMPARE(filled(11), 21);
    QCOMPARE(filled(3), 20);
    QCOMPARE(filled(1), 12); // verses 3 to 10 have one line
    QCOMPARE(filled(13), 16);
    QCOMPARE(filled(0), 9);
    QCOMPARE(sectionView(m, 0).labels[23], QStringLiteral("Tavlen"));
    QCOMPARE(sectionView(m, 5).labels[23], QStringLiteral("五の段"));
    // Section 0 shows entries 1 to 3 joined, while sections 13 and 12 each show a single entry.
    QCOMPARE(sectionView(m, 0).commentary, m.commentary_texts[1] + m.commentary_texts[2] + m.commentary_texts[3]);
    QCOMPARE(sectionView(m, 13).commentary, m.commentary_texts[4]);
    QCOMPARE(sectionView(m, 12).commentary, m.commentary_texts[16]);
}

void tst_Songnotes::readingOrder_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("section");
    // Traced from the rows: kudari_0 opens section 0 and kudari_013 section 13; JIGOU goes from 0
    // to 13, from 13 to 1 and from 12 back to 0, and ZENKOU walks the same order backwards.
    QTest::newRow("12, then next") << "kudari_012"
                                   << "JIGOU" << 0;
    QTest::newRow("12, then previous") << "kudari_012"
                                       << "ZENKOU" << 11;
    QTest::newRow("opening, then previous") << "kudari_0"
                                            << "ZENKOU" << 12;
    QTest::newRow("part 4, then next") << "kudari_013"
                                       << "JIGOU" << 1;
    QTest::newRow("opening, then next") << "kudari_0"
                                        << "JIGOU" << 13;
}

void tst_Songnotes::readingOrder()
{
    QFETCH(QString, item);
    QFETCH(QString, step);
    QFETCH(int, section);
    Program program(m_data->folder());
    program.module.load_song_table();
    program.module.load_commentary(m_data->filePath("tavlen.lmo"));
    VRDPAGE viewer(program);
    QCOMPARE(viewer.labelText(23), QStringLiteral("Tavlen"));
    viewer.findChild<QAction *>(item)->trigger();
    viewer.findChild<QAction *>(step)->trigger();
    // sectionAt turns the viewer's position back into a section number.
    QCOMPARE(sectionAt(viewer.sectionPos()), section);
    QCOMPARE(viewer.labelText(23), sectionView(program.module, section).labels[23]);
}

void tst_Songnotes::commentaryBoxStaysShown()
{
    Program program(m_data->folder());
    program.module.load_song_table();
    program.module.load_commentary(m_data->filePath("tavlen.lmo"));
    VRDPAGE viewer(program);
    auto *box = viewer.findChild<QPlainTextEdit *>("Text1");
    // The commentary box starts hidden.
    QVERIFY(box->isHidden());
    // Two steps from the opening: section 0 to 13, then 13 to 1.
    viewer.next();
    viewer.next();
    viewer.findChild<QAction *>("kaisetsu")->trigger();
    QVERIFY(!box->isHidden());
    // The box shows the section's commentary with \r\n turned into \n.
    QCOMPARE(box->toPlainText(), sectionView(program.module, 1).commentary.replace("\r\n", "\n"));
    viewer.next();
    // Moving on to another section keeps the box shown.
    QVERIFY(!box->isHidden());
    QCOMPARE(viewer.findChild<QAction *>("kudari_001")->text(), QStringLiteral("一の段(&1)"));
    // The first two items name the opening words of parts 1 and 4.
    QCOMPARE(viewer.findChild<QAction *>("kudari_0")->text(), program.module.song_lines[0][1][1].left(5));
    QCOMPARE(viewer.findChild<QAction *>("kudari_013")->text(), program.module.song_lines[13][1][1].left(5));
    QCOMPARE(viewer.findChild<QAction *>("kudari_013")->text(), QStringLiteral("みちひらく"));
}

void tst_Songnotes::commentaryWindow()
{
    Program program(m_data->folder());
    program.module.load_song_table();
    program.module.load_commentary(m_data->filePath("tavlen.lmo"));
    // Stands in for the main window's commentary item, which the window disables while it is open.
    QAction mainItem("解説(&N)");
    {
        // Scoped so that destroying the window re-enables the item.
        VRDGOU window(program, &mainItem);
        QVERIFY(!mainItem.isEnabled());
        auto *text = window.findChild<QPlainTextEdit *>("Text1");
        QCOMPARE(text->toPlainText(), QString());
        // Command17 shows the commentary of section 13, compared through boxText, and Command11
        // shows the text on the work as a whole.
        window.findChild<QPushButton *>("Command17")->click();
        QCOMPARE(common::boxText(text), sectionView(program.module, 13).commentary);
        window.findChild<QPushButton *>("Command11")->click();
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("Tavlen全体について")));
    }
    QVERIFY(mainItem.isEnabled());
}

void tst_Songnotes::mainWindow()
{
    Program program(m_data->folder());
    VRDMAIN main(program);
    QVERIFY(main.isStarted());
    QCOMPARE(main.windowTitle(), QStringLiteral("Tavlen 解説"));
    auto *manual = main.findChild<QListWidget *>("List2");
    // MANYUARU toggles the manual; vrd hides the list while the manual still counts as shown, and
    // a second MANYUARU turns it off and brings back Picture1.
    main.item("MANYUARU")->trigger();
    QVERIFY(main.manualShown());
    QVERIFY(manual->count() > 5);
    main.item("vrd")->trigger();
    QVERIFY(manual->isHidden());
    QVERIFY(main.manualShown());
    main.item("MANYUARU")->trigger();
    QVERIFY(!main.manualShown());
    QVERIFY(!main.findChild<QWidget *>("Picture1")->isHidden());
    // NANGOU opens one VRDPAGE and one VRDGOU, and stays disabled while they exist.
    main.item("NANGOU")->trigger();
    QVERIFY(!main.item("NANGOU")->isEnabled());
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VRDPAGE *>(w) || qobject_cast<VRDGOU *>(w))
            windows << w;
    }
    QCOMPARE(windows.size(), 2);
    // Deleting both viewers enables NANGOU again.
    qDeleteAll(windows);
    QVERIFY(main.item("NANGOU")->isEnabled());
}

void tst_Songnotes::missingCommentaryEndsTheProgram()
{
    // The commentary file is moved aside only while the main window is built and restored at once,
    // because the shared demo folder serves the other tests.
    QVERIFY(QFile::rename(m_data->filePath("tavlen.lmo"), m_data->filePath("tavlen.bak")));
    Program program(m_data->folder());
    VRDMAIN main(program);
    QVERIFY(QFile::rename(m_data->filePath("tavlen.bak"), m_data->filePath("tavlen.lmo")));
    // Without commentary the program does not start: it asks the UI to end once and shows an
    // error.
    QVERIFY(!main.isStarted());
    QCOMPARE(m_ui->programEnds, 1);
    QCOMPARE(m_ui->messages.last().title, QStringLiteral("エラー"));
}

QTEST_MAIN(tst_Songnotes)
#include "tst_songnotes.moc"
