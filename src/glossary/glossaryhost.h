#pragma once

#include "common/datafolder.h"
#include "glossary/glossaryview.h"
#include "glossary/jiten.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;

namespace glossary {

// A program's side of the glossary window: the term handed over, the
// window's lasting state and the host commands it enables again.
class GlossaryHost : public QObject
{
    Q_OBJECT

public:
    GlossaryHost(common::DataFolder folder, JitenConfig config, QObject *parent = nullptr);

    // `glossary_term`, shared by the host windows and the glossary window.
    QString glossaryTerm;

    GlossaryState &state() { return m_state; }
    jiten *window() const { return m_window; }

    // Commands enabled again when the window closes, by its close command or
    // its close box alike. The commands registered at that moment count: a
    // host window opened while the glossary window is open has its command
    // enabled too. A command that opens a window of its own (`opened` says
    // whether that window is open) is enabled only while it is not.
    void addUnloadCommand(QAction *command);
    void addCloseCommand(QAction *command, std::function<bool()> opened);

    // The host's glossary command: takes the selection of the focused control
    // of `host` (or `fallback`), disables `command` and shows the window.
    void open(QWidget *host, QAction *command, const QString &fallback);

private:
    void enableCommands();

    common::DataFolder m_folder;
    JitenConfig m_config;
    GlossaryState m_state;
    QPointer<jiten> m_window;
    QList<QPointer<QAction>> m_onUnload;
    QList<QPair<QPointer<QAction>, std::function<bool()>>> m_onClose;
};

} // namespace glossary
