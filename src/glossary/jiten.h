#pragma once

#include "common/datafolder.h"
#include "glossary/windowplace.h"
#include "glossary/glossaryscanner.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace glossary {

class GlossaryView;
class PaneSplitter;
struct GlossaryState;

// What differs between the programs that open the glossary window.
struct JitenConfig
{
    QString entryStart = kAllCategories;
    qreal searchFontPoints = 9.75;
    QSize outerSize = kWindowOuterTwips;
    QColor textBackground{255, 255, 128};
};

// The glossary window that the host programs open from a menu command.
class jiten : public QMainWindow
{
    Q_OBJECT

public:
    jiten(const common::DataFolder &folder, const JitenConfig &config, GlossaryState &state,
          const QString &glossaryTerm, QWidget *parent = nullptr);
    ~jiten() override;

    // False when the glossary file was missing: the program is ending.
    bool isLoaded() const { return m_loaded; }

    GlossaryView *view() const { return m_view; }
    PaneSplitter *splitter() const { return m_splitter; }

protected:
    void closeEvent(QCloseEvent *event) override;

Q_SIGNALS:
    // The window unloads; its host enables its commands again.
    void unloading();
    // The window's own close command ran (before it unloads).
    void closeCommandChosen();

private:
    void createControls(const JitenConfig &config);
    void createMenus(); // and what each command does
    // The window's size, the pane splitter and the glossary view over the panes.
    void createView(const common::DataFolder &folder, const JitenConfig &config, GlossaryState &state);
    void load(const common::DataFolder &folder, const QString &glossaryTerm);
    void typedSearch();
    void clearCommand();
    void categoryCommand(int mode);
    void closeCommand();

    QLineEdit *Text3 = nullptr; // the term typed
    // The panes every glossary view has (see GlossaryPanes).
    QLineEdit *Text2 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Image1 = nullptr;
    QAction *return1 = nullptr; // ←戻る: the entry shown before

    PaneSplitter *m_splitter = nullptr;
    GlossaryView *m_view = nullptr;
    bool m_loaded = false;
};

} // namespace glossary
