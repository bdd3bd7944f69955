/*
 * Feeds one fuzz input, written once to a temporary file, to each text reader that takes a path.
 * The verse reader gets an in-memory folder that answers every name with empty bytes, so only the
 * given path is read. Chapters 1 to 10 are loaded from both chapter tables. Generated-text
 * preparation is tried in both source modes, with a target named after the input plus .lmo;
 * preparation writes nothing, so that target is only read.
 */
#include "fuzzfile.h"

#include "biography/bookfiles.h"
#include "biography/booksearch.h"
#include "directions/corpus.h"
#include "settings/editorsettings.h"
#include "directions/listfiles.h"
#include "verseindex/vrdbk1.h"
#include "songnotes/vrdbk1.h"

// The text readers: commentary loads, the directions reader and its list
// files, DIR.PEL, and the book searches and chapter loader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, "text");
    // Read from the path given; the folder is never read.
    verseindex::VRDBK1 verses(common::DataFolder::inMemory([](const QString &) { return QByteArray(); }));
    verses.load_kaisetu(path);
    songnotes::VRDBK1 songs;
    songs.load_commentary(path);
    std::vector<directions::Entry> entries;
    // The corpus search takes the input bytes themselves rather than the file.
    directions::searchCorpusBytes(fuzzBytes(data, size), QStringLiteral("の"), entries);
    (void)directions::readRegistered(path);
    (void)settings::readEditorSettings(path);
    std::vector<biography::LineHit> lines;
    biography::lineSearch(path, QStringLiteral("の"), lines);
    std::vector<biography::AnecdoteHit> anecdotes;
    biography::anecdoteSearch(path, QStringLiteral("の"), anecdotes);
    for (int chapter = 1; chapter <= 10; ++chapter) {
        (void)biography::chapterText(path, biography::biographyChapters(), chapter);
        (void)biography::chapterText(path, biography::doctrineChapters(), chapter);
    }
    (void)biography::prepareGeneratedText(
        {path, path + QStringLiteral(".lmo"), biography::GeneratedText::From::Records});
    (void)biography::prepareGeneratedText(
        {path, path + QStringLiteral(".lmo"), biography::GeneratedText::From::TextCopy});
    return 0;
}
