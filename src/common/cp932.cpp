/*
 * Converts between CP932 bytes and UTF-16 using the included double-byte table. Per-byte look-up
 * tables serve decoding, and a 64K-entry reverse table serves encoding. The reverse table and the
 * map of characters with several codes are built on first use from one walk over every lead and
 * trail pair; the decode tables are built at static initialization. decode puts U+FFFD for bytes
 * it cannot map, and encode writes '?' and reports that through ok.
 */
#include "common/cp932.h"

#include <QHash>

#include <array>
#include <cstring>
#include <memory>

namespace common::cp932 {
namespace {

#include "common/cp932_table.inc"

// The width of one lead byte's row: trail bytes 0x40 through 0xFC, which is 189 slots, including
// the unused 0x7F.
constexpr int kTrailsPerLead = 0xFD - 0x40;

int leadIndex(unsigned char lead)
{
    // Lead bytes up to 0x9F give rows from 0; higher lead bytes continue after those 31 rows. So
    // 0x81 gives 0, 0x9F gives 30 and 0xE0 gives 31.
    return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0xA0 - 0x81);
}

bool isTrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

char16_t doubleByte(unsigned char lead, unsigned char trail)
{
    return kDoubleByteTable[leadIndex(lead) * kTrailsPerLead + (trail - 0x40)];
}

// Every defined double-byte code with its character, in code order.
template <class Visit>
void forEachDoubleByte(Visit visit)
{
    // Leads and trails ascend, so each character's lowest code is visited first. Table entries of
    // 0 are skipped as undefined.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrailByte(static_cast<unsigned char>(trail)))
                continue;
            const char16_t u = doubleByte(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            if (u != 0)
                visit(static_cast<quint16>((lead << 8) | trail), u);
        }
    }
}

// Unicode (BMP) to CP932 bytes; 0 = no form. One byte forms are stored as is.
class EncodeTable
{
public:
    // Fills ASCII first, then the half-width range 0xFF61..0xFF9F with the bytes 0xA1..0xDF.
    // Double-byte codes are added only where a slot is still 0, so each character gets its lowest
    // code and ASCII is never replaced. kPreferredForms is applied last and overrides any slot.
    // U+0000 maps to 0, the same value as no form.
    EncodeTable()
    {
        m_table.fill(0);
        for (unsigned c = 0; c < 0x80; ++c)
            m_table[c] = static_cast<quint16>(c);
        for (unsigned b = 0xA1; b <= 0xDF; ++b)
            m_table[0xFF61 + (b - 0xA1)] = static_cast<quint16>(b);
        forEachDoubleByte([this](quint16 code, char16_t u) {
            if (m_table[u] == 0)
                m_table[u] = code;
        });
        for (const auto &form : kPreferredForms)
            m_table[form[0]] = form[1];
    }
    quint16 at(char16_t u) const { return m_table[u]; }

private:
    std::array<quint16, 0x10000> m_table;
};

const EncodeTable &encodeTable()
{
    static const auto table = std::make_unique<EncodeTable>();
    return *table;
}

// The characters that have more than one double-byte form, with all of them.
const QHash<char16_t, QList<quint16>> &doubleForms()
{
    // Gathers every code of each character, then keeps only characters with two or more codes, in
    // ascending code order.
    static const QHash<char16_t, QList<quint16>> forms = [] {
        QHash<char16_t, QList<quint16>> all;
        forEachDoubleByte([&all](quint16 code, char16_t u) { all[u].append(code); });
        QHash<char16_t, QList<quint16>> twice;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.value().size() > 1)
                twice.insert(it.key(), it.value());
        }
        return twice;
    }();
    return forms;
}

} // namespace

namespace {

// What a byte starts, found by one look-up instead of a chain of ranges.
enum ByteKind : unsigned char { Ascii, HalfWidth, Lead, Invalid };

struct DecodeTables
{
    std::array<unsigned char, 256> kind{};
    std::array<bool, 256> trail{};
    std::array<int, 256> row{}; // start of the lead byte's row in kDoubleByteTable, less 0x40
};

DecodeTables makeDecodeTables()
{
    DecodeTables t;
    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        t.kind[size_t(b)] = b < 0x80 ? Ascii : (b >= 0xA1 && b <= 0xDF) ? HalfWidth : isLeadByte(c) ? Lead : Invalid;
        t.trail[size_t(b)] = b >= 0x40 && b <= 0xFC && b != 0x7F;
        // The row is offset by -0x40 so that decode can add the raw trail byte. Lead 0x82 with
        // trail 0x40 gives 189 - 64 + 64 = 189, the same index doubleByte computes.
        t.row[size_t(b)] = isLeadByte(c) ? leadIndex(c) * kTrailsPerLead - 0x40 : 0;
    }
    return t;
}

const DecodeTables kDecode = makeDecodeTables();

} // namespace

