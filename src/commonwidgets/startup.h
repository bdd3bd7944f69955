#pragma once

#include "commonwidgets/datafolderchoice.h"

#include <optional>

class QApplication;

namespace common {

// Everything a program does between making its application object and
// making its first window: ending cleanly on signals, the fonts, Qt's own
// texts in Japanese, the keyboard and screen-reader behaviour of every
// window, the data folder and the zoom. A value is the exit code when the
// program must end now.
std::optional<int> prepareProgram(QApplication &app, const ProgramInfo &program);

// Loads Qt's own Japanese texts (standard buttons, file dialogs). False
// when they are not installed.
bool installJapaneseQtTexts(QApplication &app);

} // namespace common
