/*
 * Builds the commentary window, a grid of buttons over a text box, where each button shows one
 * numbered commentary block from the shared program module. The constructor creates the controls,
 * then the menus, and disables the main window's item that opened it; the destructor enables that
 * item again. The glossary menu item opens the shared glossary host and is registered with it.
 */
#include "songnotes/VRDGOU.h"

#include "songnotes/program.h"

#include "commonwidgets/colors.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace songnotes {

VRDGOU::VRDGOU(Program &program, QAction *mainItem, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_mainItem(mainItem)
{
    createControls();
    createMenus();
    // The main window's item is given back when this window goes.
    if (m_mainItem)
        m_mainItem->setEnabled(false);
}

void VRDGOU::createControls()
{
    setObjectName(QStringLiteral("VRDGOU"));
    setWindowTitle(QStringLiteral("Tavlen解説"));
    common::setMaximized(this);
    setFont(common::gothicFont(12));
    auto *central = new QWidget(this);
    common::setColors(central, QColor(64, 0, 64), Qt::white);
    setCentralWidget(central);

    // Every button is 375 twips high, and a click shows entry `entry`; the button is returned so
    // that a caller can restyle it.
    const auto button = [&](const char *name, const QString &caption, int left, int top, int width, int entry) {
        auto *b = new QPushButton(caption, central);
        b->setObjectName(QString::fromLatin1(name));
        common::setGeometryTwips(b, left, top, width, 375);
        connect(b, &QPushButton::clicked, this, [this, entry] { showEntry(entry); });
        return b;
    };
    // The first four buttons show entries 1 to 4, and the button at 5760 shows entry 17.
    button("Command14", QStringLiteral("一 節"), 120, 120, 1215, 1);
    button("Command15", QStringLiteral("二節"), 1440, 120, 1095, 2);
    button("Command16", QStringLiteral("三節"), 2640, 120, 1095, 3);
    button("Command17", QStringLiteral("四節"), 3840, 120, 1095, 4);
    button("Command11", QStringLiteral("Tavlenについて"), 5760, 120, 2655, 17);
    auto *Label1 = new QLabel(QStringLiteral("五節"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    common::setGeometryTwips(Label1, 120, 720, 495, 375);
    // These are the captions of the ten numeral buttons in the second row.
    static const QStringList numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // Numeral button k shows entry 4 + k, with its left edge stepping 600 twips: k = 1 gives entry
    // 5 at 840, and k = 10 gives entry 14 at 6240.
    for (int k = 1; k <= 10; ++k) {
        QPushButton *b = button(qPrintable(QStringLiteral("Command%1").arg(k)), numerals[k - 1], 840 + 600 * (k - 1),
                                720, 495, 4 + k);
        // Only the first numeral button gets the white background.
        if (k == 1)
            b->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    }
    // The last two buttons continue the run, showing entries 15 and 16.
    button("Command18", QStringLiteral("十一"), 6840, 720, 735, 15);
    button("Command19", QStringLiteral("十二"), 7680, 720, 735, 16);
    Text1 = new QPlainTextEdit(central);
    Text1->setAccessibleName(QStringLiteral("解説"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(common::gothicFont(12));
    common::setColors(Text1, QColor(255, 255, 192));
    // The box is sized from the screen in twips: on a 15000 by 11000 screen it is 14650 wide and
    // 8500 high, starting at 240, 1200.
    common::placeOnScreen(Text1,
                          [](QSize screen) { return QRect(240, 1200, screen.width() - 350, screen.height() - 2500); });
}

void VRDGOU::createMenus()
{
    QMenuBar *bar = menuBar();
    yogo2 = bar->addAction(QStringLiteral("用語集(&Y)"));
    yogo2->setObjectName(QStringLiteral("yogo2"));
    QAction *end = bar->addAction(QStringLiteral("終了(&Q)"));
    end->setObjectName(QStringLiteral("G_END"));
    // The glossary is opened with this window as its owner, yogo2 as its menu item and an empty
    // string.
    connect(yogo2, &QAction::triggered, this, [this] { m_program.glossary.open(this, yogo2, QString()); });
    connect(end, &QAction::triggered, this, &QWidget::close);
    m_program.glossary.addUnloadCommand(yogo2);
}

VRDGOU::~VRDGOU()
{
    // m_mainItem is a QPointer, so if the action has already been deleted this reads null and
    // nothing is touched.
    if (m_mainItem)
        m_mainItem->setEnabled(true);
}

void VRDGOU::showEntry(int entry)
{
    // Entries outside 1..kMaxCommentaryBlocks are ignored. The entry indexes commentary_texts
    // directly, whose blocks are numbered from 1 by load_commentary.
    if (entry >= 1 && entry <= kMaxCommentaryBlocks)
        common::showText(Text1, m_program.module.commentary_texts[size_t(entry)]);
}

} // namespace songnotes
