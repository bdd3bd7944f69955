#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QListWidget;
class QWidget;

namespace common {

// Fills `list` with the lines of a manual file, one row a line, empty lines
// included. False (and an empty list) when the file cannot be read.
bool loadManual(QListWidget *list, const QString &path);

// The manual view: `list` placed where `placeTwips` says (worked out again
// at a zoom change), in front, filled with the manual under the hourglass;
// `failure` (title "エラー") when the file cannot be read. False then.
bool showManual(QWidget *parent, QListWidget *list, const QString &path, const std::function<QRect()> &placeTwips,
                const QString &failure);

} // namespace common
