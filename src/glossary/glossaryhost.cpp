#include "glossary/glossaryhost.h"

#include "common/datafolder.h"
#include "common/focusedtext.h"
#include "common/uiservices.h"

#include <QAction>
#include <QFileInfo>

namespace glossary {

GlossaryHost::GlossaryHost(JitenConfig config, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
{
}

void GlossaryHost::addUnloadCommand(QAction *command)
{
    // Host windows come and go; forget the commands of closed ones.
    m_onUnload.removeAll(QPointer<QAction>());
    m_onUnload.append(command);
}

void GlossaryHost::addCloseCommand(QAction *command)
{
    m_onClose.append(command);
}

void GlossaryHost::enable(const QList<QPointer<QAction>> &commands)
{
    for (const auto &command : commands) {
        if (command)
            command->setEnabled(true);
    }
}

void GlossaryHost::open(QWidget *host, QAction *command, const QString &fallback)
{
    if (!QFileInfo::exists(common::dataFilePath(QStringLiteral("wendik.jtn")))) {
        common::ui().message(host, QStringLiteral("辞書ファイル(wendik.jtn)がありません"), QString(),
                             common::UiServices::Icon::Warning);
        return;
    }
    if (const auto selection = common::focusedSelection(host))
        glossaryTerm = *selection;
    if (glossaryTerm.isEmpty() || glossaryTerm.size() > 10)
        glossaryTerm = fallback;
    if (command)
        command->setEnabled(false);
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    auto *window = new jiten(m_config, m_state, glossaryTerm);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->isLoaded()) {
        delete window;
        return;
    }
    connect(window, &jiten::unloading, this, [this] { enable(m_onUnload); });
    connect(window, &jiten::closeCommandChosen, this, [this] { enable(m_onClose); });
    m_window = window;
    window->show();
}

} // namespace glossary
