/*
 * Builds the main search window. The constructor calls four steps in a fixed order: createControls
 * makes the widgets, createMenus the menu actions, connectCommands binds both to member handlers,
 * and startUp reads the editor settings and prepares the work files before showing the title view.
 * Each step needs the objects made by the one before it. The closing, quitting and aboutToQuit
 * paths each ask m_work to remove its temporary files; m_work is created in startUp.
 */
#include "directions/pellor_main.h"

#include "directions/pellortexts.h"
#include "settings/editorsettings.h"
#include "glossary/panesplitter.h"
#include "commonwidgets/colors.h"
#include "common/datafolder.h"
#include "common/filenames.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/menus.h"
#include "common/messages.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uniformrows.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace directions {

using namespace texts;

namespace {

// The version text shown centred in Label4.
const QString kVersion = QStringLiteral("Pellor検索ソフト　Ver. 4.2");

// The glossary for this window uses a 9-point search font and the same pale yellow, 255 255 192,
// as the search box Text3.
glossary::JitenConfig glossaryConfig()
{
    glossary::JitenConfig c;
    c.searchFontPoints = 9;
    c.textBackground = QColor(255, 255, 192);
    return c;
}

} // namespace

// m_glossary is given the member m_folder, not the parameter `folder`, which has already been
// moved from.
pellor_main::pellor_main(common::DataFolder folder, QWidget *parent)
    : QMainWindow(parent)
    , m_folder(std::move(folder))
    , m_glossary(m_folder, glossaryConfig())
{
    // connectCommands uses the widgets and actions made by the two calls before it, and startUp
    // needs those connections in place before it shows the title view.
    createControls();
    createMenus();
    connectCommands();
    startUp();
}

pellor_main::~pellor_main() = default;

