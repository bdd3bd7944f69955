#include "fuzzfile.h"

#include "common/datafolder.h"
#include "common/recordfile.h"
#include "settings/foldersetting.h"
#include "verseindex/kanaindex.h"
#include "verseindex/spread.h"
#include "verseindex/vrdbk1.h"

// Every record layout of the verse corpus and the folder setting: each input
// is every record file of a data folder, served from memory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    verseindex::VRDBK1 m(common::DataFolder::inMemory([&bytes](const QString &) { return bytes; }));
    m.set_kanji_numerals();
    m.set_roman_numerals();
    m.set_verse_serial();
    for (int page : {1, 2, 297, 477})
        (void)verseindex::verticalSpread(m, page), (void)verseindex::romanizedSpread(m, page);
    (void)verseindex::pageOfVerse(m, 1, 1);
    (void)verseindex::verseCommentary(m, QString::fromLatin1(bytes.left(2)), 1);
    (void)verseindex::kanaIndexLines(m.folder(), verseindex::Half::Upper);
    (void)settings::readFolderSetting(*common::RecordFile::inMemory(bytes, settings::kFolderRecordLength));
    return 0;
}
