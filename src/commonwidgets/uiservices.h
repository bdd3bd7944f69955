#pragma once

#include <QString>

class QWidget;

namespace common {

// Every message box, one-line question, beep and clipboard access of the
// windows goes through here, so tests can answer and record them.
class UiServices
{
public:
    enum class Icon { None, Warning, Information, Critical };

    virtual ~UiServices() = default;

    virtual void message(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // Empty when the user cancels.
    virtual QString ask(QWidget *parent, const QString &prompt, const QString &title,
                        const QString &initial = QString())
        = 0;
    // A yes-or-no question; true for yes.
    virtual bool confirm(QWidget *parent, const QString &text, const QString &title) = 0;
    // A folder picked with the platform's folder dialog; empty on Cancel.
    virtual QString chooseFolder(QWidget *parent, const QString &caption) = 0;
    virtual void beep() = 0;
    virtual void setClipboardText(const QString &text) = 0;
    // Ends the whole program at once (a start-up that refuses, a glossary
    // window without its file).
    virtual void endProgram() = 0;

    // The services in use; the Qt ones unless a test installed others.
    static UiServices &instance();
    // Installs `services` (not owned); nullptr returns to the Qt services.
    static void install(UiServices *services);
};

inline UiServices &ui()
{
    return UiServices::instance();
}

} // namespace common
