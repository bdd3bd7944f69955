/*
 * The initial-settings window, which picks both the export folder and an editor program and keeps
 * them in DIR.PEL. On the left, a drive box and folder list feed chooseFolder, which sets
 * m_chosen.exportFolder and Label6. On the right, a drive box and folder list refill File1, and
 * picking a program sets m_chosen.editorPath, Label3 and m_editorPicked. The constructor runs
 * opening(), which fills the window from DIR.PEL and disables the opener until the destructor.
 * save() checks and writes m_chosen, trusts an editor picked here, emits saved and closes.
 */
#include "settings/initial/FILEDIR.h"

#include "settings/editorsettings.h"
#include "settings/folderlist.h"

#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "commonwidgets/fonts.h"
#include "common/messages.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/zoom.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

namespace settings::initial {

namespace {

// A width gives a fixed, word-wrapped box in twips; width 0 only places the label at its own size.
// Boxed labels get their colours from setColors, the others white text from a style sheet.
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 0, int height = 0,
              bool border = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(width > 0);
    if (border) {
        l->setFrameShape(QFrame::Box);
        common::setColors(l, Qt::white);
    } else {
        l->setStyleSheet(QStringLiteral("color: white;"));
    }
    if (width > 0)
        common::setGeometryTwips(l, left, top, width, height);
    else
        common::moveTwips(l, left, top);
    return l;
}
} // namespace

FILEDIR::FILEDIR(const QString &settingsPath, QAction *opener, QWidget *host)
    : QMainWindow(host)
    , m_settingsPath(settingsPath)
    , m_opener(opener)
{
    createControls();
    createMenus();
    connectControls();
    opening();
}

