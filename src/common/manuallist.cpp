/*
 * Fills a list widget with the lines that readTextLines reads from a manual file; the list is
 * cleared first, so it stays empty when reading fails.
 */
#include "manuallist.h"

#include "textfile.h"

#include <QListWidget>

namespace common {

bool loadManual(QListWidget *list, const QString &path)
{
    list->clear();
    const auto lines = readTextLines(path);
    if (!lines)
        return false;
    list->addItems(*lines);
    return true;
}

} // namespace common
