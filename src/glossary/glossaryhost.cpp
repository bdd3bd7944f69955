/*
 * Serves as a program's side of the glossary window. open checks for the glossary file, takes the
 * term from the focused selection or the fallback, disables the host command, and then raises the
 * one window or creates it. When that window emits unloading, enableCommands enables the
 * registered commands again. Actions are held by QPointer, so destroyed ones read as null and are
 * skipped.
 */
#include "glossary/glossaryhost.h"
#include "glossary/glossaryfile.h"

#include "common/datafolder.h"
#include "commonwidgets/focusedtext.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QFileInfo>

namespace glossary {

GlossaryHost::GlossaryHost(common::DataFolder folder, JitenConfig config, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_config(std::move(config))
{
}

void GlossaryHost::addUnloadCommand(QAction *command)
{
    // Host windows come and go; forget the commands of closed ones.
    m_onUnload.removeAll(QPointer<QAction>());
    m_onUnload.append(command);
}

void GlossaryHost::addCloseCommand(QAction *command, std::function<bool()> opened)
{
    m_onClose.append({command, std::move(opened)});
}

void GlossaryHost::enableCommands()
{
    for (const auto &command : std::as_const(m_onUnload)) {
        if (command)
            command->setEnabled(true);
    }
    for (const auto &[command, opened] : std::as_const(m_onClose)) {
        // An empty opened function counts as "no window open", so the command is enabled.
        if (command && !(opened && opened()))
            command->setEnabled(true);
    }
}

void GlossaryHost::open(QWidget *host, QAction *command, const QString &fallback)
{
    if (!glossaryFileExists(m_folder)) {
        common::ui().message(host, glossary::missingGlossaryMessage(), QString(), common::UiServices::Icon::Warning);
        return;
    }
    if (const auto selection = common::focusedSelection(host))
        glossaryTerm = *selection;
    // A selection of 12 characters, or an empty term, is replaced by fallback.
    if (glossaryTerm.isEmpty() || glossaryTerm.size() > 10)
        glossaryTerm = fallback;
    if (command)
        command->setEnabled(false);
    // An existing window is only raised; it does not receive the new term.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    auto *window = new jiten(m_folder, m_config, m_state, glossaryTerm);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A window that failed to load is deleted at once, and m_window stays null.
    if (!window->isLoaded()) {
        delete window;
        return;
    }
    connect(window, &jiten::unloading, this, &GlossaryHost::enableCommands);
    // WA_DeleteOnClose deletes the window on close, which nulls the QPointer, so the next open
    // builds a new window.
    m_window = window;
    window->show();
}

} // namespace glossary
