/*
 * Builds the cross-search window: a term box, a tick for each source, a progress label, a hit tree
 * fed by HitModel and a read-only text pane. search() cancels any earlier run, starts the model on
 * the term and the ticked sources, and queues one searchSource per source on the window's thread
 * pool. Each result is posted back to the GUI thread, and sourceFinished accepts it only while its
 * Run is still the current one. Choosing a hit fills the text pane with the term marked; Enter or
 * a double click starts the hit's program through m_launch.
 */
#include "crosssearch/crosswindow.h"
#include "crosssearch/about.h"
#include "crosssearch/hitmodel.h"

#include "commonwidgets/fonts.h"
#include "commonwidgets/menus.h"
#include "commonwidgets/twips.h"
#include "common/typedtext.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTreeView>
#include <QVBoxLayout>

namespace crosssearch {

namespace {

const QColor kMark(255, 224, 102); // the term, in the hit list and the text

// The text around the term, the term on a marked ground.
class ContextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Default painting is used when the model gives no mark start or a negative one, meaning
        // the term was not found as such.
        const QVariant start = index.data(HitModel::MarkStartRole);
        if (!start.isValid() || start.toInt() < 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // With its text cleared, the item still has its background, selection and focus drawn by
        // the style, and the text is then drawn by hand over it.
        o.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view);
        // The style's text rectangle, inset 3 pixels on each side, also clips the runs, so a long
        // context is cut at the cell's edge.
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, view).adjusted(3, 0, -3, 0);
        const int from = start.toInt();
        const int length = index.data(HitModel::MarkLengthRole).toInt();
        const QFontMetrics metrics(o.font);
        painter->save();
        painter->setClipRect(r);
        painter->setFont(o.font);
        const bool selected = o.state & QStyle::State_Selected;
        painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        int x = r.left();
        // Draws each run at x and advances x by its measured width, so the three runs sit edge to
        // edge. The marked run is drawn in black on kMark whatever the selection state.
        const auto draw = [&](const QString &part, bool marked) {
            const int w = metrics.horizontalAdvance(part);
            const QRect box(x, r.top(), w, r.height());
            if (marked) {
                painter->fillRect(box, kMark);
                painter->setPen(Qt::black);
            }
            painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, part);
            // Restores the normal pen so the run after the term uses the row's own colour.
            if (marked)
                painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
            x += w;
        };
        draw(text.left(from), false);
        draw(text.mid(from, length), true);
        draw(text.mid(from + length), false);
        painter->restore();
    }
};

QStringList programFolders()
{
    // The application's own folder is tried first, then any folders listed in
    // SUITE_BUILD_PROGRAM_DIRS at build time, separated by '|'.
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef SUITE_BUILD_PROGRAM_DIRS
    folders += QString::fromUtf8(SUITE_BUILD_PROGRAM_DIRS).split(u'|', Qt::SkipEmptyParts);
#endif
    return folders;
}

} // namespace

// One search: cancelled as a whole when a new one starts or Escape is pressed.
struct CrossWindow::Run
{
    // Shared by every worker task of one search. Each search gets a new Run, so cancelling an old
    // one never touches a newer search.
    std::atomic<bool> cancel{false};
};

