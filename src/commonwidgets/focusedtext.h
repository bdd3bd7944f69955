#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace common {

// The selected text of the control that has the focus in `window`; no value
// when that control is no text box (then it has no selection at all).
std::optional<QString> focusedSelection(const QWidget *window);

} // namespace common