void pellor_main::createControls()
{
    setObjectName(QStringLiteral("pellor_main"));
    setWindowTitle(QStringLiteral("Pellor検索"));
    common::setMaximized(this);
    // Every child widget below is parented to this central widget, so they are deleted with the
    // window.
    auto *central = new QWidget(this);
    common::setColors(central, Qt::black, Qt::white);
    setCentralWidget(central);
    const QFont font = common::gothicFont(12);
    const QColor grey(192, 192, 192);
    // The lambda sets the object name and returns the same pointer, so each widget can be created,
    // named and stored in one statement.
    const auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    Text3 = named(new QLineEdit(central), "Text3");
    Text3->setAccessibleName(QStringLiteral("検索語"));
    Text3->setToolTip(QStringLiteral("検索用語入力"));
    Text3->setFont(font);
    common::setColors(Text3, QColor(255, 255, 192));
    common::setGeometryTwips(Text3, 360, 120, 3495, 405);
    Command1 = named(new QPushButton(QStringLiteral("絞り込み"), central), "Command1");
    common::setGeometryTwips(Command1, 5280, 120, 975, 375);
    Label1 = named(new QLabel(central), "Label1");
    Label1->setToolTip(QStringLiteral("表示件数"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setFont(font);
    common::setColors(Label1, QColor(0, 0, 128), QColor(128, 255, 128));
    // Label1 is only moved here, not given a fixed size.
    common::moveTwips(Label1, 4080, 240);
    Label3 = named(new QLabel(central), "Label3");
    Label3->setFont(font);
    Label3->setStyleSheet(QStringLiteral("color: rgb(255, 255, 192);"));
    common::setGeometryTwips(Label3, 6480, kLabel3Top, kLabel3Width, kLabel3Height);
    List1 = named(new QListView(central), "List1");
    // List1 gets its rows from a LazyRows model owned by List1.
    m_rows = new common::LazyRows(List1);
    List1->setModel(m_rows);
    List1->setAccessibleName(QStringLiteral("該当一覧"));
    List1->setToolTip(QStringLiteral("クリックすると下段に本文が表示されます"));
    List1->setFont(font);
    common::setColors(List1, grey);
    common::useUniformRows(List1);
    Text1 = named(new QPlainTextEdit(central), "Text1");
    Text1->setAccessibleName(QStringLiteral("本文"));
    Text1->setToolTip(QStringLiteral("本文表示　"));
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    common::setColors(Text1, grey);
    // Image2 and Picture1 are plain widgets whose only job is to be handed to the PaneSplitter
    // below.
    Image2 = named(new QWidget(central), "Image2");
    Image2->setToolTip(QStringLiteral("上下できます"));
    Picture1 = named(new QWidget(central), "Picture1");
    List2 = named(new QListWidget(central), "List2");
    List2->setAccessibleName(QStringLiteral("説明書"));
    List2->setFont(font);
    common::setColors(List2, grey);
    File2 = named(new QListWidget(central), "File2");
    File2->setAccessibleName(QStringLiteral("登録ファイル一覧"));
    File2->setFont(font);
    common::setColors(File2, QColor(0, 0, 128), Qt::white);
    RichTextBox1 = named(new QPlainTextEdit(central), "RichTextBox1");
    RichTextBox1->setAccessibleName(QStringLiteral("一覧表示"));
    RichTextBox1->setFont(font);
    Image1 = named(new common::TitlePlate({QStringLiteral("Pellor 検索"), QStringLiteral("お指図の全文検索"),
                                           QColor(20, 32, 64), QColor(200, 170, 100), QColor(240, 234, 220)},
                                          central),
                   "Image1");
    Label4 = named(new QLabel(kVersion, central), "Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(common::gothicFont(11.25));
    common::setColors(Label4, QColor(255, 0, 0), QColor(0, 0, 128));

    // The splitter manages List1, Text1, Image2 and Picture1. Its lambda maps a height h to (h -
    // 700) / 2, so a height of 1100 gives 200.
    m_splitter = new glossary::PaneSplitter(
        this, List1, Text1, Image2, Picture1,
        {glossary::PaneSplitter::Reference::Screen, 1100, [](int h) { return (h - 700) / 2; }}, this);
}

void pellor_main::createMenus()
{
    QMenuBar *bar = menuBar();
    START1 = common::addCommand(bar, "START1", QStringLiteral("検索(&S)"));
    // FILE1 and I_HYOUJI hold the submenus' own actions, so those menus can be handled as actions
    // like the others.
    QMenu *file = common::addSubmenu(bar, "FILE1", QStringLiteral("ﾌｧｲﾙ(&F)"));
    FILE1 = file->menuAction();
    CLIP1 = common::addCommand(file, "CLIP1", QStringLiteral("コピー(&C)"));
    CUTTO = common::addCommand(file, "CUTTO", QStringLiteral("部分コピー(&K)"));
    delete1 = common::addCommand(file, "delete1", QStringLiteral("削除(&D)"));
    kakidasi = common::addCommand(file, "kakidasi", QStringLiteral("ﾌｧｲﾙ書出(&A)"));
    kakidasi_w = common::addCommand(file, "kakidasi_w", QStringLiteral("割書のみ書出(&W)"));
    touroku = common::addCommand(file, "touroku", QStringLiteral("ファイル登録(&T)"));
    modoru = common::addCommand(bar, "modoru", QStringLiteral("▲(&Z)"));
    susumu = common::addCommand(bar, "susumu", QStringLiteral("▼(&X)"));
    QMenu *lists = common::addSubmenu(bar, "I_HYOUJI", QStringLiteral("一覧表示(&I)"));
    I_HYOUJI = lists->menuAction();
    ITIRAN = common::addCommand(lists, "ITIRAN", QStringLiteral("一覧(&B)"));
    EDITER = common::addCommand(lists, "EDITER", QStringLiteral("Editer(&E)"));
    yogo = common::addCommand(bar, "yogo", QStringLiteral("用語(&Y)"));
    t_hyojii = common::addCommand(bar, "t_hyojii", QStringLiteral("登録ﾌｧｲﾙ表示(&T)"));
    SETUMEI = common::addCommand(bar, "SETUMEI", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    taiki = common::addCommand(bar, "taiki", QStringLiteral("≪(&P)"));
    DIRCTR1 = common::addCommand(bar, "DIRCTR1", QStringLiteral("初期設定(&D)"));
    OWARI = common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)"));
}

void pellor_main::connectCommands()
{
    // Each command is triggered with no arguments and goes to a member with no parameters. yogo is
    // kept out of the table because its handler needs the window, the action and shownName().
    const std::pair<QAction *, void (pellor_main::*)()> commands[] = {
        {START1, &pellor_main::searchView},      {CLIP1, &pellor_main::copyText},
        {CUTTO, &pellor_main::copyPart},         {delete1, &pellor_main::removeHit},
        {kakidasi, &pellor_main::exportEntries}, {kakidasi_w, &pellor_main::exportListLines},
        {touroku, &pellor_main::registerSet},    {modoru, &pellor_main::previousSet},
        {susumu, &pellor_main::nextSet},         {ITIRAN, &pellor_main::onePage},
        {EDITER, &pellor_main::editor},          {t_hyojii, &pellor_main::registeredListView},
        {SETUMEI, &pellor_main::manualView},     {taiki, &pellor_main::titleView},
        {DIRCTR1, &pellor_main::settingsView},   {OWARI, &pellor_main::quit},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(yogo, &QAction::triggered, this, [this] { m_glossary.open(this, yogo, shownName()); });
    // yogo is also handed to the glossary through addUnloadCommand, besides opening it.
    m_glossary.addUnloadCommand(yogo);
    // Enter in the search box starts a search, while Command1 narrows the current results instead.
    connect(Text3, &QLineEdit::returnPressed, this, &pellor_main::runSearch);
    connect(Command1, &QPushButton::clicked, this, &pellor_main::narrow);
    // Choosing a row passes its index: a List1 row goes to clickEntry, a File2 row to
    // touroku_hyoji.
    common::onRowChosen(List1, [this](int row) { clickEntry(row); });
    common::onRowChosen(File2, [this](int row) { touroku_hyoji(row); });
    // However the program ends, its own temporary files go with it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_work)
            m_work->removeAll();
    });
}

void pellor_main::startUp()
{
    // m_startFolder is the data folder in native separators with a trailing separator, ready to
    // have file names appended.
    m_startFolder = common::withTrailingSeparator(QDir::toNativeSeparators(m_folder.path()));
    m_work = std::make_unique<WorkFiles>(m_folder.path());
    const QString here = QDir::toNativeSeparators(m_folder.path());
    // Both defaults passed to the settings are the data folder; the values read, or these
    // defaults, become the export folder and editor path.
    const auto start = settings::startEditorSettings(settingsPath(), {here, here});
    m_exportFolder = start.values.exportFolder;
    m_editorPath = start.values.editorPath;
    // An unreadable settings file only brings up a warning; start-up continues with the values in
    // start.values.
    if (start.unreadable)
        common::ui().message(this, settings::unreadableSettingsMessage(start), common::kErrorTitle,
                             common::UiServices::Icon::Warning);
    // An empty work file named "$$$" is written before the title view is shown.
    m_work->write(QStringLiteral("$$$"), {});
    titleView();
}

QString pellor_main::settingsPath() const
{
    return m_folder.filePath(kSettingsFile);
}

// Errors are shown under the shared error title with no icon, unlike the settings warning at
// start-up, which uses the warning icon.
void pellor_main::error(const QString &text)
{
    common::ui().message(this, text, common::kErrorTitle, common::UiServices::Icon::None);
}

void pellor_main::closeEvent(QCloseEvent *event)
{
    // The work files are removed before the base class handles the close.
    m_work->removeAll();
    QMainWindow::closeEvent(event);
}

void pellor_main::quit()
{
    // After this call, removeAll can run again from the aboutToQuit handler, so it is called twice
    // on this path.
    m_work->removeAll();
    common::ui().endProgram();
}

} // namespace directions
