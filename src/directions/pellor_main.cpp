#include "pellor_main.h"

#include "listfiles.h"

#include "editorsettings.h"
#include "initial/FILEDIR.h"
#include "panesplitter.h"

#include "blanks.h"
#include "busycursor.h"
#include "colors.h"
#include "commandstate.h"
#include "cp932.h"
#include "datafolder.h"
#include "filenames.h"
#include "focusedtext.h"
#include "fonts.h"
#include "manuallist.h"
#include "menus.h"
#include "messages.h"
#include "rowchoice.h"
#include "safefile.h"
#include "singlewindow.h"
#include "textbox.h"
#include "textfile.h"
#include "titleplate.h"
#include "typedtext.h"
#include "twips.h"
#include "uiservices.h"
#include "visibility.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTime>

namespace directions {

namespace {

const QString kVersion = QStringLiteral("Pellor検索ソフト　Ver. 4.2");
const QString kCorpus = QStringLiteral("pellor.pel");
const QString kSettingsFile = QStringLiteral("DIR.PEL");
const QString kManual = QStringLiteral("pellor4_2.txt");
const QString kNotSearched = QStringLiteral("検索されていません");
const QString kDiskNotReady = QStringLiteral("ディスクが用意されていません");
const QString kSearchError = QStringLiteral("検索エラーです");
const QString kNoEditor = QStringLiteral("エディターが登録されてないか　検索が行われていません");

glossary::JitenConfig glossaryConfig()
{
    glossary::JitenConfig c;
    c.searchFontPoints = 9;
    c.textBackground = QColor(255, 255, 192);
    return c;
}

QByteArray encoded(const QString &text)
{
    return common::cp932::encode(text);
}

} // namespace

pellor_main::pellor_main(QWidget *parent)
    : QMainWindow(parent)
    , m_glossary(glossaryConfig())
{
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
    auto *central = new QWidget(this);
    common::setColors(central, Qt::black, Qt::white);
    setCentralWidget(central);
    const QFont font = common::gothicFont(12);
    const QColor grey(192, 192, 192);
    const auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    Text3 = named(new QLineEdit(central), "Text3");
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
    Label1->move(common::twipsToPixels(4080), common::twipsToPixels(240));
    Label3 = named(new QLabel(central), "Label3");
    Label3->setFont(font);
    Label3->setStyleSheet(QStringLiteral("color: rgb(255, 255, 192);"));
    common::setGeometryTwips(Label3, 6480, 180, 3375, 315);
    List1 = named(new QListWidget(central), "List1");
    List1->setToolTip(QStringLiteral("クリックすると下段に本文が表示されます"));
    List1->setFont(font);
    common::setColors(List1, grey);
    Text1 = named(new QPlainTextEdit(central), "Text1");
    Text1->setToolTip(QStringLiteral("本文表示　"));
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    common::setColors(Text1, grey);
    Image2 = named(new QWidget(central), "Image2");
    Image2->setToolTip(QStringLiteral("上下できます"));
    Picture1 = named(new QWidget(central), "Picture1");
    List2 = named(new QListWidget(central), "List2");
    List2->setFont(font);
    common::setColors(List2, grey);
    File2 = named(new QListWidget(central), "File2");
    File2->setFont(font);
    common::setColors(File2, QColor(0, 0, 128), Qt::white);
    RichTextBox1 = named(new QPlainTextEdit(central), "RichTextBox1");
    RichTextBox1->setFont(font);
    Image1 = named(new common::TitlePlate({QStringLiteral("Pellor 検索"), QStringLiteral("お指図の全文検索"),
                                           QColor(20, 32, 64), QColor(200, 170, 100), QColor(240, 234, 220)},
                                          central),
                   "Image1");
    Label4 = named(new QLabel(kVersion, central), "Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(common::gothicFont(11.25));
    common::setColors(Label4, QColor(255, 0, 0), QColor(0, 0, 128));

    m_splitter = new glossary::PaneSplitter(this, List1, Text1, Image2, Picture1,
                                            {glossary::PaneSplitter::Reference::Screen, 1100,
                                             [](int h) { return (h - 700) / 2; }},
                                            this);
}

void pellor_main::createMenus()
{
    QMenuBar *bar = menuBar();
    START1 = common::addCommand(bar, "START1", QStringLiteral("検索(&S)"));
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
    const std::pair<QAction *, void (pellor_main::*)()> commands[] = {
        {START1, &pellor_main::searchView},   {CLIP1, &pellor_main::copyText},
        {CUTTO, &pellor_main::copyPart},      {delete1, &pellor_main::removeHit},
        {kakidasi, &pellor_main::exportEntries}, {kakidasi_w, &pellor_main::exportListLines},
        {touroku, &pellor_main::registerSet}, {modoru, &pellor_main::previousSet},
        {susumu, &pellor_main::nextSet},      {ITIRAN, &pellor_main::onePage},
        {EDITER, &pellor_main::editor},       {t_hyojii, &pellor_main::registeredListView},
        {SETUMEI, &pellor_main::manualView},  {taiki, &pellor_main::titleView},
        {DIRCTR1, &pellor_main::settingsView}, {OWARI, &pellor_main::quit},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(yogo, &QAction::triggered, this, [this] { m_glossary.open(this, yogo, shownName()); });
    m_glossary.addUnloadCommand(yogo);
    connect(Text3, &QLineEdit::returnPressed, this, &pellor_main::runSearch);
    connect(Command1, &QPushButton::clicked, this, &pellor_main::narrow);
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
    m_startDir = QDir::current();
    m_startFolder = common::withTrailingSeparator(QDir::toNativeSeparators(m_startDir.absolutePath()));
    m_work = std::make_unique<WorkFiles>(m_startDir.absolutePath());
    if (const auto stored = settings::readEditorSettings(settingsPath())) {
        m_exportFolder = stored->exportFolder;
        m_editorPath = stored->editorPath;
    } else {
        m_exportFolder = m_editorPath = QDir::toNativeSeparators(m_startDir.absolutePath());
        // A folder that DIR.PEL cannot hold is used for this run only.
        settings::writeEditorSettings(settingsPath(), {m_exportFolder, m_editorPath});
    }
    m_work->write(QStringLiteral("$$$"), {});
    titleView();
}

QString pellor_main::settingsPath() const
{
    return common::dataFilePath(kSettingsFile, m_startDir);
}

// Each view shows only its own controls; the commands it names change, the
// others keep their state.
void pellor_main::applyView(View view)
{
    struct ViewState
    {
        QList<QWidget *> shown;
        common::CommandState commands;
    };
    const QList<QAction *> copies = {CLIP1, CUTTO, delete1};
    ViewState s;
    switch (view) {
    case View::Title:
        s = {{Image1, Label4}, {{SETUMEI, t_hyojii, I_HYOUJI, START1}, {FILE1, taiki}}};
        break;
    case View::Search:
        s = {{List1, Text1, Text3, Image2}, {{ITIRAN, SETUMEI, t_hyojii, taiki}, {FILE1}, {touroku}}};
        break;
    case View::Set:
        s = {{List1, Text1, Text3, Image2, Label1},
             {{ITIRAN, FILE1, SETUMEI, START1, I_HYOUJI, DIRCTR1}, copies, {touroku}}};
        break;
    case View::Manual:
        s = {{}, {{taiki, ITIRAN, t_hyojii}, {FILE1}}};
        break;
    case View::Settings:
        s = {{}, {{SETUMEI, ITIRAN, EDITER, taiki}, {FILE1, CLIP1, CUTTO, kakidasi, kakidasi_w}}};
        break;
    case View::RegisteredList:
        s = {{File2}, {{START1, I_HYOUJI, DIRCTR1, SETUMEI, taiki, t_hyojii}, {FILE1}, {}, {touroku}}};
        break;
    case View::RegisteredFile:
        s = {{List1, Text1, Image2, Label1},
             {{ITIRAN, FILE1, SETUMEI, I_HYOUJI, DIRCTR1}, copies + QList<QAction *>{kakidasi, kakidasi_w}}};
        break;
    case View::OnePage:
        s = {{RichTextBox1, Label3}, {{taiki, SETUMEI}, {FILE1, ITIRAN}}};
        break;
    case View::Editor:
        s = {{Image1}, {{SETUMEI, taiki, ITIRAN, EDITER}, {FILE1}}};
        break;
    }
    for (QWidget *w : {static_cast<QWidget *>(Text3), static_cast<QWidget *>(Command1), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(List1), static_cast<QWidget *>(Text1),
                       Image2, Picture1, static_cast<QWidget *>(List2), static_cast<QWidget *>(File2),
                       static_cast<QWidget *>(RichTextBox1), static_cast<QWidget *>(Image1),
                       static_cast<QWidget *>(Label4)})
        w->setVisible(s.shown.contains(w));
    common::applyCommands(s.commands);
}

void pellor_main::updatePaging()
{
    modoru->setEnabled(m_history.canGoBack());
    susumu->setEnabled(m_history.canGoForward());
}

void pellor_main::leaveSets()
{
    m_history.leaveForView();
    updatePaging();
}

void pellor_main::titleView()
{
    const QSize screen = common::screenSizeTwips();
    const int left = (screen.width() - 5790) / 2;
    const int top = (screen.height() - 4305) / 2 - 500;
    common::setGeometryTwips(Image1, left, top, 5790, 4305);
    common::setGeometryTwips(Label4, left, top + 4305 + 100, 5790, 300);
    applyView(View::Title);
    Label3->clear();
    leaveSets();
}

void pellor_main::searchView()
{
    applyView(View::Search);
    List1->clear();
    Text1->clear();
    Text3->clear();
    Text3->setFocus();
    Label1->clear();
    m_history.stopNarrowing();
    m_splitter->reset();
}

void pellor_main::runSearch()
{
    const QString term = common::typedTerm(Text3->text());
    if (term.isEmpty() || common::isOnlyBlanks(term))
        return;
    std::vector<Entry> hits;
    SearchResult result;
    {
        common::BusyCursor busy;
        const QString source = m_history.narrowing() && m_work->files().contains(m_narrowingFile)
            ? m_narrowingFile
            : common::dataFilePath(kCorpus, m_startDir);
        result = searchCorpus(source, term, hits);
    }
    if (result == SearchResult::NothingFound) {
        common::ui().message(this, QStringLiteral("該当するものがありません"), QStringLiteral("検索"),
                             common::UiServices::Icon::Warning);
        return;
    }
    if (result == SearchResult::Failed || !m_history.add({term, std::move(hits)}))
        return error(kSearchError); // the history holds 101 sets at most
    hyoji();
}

void pellor_main::hyoji()
{
    if (m_history.position() >= m_history.count())
        return;
    m_history.markShown();
    const ResultSet &set = *m_history.shown();
    const int count = int(set.hits.size());
    applyView(View::Set);
    Command1->setVisible(count > 1 && !m_history.narrowing());
    kakidasi->setEnabled(count > 0);
    kakidasi_w->setEnabled(count > 0);
    m_shown = Shown::ResultSet;
    m_clicked = -1;

    const QSize screen = common::screenSizeTwips();
    if (count < 4) {
        m_splitter->placeUpper(1100);
    } else if (count <= 10) {
        // Measured from the window's height in this band.
        const int window = common::outerSizeTwips(this).height();
        m_splitter->placeUpper(count <= 7 ? 2100 : 3200, 1100 + screen.height() - window);
    } else {
        m_splitter->placeUpper((screen.height() - 700) / 2);
    }
    List1->clear();
    Text1->clear();
    Label1->setText(QStringLiteral(" %1件").arg(count));
    Label1->adjustSize();
    Text3->setText(m_history.narrowing() ? QString() : set.term);
    updatePaging();
    common::BusyCursor busy;
    for (const Entry &e : set.hits)
        List1->addItem(e.listLine);
}

const std::vector<Entry> &pellor_main::shownEntries() const
{
    static const std::vector<Entry> none;
    if (m_shown == Shown::RegisteredFile)
        return m_registered;
    return m_history.shown() ? m_history.shown()->hits : none;
}

QString pellor_main::shownName() const
{
    if (m_shown == Shown::RegisteredFile)
        return m_registeredName;
    return m_history.shown() ? m_history.shown()->term : QString();
}

void pellor_main::clickEntry(int row)
{
    const std::vector<Entry> &entries = shownEntries();
    if (row < 0 || row >= int(entries.size()))
        return;
    common::showText(Text1, entries[size_t(row)].bodyText);
    m_clicked = row;
    common::enableCommands({CLIP1, CUTTO, FILE1}, true);
    delete1->setEnabled(m_shown == Shown::ResultSet);
    const QString term = common::trimBlanks(Text3->text());
    const qsizetype at = term.isEmpty() ? -1 : entries[size_t(row)].bodyText.indexOf(term);
    if (at >= 0)
        common::selectInBox(Text1, at, term.size());
}

void pellor_main::narrow()
{
    if (!m_history.shown() || m_shown != Shown::ResultSet)
        return;
    Text3->clear();
    // A file of its own: the one-page view and the editor hand-over write
    // name.tmp, which must not replace the hits being narrowed.
    const auto file = m_work->write(shownName() + QStringLiteral("-narrowing"),
                                    encoded(narrowingText(m_history.shown()->hits)));
    if (!file) {
        Text3->setText(shownName());
        return error(kSearchError);
    }
    m_narrowingFile = *file;
    m_history.startNarrowing();
    Command1->hide();
    Text3->setFocus();
}

void pellor_main::previousSet()
{
    if (m_history.back())
        hyoji();
}

void pellor_main::nextSet()
{
    if (m_history.forward())
        hyoji();
}

void pellor_main::manualView()
{
    applyView(View::Manual);
    leaveSets();
    const QSize screen = common::screenSizeTwips();
    if (common::showManual(this, List2, common::dataFilePath(kManual, m_startDir),
                           QRect(360, 270, screen.width() - 700, screen.height() - 1220),
                           QStringLiteral("pellor4_2.txt　がありません")))
        SETUMEI->setEnabled(false);
}

void pellor_main::settingsView()
{
    applyView(View::Settings);
    leaveSets();
    common::showOnce(m_settingsWindow, [this] {
        auto *window = new settings::initial::FILEDIR(settingsPath(), DIRCTR1, this);
        connect(window, &settings::initial::FILEDIR::saved, this, [this](const settings::EditorSettings &s) {
            m_exportFolder = s.exportFolder;
            m_editorPath = s.editorPath;
        });
        return window;
    });
}

void pellor_main::registeredListView()
{
    File2->clear();
    File2->addItems(m_startDir.entryList({QStringLiteral("*.pld")}, QDir::Files, QDir::Name));
    const QSize screen = common::screenSizeTwips();
    const int width = 4500, height = 4000;
    common::setGeometryTwips(File2, (screen.width() - width) / 2, (screen.height() - height) / 2 - 500, width, height);
    applyView(View::RegisteredList);
    leaveSets();
}

void pellor_main::touroku_hyoji(int row)
{
    if (row < 0 || row >= File2->count())
        return;
    const QString fileName = File2->item(row)->text(); // as found on disk, whatever its case
    applyView(View::RegisteredFile);
    m_splitter->reset();
    Label1->clear();
    List1->clear();
    Text1->clear();
    m_registered.clear();
    m_shown = Shown::RegisteredFile;
    m_clicked = -1;
    common::BusyCursor busy;
    const QString path = m_startDir.filePath(fileName);
    const auto records = readRegistered(path);
    if (!records || records->empty()) {
        busy.release();
        error(kNotSearched);
        FILE1->setEnabled(false);
        return;
    }
    m_registeredName = fileName.left(fileName.size() - 4);
    m_registeredPath = path;
    m_registered = *records;
    busy.release();
    common::enableCommands({kakidasi, kakidasi_w, FILE1}, true);
    Label1->setText(QStringLiteral(" %1件").arg(m_registered.size()));
    Label1->adjustSize();
    Label3->setText(m_registeredName);
    Label3->move(common::twipsToPixels(400), Label3->y());
    Label3->show();
    for (const Entry &e : m_registered)
        List1->addItem(e.listLine);
}

void pellor_main::registerSet()
{
    if (m_shown != Shown::ResultSet || shownEntries().empty())
        return common::ui().beep();
    const QString name = shownName();
    if (common::isOnlyBlanks(name))
        return error(QStringLiteral("用語を入力してください"));
    common::BusyCursor busy;
    const QString fileName = name + QStringLiteral(".pld");
    const bool written = common::isSafeFileName(fileName)
        && common::replaceFile(common::dataFilePath(fileName, m_startDir), encoded(registeredText(shownEntries())));
    busy.release();
    if (!written)
        return error(kDiskNotReady);
    common::ui().message(this, m_startFolder + QStringLiteral("　に (") + fileName + QStringLiteral(" )として登録しました"),
                         QStringLiteral("ﾌｧｲﾙ登録"), common::UiServices::Icon::Warning);
}

void pellor_main::removeHit()
{
    if (m_shown != Shown::ResultSet || !m_history.removeHit(m_clicked))
        return;
    hyoji();
}

void pellor_main::copyText()
{
    if (shownEntries().empty())
        return common::ui().beep();
    common::ui().setClipboardText(QString());
    const QString text = common::boxText(Text1);
    if (text.isEmpty())
        return common::ui().beep();
    common::ui().setClipboardText(text);
    common::ui().message(this, common::kCopiedToClipboard, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"), common::UiServices::Icon::Warning);
}

void pellor_main::copyPart()
{
    if (shownEntries().empty() || Text1->toPlainText().isEmpty())
        return common::ui().beep();
    common::ui().setClipboardText(QString());
    const auto selection = common::focusedSelection(this);
    if (!selection || selection->isEmpty())
        return error(QStringLiteral("下段の本文をカーソルで反転してください"));
    common::ui().setClipboardText(*selection);
    common::ui().message(this, common::kCopiedToClipboard, QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"), common::UiServices::Icon::None);
}

void pellor_main::writeExportFile(const QString &name, const QString &text, const QString &joiner)
{
    common::BusyCursor busy;
    // DIR.PEL is read again by every export, the editor with it.
    const auto stored = settings::readEditorSettings(settingsPath());
    if (stored) {
        m_exportFolder = stored->exportFolder;
        m_editorPath = stored->editorPath;
    }
    const QString folder = exportFolderForFiles(m_exportFolder);
    const QString fileName = name + QStringLiteral(".TXT");
    // An empty folder is no folder: never the root of the file system.
    const bool written = stored && !common::isOnlyBlanks(m_exportFolder) && common::isSafeFileName(fileName)
        && common::replaceFile(folder + QDir::separator() + fileName, encoded(text));
    busy.release();
    if (!written)
        return error(kDiskNotReady);
    common::ui().message(this, folder + joiner + fileName + QStringLiteral(" )として書き出ししました"),
                         QStringLiteral("ﾌｧｲﾙ書出"), common::UiServices::Icon::Warning);
}

void pellor_main::exportEntries()
{
    if (shownEntries().empty())
        return common::ui().beep();
    const QString text = common::boxText(Text1);
    if (text.isEmpty()) // zenbu_kakidasi: every entry
        return writeExportFile(shownName(), allExportText(shownEntries()), QStringLiteral("　に ("));
    writeExportFile(shownName() + QString::number(m_clicked + 1), singleExportText(text), QStringLiteral(" に( "));
}

void pellor_main::exportListLines()
{
    if (shownEntries().empty())
        return common::ui().beep();
    const QString name = common::isOnlyBlanks(shownName()) ? QTime::currentTime().toString(QStringLiteral("HHmmss"))
                                                           : shownName();
    writeExportFile(name + QStringLiteral("W"), listLinesExportText(shownEntries()), QStringLiteral(" に( "));
}

std::optional<QString> pellor_main::fileOfShownList()
{
    if (m_shown == Shown::RegisteredFile)
        return m_registeredPath;
    common::BusyCursor busy;
    return m_work->write(shownName(), encoded(allExportText(shownEntries())));
}

void pellor_main::onePage()
{
    if (shownEntries().empty())
        return error(kNotSearched);
    const QSize screen = common::screenSizeTwips();
    common::setGeometryTwips(RichTextBox1, 360, 500, screen.width() - 700, screen.height() - 1500);
    applyView(View::OnePage);
    RichTextBox1->raise();
    RichTextBox1->clear();
    Label3->setText(shownName());
    Label3->move(common::twipsToPixels(360), Label3->y());
    leaveSets();
    const auto file = fileOfShownList();
    const auto lines = file ? common::readTextLines(*file) : std::nullopt;
    if (!lines) {
        error(QStringLiteral("検索されていないか表示量が多すぎます"));
        FILE1->setEnabled(true);
        return;
    }
    common::showText(RichTextBox1, lines->join(common::kCrLf));
}

bool pellor_main::editorAccepted()
{
    if (!settings::isRunnableEditor(m_editorPath))
        return false;
    switch (settings::editorTrust(m_editorPath)) {
    case settings::EditorTrust::Accepted:
        return true;
    case settings::EditorTrust::Refused:
        return false;
    case settings::EditorTrust::Unknown:
        break;
    }
    const bool accepted = common::ui().confirm(this, QStringLiteral("このエディタを起動しますか\r") + m_editorPath,
                                               QStringLiteral("Editer"));
    settings::setEditorTrust(m_editorPath, accepted);
    return accepted;
}

void pellor_main::editor()
{
    if (shownEntries().empty())
        return error(kNotSearched);
    const QSize screen = common::screenSizeTwips();
    common::setGeometryTwips(Image1, (screen.width() - 5790) / 2, (screen.height() - 4305) / 2 - 500, 5790, 4305);
    applyView(View::Editor);
    leaveSets();
    // The editor gets the file as one argument, without a shell between.
    const auto file = editorAccepted() ? fileOfShownList() : std::nullopt;
    if (!file || !QProcess::startDetached(m_editorPath, {QDir::toNativeSeparators(*file)})) {
        error(kNoEditor);
        FILE1->setEnabled(true);
    }
}

void pellor_main::error(const QString &text)
{
    common::ui().message(this, text, common::kErrorTitle, common::UiServices::Icon::None);
}

void pellor_main::closeEvent(QCloseEvent *event)
{
    m_work->removeAll();
    QMainWindow::closeEvent(event);
}

void pellor_main::quit()
{
    m_work->removeAll();
    common::ui().endProgram();
}

} // namespace directions
