/*
 * Reads leading decimal numbers from text that may hold blanks, and writes kanji numerals.
 * scanNumber does the reading for readNumber, readDecimal and asciiDigits.
 */
#include "common/numbers.h"

#include <QString>

#include <limits>

namespace common {

namespace {

// The leading decimal number of a text, blanks ignored (also between digits).
struct Scanned
{
    bool negative = false;
    qint64 whole = 0;    // at most the largest int
    double fraction = 0; // the digits after a decimal point, when asked for
};

// Blanks are skipped before the sign and between any two characters, so " - 1 2" reads as -12.
// Reading stops at the first other character, and a second decimal point ends it as well.
Scanned scanNumber(QStringView text, bool withFraction)
{
    Scanned n;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<int>::max();
    double place = 0; // 0 before the decimal point, then the place of the next digit
    for (;;) {
        skipBlanks();
        if (i >= text.size())
            break;
        const QChar c = text[i];
        if (withFraction && c == u'.' && place == 0) {
            place = 0.1;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            if (place == 0) {
                // The value is capped at the largest int, so negating it stays within int:
                // "99999999999" gives 2147483647.
                n.whole = qMin(limit, n.whole * 10 + digit);
            } else {
                // For "3.65", the 6 is added at place 0.1 and the 5 at place 0.01, so the fraction
                // is 0.65.
                n.fraction += digit * place;
                place /= 10;
            }
        } else {
            break;
        }
        ++i;
    }
    return n;
}

} // namespace

int readNumber(QStringView text)
{
    const Scanned n = scanNumber(text, false);
    return static_cast<int>(n.negative ? -n.whole : n.whole);
}

double readDecimal(QStringView text)
{
    const Scanned n = scanNumber(text, true);
    const double value = double(n.whole) + n.fraction;
    return n.negative ? -value : value;
}

int asciiDigits(QStringView text)
{
    const int value = readNumber(text);
    if (value != 0)
        return value;
    // Each full-width digit becomes its ASCII digit and every other character becomes "0". So "１２"
    // gives 12, and "a１" becomes "01" and gives 1.
    QString rewritten;
    rewritten.reserve(text.size());
    for (QChar c : text) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            rewritten.append(QChar(u'0' + (c.unicode() - 0xFF10)));
        else
            rewritten.append(u'0');
    }
    return readNumber(rewritten);
}

QString kanjiNumber(int n)
{
    static const QString digits = QStringLiteral("〇一二三四五六七八九");
    if (n <= 0 || n > 9999)
        return QString();
    QString out;
    const int places[] = {1000, 100, 10};
    const char16_t marks[] = {u'千', u'百', u'十'};
    for (int i = 0; i < 3; ++i) {
        const int d = (n / places[i]) % 10;
        // A 1 in the thousands, hundreds or tens place is written by its mark alone, and zero
        // places are skipped: 1100 gives 千百, and 2010 gives 二千十.
        if (d)
            out += (d > 1 ? QString(digits[d]) : QString()) + QChar(marks[i]);
    }
    if (n % 10)
        out += digits[n % 10];
    return out;
}

} // namespace common
