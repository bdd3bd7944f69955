/*
 * Creates the output folder, splits the seed into one random stream per file family, and runs the
 * six writers in order, stopping at the first failure.
 */
#include "demodata/demodata.h"

#include "demodata/generators.h"

#include <QDir>

namespace demodata {

bool generate(const Options &options, QString *error)
{
    QDir dir(options.folder);
    // mkpath(".") creates the folder together with any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot create %1").arg(options.folder);
        return false;
    }
    Rng root(options.seed);
    // One independent stream per file family, drawn in a fixed order.
    Rng verses = root.fork(1);
    Rng glossary = root.fork(2);
    Rng directions = root.fork(3);
    Rng books = root.fork(4);
    Rng songs = root.fork(5);
    // Each writer gets its stream by value, so how much one writer draws does not move the numbers
    // another one sees.
    return writeVerseCorpus(dir, verses, error) && writeGlossary(dir, glossary, error)
        && writeDirections(dir, directions, options.directionsMegabytes, error) && writeBooks(dir, books, error)
        && writeSongCommentary(dir, songs, error) && writeManuals(dir, error);
}

} // namespace demodata