// Every byte yields at most one UTF-16 unit, so n units always suffice; the string is truncated to
// what was written.
QString decode(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    qsizetype o = 0;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            // Runs of ASCII, eight bytes at a time.
            d[o++] = b;
            ++i;
            // After one ASCII byte, copies blocks of eight while no byte in the block has its high
            // bit set. A block containing such a byte is left to the byte-by-byte path. memcpy
            // makes the load independent of alignment.
            while (i + 8 <= n) {
                quint64 word;
                std::memcpy(&word, p + i, 8);
                if (word & 0x8080808080808080ULL)
                    break;
                for (int k = 0; k < 8; ++k)
                    d[o + k] = p[i + k];
                o += 8;
                i += 8;
            }
            continue;
        }
        const unsigned char kind = kDecode.kind[b];
        // A pair needs a valid trail byte inside the buffer. A pair whose table entry is 0 becomes
        // U+FFFD but still consumes both bytes.
        if (kind == Lead && i + 1 < n && kDecode.trail[p[i + 1]]) {
            const char16_t u = kDoubleByteTable[kDecode.row[b] + p[i + 1]];
            d[o++] = u ? u : char16_t(0xFFFD);
            i += 2;
        } else if (kind == HalfWidth) {
            d[o++] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
            ++i;
        } else {
            // A lone lead byte keeps the byte after it: a damaged character
            // must not swallow the line end that follows it.
            d[o++] = 0xFFFD;
            ++i;
        }
    }
    out.truncate(o);
    return out;
}

// Two bytes per unit is the most any BMP character takes. A non-null character whose form is 0
// becomes '?' and clears ok; U+0000 is written as a zero byte. Codes above 0xFF are written high
// byte first.
QByteArray encode(QStringView text, bool *ok)
{
    const EncodeTable &table = encodeTable();
    QByteArray out;
    out.reserve(text.size() * 2);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        quint16 v = 0;
        // A valid surrogate pair is consumed as one character and leaves v at 0, so it writes a
        // single '?'.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // no character outside the BMP has a CP932 form
        } else {
            v = table.at(u);
        }
        if (v == 0 && u != 0) {
            all = false;
            out.append('?');
        } else if (v > 0xFF) {
            out.append(static_cast<char>(v >> 8));
            out.append(static_cast<char>(v & 0xFF));
        } else {
            out.append(static_cast<char>(v));
        }
    }
    if (ok)
        *ok = all;
    return out;
}

bool canEncode(QStringView text)
{
    const EncodeTable &table = encodeTable();
    for (QChar c : text) {
        if (c.unicode() != 0 && table.at(c.unicode()) == 0)
            return false;
    }
    return true;
}

// Returns 2 only for a lead byte followed by a valid trail byte inside the buffer, the same
// pairing decode uses. pos must be a valid index.
int charLength(QByteArrayView bytes, qsizetype pos)
{
    const auto b = static_cast<unsigned char>(bytes[pos]);
    if (isLeadByte(b) && pos + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[pos + 1])))
        return 2;
    return 1;
}

// Starts from one empty form. A character with a single form extends every form by its encoded
// bytes, and a character with several forms multiplies the list. The size is checked before
// growing: with most = 8, two characters of two forms each give 4 forms, and a third character
// with three forms would need 12, so there is no value.
std::optional<QList<QByteArray>> allForms(QStringView text, int most)
{
    QList<QByteArray> forms{QByteArray()};
    const auto &twice = doubleForms();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto found = twice.constFind(text[i].unicode());
        if (found == twice.cend()) {
            const QByteArray one = encode(text.sliced(i, 1));
            for (QByteArray &f : forms)
                f += one;
            continue;
        }
        if (forms.size() * found->size() > most)
            return std::nullopt;
        QList<QByteArray> grown;
        for (const QByteArray &f : std::as_const(forms)) {
            for (quint16 code : *found)
                grown.append(f + char(code >> 8) + char(code & 0xFF));
        }
        forms = std::move(grown);
    }
    return forms;
}

QString fromTypedText(QStringView text)
{
    QString out = text.toString();
    // Each replacement is one unit for one, so the length never changes.
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x301C:
            c = QChar(0xFF5E);
            break; // 〜 -> ～
        case 0x2212:
            c = QChar(0xFF0D);
            break; // − -> －
        case 0x2016:
            c = QChar(0x2225);
            break; // ‖ -> ∥
        case 0x2014:
            c = QChar(0x2015);
            break; // — -> ―
        case 0x00A2:
            c = QChar(0xFFE0);
            break; // ¢ -> ￠
        case 0x00A3:
            c = QChar(0xFFE1);
            break; // £ -> ￡
        case 0x00AC:
            c = QChar(0xFFE2);
            break; // ¬ -> ￢
        default:
            break;
        }
    }
    return out;
}

// ASCII and U+FF61..U+FF9F take one cell and every other UTF-16 unit takes two, so each half of a
// surrogate pair counts as two. "ｱA漢" gives 1 + 1 + 2 = 4.
int cells(QStringView text)
{
    int n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        n += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

} // namespace common::cp932
