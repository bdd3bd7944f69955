#pragma once

#include "demodata/rng.h"

#include <QDir>
#include <QString>

#include <array>

namespace demodata {

constexpr int kVerseCount = 1711;
constexpr int kPageCount = 477;
// Empty page slots name the record after the last verse, which reads blank.
constexpr int kBlankRecord = kVerseCount + 1;
constexpr std::array<int, 17> kVersesPerPart
    = {74, 47, 149, 134, 88, 134, 111, 88, 64, 104, 80, 182, 120, 92, 90, 79, 75};
// Left pages whose first slot repeats the verse that runs over from the page before.
constexpr std::array<int, 4> kRunOverPages = {297, 299, 347, 369};

// First line of each chapter of the biography and of the doctrine book.
constexpr std::array<int, 10> kBiographyChapterLines = {1, 114, 263, 632, 830, 1260, 1730, 2011, 2858, 3763};
constexpr int kBiographyLines = 4185;
constexpr std::array<int, 10> kDoctrineChapterLines = {1, 172, 329, 479, 613, 741, 842, 981, 1122, 1237};
constexpr int kDoctrineLines = 1352;

bool writeVerseCorpus(const QDir &dir, Rng rng, QString *error);
bool writeGlossary(const QDir &dir, Rng rng, QString *error);
bool writeDirections(const QDir &dir, Rng rng, int megabytes, QString *error);
bool writeBooks(const QDir &dir, Rng rng, QString *error);
bool writeSongCommentary(const QDir &dir, Rng rng, QString *error);
bool writeManuals(const QDir &dir, QString *error);

} // namespace demodata
