// Text typed into any search box of the suite: the forms a Japanese input
// method on Linux types (〜 − ‖ — ¢ £ ¬) find the code page 932 forms the data
// hold (～ － ∥ ― ￠ ￡ ￢), and a box of ideographic blanks searches nothing.

#include "biography/KORVANMAIN.h"
#include "doctrine/KORVANMAIN.h"
#include "glossaryapp/KORVANMAIN.h"
#include "directions/pellor_main.h"
#include "suitesearch/suitesearch.h"
#include "verseindex/VRDYOG.h"
#include "verseindex/program.h"

#include "glossary/glossaryhost.h"

#include "common/cp932.h"
#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/fixtures.h"
#include "common/recordfile.h"
#include "support/widgetdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The data hold every form as code page 932 writes it.
const QString kHeld = QStringLiteral("甲～乙－丙∥丁―戊￠己￡庚￢辛");

using testsupport::child;
using testsupport::readBytes;
using testsupport::trigger;

void patchRecord(const QString &path, int recordLength, int number, const QByteArray &field)
{
    QByteArray bytes = readBytes(path);
    // Records are numbered from 1: record 5 of 66 bytes starts at byte 264. Only field.size()
    // bytes are replaced, so the rest of the record and the file length stay as they were.
    bytes.replace((number - 1) * recordLength, field.size(), field);
    QVERIFY(testsupport::writeBytes(path, bytes));
}

using Listed = std::function<int(QAbstractItemView *)>;

// Each box a reader types a search into: the text typed and Enter, then
// what its list shows.
int typeInGlossaryWindow(const common::DataFolder &folder, const QString &text, const Listed &listed)
{
    glossary::GlossaryHost host{folder, glossary::JitenConfig()};
    QWidget hostWindow;
    host.open(&hostWindow, nullptr, QString());
    // Declared after host and hostWindow, so the window is deleted first when the function
    // returns.
    std::unique_ptr<glossary::jiten> w(host.window());
    testsupport::enterText(child<QLineEdit>(w.get(), "Text3"), text);
    return listed(child<QAbstractItemView>(w.get(), "List1"));
}

int typeInGlossaryProgram(const common::DataFolder &folder, const QString &text, const Listed &listed, bool fullText)
{
    glossaryapp::KORVANMAIN w(folder);
    // fullText picks the full-text search with Text3, otherwise the headword search with Text4.
    trigger(&w, fullText ? "honbun1" : "SERCH");
    testsupport::enterText(child<QLineEdit>(&w, fullText ? "Text3" : "Text4"), text);
    return listed(child<QAbstractItemView>(&w, "List1"));
}

int typeInBiography(const common::DataFolder &folder, const QString &text, const Listed &listed, bool anecdotes)
{
    biography::KORVANMAIN w(folder);
    trigger(&w, anecdotes ? "SERCH" : "brelinserch");
    testsupport::enterText(child<QLineEdit>(&w, "Text1"), text);
    return listed(child<QAbstractItemView>(&w, anecdotes ? "List1" : "List3"));
}

int typeInDoctrine(const common::DataFolder &folder, const QString &text, const Listed &listed)
{
    doctrine::KORVANMAIN w(folder);
    trigger(&w, "brelinserch");
    testsupport::enterText(child<QLineEdit>(&w, "Text1"), text);
    return listed(child<QAbstractItemView>(&w, "List3"));
}

int typeInTermSearch(const common::DataFolder &folder, const QString &text, const Listed &listed)
{
    verseindex::Program p(folder);
    p.module.set_kanji_numerals();
    p.module.set_verse_serial();
    verseindex::VRDYOG w(p, nullptr);
    trigger(&w, "K_KANJI");
    testsupport::enterText(child<QLineEdit>(&w, "Text1"), text);
    return listed(child<QAbstractItemView>(&w, "List1"));
}

int typeInDirections(const common::DataFolder &folder, const QString &text, const Listed &listed)
{
    directions::pellor_main w(folder);
    trigger(&w, "START1");
    testsupport::enterText(child<QLineEdit>(&w, "Text3"), text);
    return listed(child<QAbstractItemView>(&w, "List1"));
}

// The command line: the count it prints, or -1 when it refused the term.
int typeOnCommandLine(const common::DataFolder &folder, const QString &text, const Listed &)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = suitesearch::run({"--dir", folder.path(), "--count", "directions", text}, o, e);
    // Exit status 2 is taken as a refused term; otherwise the printed count, where output that is
    // not a number reads as 0.
    return status == 2 ? -1 : out.trimmed().toInt();
}

struct TypingBox
{
    const char *name;
    // The name is the first part of every data tag, and typeInto finds the box by it.
    std::function<int(const common::DataFolder &folder, const QString &text, const Listed &listed)> type;
};

