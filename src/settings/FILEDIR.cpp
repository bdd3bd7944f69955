/*
 * A fixed-size window where the user types, or browses to, an export folder that is kept in a
 * settings file of the data folder. FiledirVariant supplies the caption, example, file name,
 * failure text and whether the window is centred on the screen or on the host. The constructor
 * builds the controls, menus and connections, and load() must then place the window, read the file
 * and announce the folder. Text1 and m_chosen are kept in step: every edit, drive or folder pick
 * rewrites m_chosen as the trimmed text. confirm() stores m_chosen and announces it through
 * exportFolderChosen, the same signal that load() uses.
 */
#include "settings/FILEDIR.h"

#include "settings/folderlist.h"
#include "settings/foldersetting.h"

#include "common/blanks.h"
#include "commonwidgets/colors.h"
#include "commonwidgets/menus.h"
#include "common/datafolder.h"
#include "commonwidgets/fonts.h"
#include "common/messages.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/zoom.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

namespace settings {

FiledirVariant FiledirVariant::verseIndex()
{
    return {QStringLiteral("ﾃﾞｨﾚｸﾄﾘ設定"),
            QStringLiteral("例： C:\\VRDBK"),
            common::gothicFont(9.75),
            QStringLiteral("IRO.vdx"),
            true,
            QStringLiteral("設定されたﾃﾞｨﾚｸﾄﾘが見つかりません")};
}

FiledirVariant FiledirVariant::biography()
{
    return {QStringLiteral("ドライブ・ホルダー設定"),
            QStringLiteral("例： A:\\KORVAN"),
            common::minchoFont(9.75),
            QStringLiteral("LUMO.DIR"),
            false,
            QStringLiteral("設定されたホルダーが見つかりません")};
}

FILEDIR::FILEDIR(common::DataFolder folder, const FiledirVariant &variant, QWidget *host)
    : QMainWindow(host)
    , m_folder(std::move(folder))
    , m_variant(variant)
    , m_host(host)
{
    createControls();
    createMenus();
    connectControls();
}

void FILEDIR::createControls()
{
    setObjectName(QStringLiteral("FILEDIR"));
    setWindowTitle(m_variant.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(common::minchoFont(13.5));
    auto *central = new QWidget(this);
    common::setColors(central, QColor(0x80, 0x80, 0x00), Qt::black);
    setCentralWidget(central);

    Text1 = new QLineEdit(central);
    Text1->setAccessibleName(QStringLiteral("書き出し先のフォルダ"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(common::gothicFont(9));
    common::setColors(Text1, QColor(0x00, 0xC0, 0xC0));
    common::setGeometryTwips(Text1, 360, 120, 3135, 405);
    auto *Label1 = new QLabel(m_variant.example, central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(m_variant.exampleFont);
    common::setGeometryTwips(Label1, 480, 600, 3015, 255);
    SelectDrive = new QComboBox(central);
    SelectDrive->setAccessibleName(QStringLiteral("ドライブ"));
    SelectDrive->setObjectName(QStringLiteral("SelectDrive"));
    SelectDrive->setFont(common::gothicFont(9));
    common::setColors(SelectDrive, QColor(0x80, 0xFF, 0x80));
    common::setGeometryTwips(SelectDrive, 360, 960, 3135, 405);
    SelectDir = new FolderList(central);
    SelectDir->setAccessibleName(QStringLiteral("フォルダ一覧"));
    SelectDir->setObjectName(QStringLiteral("SelectDir"));
    SelectDir->setFont(common::gothicFont(9));
    common::setColors(SelectDir, QColor(0xC0, 0xC0, 0xC0));
    common::setGeometryTwips(SelectDir, 360, 1680, 3135, 2610);
}

void FILEDIR::createMenus()
{
    QMenuBar *bar = menuBar();
    // OK stores the folder, Cancel closes without writing, and the third command shows the drive
    // and folder lists that load() hid.
    connect(common::addCommand(bar, "SET_OK", QStringLiteral("OK(&A)")), &QAction::triggered, this, &FILEDIR::confirm);
    connect(common::addCommand(bar, "CANSEL", QStringLiteral("ｷｬﾝｾﾙ(&C)")), &QAction::triggered, this, &QWidget::close);
    connect(common::addCommand(bar, "SANSYO", QStringLiteral("参照(&S)")), &QAction::triggered, this, &FILEDIR::browse);
}

void FILEDIR::connectControls()
{
    // Every edit keeps m_chosen as the text with the blanks at its ends removed, so confirm()
    // stores what the box shows, trimmed.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_chosen = common::trimBlanks(text); });
    // Connected to activated, not to currentIndexChanged: only a user's pick checks the drive, so
    // refilling the box in browse() sets no path.
    connect(SelectDrive, &QComboBox::activated, this, &FILEDIR::chooseDrive);
    connect(SelectDir, &FolderList::folderChosen, this, &FILEDIR::chooseFolder);
}

void FILEDIR::load()
{
    const QSize size(3855, 5070);
    common::setOuterGeometryTwips(this, 0, 0, size.width(), size.height());
    setFixedSize(this->size());
    // Centres on the screen, or on the host's outer size, in twips. With a reference 12000 twips
    // wide, x = (12000 - 3855) / 2 = 4072 twips, which is then converted to pixels. The host is a
    // QPointer, so a deleted host falls back to the screen.
    const auto centre = [this, size] {
        const QSize reference
            = (m_variant.centredOnScreen || !m_host) ? common::screenSizeTwips() : common::outerSizeTwips(m_host);
        move(common::twipsToPixels((reference.width() - size.width()) / 2),
             common::twipsToPixels((reference.height() - size.height()) / 2));
    };
    centre();
    common::onZoomChanged(this, centre);
    SelectDir->hide();
    SelectDrive->hide();

    const QString settingsPath = m_folder.filePath(m_variant.settingsFile);
    // A file that cannot be opened gives an empty folder and size 0, so it takes the branch below.
    const FolderSetting stored = readFolderSetting(settingsPath);
    QString folder = stored.folder;
    // An empty folder, a lone carriage return or an empty file: the data folder is used and
    // written back as the setting.
    if (folder.isEmpty() || folder == QStringLiteral("\r") || stored.fileSize == 0) {
        folder = QDir::toNativeSeparators(m_folder.path());
        // A folder the file cannot hold is used for this run only.
        writeFolderSetting(settingsPath, folder);
    }
    Text1->setText(folder);
    m_chosen = common::trimBlanks(folder);
    // Announced on every load, whether stored or defaulted, so the program has a folder in use
    // before OK is ever pressed.
    Q_EMIT exportFolderChosen(folder);
}

void FILEDIR::confirm()
{
    if (m_chosen.isEmpty()) {
        common::ui().beep();
        return;
    }
    // Checked before writing, so a folder that cannot be encoded, or is too long, gets its own
    // message rather than the variant's failure text.
    if (!isStorableFolder(m_chosen)) {
        common::ui().message(this, common::kPathNotStorable, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    }
    if (!writeFolderSetting(m_folder.filePath(m_variant.settingsFile), m_chosen)) {
        common::ui().message(this, m_variant.failure, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    }
    Q_EMIT exportFolderChosen(m_chosen);
    close();
}

void FILEDIR::browse()
{
    SelectDrive->clear();
    const auto driveList = drives();
    for (const auto &drive : driveList)
        SelectDrive->addItem(drive.first, drive.second);
    // A folder that does not exist, such as one typed by hand, is not opened; the data folder is
    // shown instead. A drive that is not in the list gives index -1, which leaves the box with no
    // selection.
    const QString shown = QDir(m_chosen).exists() ? m_chosen : m_folder.path();
    SelectDrive->setCurrentIndex(driveIndexOf(driveList, shown));
    SelectDir->setPath(shown);
    SelectDir->show();
    SelectDrive->show();
}

void FILEDIR::chooseDrive(int index)
{
    const QString root = SelectDrive->itemData(index).toString();
    if (!isDriveReady(root)) {
        common::ui().message(this, common::kDeviceNotReady, common::kErrorTitle, common::UiServices::Icon::None);
        return;
    }
    SelectDir->setPath(root);
    // setPath emits only pathChanged, not folderChosen, so the new root is put into the text box
    // here.
    chooseFolder(SelectDir->path());
}

void FILEDIR::chooseFolder(const QString &path)
{
    // The list's own path() is absolute with forward slashes, so it is converted here to the
    // native form the items already carry.
    Text1->setText(QDir::toNativeSeparators(path));
    m_chosen = common::trimBlanks(Text1->text());
}

} // namespace settings
