#pragma once

#include "commonwidgets/uiservices.h"

#include <memory>

class QFileDialog;
class QMessageBox;

namespace common {

// The box a message is shown in. An empty title stays empty (window systems
// put the program's name in an empty title bar); a box whose parent is not on
// screen is centred on the screen, not placed at the parent's corner; and a
// box is wide enough for its whole title.
std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &text, const QString &title,
                                        UiServices::Icon icon);

// A yes-or-no question with No as the default button.
std::unique_ptr<QMessageBox> questionBox(QWidget *parent, const QString &text, const QString &title);
// The folder chooser: Qt's own dialog, folders only.
std::unique_ptr<QFileDialog> folderDialog(QWidget *parent, const QString &caption);

class QtUiServices final : public UiServices
{
public:
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    QString ask(QWidget *parent, const QString &prompt, const QString &title, const QString &initial) override;
    bool confirm(QWidget *parent, const QString &text, const QString &title) override;
    QString chooseFolder(QWidget *parent, const QString &caption) override;
    void beep() override;
    void setClipboardText(const QString &text) override;
    void endProgram() override;
};

} // namespace common
