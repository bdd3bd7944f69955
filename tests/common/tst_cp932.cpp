/*
 * Checks the CP932 codec in common::cp932. Tests cover fixed text and byte pairs both ways, every
 * defined double-byte code round-tripping to a code that decodes the same, and the 63 half-width
 * katakana bytes. They also cover replacement of bad input by U+FFFD, "?" plus a cleared ok flag
 * for unencodable characters, canEncode, and fromTypedText, which maps typed forms to ones CP932
 * can encode. No application object is needed, hence QTEST_APPLESS_MAIN.
 */
#include "common/cp932.h"

#include <QSet>
#include <QTest>

using namespace common;

class tst_Cp932 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownForms_data();
    void knownForms();
    void everyDoubleByteCodeRoundTrips();
    void halfWidthKatakana();
    void invalidBytes_data();
    void invalidBytes();
    void unmappableCharacters();
    void typedForms_data();
    void typedForms();
};

void tst_Cp932::knownForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("arrow") << QStringLiteral("→") << QByteArray("\x81\xA8");
    QTest::newRow("wave dash") << QStringLiteral("\uFF5E") << QByteArray("\x81\x60");
    QTest::newRow("minus") << QStringLiteral("\uFF0D") << QByteArray("\x81\x7C");
    QTest::newRow("backslash") << QStringLiteral("\uFF3C") << QByteArray("\x81\x5F");
    QTest::newRow("parallel") << QStringLiteral("\u2225") << QByteArray("\x81\x61");
    QTest::newRow("cent") << QStringLiteral("\uFFE0") << QByteArray("\x81\x91");
    QTest::newRow("pound") << QStringLiteral("\uFFE1") << QByteArray("\x81\x92");
    QTest::newRow("not") << QStringLiteral("\uFFE2") << QByteArray("\x81\xCA");
    QTest::newRow("half-width ku") << QStringLiteral("ｸ") << QByteArray("\xB8");
    QTest::newRow("ascii") << QStringLiteral("A/\\~") << QByteArray("A/\\~");
    QTest::newRow("hiragana") << QStringLiteral("あ") << QByteArray("\x82\xA0");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << QByteArray("\x81\x40");
    QTest::newRow("kanji") << QStringLiteral("辞書") << QByteArray("\x8E\xAB\x8F\x91");
    // Characters with several forms take the one Windows writes.
    QTest::newRow("NEC roman numeral") << QStringLiteral("Ⅰ") << QByteArray("\x87\x54");
    QTest::newRow("IBM small roman") << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    QTest::newRow("because") << QStringLiteral("∵") << QByteArray("\x81\xE6");
    QTest::newRow("user area") << QStringLiteral("\uE000") << QByteArray("\xF0\x40");
}

void tst_Cp932::knownForms()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Each row must hold in both directions: encoding gives the bytes and decoding gives the text
    // back.
    QCOMPARE(cp932::encode(text), bytes);
    QCOMPARE(cp932::decode(bytes), text);
}

void tst_Cp932::everyDoubleByteCodeRoundTrips()
{
    int defined = 0;
    QSet<char16_t> characters;
    // Tries every lead accepted by isLeadByte with trails 0x40 to 0xFC except 0x7F. Each pair must
    // decode to exactly one character, and undefined pairs, which give U+FFFD, are skipped.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!cp932::isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            QByteArray bytes;
            bytes.append(static_cast<char>(lead));
            bytes.append(static_cast<char>(trail));
            const QString text = cp932::decode(bytes);
            QCOMPARE(text.size(), 1);
            if (text[0] == QChar(0xFFFD))
                continue;
            ++defined;
            characters.insert(text[0].unicode());
            const QByteArray back = cp932::encode(text);
            QCOMPARE(back.size(), 2);
            // A character with several forms comes back as its Windows form,
            // which decodes to the same character.
            QCOMPARE(cp932::decode(back), text);
        }
    }
    // JIS X 0208, NEC row 13, NEC-selected and IBM extensions, user area.
    QCOMPARE(defined, 9604);
    // 9604 defined codes give 9206 distinct characters, so 398 codes decode to a character another
    // code already gives.
    QCOMPARE(characters.size(), 9206);
}

void tst_Cp932::halfWidthKatakana()
{
    for (int b = 0xA1; b <= 0xDF; ++b) {
        const QByteArray bytes(1, static_cast<char>(b));
        const QString text = cp932::decode(bytes);
        // Bytes 0xA1 to 0xDF map in order from U+FF61; for example 0xB8 gives U+FF61 + 23 =
        // U+FF78, as in the half-width ku row.
        QCOMPARE(text, QString(QChar(0xFF61 + (b - 0xA1))));
        QCOMPARE(cp932::encode(text), bytes);
    }
}

void tst_Cp932::invalidBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each undefined single byte becomes one U+FFFD.
    QTest::newRow("undefined single") << QByteArray("a\x80"
                                                    "b\xA0"
                                                    "c\xFD\xFE\xFF")
                                      << QStringLiteral("a\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFD");
    // A lead byte at the end of the input becomes U+FFFD.
    QTest::newRow("lead at end") << QByteArray("x\x82") << QStringLiteral("x\uFFFD");
    // A lead byte followed by CR does not swallow the CR.
    QTest::newRow("lead before line end keeps it") << QByteArray("\x82\r\n/") << QStringLiteral("\uFFFD\r\n/");
    // A defined lead with an undefined trail gives one U+FFFD for the pair, and the next byte is
    // decoded normally.
    QTest::newRow("undefined pair") << QByteArray("\x85\x40z") << QStringLiteral("\uFFFDz");
}

void tst_Cp932::invalidBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(cp932::decode(bytes), text);
}

void tst_Cp932::unmappableCharacters()
{
    bool ok = true;
    // An unencodable character becomes "?" and clears ok; a character outside the BMP also gives a
    // single "?".
    QCOMPARE(cp932::encode(QStringLiteral("a\u00E9b"), &ok), QByteArray("a?b"));
    QVERIFY(!ok);
    QCOMPARE(cp932::encode(QStringLiteral("a\U0001F600b"), &ok), QByteArray("a?b"));
    QVERIFY(!ok);
    // ok is set back to true when every character encodes.
    cp932::encode(QStringLiteral("あA"), &ok);
    QVERIFY(ok);
    // U+301C cannot be encoded, while U+FF5E can; fromTypedText maps the first to the second.
    QVERIFY(!cp932::canEncode(QStringLiteral("\u301C")));
    QVERIFY(cp932::canEncode(QStringLiteral("\uFF5E")));
}

void tst_Cp932::typedForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("wave dash") << QStringLiteral("1〜2") << QStringLiteral("1～2");
    QTest::newRow("minus") << QStringLiteral("\u2212") << QStringLiteral("\uFF0D");
    QTest::newRow("double bar") << QStringLiteral("\u2016") << QStringLiteral("\u2225");
    QTest::newRow("em dash") << QStringLiteral("\u2014") << QStringLiteral("\u2015");
    QTest::newRow("signs") << QStringLiteral("\u00A2\u00A3\u00AC") << QStringLiteral("\uFFE0\uFFE1\uFFE2");
    QTest::newRow("unchanged") << QStringLiteral("神の言葉") << QStringLiteral("神の言葉");
}

void tst_Cp932::typedForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString mapped = cp932::fromTypedText(typed);
    QCOMPARE(mapped, stored);
    // Every mapped result must be encodable, including text left unchanged.
    QVERIFY(cp932::canEncode(mapped));
}

QTEST_APPLESS_MAIN(tst_Cp932)
#include "tst_cp932.moc"
