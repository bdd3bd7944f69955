#pragma once

#include <QString>

class QWidget;

namespace common {

// Whether a command may write `path`: yes when nothing is there; else the
// user is asked ("NAMEは既にあります。置き換えますか？", No the default).
// A slip never replaces a file the user had.
bool mayReplace(QWidget *parent, const QString &path, const QString &title);

} // namespace common
