#include "fuzzfile.h"

#include "settings/foldersetting.h"
#include "verseindex/kanaindex.h"
#include "verseindex/spread.h"
#include "verseindex/vrdbk1.h"

#include <QDir>

// Every record layout of the verse corpus and the folder setting: each input
// becomes every record file of a data folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString folder = [] {
        const QString f = QDir::temp().filePath(QStringLiteral("suite-fuzz-records-%1").arg(getpid()));
        QDir().mkpath(f);
        return f;
    }();
    QDir::setCurrent(folder);
    const QByteArray bytes = fuzzBytes(data, size);
    for (const char *name : {"VRDBK.vdx", "VRDBK2.vdx", "VRDBK3.vdx", "VRDBK4.vdx", "PAGE.vdx", "PAG2.vdx",
                             "KAMI.vdx", "SIMO.vdx", "IRO.vdx"}) {
        QFile f(QString::fromLatin1(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    verseindex::VRDBK1 m;
    m.set_kanji_numerals();
    m.set_roman_numerals();
    m.set_verse_serial();
    for (int page : {1, 2, 297, 477})
        (void)verseindex::verticalSpread(m, page), (void)verseindex::romanizedSpread(m, page);
    (void)verseindex::pageOfVerse(m, 1, 1);
    (void)verseindex::verseCommentary(m, QString::fromLatin1(bytes.left(2)), 1);
    (void)verseindex::kanaIndexLines(verseindex::Half::Upper);
    (void)settings::readFolderSetting(QStringLiteral("IRO.vdx"));
    return 0;
}