bool startSuiteProgram(const QString &program, const QStringList &arguments, const QString &dataFolder)
{
    QString path;
    // The first folder holding an executable file of that name is used; only when none holds one
    // is PATH searched through findExecutable.
    for (const QString &folder : programFolders()) {
        const QFileInfo candidate(QDir(folder).filePath(program));
        if (candidate.isFile() && candidate.isExecutable()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    // The place, then the data folder after "--" (a folder may begin with "-").
    return QProcess::startDetached(path, arguments + QStringList{QStringLiteral("--"), dataFolder});
}

CrossWindow::CrossWindow(common::DataFolder folder, QWidget *parent)
    : QMainWindow(parent)
    , m_folder(std::move(folder))
    , m_launch(startSuiteProgram)
{
    setObjectName(QStringLiteral("oudan"));
    setWindowTitle(QStringLiteral("横断検索"));
    createControls();
    createMenus();
    connectControls();
    // In twips, so that a zoom step grows the window with its text.
    common::setOuterGeometryTwips(this, 300, 300, kOuterTwips.width(), kOuterTwips.height());
    Text1->setFocus();
}

CrossWindow::~CrossWindow()
{
    // Raises the flag of the search still running, then waits for every pool task to end. Results
    // that are still queued run after the window is gone and find self null.
    if (m_run)
        m_run->cancel = true;
    m_pool.waitForDone();
}

void CrossWindow::createControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    const QFont font = common::gothicFont(12);
    central->setFont(font);

    auto *termLabel = new QLabel(QStringLiteral("検索語(&K)"), central);
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("検索語"));
    termLabel->setBuddy(Text1);
    Command1 = new QPushButton(QStringLiteral("検索(&S)"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("中止"), central);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("検索を中止します（Esc）"));
    Command2->setEnabled(false);
    auto *row = new QHBoxLayout;
    row->addWidget(termLabel);
    row->addWidget(Text1, 1);
    row->addWidget(Command1);
    row->addWidget(Command2);

    auto *sources = new QGroupBox(QStringLiteral("検索する本文"), central);
    sources->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(sources);
    int i = 0;
    // Thirteen ticks in rows of five: row i / 5, column i % 5, so the last tick (i = 12) lands at
    // row 2, column 2. All of them start ticked.
    for (Source s : kAllSources) {
        auto *tick = new QCheckBox(sourceName(s), sources);
        tick->setObjectName(QStringLiteral("Check_") + sourceId(s));
        tick->setChecked(true);
        grid->addWidget(tick, i / 5, i % 5);
        m_ticks[s] = tick;
        ++i;
    }

    Label1 = new QLabel(central);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Read by its text (what is still searched, how many hits), which
    // changes as the search goes on.
    Label1->setAccessibleDescription(QStringLiteral("進み具合"));
    // A long list of sources still running must not widen the window.
    Label1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label1->setText(QStringLiteral("検索語を入れて Enter を押してください"));

    m_model = new HitModel(this);
    Tree1 = new QTreeView(central);
    Tree1->setObjectName(QStringLiteral("Tree1"));
    Tree1->setAccessibleName(QStringLiteral("該当一覧"));
    Tree1->setModel(m_model);
    Tree1->setUniformRowHeights(true);
    // Column 1 is painted by ContextDelegate, using the model's mark start and mark length roles.
    Tree1->setItemDelegateForColumn(1, new ContextDelegate(Tree1));
    Tree1->setSelectionMode(QAbstractItemView::SingleSelection);
    Tree1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree1->setExpandsOnDoubleClick(false);
    Tree1->header()->setStretchLastSection(true);
    Tree1->setColumnWidth(0, 360);
    // Filtered so that Enter on a hit opens it.
    Tree1->installEventFilter(this);

    Text2 = new QPlainTextEdit(central);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("本文"));
    Text2->setReadOnly(true);
    Text2->setTabChangesFocus(true);
    Text2->setFont(common::minchoFont(13));

    auto *splitter = new QSplitter(Qt::Vertical, central);
    splitter->addWidget(Tree1);
    splitter->addWidget(Text2);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(central);
    layout->addLayout(row);
    layout->addWidget(sources);
    layout->addWidget(Label1);
    layout->addWidget(splitter, 1);
    // The box, its buttons, the hits and their text first; the ticks last,
    // so that Tab does not pass thirteen of them on the way to the hits.
    QWidget *previous = Text1;
    QList<QWidget *> chain{Command1, Command2, Tree1, Text2};
    for (Source s : kAllSources)
        chain << m_ticks[s];
    for (QWidget *next : chain) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Filtered so that ↓ in the box moves on to the hit list.
    Text1->installEventFilter(this);
}

void CrossWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    QAction *quit = common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void CrossWindow::connectControls()
{
    connect(Text1, &QLineEdit::returnPressed, this, &CrossWindow::search);
    connect(Command1, &QPushButton::clicked, this, &CrossWindow::search);
    connect(Command2, &QPushButton::clicked, this, &CrossWindow::cancel);
    // A window-wide shortcut, so Escape cancels from any control in the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &CrossWindow::cancel);
    // Following the current index, rather than clicks only, lets the arrow keys update the text
    // pane as well.
    connect(Tree1->selectionModel(), &QItemSelectionModel::currentChanged, this, &CrossWindow::showCurrent);
    connect(Tree1, &QTreeView::doubleClicked, this, [this] { openCurrent(); });
}

bool CrossWindow::isSearching() const
{
    // True only while a run exists, the model still lists running sources and the run has not been
    // cancelled; cancel() does nothing otherwise.
    return m_run && !m_model->running().empty() && !m_cancelled;
}

void CrossWindow::search()
{
    // The old run's flag is raised first. Its late results are then refused by the run check in
    // sourceFinished, because m_run is replaced or reset below.
    if (m_run)
        m_run->cancel = true;
    const QString term = searchTerm(Text1->text());
    std::vector<Source> sources;
    for (Source s : kAllSources)
        if (m_ticks[s]->isChecked())
            sources.push_back(s);
    Text2->clear();
    // A blank term or no ticked source drops the run, empties the model and asks for what is
    // missing; no search starts.
    if (common::isOnlyBlanks(term) || sources.empty()) {
        m_run.reset();
        m_model->start(QString(), {});
        Label1->setText(sources.empty() ? QStringLiteral("検索する本文を選んでください")
                                        : QStringLiteral("検索語を入れてください"));
        Command2->setEnabled(false);
        return;
    }
    auto run = std::make_shared<Run>();
    m_run = run;
    m_cancelled = false;
    m_model->start(term, sources);
    // Every source group is expanded at once, so hits appear under their group as they arrive.
    for (int g = 0; g < m_model->rowCount(); ++g)
        Tree1->setExpanded(m_model->index(g, 0), true);
    Command2->setEnabled(true);
    showProgress();
    // Lets queued results see that the window has been destroyed.
    QPointer<CrossWindow> self(this);
    for (Source s : sources) {
        // Each task holds the Run's shared_ptr, so its flag lives as long as the task, and a copy
        // of the folder, so a worker never reads the window's members.
        m_pool.start([self, run, s, term, folder = m_folder] {
            SourceResult result = searchSource(folder, s, term, &run->cancel);
            // The result is queued to the GUI thread through qApp, where the model and the widgets
            // may be touched, and it is dropped there if the window is gone.
            QMetaObject::invokeMethod(
                qApp,
                [self, run, result = std::move(result)]() mutable {
                    if (self)
                        self->sourceFinished(run, std::move(result));
                },
                Qt::QueuedConnection);
        });
    }
}

