#include "pellor_main.h"

#include "listfiles.h"

#include "editorsettings.h"
#include "initial/FILEDIR.h"
#include "panesplitter.h"

#include "blanks.h"
#include "busycursor.h"
#include "colors.h"
#include "menus.h"
#include "cp932.h"
#include "datafolder.h"
#include "filenames.h"
#include "focusedtext.h"
#include "fonts.h"
#include "manuallist.h"
#include "singlewindow.h"
#include "textbox.h"
#include "textfile.h"
#include "titleplate.h"
#include "twips.h"
#include "uiservices.h"
#include "visibility.h"

#include <QAction>
#include <QDir>
#include <QFile>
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
const QString kError = QStringLiteral("エラー");
const QString kNotSearched = QStringLiteral("検索されていません");

glossary::JitenConfig glossaryConfig()
{
    glossary::JitenConfig c;
    c.searchFontPoints = 9;
    c.textBackground = QColor(255, 255, 192);
    return c;
}

} // namespace

pellor_main::pellor_main(QWidget *parent)
    : QMainWindow(parent)
    , m_glossary(glossaryConfig())
{
    setObjectName(QStringLiteral("pellor_main"));
    setWindowTitle(QStringLiteral("Pellor検索"));
    setWindowState(Qt::WindowMaximized);
    auto *central = new QWidget(this);
    common::setColors(central, Qt::black, Qt::white);
    setCentralWidget(central);
    const QFont font = common::gothicFont(12);
    const QColor grey(192, 192, 192);

    Text3 = new QLineEdit(central);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("検索用語入力"));
    Text3->setFont(font);
    common::setColors(Text3, QColor(255, 255, 192));
    common::setGeometryTwips(Text3, 360, 120, 3495, 405);
    Command1 = new QPushButton(QStringLiteral("絞り込み"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    common::setGeometryTwips(Command1, 5280, 120, 975, 375);
    Label1 = new QLabel(central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(QStringLiteral("表示件数"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setFont(font);
    common::setColors(Label1, QColor(0, 0, 128), QColor(128, 255, 128));
    Label1->move(common::twipsToPixels(4080), common::twipsToPixels(240));
    Label3 = new QLabel(central);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(font);
    Label3->setStyleSheet(QStringLiteral("color: rgb(255, 255, 192);"));
    common::setGeometryTwips(Label3, 6480, 180, 3375, 315);
    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("クリックすると下段に本文が表示されます"));
    List1->setFont(font);
    common::setColors(List1, grey);
    Text1 = new QPlainTextEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("本文表示　"));
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    common::setColors(Text1, grey);
    Image2 = new QWidget(central);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("上下できます"));
    Picture1 = new QWidget(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    List2 = new QListWidget(central);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(font);
    common::setColors(List2, grey);
    File2 = new QListWidget(central);
    File2->setObjectName(QStringLiteral("File2"));
    File2->setFont(font);
    common::setColors(File2, QColor(0, 0, 128), Qt::white);
    RichTextBox1 = new QPlainTextEdit(central);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(font);
    Image1 = new common::TitlePlate({QStringLiteral("Pellor 検索"), QStringLiteral("お指図の全文検索"),
                                     QColor(20, 32, 64), QColor(200, 170, 100), QColor(240, 234, 220)},
                                    central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label4 = new QLabel(kVersion, central);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(common::gothicFont(11.25));
    common::setColors(Label4, QColor(255, 0, 0), QColor(0, 0, 128));

    m_splitter = new glossary::PaneSplitter(this, List1, Text1, Image2, Picture1,
                                            {glossary::PaneSplitter::Reference::Screen, 1100,
                                             [](int h) { return (h - 700) / 2; }},
                                            this);

    QMenuBar *bar = menuBar();
    START1 = common::addCommand(bar, "START1", QStringLiteral("検索(&S)"));
    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    FILE1 = file->menuAction();
    FILE1->setObjectName(QStringLiteral("FILE1"));
    CLIP1 = common::addCommand(file, "CLIP1", QStringLiteral("コピー(&C)"));
    CUTTO = common::addCommand(file, "CUTTO", QStringLiteral("部分コピー(&K)"));
    delete1 = common::addCommand(file, "delete1", QStringLiteral("削除(&D)"));
    kakidasi = common::addCommand(file, "kakidasi", QStringLiteral("ﾌｧｲﾙ書出(&A)"));
    kakidasi_w = common::addCommand(file, "kakidasi_w", QStringLiteral("割書のみ書出(&W)"));
    touroku = common::addCommand(file, "touroku", QStringLiteral("ファイル登録(&T)"));
    modoru = common::addCommand(bar, "modoru", QStringLiteral("▲(&Z)"));
    susumu = common::addCommand(bar, "susumu", QStringLiteral("▼(&X)"));
    QMenu *lists = bar->addMenu(QStringLiteral("一覧表示(&I)"));
    I_HYOUJI = lists->menuAction();
    I_HYOUJI->setObjectName(QStringLiteral("I_HYOUJI"));
    ITIRAN = common::addCommand(lists, "ITIRAN", QStringLiteral("一覧(&B)"));
    EDITER = common::addCommand(lists, "EDITER", QStringLiteral("Editer(&E)"));
    yogo = common::addCommand(bar, "yogo", QStringLiteral("用語(&Y)"));
    t_hyojii = common::addCommand(bar, "t_hyojii", QStringLiteral("登録ﾌｧｲﾙ表示(&T)"));
    SETUMEI = common::addCommand(bar, "SETUMEI", QStringLiteral("ﾏﾆｭｱﾙ(&M)"));
    taiki = common::addCommand(bar, "taiki", QStringLiteral("≪(&P)"));
    DIRCTR1 = common::addCommand(bar, "DIRCTR1", QStringLiteral("初期設定(&D)"));
    OWARI = common::addCommand(bar, "OWARI", QStringLiteral("終了(&Q)"));

    connect(START1, &QAction::triggered, this, &pellor_main::searchView);
    connect(CLIP1, &QAction::triggered, this, &pellor_main::copyText);
    connect(CUTTO, &QAction::triggered, this, &pellor_main::copyPart);
    connect(delete1, &QAction::triggered, this, &pellor_main::removeHit);
    connect(kakidasi, &QAction::triggered, this, &pellor_main::exportEntries);
    connect(kakidasi_w, &QAction::triggered, this, &pellor_main::exportListLines);
    connect(touroku, &QAction::triggered, this, &pellor_main::registerSet);
    connect(modoru, &QAction::triggered, this, &pellor_main::previousSet);
    connect(susumu, &QAction::triggered, this, &pellor_main::nextSet);
    connect(ITIRAN, &QAction::triggered, this, &pellor_main::onePage);
    connect(EDITER, &QAction::triggered, this, &pellor_main::editor);
    connect(yogo, &QAction::triggered, this, [this] { m_glossary.open(this, yogo, m_shownName); });
    connect(t_hyojii, &QAction::triggered, this, &pellor_main::registeredListView);
    connect(SETUMEI, &QAction::triggered, this, &pellor_main::manualView);
    connect(taiki, &QAction::triggered, this, &pellor_main::titleView);
    connect(DIRCTR1, &QAction::triggered, this, &pellor_main::settingsView);
    connect(OWARI, &QAction::triggered, this, &pellor_main::quit);
    m_glossary.addUnloadCommand(yogo);

    connect(Text3, &QLineEdit::returnPressed, this, &pellor_main::runSearch);
    connect(Command1, &QPushButton::clicked, this, &pellor_main::narrow);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { clickEntry(List1->row(item)); });
    connect(File2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { openRegistered(item->text()); });

    // Start-up.
    m_startFolder = common::withTrailingSeparator(QDir::toNativeSeparators(QDir::currentPath()));
    const QString settingsPath = m_startFolder + kSettingsFile;
    if (const auto stored = settings::readEditorSettings(common::dataFilePath(kSettingsFile))) {
        m_exportFolder = stored->exportFolder;
        m_editorPath = stored->editorPath;
    } else {
        m_exportFolder = m_editorPath = QDir::toNativeSeparators(QDir::currentPath());
        settings::writeEditorSettings(settingsPath, {m_exportFolder, m_editorPath});
    }
    const QString marker = tempPath(QStringLiteral("$$$"));
    common::writeTextLines(marker, {});
    titleView();
}

QString pellor_main::tempPath(const QString &name)
{
    // A name that cannot stand in a file name still gets a file of its own.
    const QString usable = isUsableName(name) ? name
                                              : QStringLiteral("pellor%1").arg(qHash(name) % 1000000000u);
    const QString path = m_startFolder + usable + QStringLiteral(".tmp");
    m_tempFiles.insert(path);
    return path;
}

void pellor_main::hideAllViews()
{
    common::hideAll({Text3, Command1, Label1, Label3, List1, Text1, Image2, Picture1, List2, File2, RichTextBox1,
                     Image1, Label4});
}

void pellor_main::leaveSets()
{
    if (m_sets.empty())
        return;
    m_position = m_lastShown + 1;
    modoru->setEnabled(true);
    susumu->setEnabled(false);
}

void pellor_main::titleView()
{
    hideAllViews();
    const QSize screen = common::screenSizeTwips();
    const int left = (screen.width() - 5790) / 2;
    const int top = (screen.height() - 4305) / 2 - 500;
    common::setGeometryTwips(Image1, left, top, 5790, 4305);
    common::setGeometryTwips(Label4, left, top + 4305 + 100, 5790, 300);
    common::showAll({Image1, Label4});
    Label3->clear();
    for (QAction *a : {SETUMEI, t_hyojii, I_HYOUJI, START1})
        a->setEnabled(true);
    for (QAction *a : {taiki, FILE1})
        a->setEnabled(false);
    if (m_sets.empty()) {
        modoru->setEnabled(false);
        susumu->setEnabled(false);
    }
    leaveSets();
}

void pellor_main::standardLayout()
{
    m_splitter->reset();
}

void pellor_main::searchView()
{
    hideAllViews();
    common::showAll({List1, Text1, Text3, Image2, Label1});
    List1->clear();
    Text1->clear();
    Text3->clear();
    Text3->setFocus();
    Label1->clear();
    for (QAction *a : {ITIRAN, SETUMEI, t_hyojii, taiki})
        a->setEnabled(true);
    FILE1->setEnabled(false);
    touroku->setVisible(true);
    m_narrowing = false;
    standardLayout();
}

void pellor_main::runSearch()
{
    const QString term = common::cp932::fromTypedText(Text3->text());
    if (term.isEmpty() || common::trimBlanks(term).isEmpty())
        return;
    std::vector<Entry> hits;
    SearchResult result;
    {
        common::BusyCursor busy;
        result = searchCorpus(m_narrowing ? m_narrowingFile : common::dataFilePath(kCorpus), term, hits);
    }
    if (result == SearchResult::Found && int(m_sets.size()) >= kMaxSets)
        result = SearchResult::Failed; // the history of result sets is full
    switch (result) {
    case SearchResult::NothingFound:
        common::ui().message(this, QStringLiteral("該当するものがありません"), QStringLiteral("検索"),
                             common::UiServices::Icon::None);
        return;
    case SearchResult::Failed:
        common::ui().message(this, QStringLiteral("検索エラーです"), kError, common::UiServices::Icon::None);
        return;
    case SearchResult::Found:
        break;
    }
    m_narrowing = false;
    m_sets.push_back({term, std::move(hits)});
    m_position = int(m_sets.size()) - 1;
    if (m_position > 0)
        modoru->setEnabled(true);
    hyoji();
}

void pellor_main::hyoji()
{
    if (m_position < 0 || m_position >= int(m_sets.size()))
        return;
    const ResultSet &set = m_sets[size_t(m_position)];
    const int count = int(set.hits.size());
    Command1->setVisible(count > 1);
    common::showAll({List1, Text1, Text3, Image2, Label1});
    common::hideAll({List2, Picture1, File2, RichTextBox1, Image1, Label4, Label3});
    for (QAction *a : {ITIRAN, FILE1, SETUMEI, START1, I_HYOUJI, DIRCTR1})
        a->setEnabled(true);
    for (QAction *a : {CLIP1, CUTTO, delete1})
        a->setEnabled(false);
    kakidasi->setEnabled(count > 0);
    kakidasi_w->setEnabled(count > 0);
    m_shown = Shown::ResultSet;
    m_shownName = set.term;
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
    Text3->setText(set.term);
    susumu->setEnabled(m_position < int(m_sets.size()) - 1);
    {
        common::BusyCursor busy;
        for (const Entry &e : set.hits)
            List1->addItem(e.listLine);
    }
    m_lastShown = m_position;
}

const std::vector<Entry> &pellor_main::shownEntries() const
{
    static const std::vector<Entry> none;
    if (m_shown == Shown::RegisteredFile)
        return m_registered;
    return m_position >= 0 && m_position < int(m_sets.size()) ? m_sets[size_t(m_position)].hits : none;
}

void pellor_main::clickEntry(int row)
{
    const std::vector<Entry> &entries = shownEntries();
    if (row < 0 || row >= int(entries.size()))
        return;
    common::showText(Text1, entries[size_t(row)].bodyText);
    m_clicked = row;
    for (QAction *a : {CLIP1, CUTTO, FILE1})
        a->setEnabled(true);
    if (m_shown == Shown::ResultSet)
        delete1->setEnabled(true);
    const QString term = common::trimBlanks(Text3->text());
    const qsizetype at = term.isEmpty() ? -1 : entries[size_t(row)].bodyText.indexOf(term);
    if (at >= 0)
        common::selectInBox(Text1, at, term.size());
}

void pellor_main::narrow()
{
    if (m_position < 0 || m_position >= int(m_sets.size()))
        return;
    Text3->clear();
    m_narrowing = true;
    // A file of its own: the one-page view and the editor hand-over write
    // name.tmp, which must not replace the hits being narrowed.
    m_narrowingFile = tempPath(m_shownName + QStringLiteral("-narrowing"));
    writeNarrowing(m_narrowingFile, m_sets[size_t(m_position)].hits);
    Command1->hide();
    Text3->setFocus();
}

void pellor_main::previousSet()
{
    if (m_position <= 0)
        return;
    --m_position;
    if (m_position == 0)
        modoru->setEnabled(false);
    if (m_position < int(m_sets.size()))
        susumu->setEnabled(true);
    hyoji();
}

void pellor_main::nextSet()
{
    if (m_position + 1 >= int(m_sets.size()))
        return;
    ++m_position;
    if (m_position == int(m_sets.size()))
        susumu->setEnabled(false);
    modoru->setEnabled(true);
    hyoji();
}

void pellor_main::manualView()
{
    hideAllViews();
    for (QAction *a : {taiki, ITIRAN, t_hyojii})
        a->setEnabled(true);
    FILE1->setEnabled(false);
    leaveSets();
    const QSize screen = common::screenSizeTwips();
    if (!common::showManual(this, List2, m_startFolder + kManual,
                            QRect(360, 270, screen.width() - 700, screen.height() - 1220),
                            QStringLiteral("pellor4_2.txt　がありません")))
        return;
    SETUMEI->setEnabled(false);
}

void pellor_main::settingsView()
{
    hideAllViews();
    for (QAction *a : {SETUMEI, ITIRAN, EDITER, taiki})
        a->setEnabled(true);
    for (QAction *a : {FILE1, CLIP1, CUTTO, kakidasi, kakidasi_w})
        a->setEnabled(false);
    leaveSets();
    common::showOnce(m_settingsWindow, [this] {
        return new settings::initial::FILEDIR(m_startFolder + kSettingsFile, m_exportFolder, m_editorPath, DIRCTR1);
    });
}

void pellor_main::registeredListView()
{
    hideAllViews();
    File2->clear();
    const QStringList files = QDir(m_startFolder).entryList({QStringLiteral("*.pld")}, QDir::Files, QDir::Name);
    File2->addItems(files);
    const QSize screen = common::screenSizeTwips();
    const int width = 4500, height = 4000;
    common::setGeometryTwips(File2, (screen.width() - width) / 2, (screen.height() - height) / 2 - 500, width, height);
    File2->show();
    for (QAction *a : {START1, I_HYOUJI, DIRCTR1, SETUMEI, taiki, t_hyojii})
        a->setEnabled(true);
    FILE1->setEnabled(false);
    touroku->setVisible(false);
    leaveSets();
}

void pellor_main::openRegistered(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    hideAllViews();
    common::showAll({List1, Text1, Image2, Label1});
    standardLayout();
    for (QAction *a : {ITIRAN, FILE1, SETUMEI, I_HYOUJI, DIRCTR1})
        a->setEnabled(true);
    for (QAction *a : {CLIP1, CUTTO, kakidasi, kakidasi_w, delete1})
        a->setEnabled(false);
    Label1->clear();
    List1->clear();
    Text1->clear();
    m_registered.clear();
    m_shown = Shown::RegisteredFile;
    m_clicked = -1;
    common::BusyCursor busy;
    const QString path = m_startFolder + fileName;
    const auto records = QFile(path).size() > 0 ? readRegistered(path) : std::nullopt;
    if (!records || records->empty()) {
        busy.release();
        common::ui().message(this, kNotSearched, kError, common::UiServices::Icon::None);
        FILE1->setEnabled(false);
        return;
    }
    m_shownName = fileName.left(fileName.size() - 4);
    m_registered = *records;
    busy.release();
    for (QAction *a : {kakidasi, kakidasi_w, FILE1})
        a->setEnabled(true);
    Label1->setText(QStringLiteral(" %1件").arg(m_registered.size()));
    Label1->adjustSize();
    Label3->setText(m_shownName);
    Label3->move(common::twipsToPixels(400), Label3->y());
    Label3->show();
    for (const Entry &e : m_registered)
        List1->addItem(e.listLine);
}

void pellor_main::registerSet()
{
    if (m_shown != Shown::ResultSet || shownEntries().empty()) {
        common::ui().beep();
        return;
    }
    if (common::trimBlanks(m_shownName).isEmpty()) {
        common::ui().message(this, QStringLiteral("用語を入力してください"), kError, common::UiServices::Icon::None);
        return;
    }
    common::BusyCursor busy;
    const bool written = isUsableName(m_shownName)
        && writeRegistered(m_startFolder + m_shownName + QStringLiteral(".pld"), shownEntries());
    busy.release();
    if (!written) {
        common::ui().message(this, QStringLiteral("ディスクが用意されていません"), kError, common::UiServices::Icon::None);
        return;
    }
    common::ui().message(this, m_startFolder + QStringLiteral("　に (") + m_shownName + QStringLiteral(".pld )として登録しました"),
                         QStringLiteral("ﾌｧｲﾙ登録"), common::UiServices::Icon::Warning);
}

void pellor_main::removeHit()
{
    if (m_shown != Shown::ResultSet || m_position >= int(m_sets.size()))
        return;
    std::vector<Entry> &hits = m_sets[size_t(m_position)].hits;
    if (m_clicked < 0 || m_clicked >= int(hits.size()))
        return;
    hits.erase(hits.begin() + m_clicked);
    hyoji();
}

void pellor_main::copyText()
{
    if (shownEntries().empty()) {
        common::ui().beep();
        return;
    }
    common::ui().setClipboardText(QString());
    const QString text = common::boxText(Text1);
    if (text.isEmpty()) {
        common::ui().beep();
        return;
    }
    common::ui().setClipboardText(text);
    common::ui().message(this, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"),
                         common::UiServices::Icon::Warning);
}

void pellor_main::copyPart()
{
    if (shownEntries().empty() || Text1->toPlainText().isEmpty()) {
        common::ui().beep();
        return;
    }
    common::ui().setClipboardText(QString());
    const auto selection = common::focusedSelection(this);
    if (!selection || selection->isEmpty()) {
        common::ui().message(this, QStringLiteral("下段の本文をカーソルで反転してください"), kError,
                             common::UiServices::Icon::None);
        return;
    }
    common::ui().setClipboardText(*selection);
    common::ui().message(this, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"), QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"),
                         common::UiServices::Icon::None);
}

bool pellor_main::readExportSettings()
{
    const auto stored = settings::readEditorSettings(m_startFolder + kSettingsFile);
    if (!stored)
        return false;
    m_exportFolder = stored->exportFolder;
    m_editorPath = stored->editorPath;
    return true;
}

void pellor_main::exportFailed()
{
    common::ui().message(this, QStringLiteral("ディスクが用意されていません"), kError, common::UiServices::Icon::None);
}

void pellor_main::writeExportFile(const QString &name, const QString &text, const QString &joiner)
{
    common::BusyCursor busy;
    if (!readExportSettings() || !isUsableName(name)) {
        busy.release();
        return exportFailed();
    }
    const QString folder = exportFolderForFiles(m_exportFolder);
    const QString fileName = name + QStringLiteral(".TXT");
    common::TextWriter writer(folder + QDir::separator() + fileName);
    const bool written = writer.open() && (writer.write(text), writer.commit());
    busy.release();
    if (!written)
        return exportFailed();
    common::ui().message(this, folder + joiner + fileName + QStringLiteral(" )として書き出ししました"),
                         QStringLiteral("ﾌｧｲﾙ書出"), common::UiServices::Icon::Warning);
}

void pellor_main::exportEntries()
{
    if (shownEntries().empty()) {
        common::ui().beep();
        return;
    }
    const QString text = common::boxText(Text1);
    if (text.isEmpty()) {
        // zenbu_kakidasi: every entry.
        writeExportFile(m_shownName, allExportText(shownEntries()), QStringLiteral("　に ("));
        return;
    }
    if (!isUsableName(m_shownName))
        return exportFailed();
    writeExportFile(m_shownName + QString::number(List1->currentRow() + 1), singleExportText(text),
                    QStringLiteral(" に( "));
}

void pellor_main::exportListLines()
{
    if (shownEntries().empty()) {
        common::ui().beep();
        return;
    }
    const QString name = common::trimBlanks(m_shownName).isEmpty() ? QTime::currentTime().toString(QStringLiteral("HHmmss"))
                                                                    : m_shownName;
    if (!isUsableName(name))
        return exportFailed();
    writeExportFile(name + QStringLiteral("W"), listLinesExportText(shownEntries()), QStringLiteral(" に( "));
}

void pellor_main::onePage()
{
    if (shownEntries().empty()) {
        common::ui().message(this, kNotSearched, kError, common::UiServices::Icon::None);
        return;
    }
    hideAllViews();
    const QSize screen = common::screenSizeTwips();
    common::setGeometryTwips(RichTextBox1, 360, 500, screen.width() - 700, screen.height() - 1500);
    RichTextBox1->show();
    RichTextBox1->raise();
    RichTextBox1->clear();
    Label3->setText(m_shownName);
    Label3->move(common::twipsToPixels(360), Label3->y());
    Label3->show();
    for (QAction *a : {taiki, SETUMEI})
        a->setEnabled(true);
    for (QAction *a : {FILE1, ITIRAN})
        a->setEnabled(false);
    common::BusyCursor busy;
    QString path;
    if (m_shown == Shown::ResultSet) {
        path = tempPath(m_shownName);
        if (!writeBodies(path, shownEntries()))
            path.clear();
    } else {
        path = m_startFolder + m_shownName + QStringLiteral(".pld");
    }
    const auto lines = path.isEmpty() ? std::nullopt : common::readTextLines(path);
    if (!lines) {
        busy.release();
        common::ui().message(this, QStringLiteral("検索されていないか表示量が多すぎます"), kError,
                             common::UiServices::Icon::None);
        FILE1->setEnabled(true);
        return;
    }
    common::showText(RichTextBox1, lines->join(QStringLiteral("\r\n")));
}

void pellor_main::editor()
{
    if (shownEntries().empty()) {
        common::ui().message(this, kNotSearched, kError, common::UiServices::Icon::None);
        return;
    }
    hideAllViews();
    const QSize screen = common::screenSizeTwips();
    common::setGeometryTwips(Image1, (screen.width() - 5790) / 2, (screen.height() - 4305) / 2 - 500, 5790, 4305);
    Image1->show();
    FILE1->setEnabled(false);
    for (QAction *a : {SETUMEI, taiki, ITIRAN, EDITER})
        a->setEnabled(true);
    QString file;
    {
        common::BusyCursor busy;
        if (m_shown == Shown::ResultSet) {
            file = tempPath(m_shownName);
            if (!writeBodies(file, shownEntries()))
                file.clear();
        } else {
            file = m_startFolder + m_shownName + QStringLiteral(".pld");
        }
    }
    // The editor gets the file as one argument, without a shell between.
    if (file.isEmpty() || m_editorPath.isEmpty() || !QProcess::startDetached(m_editorPath, {file})) {
        common::ui().message(this, QStringLiteral("エディターが登録されてないか　検索が行われていません"), kError,
                             common::UiServices::Icon::None);
        FILE1->setEnabled(true);
        leaveSets();
    }
}

void pellor_main::quit()
{
    // Only the temporary files this program made itself.
    for (const QString &path : std::as_const(m_tempFiles))
        QFile::remove(path);
    common::ui().endProgram();
}

} // namespace directions
