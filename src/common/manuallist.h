#pragma once

#include <QRect>
#include <QString>

class QListWidget;
class QWidget;

namespace common {

// Fills `list` with the lines of a manual file, one row a line, empty lines
// included. False (and an empty list) when the file cannot be read.
bool loadManual(QListWidget *list, const QString &path);

// The manual view: `list` placed at `placeTwips`, in front, filled with the
// manual under the hourglass; `failure` (title "エラー") when the file cannot
// be read. False then.
bool showManual(QWidget *parent, QListWidget *list, const QString &path, const QRect &placeTwips,
                const QString &failure);

} // namespace common