void CrossWindow::cancel()
{
    if (!isSearching())
        return;
    // Results of this run that arrive later are still added to the model, but the label keeps this
    // message because sourceFinished skips showProgress once the run is cancelled.
    m_run->cancel = true;
    m_cancelled = true;
    Command2->setEnabled(false);
    Label1->setText(QStringLiteral("中止しました（%1件）").arg(m_model->hitCount()));
}

void CrossWindow::sourceFinished(const std::shared_ptr<Run> &run, SourceResult result)
{
    if (run != m_run)
        return; // a search given up
    m_model->finish(std::move(result));
    const QModelIndex current = Tree1->currentIndex();
    // A hit is chosen only when nothing is current yet, so later results never move the reader's
    // choice.
    if (!current.isValid() && m_model->hitCount() > 0) {
        // The first hit found is chosen, so ↓ walks on from it.
        for (int g = 0; g < m_model->rowCount(); ++g) {
            const QModelIndex group = m_model->index(g, 0);
            Tree1->setExpanded(group, true);
            if (m_model->rowCount(group) > 0) {
                Tree1->setCurrentIndex(m_model->index(0, 0, group));
                break;
            }
        }
    }
    if (!m_cancelled)
        showProgress();
}

void CrossWindow::showProgress()
{
    const std::vector<Source> running = m_model->running();
    // Once no source is running, the Stop button is disabled and the label shows the hit count or
    // a nothing-found message.
    if (running.empty()) {
        Command2->setEnabled(false);
        const int hits = m_model->hitCount();
        Label1->setText(hits > 0 ? QStringLiteral("%1件").arg(hits) : QStringLiteral("該当するものがありません"));
        return;
    }
    QStringList names;
    for (Source s : running)
        names << sourceName(s);
    // The full list of running sources also goes into the tooltip, since the label may cut its
    // text; with two sources running and 7 hits, the label reads 検索中：A、B（7件）.
    Label1->setToolTip(names.join(QStringLiteral("、")));
    Label1->setText(
        QStringLiteral("検索中：%1（%2件）").arg(names.join(QStringLiteral("、"))).arg(m_model->hitCount()));
}

void CrossWindow::showCurrent()
{
    // A null hit (a group row or no selection) clears the pane.
    const Hit *hit = m_model->hitAt(Tree1->currentIndex());
    if (!hit) {
        Text2->clear();
        return;
    }
    // The hit's text is built now, by its lambda, and not when the hit was found.
    Text2->setPlainText(hit->text());
    // Every place of the term marked, the first one in view.
    QList<QTextEdit::ExtraSelection> marks;
    QTextDocument *document = Text2->document();
    const QString term = m_model->term();
    // QTextDocument::find ignores case by default, as contextOf does. The marks stop at 1000.
    QTextCursor found = document->find(term);
    const QTextCursor first = found;
    while (!found.isNull() && marks.size() < 1000) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = found;
        mark.format.setBackground(kMark);
        marks << mark;
        found = document->find(term, found);
    }
    Text2->setExtraSelections(marks);
    if (!first.isNull()) {
        QTextCursor at = first;
        // The selection is cleared so the marks stay visible, and the view is centred on the first
        // place of the term.
        at.clearSelection();
        Text2->setTextCursor(at);
        Text2->centerCursor();
    }
}

bool CrossWindow::openCurrent()
{
    const Hit *hit = m_model->hitAt(Tree1->currentIndex());
    if (!hit)
        return false;
    // The data folder path is passed to the program after its place arguments, following "--".
    if (m_launch(hit->place.program, hit->place.arguments, m_folder.path()))
        return true;
    common::ui().message(this, QStringLiteral("%1 を起動できません").arg(hit->place.program),
                         QStringLiteral("横断検索"), common::UiServices::Icon::Warning);
    return false;
}

bool CrossWindow::eventFilter(QObject *watched, QEvent *event)
{
    // ↓ moves to the hit list only when it has rows; otherwise the box handles the key as usual.
    if (watched == Text1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down
        && m_model->rowCount() > 0) {
        Tree1->setFocus(); // ↓ from the box goes on to the hits
        return true;
    }
    if (watched == Tree1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter opens only a hit row. On a group row, hitAt gives null and the tree handles the
        // key as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_model->hitAt(Tree1->currentIndex())) {
            openCurrent();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace crosssearch
