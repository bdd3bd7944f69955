#include "common/numbers.h"

#include <QString>

#include <limits>

namespace common {

int readNumber(QStringView text)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size()
               && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = std::numeric_limits<int>::max();
    for (;;) {
        skipBlanks();
        if (i >= text.size() || text[i] < u'0' || text[i] > u'9')
            break;
        value = qMin(limit, value * 10 + (text[i].unicode() - u'0'));
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}

double readDecimal(QStringView text)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    double scale = 0; // 0 before the decimal point, then the place of the next digit
    for (;;) {
        skipBlanks();
        if (i >= text.size())
            break;
        const QChar c = text[i];
        if (c == u'.' && scale == 0) {
            scale = 0.1;
        } else if (c >= u'0' && c <= u'9') {
            const int digit = c.unicode() - u'0';
            if (scale == 0) {
                value = qMin(value * 10 + digit, 1e15);
            } else {
                value += digit * scale;
                scale /= 10;
            }
        } else {
            break;
        }
        ++i;
    }
    return negative ? -value : value;
}

int asciiDigits(QStringView text)
{
    const int value = readNumber(text);
    if (value != 0)
        return value;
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
        if (d)
            out += (d > 1 ? QString(digits[d]) : QString()) + QChar(marks[i]);
    }
    if (n % 10)
        out += digits[n % 10];
    return out;
}

} // namespace common
