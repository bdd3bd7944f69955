#include "FILEDIR.h"

#include "editorsettings.h"
#include "folderlist.h"

#include "colors.h"
#include "fonts.h"
#include "twips.h"
#include "uiservices.h"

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
const QString kDeviceNotReady = QStringLiteral("デバイスが用意されていません");

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 0,
              int height = 0, bool border = false)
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
        l->move(common::twipsToPixels(left), common::twipsToPixels(top));
    return l;
}
} // namespace

FILEDIR::FILEDIR(const QString &settingsPath, QString &exportFolder, QString &editorPath, QAction *opener,
                 QWidget *parent)
    : QMainWindow(parent)
    , m_settingsPath(settingsPath)
    , m_exportFolder(exportFolder)
    , m_editorPath(editorPath)
    , m_opener(opener)
{
    setObjectName(QStringLiteral("FILEDIR"));
    setWindowTitle(QStringLiteral("初期設定"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(common::gothicFont(9));
    auto *central = new QWidget(this);
    common::setColors(central, QColor(0, 0, 128), Qt::white);
    setCentralWidget(central);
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
    SelectDrive->setObjectName(QStringLiteral("SelectDrive"));
    common::setGeometryTwips(SelectDrive, 480, 1440, 2895, 375);
    SelectDir = new FolderList(central);
    SelectDir->setObjectName(QStringLiteral("SelectDir"));
    common::setGeometryTwips(SelectDir, 480, 1920, 2895, 3330);
    label(central, "Label5", QStringLiteral("（ﾌｧｲﾙ）－（ﾌｧｲﾙ書出）で上記ﾎﾙﾀﾞｰに書き出されます"), 480, 5520, 3015, 400);

    label(central, "Label2", QStringLiteral("エディター登録"), 4800, 360);
    Label3 = label(central, "Label3", QString(), 4200, 720, 3015, 615, true);
    Label3->setToolTip(QStringLiteral("ｴﾃﾞｨﾀｰのﾌﾟﾛｸﾗﾑ名"));
    Drive1 = new QComboBox(central);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    common::setGeometryTwips(Drive1, 4200, 1440, 3015, 375);
    Dir1 = new FolderList(central);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    common::setGeometryTwips(Dir1, 4200, 1920, 3015, 1710);
    File1 = new QListWidget(central);
    File1->setObjectName(QStringLiteral("File1"));
    common::setGeometryTwips(File1, 4200, 3720, 3015, 1290);
    label(central, "Label4", QStringLiteral(" 例：ワードパッド (*:\\WINDOWS\\WRITE.EXE) "), 4200, 5400, 3495, 400);

    QMenuBar *bar = menuBar();
    QAction *ok = bar->addAction(QStringLiteral("登録(&A)"));
    ok->setObjectName(QStringLiteral("SET_OK"));
    QAction *cancel = bar->addAction(QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    cancel->setObjectName(QStringLiteral("CANSEL"));
    connect(ok, &QAction::triggered, this, &FILEDIR::save);
    connect(cancel, &QAction::triggered, this, &QWidget::close);

    for (const auto &drive : drives()) {
        SelectDrive->addItem(drive.first, drive.second);
        Drive1->addItem(drive.first, drive.second);
    }
    const auto driveChosen = [this](QComboBox *box, FolderList *list) {
        const QString root = box->currentData().toString();
        if (!isDriveReady(root)) {
            common::ui().message(this, kDeviceNotReady, QStringLiteral("エラー"), common::UiServices::Icon::None);
            return;
        }
        list->setPath(root);
    };
    connect(SelectDrive, &QComboBox::activated, this, [=, this] { driveChosen(SelectDrive, SelectDir); });
    connect(Drive1, &QComboBox::activated, this, [=, this] { driveChosen(Drive1, Dir1); });
    connect(SelectDir, &FolderList::pathChanged, Label6, &QLabel::setText);
    connect(SelectDir, &FolderList::folderChosen, Label6, &QLabel::setText);
    connect(Dir1, &FolderList::pathChanged, this, &FILEDIR::showPrograms);
    connect(Dir1, &FolderList::folderChosen, this, &FILEDIR::showPrograms);
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseEditorFile(item->text()); });

    // Opening.
    common::setOuterGeometryTwips(this, 0, 0, 8085, 6735);
    setFixedSize(size());
    const QSize screen = common::screenSizeTwips();
    move(common::twipsToPixels((screen.width() - 8085) / 2), common::twipsToPixels((screen.height() - 6735) / 2));
    if (m_opener)
        m_opener->setEnabled(false);
    Label3->clear();
    const auto stored = readEditorSettings(m_settingsPath);
    bool ok2 = stored.has_value();
    if (stored) {
        m_exportFolder = stored->exportFolder;
        m_editorPath = stored->editorPath;
        ok2 = QDir(m_exportFolder).exists();
        if (ok2)
            SelectDir->setPath(m_exportFolder);
        const QString editorFolder = QFileInfo(m_editorPath).absolutePath();
        if (QDir(editorFolder).exists())
            Dir1->setPath(editorFolder);
        else
            ok2 = false;
        Label3->setText(m_editorPath);
        Label6->setText(m_exportFolder);
    }
    if (!ok2)
        common::ui().message(this, kDeviceNotReady, QStringLiteral("エラー"), common::UiServices::Icon::None);
}

FILEDIR::~FILEDIR()
{
    if (m_opener)
        m_opener->setEnabled(true);
}

QString FILEDIR::chosenFolder() const
{
    return Label6->text();
}

QString FILEDIR::chosenEditor() const
{
    return Label3->text();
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
    Label3->setText(QDir::toNativeSeparators(QDir(Dir1->path()).filePath(name)));
}

void FILEDIR::save()
{
    const EditorSettings chosen{Label6->text(), Label3->text()};
    if (!writeEditorSettings(m_settingsPath, chosen)) {
        common::ui().message(this, QStringLiteral("エラー"), QStringLiteral("エラー"), common::UiServices::Icon::None);
        return;
    }
    m_editorPath = chosen.editorPath;
    m_exportFolder = chosen.exportFolder;
    close();
}

} // namespace settings::initial
