#pragma once

class QWidget;

namespace common {

// For start-up benchmarks: when SUITE_QUIT_AFTER_SHOW is set, the program
// ends as soon as `window` has been shown.
void quitAfterShowIfAsked(QWidget *window);

} // namespace common
