/*
 * Table-driven checks of two number readers: readNumber, which reads ASCII digits as a field would
 * hold them, and asciiDigits, which also takes full-width digits. The tests need no window, so the
 * application object is left out.
 */
#include "common/numbers.h"

#include <QTest>

using namespace common;

class tst_Numbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readNumber_data();
    void readNumber();
    void asciiDigits_data();
    void asciiDigits();
};

void tst_Numbers::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << QStringLiteral("12") << 12;
    QTest::newRow("leading blanks") << QStringLiteral("  7") << 7;
    QTest::newRow("trailing blanks") << QStringLiteral("3  ") << 3;
    // Blanks are skipped anywhere, so "1 2" reads 12, and reading stops at the first other
    // character: "45号" gives 45.
    QTest::newRow("blank inside") << QStringLiteral("1 2") << 12;
    QTest::newRow("blank field") << QStringLiteral("   ") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("text after") << QStringLiteral("45号") << 45;
    QTest::newRow("letters") << QStringLiteral("ab") << 0;
    QTest::newRow("negative") << QStringLiteral("-5") << -5;
    // Full-width digits are not digits to readNumber, and a value too large for int is held at the
    // int maximum rather than wrapping.
    QTest::newRow("full-width digits") << QStringLiteral("１２") << 0;
    QTest::newRow("huge") << QStringLiteral("99999999999999") << 2147483647;
}

void tst_Numbers::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(common::readNumber(text), value);
}

void tst_Numbers::asciiDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Each character stands for one digit: full-width digits count, and any other character counts
    // as 0, so "１a２" reads 1, 0, 2 = 102 and " 7" reads 07 = 7.
    QTest::newRow("full-width") << QStringLiteral("１２") << 12;
    QTest::newRow("letters") << QStringLiteral("ab") << 0;
    QTest::newRow("blank and digit") << QStringLiteral(" 7") << 7;
    QTest::newRow("half-width") << QStringLiteral("182") << 182;
    QTest::newRow("mixed full-width and letter") << QStringLiteral("１a２") << 102;
    QTest::newRow("full-width after letter") << QStringLiteral("x３") << 3;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
}

void tst_Numbers::asciiDigits()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(common::asciiDigits(text), value);
}

QTEST_APPLESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
