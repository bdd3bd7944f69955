#pragma once

#include "common/datafolder.h"

#include <QString>

#include <functional>

class QWidget;

namespace scenes {

// Called at every step of the walk through the windows: the window as it is
// now, shown, and a name for the picture or the record of it.
using Visit = std::function<void(QWidget *window, const QString &name)>;

// Opens every window of every program on `folder` (a demo data folder) and brings each into the states worth looking at: a title, a list
// of hits, a text shown, a manual. The windows are closed again afterwards.
// Messages go to whatever UiServices is installed.
void visitAll(const common::DataFolder &folder, const Visit &visit);

} // namespace scenes
