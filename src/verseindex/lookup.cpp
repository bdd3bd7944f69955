/*
 * Composes a verse's texts for the verse-number lookup and parses the part and verse it is given.
 * readVerse reads one serial from each of the kana, kanji, romaji and English record files.
 * verseDisplay and verseCopy both start from the kana halves with the attribution line and append
 * the renderings asked for. readVerseEntry turns typed text into a serial or the reason it has
 * none.
 */
#include "verseindex/lookup.h"
#include "common/textfile.h"

#include "common/typedtext.h"

#include "common/numbers.h"

namespace verseindex {
namespace {

using common::kCrLf;

struct VerseRecords
{
    GenRecord gen;
    KanjiRecord kanji;
    RomajiRecord romaji;
    EnglishRecord english;
};

VerseRecords readVerse(const common::DataFolder &folder, int serial)
{
    // The four files are opened again on each call, and each is read at the same serial.
    return {GenRecord(folder.openRecords(kKanaFile, GenRecord::kLength)->read(serial)),
            KanjiRecord(folder.openRecords(kKanjiFile, KanjiRecord::kLength)->read(serial)),
            RomajiRecord(folder.openRecords(kRomajiFile, RomajiRecord::kLength)->read(serial)),
            EnglishRecord(folder.openRecords(kEnglishFile, EnglishRecord::kLength)->read(serial))};
}

// Kana halves and the attribution line, each ended by CR LF.
QString kanaPart(const VRDBK1 &m, const VerseRecords &v)
{
    // The attribution is indented by 40 spaces and gives the part as kanji numerals, then the
    // verse number as stored.
    return v.gen.kami() + kCrLf + v.gen.simo() + kCrLf + QString(40, u' ') + m.kanji_numerals(v.gen.gouValue())
        + QStringLiteral("号") + v.gen.ban() + kCrLf;
}

} // namespace

VerseDisplay verseDisplay(const VRDBK1 &m, int serial, Renderings r)
{
    const VerseRecords v = readVerse(m.folder(), serial);
    VerseDisplay d;
    d.verseText = kanaPart(m, v);
    // In the shown form each added rendering is followed by an empty line, and English comes last
    // with no line end.
    if (r.kanji)
        d.verseText += v.kanji.kami() + kCrLf + v.kanji.simo() + kCrLf + kCrLf;
    if (r.romaji)
        d.verseText += v.romaji.kami() + kCrLf + v.romaji.simo() + kCrLf + kCrLf;
    if (r.english)
        d.verseText += v.english.line1() + kCrLf + v.english.line2();
    // The commentary always starts with the kanji halves, whatever renderings are chosen, followed
    // by the commentary text for the verse's part and number.
    d.commentary = v.kanji.kami() + QStringLiteral("   ") + v.kanji.simo() + kCrLf + kCrLf
        + m.kaisetu_text(v.gen.gouValue(), v.gen.banValue());
    return d;
}

QString verseCopy(const VRDBK1 &m, int serial, Renderings r)
{
    const VerseRecords v = readVerse(m.folder(), serial);
    QString text = kanaPart(m, v);
    if (r.kanji)
        text += kCrLf + v.kanji.kami() + kCrLf + v.kanji.simo() + kCrLf;
    if (r.romaji)
        text += kCrLf + v.romaji.kami() + kCrLf + v.romaji.simo() + kCrLf;
    if (r.english)
        text += kCrLf + v.english.line1() + kCrLf + v.english.line2();
    return text;
}

QString entryText(const QString &typed)
{
    // An input method in kana mode types full-width digits, and for the dash
    // a full-width minus, a long-vowel mark (full or half width) or a minus
    // sign; they read as the plain ones.
    QString text = common::typedTerm(typed);
    for (QChar &c : text) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0D) || c == QChar(0x30FC) || c == QChar(0xFF70) || c == QChar(0x2212))
            c = u'-';
    }
    return text;
}

VerseEntry readVerseEntry(const VRDBK1 &m, const QString &typed)
{
    const QString text = entryText(typed);
    // Only the first dash splits: in "5-12" the part is 5 and the verse 12, and text with no dash
    // is NoDash.
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return {VerseEntry::Kind::NoDash};
    const int part = common::readNumber(QStringView(text).left(dash));
    const int verse = common::readNumber(QStringView(text).mid(dash + 1));
    if (!VRDBK1::inTable(part, verse))
        return {VerseEntry::Kind::OutsideTable};
    // A pair inside the table can still have no verse, which verse_serial reports as 0.
    const int serial = m.verse_serial(part, verse);
    if (serial == 0)
        return {VerseEntry::Kind::NoVerse};
    return {VerseEntry::Kind::Verse, serial};
}

} // namespace verseindex
