/*
 * Fills a list widget with a manual file's lines and shows it: showManual places and raises the
 * list, loads it with loadManual under a busy cursor, and reports the failure text if the file
 * cannot be read.
 */
#include "commonwidgets/manuallist.h"
#include "common/messages.h"

#include "commonwidgets/busycursor.h"
#include "common/textfile.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include <QListWidget>

namespace common {

bool loadManual(QListWidget *list, const QString &path)
{
    // Cleared first, so a failed read leaves the list empty.
    list->clear();
    const auto lines = readTextLines(path);
    if (!lines)
        return false;
    list->addItems(*lines);
    return true;
}

bool showManual(QWidget *parent, QListWidget *list, const QString &path, const std::function<QRect()> &placeTwips,
                const QString &failure)
{
    placeBy(list, [placeTwips] { return twipsRect(placeTwips()); });
    list->show();
    list->raise();
    list->clear();
    BusyCursor busy;
    if (loadManual(list, path))
        return true;
    // The hourglass is dropped before the error box appears.
    busy.release();
    ui().message(parent, failure, common::kErrorTitle, UiServices::Icon::None);
    return false;
}

} // namespace common
