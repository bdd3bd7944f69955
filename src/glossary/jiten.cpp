/*
 * Implements the glossary window that host programs open. The constructor builds the controls,
 * then the menus (which create return1), then the splitter and GlossaryView over those controls,
 * and finally loads. A view created before return1 existed would get a null back command.
 * Searching, listing and entry display are left to GlossaryView, which works on the host's
 * GlossaryState, so terms and results outlive the window. Closing emits closeCommandChosen, for
 * the window's own command only, and then unloading from closeEvent.
 */
#include "glossary/jiten.h"
#include "glossary/glossaryfile.h"

#include "glossary/glossarypanes.h"
#include "glossary/glossaryview.h"
#include "glossary/panesplitter.h"

#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"
#include "commonwidgets/visibility.h"

#include "common/typedtext.h"
#include "commonwidgets/rowchoice.h"
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace glossary {

jiten::jiten(const common::DataFolder &folder, const JitenConfig &config, GlossaryState &state,
             const QString &glossaryTerm, QWidget *parent)
    : QMainWindow(parent)
{
    // This order is needed: createView reads widgets made by createControls and return1 made by
    // createMenus.
    createControls(config);
    createMenus();
    createView(folder, config, state);
    load(folder, glossaryTerm);
}

void jiten::createControls(const JitenConfig &config)
{
    setObjectName(QStringLiteral("jiten"));
    setWindowTitle(QStringLiteral("用語"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    // Only the central widget is coloured; each pane gets its own colours from GlossaryPanes
    // below.
    common::setColors(central, QColor(192, 255, 192));

    Text3 = new QLineEdit(central);
    Text3->setAccessibleName(QStringLiteral("検索語"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("検索文字を入力して下さい"));
    Text3->setFont(common::gothicFont(config.searchFontPoints));
    common::setColors(Text3, QColor(255, 255, 128));
    common::setGeometryTwips(Text3, 360, 120, 3975, 375);

    const GlossaryPanes panes
        = GlossaryPanes::create(central, {QColor(0, 192, 192), config.textBackground, QColor(255, 128, 255)});
    Text2 = panes.Text2;
    List1 = panes.List1;
    List1->setToolTip(QStringLiteral("クリックしてください"));
    Text1 = panes.Text1;
    List2 = panes.List2;
    Label2 = panes.Label2;
    Label2->setFont(common::gothicFont(9.75));
    common::moveTwips(Label2, 8520, 240);
    Image2 = panes.Image2;
    Picture2 = panes.Picture2;
    Image1 = panes.Image1;
}

void jiten::createMenus()
{
    auto *menu = menuBar();
    QAction *serch = common::addCommand(menu, "serch", QStringLiteral("検索(&S)"));
    QAction *yogo1 = common::addCommand(menu, "yogo1", QStringLiteral("用語一覧(&Y)"));
    QAction *jinmei = common::addCommand(menu, "jinmei", QStringLiteral("人名一覧(&J)"));
    return1 = common::addCommand(menu, "return1", QStringLiteral("←戻る(&R)"));
    QAction *owari = common::addCommand(menu, "owari", QStringLiteral("閉じる(&Q)"));
    connect(serch, &QAction::triggered, this, &jiten::clearCommand);
    // Mode 1 and mode 3 are handed to the scanner's category list unchanged.
    connect(yogo1, &QAction::triggered, this, [this] { categoryCommand(1); });
    connect(jinmei, &QAction::triggered, this, [this] { categoryCommand(3); });
    // Hands over the previous term. handOverChanged then makes the current term the new previous
    // one, so repeated use swaps between two terms.
    connect(return1, &QAction::triggered, this, [this] { m_view->handOver(m_view->state().previousTerm); });
    connect(owari, &QAction::triggered, this, &jiten::closeCommand);
}

void jiten::createView(const common::DataFolder &folder, const JitenConfig &config, GlossaryState &state)
{
    // Placed at the fixed corner from windowplace.h, with the host's outer size from JitenConfig.
    common::setOuterGeometryTwips(this, kWindowLeftTwips, kWindowTopTwips, config.outerSize.width(),
                                  config.outerSize.height());

    // The upper pane's default height is (H − 2500) / 2 of the window's outer height. For the
    // default 8595 twips this gives 3047.
    m_splitter = new PaneSplitter(this, List1, Text1, Image2, Picture2,
                                  {PaneSplitter::Reference::Window, 2000, [](int h) { return (h - 2500) / 2; }}, this);
    // Unlike the program window, a hand-over that finds nothing leaves the hand-over box as it is,
    // since setHandOverClearsBox is never called. Lists of up to three hits get an upper pane of
    // 1000 twips.
    m_view = new GlossaryView({this, Text2, List1, Text1, List2, Label2, return1, m_splitter}, state,
                              Scanner(glossaryPath(folder), config.entryStart, kWindowCapacity), 1000, this);
    m_view->setSearchBox(Text3);

    connect(Text3, &QLineEdit::returnPressed, this, &jiten::typedSearch);
    common::onRowChosen(List1, [this](int row) {
        // The focus goes to the search box only when the picked line held a headword.
        if (m_view->selectEntry(row))
            Text3->setFocus();
    });
    common::onRowChosen(List2, [this](int row) { m_view->selectRelated(row); });
}

jiten::~jiten() = default;

void jiten::load(const common::DataFolder &folder, const QString &glossaryTerm)
{
    // With no glossary file, the program is ended and m_loaded stays false, which isLoaded
    // reports.
    if (!glossaryFileExists(folder)) {
        common::ui().message(this, glossary::missingGlossaryMessage(), QString(), common::UiServices::Icon::Warning);
        common::ui().endProgram();
        return;
    }
    m_view->readTitle();
    common::showAll({List1, List2, Text1, Text3, Image2});
    common::hideAll({Text2, Picture2, Image1});
    return1->setEnabled(false);
    m_view->standardLayout();
    m_view->clearLists();
    // The result tables are emptied so that selectRelated and selectEntry find no entries from an
    // earlier opening.
    m_view->state().results = Results();
    Text1->clear();
    Text3->clear();
    m_loaded = true;
    // A term given by the host is searched at once through the hand-over box.
    if (!glossaryTerm.isEmpty())
        m_view->handOver(glossaryTerm);
}

void jiten::typedSearch()
{
    // Blank input is ignored, so an empty Return press leaves the shown results as they are.
    const QString term = common::typedTerm(Text3->text());
    if (term.isEmpty() || common::isOnlyBlanks(term))
        return;
    m_view->termSearch(term);
}

void jiten::clearCommand()
{
    Text1->clear();
    Text3->clear();
    Text3->setFocus();
    m_view->clearLists();
    // Tables and lists are cleared together, since selectEntry and selectRelated index the tables
    // by list row.
    m_view->state().results = Results();
}

void jiten::categoryCommand(int mode)
{
    // The search box Text3 is left as it is here, while load also shows it.
    common::showAll({List1, List2, Text1, Image2});
    common::hideAll({Text2, Picture2, Image1});
    Text1->clear();
    Text3->clear();
    m_view->standardLayout();
    m_view->categoryList(mode);
}

void jiten::closeCommand()
{
    // Emitted before close(), so the host learns of the close command before unloading arrives
    // from closeEvent.
    Q_EMIT closeCommandChosen();
    close();
}

void jiten::closeEvent(QCloseEvent *event)
{
    Q_EMIT unloading();
    QMainWindow::closeEvent(event);
}

} // namespace glossary
