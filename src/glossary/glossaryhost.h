#pragma once

#include "glossary/glossaryview.h"
#include "glossary/jiten.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace glossary {

// A program's side of the glossary window: the term handed over, the
// window's lasting state and the host commands it enables again.
class GlossaryHost : public QObject
{
    Q_OBJECT

public:
    explicit GlossaryHost(JitenConfig config, QObject *parent = nullptr);

    // `glossary_term`, shared by the host windows and the glossary window.
    QString glossaryTerm;

    GlossaryState &state() { return m_state; }
    jiten *window() const { return m_window; }

    // Commands enabled again when the window unloads / by its close command.
    // The commands registered at that moment count: a host window opened
    // while the glossary window is open has its command enabled too.
    void addUnloadCommand(QAction *command);
    void addCloseCommand(QAction *command);

    // The host's glossary command: takes the selection of the focused control
    // of `host` (or `fallback`), disables `command` and shows the window.
    void open(QWidget *host, QAction *command, const QString &fallback);

private:
    void enable(const QList<QPointer<QAction>> &commands);

    JitenConfig m_config;
    GlossaryState m_state;
    QPointer<jiten> m_window;
    QList<QPointer<QAction>> m_onUnload;
    QList<QPointer<QAction>> m_onClose;
};

} // namespace glossary
