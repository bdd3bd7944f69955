/*
 * Two dialog loops that turn typed answers into a page number. One asks for a page directly. The
 * other asks for a part and a verse, then looks up that verse's page through pageOfVerse. Both
 * keep asking until they get a usable value or an empty answer, and return none for the empty
 * answer.
 */
#include "verseindex/pagedialogs.h"
#include "common/messages.h"

#include "verseindex/spread.h"

#include "common/numbers.h"
#include "commonwidgets/uiservices.h"

namespace verseindex {

std::optional<int> askPageNumber(QWidget *parent)
{
    for (;;) {
        const QString answer = common::ui().ask(parent, QStringLiteral("何ページ"), QStringLiteral("ページ入力"));
        const int value = common::asciiDigits(answer);
        // A typed 0 ends the dialog just as an empty answer does, so page 0 is never returned.
        if (answer.isEmpty() || value == 0)
            return std::nullopt;
        // A negative value or one above kPageCount (477) falls through, and the question is asked
        // again.
        if (value >= 0 && value <= kPageCount)
            return value;
    }
}

std::optional<int> askVersePage(QWidget *parent, const VRDBK1 &module, bool beepOnPart)
{
    for (;;) {
        const QString partAnswer = common::ui().ask(parent, QStringLiteral("何号？"), QStringLiteral("号数入力"));
        if (partAnswer.isEmpty())
            return std::nullopt;
        const int part = common::asciiDigits(partAnswer);
        // Part 0 passes this check, but it has no verses in the serial table, so pageOfVerse gives
        // none for it and the message below is shown.
        if (part < 0 || part > kParts) {
            if (beepOnPart)
                common::ui().beep();
            continue;
        }
        int verse = 0;
        for (;;) {
            const QString verseAnswer = common::ui().ask(parent, QStringLiteral("何番？"), QStringLiteral("番号入力"));
            if (verseAnswer.isEmpty())
                return std::nullopt;
            verse = common::asciiDigits(verseAnswer);
            if (verse > 0 && verse <= kMaxVerse)
                break;
            common::ui().beep();
        }
        // A pair that is no verse (say part 1, verse 100, past its 74 verses) or a page outside
        // the edition shows the message, and the loop restarts at the part question.
        if (const auto page = pageOfVerse(module, part, verse))
            return page;
        common::ui().message(parent, QStringLiteral("無効です"), common::kErrorTitle, common::UiServices::Icon::None);
    }
}

} // namespace verseindex
