#pragma once

#include "crosssearch/crosssearch.h"

#include <QMainWindow>
#include <QThreadPool>

#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace crosssearch {

class HitModel;

// 横断検索: one term searched in every text ticked, the sources in parallel
// off the window's thread; hits grouped by source as each source finishes;
// the chosen hit's whole text below; Enter or a double-click opens the hit's
// program at that place.
class CrossWindow : public QMainWindow
{
public:
    // Searches `folder` (a folder only read: crosssearch makes no files).
    explicit CrossWindow(common::DataFolder folder, QWidget *parent = nullptr);
    ~CrossWindow() override;

    // Starts a search of the box's term (a new search cancels the one running).
    void search();
    // Stops the search running; the hits found so far stay.
    void cancel();
    bool isSearching() const;
    const HitModel &model() const { return *m_model; }
    // Opens the program of the current hit at its place; false when none
    // is chosen or the program cannot be started.
    bool openCurrent();

    // How a hit's program is started on the data folder (tests replace it).
    using Launcher
        = std::function<bool(const QString &program, const QStringList &arguments, const QString &dataFolder)>;
    void setLauncher(Launcher launcher) { m_launch = std::move(launcher); }

private:
    struct Run;

    void createControls();
    void createMenus();
    void connectControls();

    void sourceFinished(const std::shared_ptr<Run> &run, SourceResult result);
    void showProgress();
    void showCurrent();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *Text1 = nullptr;            // the search term
    QPushButton *Command1 = nullptr;       // 検索
    QPushButton *Command2 = nullptr;       // 中止
    std::map<Source, QCheckBox *> m_ticks; // a tick per source
    QLabel *Label1 = nullptr;              // the progress line
    QTreeView *Tree1 = nullptr;            // the hits, grouped by source
    QPlainTextEdit *Text2 = nullptr;       // the chosen hit's whole text

    const common::DataFolder m_folder; // the folder searched
    HitModel *m_model = nullptr;
    QThreadPool m_pool;
    std::shared_ptr<Run> m_run;
    bool m_cancelled = false;
    Launcher m_launch;
};

// Starts `program` of the suite with `arguments` on `dataFolder`: from the folder this program was started from, else the build's
// program folders, else the PATH.
bool startSuiteProgram(const QString &program, const QStringList &arguments, const QString &dataFolder);

} // namespace crosssearch
