#pragma once

#include <optional>

class QWidget;

namespace verseindex {

class VRDBK1;

// The page dialog of the page viewers: the page asked for, or none when the
// user gives an empty answer or 0. Out-of-range pages are asked again.
std::optional<int> askPageNumber(QWidget *parent);

// The part-and-verse dialog: the page holding the verse asked for. A verse
// out of range beeps and is asked again; a part out of range is asked again,
// with a beep when `beepOnPart`; a pair that is no verse shows "無効です" and
// starts again with the part. None when the user gives an empty answer.
std::optional<int> askVersePage(QWidget *parent, const VRDBK1 &module, bool beepOnPart);

} // namespace verseindex
