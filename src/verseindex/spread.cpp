/*
 * Builds the label captions of one two-page spread for the vertical and the romanized viewers,
 * from three record files. PAGE.vdx gives four verse serials per page, and the kana and romaji
 * files give the text of each serial. A spread has eight slots, four per page, and each slot fills
 * three labels: upper, lower and verse number. So slot n uses labels 3n-2 to 3n, and labels 25 to
 * 32 hold the two page headers. The file also turns spreads, maps a part and verse to its page,
 * and builds the commentary text for a verse.
 */
#include "verseindex/spread.h"

#include "common/numbers.h"

#include <algorithm>

namespace verseindex {
namespace {

bool isRunOverPage(int page)
{
    return std::find(kRunOverPages.begin(), kRunOverPages.end(), page) != kRunOverPages.end();
}

// Spreads start on even pages, except page 1, which stands alone: 7 gives 6, 6 stays 6, 1 stays 1.
int firstPageOfSpread(int page)
{
    return (page != 1 && page % 2 != 0) ? page - 1 : page;
}

// The verse serials of a page's four slots, in reading order.
std::array<int, 4> pageSerials(const common::RecordFile &pages, int page)
{
    // Page record `page` holds four 16-bit serials at offsets 0, 2, 4 and 6, which matches the
    // record length 8 used when the file is opened.
    const common::Record record = pages.read(page);
    return {record.int16(0), record.int16(2), record.int16(4), record.int16(6)};
}

} // namespace

int nextSpreadPage(int currentPage)
{
    // Capped at kPageCount - 1 (476): from 470 the next page is 472, and from 476 it stays 476.
    return std::min(currentPage + 2, kPageCount - 1);
}

int previousSpreadPage(int currentPage)
{
    const int page = currentPage - 2;
    // From 2 or 3 the result is 0 or 1, and both become 1, the lone first page.
    return page <= 0 ? 1 : page;
}

Spread verticalSpread(const VRDBK1 &m, int currentPage, const QString &pageGou)
{
    Spread s;
    s.pageGou = pageGou;
    // page starts as the left page and advances to the right page once the left half is filled;
    // the right page is what ends up in currentPage.
    int page = firstPageOfSpread(currentPage);
    const auto verses = m.folder().openRecords(kKanaFile, GenRecord::kLength);
    const auto pages = m.folder().openRecords(kPageFile, 8);

    const auto fillSlot = [&](int slot, const GenRecord &g) {
        // Slot 1 fills labels 1 to 3, and slot 8 fills labels 22 to 24.
        const int base = (slot - 1) * 3;
        s.labels[size_t(base + 1)] = g.kamiWhole();
        s.labels[size_t(base + 2)] = g.simoWhole();
        s.labels[size_t(base + 3)] = m.kanji_numerals(g.banValue());
        s.slotBan[size_t(slot)] = g.ban();
        s.slotGou[size_t(slot)] = g.gou();
    };

    // Page 1 has no left page. Its four verses go into slots 5 to 8, and the left half keeps empty
    // labels.
    if (page != 1) {
        const auto serials = pageSerials(*pages, page);
        for (int slot = 1; slot <= 4; ++slot) {
            const GenRecord g(readVerseRecord(*verses, serials[size_t(slot - 1)]));
            fillSlot(slot, g);
            // The left header (part heading 25, first verse 26, page number 31) is filled only
            // when the page's first verse has a nonzero part; pageGou then takes that part, and
            // otherwise keeps the value passed in.
            if (slot == 1 && g.gouValue() > 0) {
                s.labels[25] = QStringLiteral("第") + m.kanji_numerals(g.gouValue()) + QStringLiteral("号");
                s.pageGou = g.gou();
                s.labels[26] = m.kanji_numerals(g.banValue());
                s.labels[31] = QStringLiteral("(%1)").arg(page);
            } else if (slot > 1 && g.banValue() > 0) {
                s.labels[27] = QStringLiteral("｜\u3000") + m.kanji_numerals(g.banValue());
            }
        }
        ++page;
    }
    const auto serials = pageSerials(*pages, page);
    for (int slot = 5; slot <= 8; ++slot) {
        const GenRecord g(readVerseRecord(*verses, serials[size_t(slot - 5)]));
        fillSlot(slot, g);
        if (slot == 5 && g.gouValue() > 0) {
            s.labels[28] = QStringLiteral("第 ") + m.kanji_numerals(g.gouValue()) + QStringLiteral(" 号\u3000\u3000");
            s.pageGou = g.gou();
            s.labels[29] = m.kanji_numerals(g.banValue());
            s.labels[32] = QStringLiteral("(%1)").arg(page);
        }
        // On the four pages listed in kRunOverPages, label 29 is overwritten with the second
        // slot's verse number instead of the first's.
        if (slot == 6 && isRunOverPage(page))
            s.labels[29] = m.kanji_numerals(g.banValue());
        if (slot > 5 && g.banValue() > 0)
            s.labels[30] = QStringLiteral("｜\u3000") + m.kanji_numerals(g.banValue());
    }
    // For a request of 6 this is 7; for 1 it stays 1.
    s.currentPage = page;
    return s;
}

Spread romanizedSpread(const VRDBK1 &m, int currentPage)
{
    Spread s;
    int page = firstPageOfSpread(currentPage);
    const auto verses = m.folder().openRecords(kKanaFile, GenRecord::kLength);
    const auto romaji = m.folder().openRecords(kRomajiFile, RomajiRecord::kLength);
    const auto pages = m.folder().openRecords(kPageFile, 8);

    // Fills one page the way verticalSpread does, but takes the header label indexes as arguments.
    // The part uses roman numerals, verse numbers are shown as stored rather than in kanji, and
    // the page number is framed with dashes.
    const auto fillPage
        = [&](int firstSlot, int pageNumber, int partLabel, int firstLabel, int lastLabel, int numberLabel) {
              const auto serials = pageSerials(*pages, pageNumber);
              for (int i = 0; i < 4; ++i) {
                  const GenRecord g(readVerseRecord(*verses, serials[size_t(i)]));
                  const RomajiRecord r(readVerseRecord(*romaji, serials[size_t(i)]));
                  const int slot = firstSlot + i;
                  const int base = (slot - 1) * 3;
                  s.labels[size_t(base + 1)] = r.kami();
                  s.labels[size_t(base + 2)] = r.simo();
                  s.labels[size_t(base + 3)] = g.ban();
                  s.slotBan[size_t(slot)] = g.ban();
                  s.slotGou[size_t(slot)] = g.gou();
                  if (i == 0 && g.gouValue() > 0) {
                      s.labels[size_t(partLabel)] = m.roman_numerals(g.gouValue()) + QStringLiteral(",");
                      s.pageGou = g.gou();
                      s.labels[size_t(firstLabel)] = g.ban();
                      s.labels[size_t(numberLabel)] = QStringLiteral("-%1-").arg(pageNumber);
                  }
                  // The run-over rule applies only to the right page, as in verticalSpread.
                  if (i == 1 && firstSlot == 5 && isRunOverPage(pageNumber))
                      s.labels[size_t(firstLabel)] = g.ban();
                  if (i > 0 && g.banValue() > 0)
                      s.labels[size_t(lastLabel)] = QStringLiteral("- ") + g.ban();
              }
          };

    if (page != 1) {
        fillPage(1, page, 25, 26, 27, 31);
        ++page;
    }
    fillPage(5, page, 28, 29, 30, 32);
    s.currentPage = page;
    return s;
}

std::optional<int> pageOfVerse(const VRDBK1 &m, int part, int verse)
{
    const int serial = m.verse_serial(part, verse);
    // verse_serial gives 0 for a pair that is no verse, so part 2, verse 50 (past its 47 verses)
    // ends here.
    if (serial < 1)
        return std::nullopt;
    // PAG2.vdx holds one 2-byte record per verse serial, and that record is the verse's page.
    const int page = m.folder().openRecords(kVersePageFile, 2)->read(serial).int16(0);
    if (page < 1 || page > kPageCount)
        return std::nullopt;
    return page;
}

QString verseCommentary(const VRDBK1 &m, const QString &gou, int ban)
{
    if (ban == 0)
        return QString();
    // The part is read from the clicked slot's stored text, so each slot uses its own part even
    // when one spread spans two parts.
    const int part = common::readNumber(gou);
    const int serial = m.verse_serial(part, ban);
    if (serial < 1)
        return QString();
    const KanjiRecord k(m.folder().openRecords(kKanjiFile, KanjiRecord::kLength)->read(serial));
    // The kanji upper and lower fields joined by two spaces, then a blank line, then the
    // commentary block as load_kaisetu stored it.
    return k.kami() + QStringLiteral("  ") + k.simo() + QStringLiteral("\r\n\r\n") + m.kaisetu_text(part, ban);
}

} // namespace verseindex
