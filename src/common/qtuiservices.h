/*
 * Declares a final UiServices implementation whose overrides cover messages, questions,
 * confirmations, the beep, the clipboard and ending the program.
 */
#pragma once

#include "uiservices.h"

namespace common {

class QtUiServices final : public UiServices
{
public:
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    QString ask(QWidget *parent, const QString &prompt, const QString &title,
                const QString &initial) override;
    bool confirm(QWidget *parent, const QString &text, const QString &title) override;
    void beep() override;
    void setClipboardText(const QString &text) override;
    void endProgram() override;
};

} // namespace common