const std::vector<TypingBox> &typingBoxes()
{
    using namespace std::placeholders;
    static const std::vector<TypingBox> boxes = {
        {"jiten", typeInGlossaryWindow},
        {"wendik30 headword", std::bind(typeInGlossaryProgram, _1, _2, _3, false)},
        {"wendik30 full text", std::bind(typeInGlossaryProgram, _1, _2, _3, true)},
        {"Lumo35 biography", std::bind(typeInBiography, _1, _2, _3, false)},
        {"Lumo35 anecdotes", std::bind(typeInBiography, _1, _2, _3, true)},
        {"rimdal22", typeInDoctrine},
        {"term search", typeInTermSearch},
        {"directions", typeInDirections},
        {"suite-search", typeOnCommandLine},
    };
    return boxes;
}

} // namespace

class tst_Typed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void jisForms_data();
    void jisForms();
    void ideographicBlanks_data();
    void ideographicBlanks();

private:
    // Types `text` into the box and presses Enter; the number of hits listed,
    // or -1 when nothing was searched.
    int typeInto(const QString &box, const QString &text);

    QTemporaryDir m_data;
};

void tst_Typed::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::makeDemoData(m_data.path(), &error), qPrintable(error));
    const QDir data(m_data.path());
    const auto at = [&data](const char *name) { return data.filePath(QString::fromUtf8(name)); };
    // Encoded once and reused, so every data file holds the same bytes.
    const QByteArray held = common::cp932::encode(kHeld);
    QByteArray glossary = readBytes(at("wendik.jtn"));
    // Inserted before the "*end" marker, so the new entry falls inside the glossary, with the held
    // text as headword and body.
    const qsizetype end = glossary.lastIndexOf("*end");
    glossary.insert(end, "Y\r\n" + held + "\r\nこう\r\n" + held + "\r\n/\r\n");
    QVERIFY(testsupport::writeBytes(at("wendik.jtn"), glossary));
    // Appends an anecdote with a heading of its own and the held text as its body.
    QVERIFY(testsupport::writeBytes(at("Korvan.krv"),
                                    readBytes(at("Korvan.krv")) + common::cp932::encode(QStringLiteral("其の甲\r\n"))
                                        + held + "\r\n\r\n"));
    QVERIFY(testsupport::writeBytes(at("pellor.pel"),
                                    readBytes(at("pellor.pel")) + "\r\n" + held + "\r\nsecond\r\nbody\r\n/\r\n"));
    // Fifth record of each 66-byte record file; in VRDBK2.vdx the first record of 65 bytes gets a
    // 34-byte field, so the rest of that record stays as it was.
    patchRecord(at("brelin2.ran"), 66, 5, common::encodeField(kHeld, 66));
    patchRecord(at("Halvenn教典.ran"), 66, 5, common::encodeField(kHeld, 66));
    patchRecord(at("VRDBK2.vdx"), 65, 1, common::encodeField(kHeld, 34));
}

int tst_Typed::typeInto(const QString &box, const QString &text)
{
    // Fresh fake services on each call, so messages from an earlier box do not count here.
    testsupport::FakeUiServices ui;
    // The rows listed, or -1 when nothing was listed and nothing said.
    const Listed listed = [&ui](QAbstractItemView *list) {
        const int rows = testsupport::rowCount(list);
        // A message with no rows gives 0, not -1: the search ran and said so.
        return ui.messages.isEmpty() && rows == 0 ? -1 : rows;
    };
    for (const TypingBox &b : typingBoxes()) {
        if (box == QLatin1String(b.name))
            return b.type(common::DataFolder(m_data.path()), text, listed);
    }
    // Returned for an unknown box name; jisForms fails on it because -2 is below 1.
    return -2;
}

void tst_Typed::jisForms_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // Each text spans two held characters across one typed form, so "甲〜乙" can only match where the
    // data hold "甲～乙".
    const QStringList typed = {"甲〜乙", "乙−丙", "丙‖丁", "丁—戊", "戊¢己", "己£庚", "庚¬辛"};
    for (const TypingBox &box : typingBoxes()) {
        for (const QString &t : typed)
            QTest::addRow("%s, %s", box.name, qPrintable(t)) << QString::fromLatin1(box.name) << t;
    }
}

void tst_Typed::jisForms()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QVERIFY(typeInto(box, typed) >= 1);
}

void tst_Typed::ideographicBlanks_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"jiten", "wendik30 headword", "wendik30 full text", "term search", "directions"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

void tst_Typed::ideographicBlanks()
{
    QFETCH(QString, box);
    // Both ideographic blanks alone and a mix with an ASCII space and a tab must search nothing
    // and show no message.
    QCOMPARE(typeInto(box, QStringLiteral("\u3000\u3000")), -1);
    QCOMPARE(typeInto(box, QStringLiteral(" \t\u3000")), -1);
}

QTEST_MAIN(tst_Typed)
#include "tst_typed.moc"