void FILEDIR::createControls()
{
    setObjectName(QStringLiteral("FILEDIR"));
    setWindowTitle(QStringLiteral("初期設定"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(common::gothicFont(9));
    auto *central = new QWidget(this);
    common::setColors(central, QColor(0, 0, 128), Qt::white);
    setCentralWidget(central);
    // Two outlined frames, one behind the export-folder half and one behind the editor half.
    for (int left : {120, 4080}) {
        auto *frame = new QFrame(central);
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(QStringLiteral("color: white;"));
        common::setGeometryTwips(frame, left, 120, 3495, 5895);
    }

    label(central, "Label1", QStringLiteral("ﾌｧｲﾙ書き出しﾊﾟｽ"), 960, 360);
    Label6 = label(central, "Label6", QString(), 480, 720, 2775, 615, true);
    Label6->setToolTip(QStringLiteral("選択されたﾊﾟｽが表示されます"));
    SelectDrive = new QComboBox(central);
    SelectDrive->setAccessibleName(QStringLiteral("書き出し先のドライブ"));
    SelectDrive->setObjectName(QStringLiteral("SelectDrive"));
    common::setGeometryTwips(SelectDrive, 480, 1440, 2895, 375);
    SelectDir = new FolderList(central);
    SelectDir->setAccessibleName(QStringLiteral("書き出し先のフォルダ一覧"));
    SelectDir->setObjectName(QStringLiteral("SelectDir"));
    common::setGeometryTwips(SelectDir, 480, 1920, 2895, 3330);
    label(central, "Label5", QStringLiteral("（ﾌｧｲﾙ）－（ﾌｧｲﾙ書出）で上記ﾎﾙﾀﾞｰに書き出されます"), 480, 5520, 3015, 400);

    label(central, "Label2", QStringLiteral("エディター登録"), 4800, 360);
    Label3 = label(central, "Label3", QString(), 4200, 720, 3015, 615, true);
    Label3->setToolTip(QStringLiteral("ｴﾃﾞｨﾀｰのﾌﾟﾛｸﾗﾑ名"));
    Drive1 = new QComboBox(central);
    Drive1->setAccessibleName(QStringLiteral("エディターのドライブ"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    common::setGeometryTwips(Drive1, 4200, 1440, 3015, 375);
    Dir1 = new FolderList(central);
    Dir1->setAccessibleName(QStringLiteral("エディターのフォルダ一覧"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    common::setGeometryTwips(Dir1, 4200, 1920, 3015, 1710);
    File1 = new QListWidget(central);
    File1->setAccessibleName(QStringLiteral("エディターのプログラム一覧"));
    File1->setObjectName(QStringLiteral("File1"));
    common::setGeometryTwips(File1, 4200, 3720, 3015, 1290);
    label(central, "Label4", QStringLiteral(" 例：ワードパッド (*:\\WINDOWS\\WRITE.EXE) "), 4200, 5400, 3495, 400);
    // A single drives() call fills both boxes, so their indexes refer to the same list.
    for (const auto &drive : drives()) {
        SelectDrive->addItem(drive.first, drive.second);
        Drive1->addItem(drive.first, drive.second);
    }
}

void FILEDIR::createMenus()
{
    connect(common::addCommand(menuBar(), "SET_OK", QStringLiteral("登録(&A)")), &QAction::triggered, this,
            &FILEDIR::save);
    connect(common::addCommand(menuBar(), "CANSEL", QStringLiteral("ｷｬﾝｾﾙ(&C)")), &QAction::triggered, this,
            &QWidget::close);
}

void FILEDIR::connectControls()
{
    // activated fires after the current item is set, so currentData is the picked drive's root; a
    // drive that is not ready shows a message and leaves the list as it was.
    const auto driveChosen = [this](QComboBox *box, FolderList *list) {
        const QString root = box->currentData().toString();
        if (!isDriveReady(root)) {
            common::ui().message(this, common::kDeviceNotReady, common::kErrorTitle, common::UiServices::Icon::None);
            return;
        }
        list->setPath(root);
    };
    connect(SelectDrive, &QComboBox::activated, this, [=, this] { driveChosen(SelectDrive, SelectDir); });
    connect(Drive1, &QComboBox::activated, this, [=, this] { driveChosen(Drive1, Dir1); });
    // Both signals update the export folder: a click picks a listed folder, and moving the list,
    // by drive or by opening, picks the folder it now shows.
    connect(SelectDir, &FolderList::pathChanged, this, &FILEDIR::chooseFolder);
    connect(SelectDir, &FolderList::folderChosen, this, &FILEDIR::chooseFolder);
    connect(Dir1, &FolderList::pathChanged, this, &FILEDIR::showPrograms);
    connect(Dir1, &FolderList::folderChosen, this, &FILEDIR::showPrograms);
    common::onRowChosen(File1, [this](int row) { chooseEditorFile(File1->item(row)->text()); });
}

void FILEDIR::opening()
{
    common::setOuterGeometryTwips(this, 0, 0, 8085, 6735);
    setFixedSize(size());
    // Always centred on the screen: for a screen 19200 twips wide, x = (19200 - 8085) / 2 = 5557
    // twips.
    const auto centre = [this] {
        const QSize screen = common::screenSizeTwips();
        move(common::twipsToPixels((screen.width() - 8085) / 2), common::twipsToPixels((screen.height() - 6735) / 2));
    };
    centre();
    common::onZoomChanged(this, centre);
    // The opener action stays disabled while this window exists; the destructor enables it again.
    if (m_opener)
        m_opener->setEnabled(false);
    Label3->clear();
    const auto stored = readEditorSettings(m_settingsPath);
    bool ready = stored.has_value();
    if (stored) {
        m_chosen = *stored;
        const auto driveList = drives();
        // The emptiness test is needed because a QDir of an empty path is the current folder,
        // which exists.
        ready = QDir(m_chosen.exportFolder).exists() && !m_chosen.exportFolder.isEmpty();
        if (ready) {
            SelectDrive->setCurrentIndex(driveIndexOf(driveList, m_chosen.exportFolder));
            // setPath emits pathChanged, which reaches chooseFolder and overwrites
            // m_chosen.exportFolder with the list's form of the path.
            SelectDir->setPath(m_chosen.exportFolder);
        }
        // The editor's folder is the path up to its last separator; a path
        // without one names no folder.
        const qsizetype separator = QDir::fromNativeSeparators(m_chosen.editorPath).lastIndexOf(u'/');
        // C:\ED\E.EXE gives separator 5 and the folder C:\ED; /E gives separator 0, and qMax keeps
        // the root /.
        const QString editorFolder
            = separator < 0 ? QString() : m_chosen.editorPath.left(qMax<qsizetype>(separator, 1));
        if (!editorFolder.isEmpty() && QDir(editorFolder).exists()) {
            Drive1->setCurrentIndex(driveIndexOf(driveList, editorFolder));
            Dir1->setPath(editorFolder);
        } else {
            ready = false;
        }
        Label3->setText(m_chosen.editorPath);
        // Shows the export folder as chooseFolder left it, in the list's form, before the stored
        // value is put back.
        Label6->setText(m_chosen.exportFolder);
        m_chosen = *stored; // the lists' change events must not replace the stored values
    }
    // One message covers a missing file or any missing folder, after whatever could be shown has
    // been shown.
    if (!ready)
        common::ui().message(this, common::kDeviceNotReady, common::kErrorTitle, common::UiServices::Icon::None);
}

FILEDIR::~FILEDIR()
{
    if (m_opener)
        m_opener->setEnabled(true);
}

void FILEDIR::chooseFolder(const QString &folder)
{
    m_chosen.exportFolder = folder;
    Label6->setText(folder);
}

void FILEDIR::showPrograms(const QString &folder)
{
    File1->clear();
    QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo &file : files) {
        // Program files: "*.EXE" where programs carry that ending, any
        // executable file elsewhere.
        if (QDir::separator() == u'\\' && file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) != 0)
            continue;
        File1->addItem(file.fileName());
    }
}

void FILEDIR::chooseEditorFile(const QString &name)
{
    m_chosen.editorPath = QDir::toNativeSeparators(QDir(Dir1->path()).filePath(name));
    // Marks an editor picked in this window rather than one only read from DIR.PEL; save() trusts
    // only such an editor.
    m_editorPicked = true;
    Label3->setText(m_chosen.editorPath);
}

void FILEDIR::save()
{
    // Checked first so that the user gets the path message; writeEditorSettings would refuse the
    // same values by returning false.
    if (!isStorable(m_chosen)) {
        common::ui().message(this, common::kPathNotStorable, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    }
    if (!writeEditorSettings(m_settingsPath, m_chosen)) {
        common::ui().message(this, common::kErrorTitle, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    }
    // Chosen by the user on this machine: started without asking again.
    if (m_editorPicked && isRunnableEditor(m_chosen.editorPath))
        setEditorTrust(m_chosen.editorPath, true);
    // Emitted only after the file is written, just before the window closes.
    Q_EMIT saved(m_chosen);
    close();
}

} // namespace settings::initial
