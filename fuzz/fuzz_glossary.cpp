/*
 * Writes the fuzz input to a temporary file and runs every glossary scan over it: the title read,
 * two term searches, each category mode from 0 to 7 and a full-text search, all adding into one
 * shared results object.
 */
#include "fuzzfile.h"

#include "glossary/glossaryscanner.h"

// The four glossary scans over any file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, "wendik.jtn");
    glossary::Results results;
    const glossary::Scanner scanner(path, glossary::kAllCategories, glossary::kWindowCapacity);
    (void)scanner.readTitle();
    scanner.termSearch(QStringLiteral("光"), results);
    scanner.termSearch(QStringLiteral("A"), results);
    for (int mode = 0; mode <= 7; ++mode)
        scanner.categoryList(mode, results);
    scanner.fullTextSearch(QStringLiteral("の"), results);
    return 0;
}
