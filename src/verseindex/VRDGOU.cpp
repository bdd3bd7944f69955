/*
 * Shows one verse at a time, chosen by part and verse number, with its commentary below it. A
 * number typed into the entry box or built with the on-screen buttons is read by readVerseEntry in
 * showEntry, while the menu dialog goes through askPartAndVerse. Both set m_currentSerial, and
 * then gou_hyoji draws that serial in the renderings toggled from the menu. The previous and next
 * commands step the serial with wrap-around, and copyVerse copies the verse shown. A serial of 0
 * means no verse is current, and gou_hyoji and copyVerse then only beep.
 */
#include "verseindex/VRDGOU.h"
#include "common/messages.h"

#include "verseindex/program.h"

#include "common/blanks.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/menus.h"
#include "common/numbers.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/twips.h"
#include "common/typedtext.h"
#include "commonwidgets/uiservices.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace verseindex {

namespace {
} // namespace

VRDGOU::VRDGOU(Program &program, QAction *mainItem, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_mainItem(mainItem)
{
    // Controls and menus must exist before load, which disables G_CLIP and places and clears the
    // text boxes they create.
    createControls();
    createMenus();
    load();
}

void VRDGOU::createControls()
{
    setObjectName(QStringLiteral("VRDGOU"));
    setWindowTitle(QStringLiteral("何号何番"));
    common::setMaximized(this);
    setFont(common::gothicFont(12));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setStyleSheet(QStringLiteral("QWidget#central { background-color: rgb(64, 0, 64); }"));
    setCentralWidget(central);

    // The entry box takes text such as "5-12"; this window filters its key presses so that Return
    // and Enter show the entry.
    Text3 = new QLineEdit(central);
    Text3->setAccessibleName(QStringLiteral("号と番"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(common::gothicFont(12));
    Text3->setToolTip(QStringLiteral("5-12 のように入力"));
    Text3->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 255); color: black;"));
    common::setGeometryTwips(Text3, 120, 120, 855, 375);
    Text3->installEventFilter(this);

    // Every button sits on the entry box's row (top 120, height 375) and takes no focus, so
    // clicking one leaves the keyboard in the entry box and Enter still reaches its filter.
    const auto button = [&](int n, const QString &caption, int left, int width, const QString &style) {
        auto *b = new QPushButton(caption, central);
        b->setObjectName(QStringLiteral("Command%1").arg(n));
        b->setFocusPolicy(Qt::NoFocus);
        if (!style.isEmpty())
            b->setStyleSheet(style);
        common::setGeometryTwips(b, left, 120, width, 375);
        return b;
    };
    // Digits step 600 to the right from 1080: digit 1 at 1080, digit 9 at 1080 + 8 × 600 = 5880,
    // and 0 follows at 6480.
    for (int digit = 1; digit <= 9; ++digit) {
        QPushButton *b = button(digit, QString::number(digit), 1080 + (digit - 1) * 600, 495, QString());
        connect(b, &QPushButton::clicked, this, [this, digit] { appendToEntry(QString::number(digit)); });
    }
    connect(button(10, QStringLiteral("0"), 6480, 495, QString()), &QPushButton::clicked, this,
            [this] { appendToEntry(QStringLiteral("0")); });
    // 号 ends the part number with a dash and 番 shows the entry; 消去 empties the box without
    // touching the verse on screen.
    connect(button(11, QStringLiteral("号"), 7080, 495,
                   QStringLiteral("background-color: rgb(255, 255, 192); color: black;")),
            &QPushButton::clicked, this, &VRDGOU::endPart);
    connect(button(12, QStringLiteral("番"), 7680, 495,
                   QStringLiteral("background-color: rgb(192, 255, 255); color: black;")),
            &QPushButton::clicked, this, &VRDGOU::showEntry);
    connect(button(13, QStringLiteral("消去"), 8280, 735, QString()), &QPushButton::clicked, Text3, &QLineEdit::clear);

    Text1 = new QPlainTextEdit(central);
    Text1->setAccessibleName(QStringLiteral("本文"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(common::gothicFont(12));
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: black;"));
    Text2 = new QPlainTextEdit(central);
    Text2->setAccessibleName(QStringLiteral("解説"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(common::gothicFont(13.5));
    Text2->setToolTip(QStringLiteral("解説"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192); color: black;"));
}

void VRDGOU::createMenus()
{
    QMenuBar *bar = menuBar();
    connect(common::addCommand(bar, "NGOU", QStringLiteral("何号何番(&G)")), &QAction::triggered, this,
            &VRDGOU::askPartAndVerse);
    connect(common::addCommand(bar, "G_ZEN", QStringLiteral("前画面(&Z)")), &QAction::triggered, this,
            &VRDGOU::previousVerse);
    connect(common::addCommand(bar, "G_JIGAMEN", QStringLiteral("次画面(&J)")), &QAction::triggered, this,
            &VRDGOU::nextVerse);
    G_CLIP = common::addCommand(bar, "G_CLIP", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ(&C)"));
    connect(G_CLIP, &QAction::triggered, this, &VRDGOU::copyVerse);
    QMenu *H_HYOJI = bar->addMenu(QStringLiteral("表示Veridan(&H)"));
    H_HYOJI->menuAction()->setObjectName(QStringLiteral("H_HYOJI"));
    // Each rendering item flips one bool of Renderings through a member pointer and redraws; the
    // action is captured so its check mark can follow the flag.
    const auto rendering = [&](const char *name, const QString &caption, bool Renderings::*flag) {
        QAction *a = common::addCommand(H_HYOJI, name, caption);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, flag, a] { toggle(flag, a); });
    };
    rendering("H_KANJI", QStringLiteral("漢字(&K)"), &Renderings::kanji);
    rendering("H_ROMAJI", QStringLiteral("ﾛｰﾏｼﾞ(&R)"), &Renderings::romaji);
    rendering("H_EIGO", QStringLiteral("英語(&E)"), &Renderings::english);
    yogo2 = common::addCommand(bar, "yogo2", QStringLiteral("用語集(&Y)"));
    connect(yogo2, &QAction::triggered, this, &VRDGOU::openGlossary);
    connect(common::addCommand(bar, "G_END", QStringLiteral("終了(&Q)")), &QAction::triggered, this, &QWidget::close);
    m_program.glossary.addUnloadCommand(yogo2);
}

// In this order, as the window loads.
void VRDGOU::load()
{
    m_program.module.set_verse_serial();
    // The item that opened this window stays disabled until the destructor enables it again;
    // QPointer makes both calls skip an item already destroyed.
    if (m_mainItem)
        m_mainItem->setEnabled(false);
    // No verse is current at first, so copying starts disabled until gou_hyoji draws a verse.
    m_currentSerial = 0;
    m_renderings = Renderings();
    G_CLIP->setEnabled(false);
    // Text1 runs from 720 to 3975 down the screen; Text2 starts below it at 4080 and takes the
    // height left after 3255 + 2300 are set aside.
    common::placeOnScreen(Text1, [](QSize screen) { return QRect(120, 720, screen.width() - 350, 3255); });
    common::placeOnScreen(
        Text2, [](QSize screen) { return QRect(120, 4080, screen.width() - 350, screen.height() - 3255 - 2300); });
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

VRDGOU::~VRDGOU()
{
    if (m_mainItem)
        m_mainItem->setEnabled(true);
}

bool VRDGOU::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return or Enter in a non-empty entry box is taken here; any other key, and Enter in an
    // empty box, reaches the box as usual.
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !Text3->text().isEmpty()) {
            // A box of blanks alone stays as it is.
            if (!common::isOnlyBlanks(Text3->text()))
                showEntry();
            // Enter is consumed even when the box holds only blanks, so it neither shows nor
            // clears anything.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void VRDGOU::appendToEntry(const QString &text)
{
    Text3->setText(Text3->text() + text);
}

void VRDGOU::endPart()
{
    if (Text3->text().isEmpty())
        return;
    // An entry whose part exceeds kParts is thrown away; otherwise the dash that separates part
    // from verse is appended, so "5" becomes "5-".
    if (common::readNumber(entryText(Text3->text())) > kParts)
        Text3->clear();
    else
        appendToEntry(QStringLiteral("-"));
}

void VRDGOU::showEntry()
{
    if (Text3->text().isEmpty())
        return;
    // NoDash leaves the screen alone, OutsideTable reports kInvalid, NoVerse clears the current
    // verse so gou_hyoji beeps, and Verse shows the serial the entry named.
    const VerseEntry entry = readVerseEntry(m_program.module, Text3->text());
    switch (entry.kind) {
    case VerseEntry::Kind::NoDash:
        break;
    case VerseEntry::Kind::OutsideTable:
        common::ui().message(this, kInvalid, common::kErrorTitle, common::UiServices::Icon::None);
        break;
    case VerseEntry::Kind::NoVerse:
        // No verse is current any more, as after the dialog: stepping and
        // copying do not act on the verse still on screen.
        m_currentSerial = 0;
        gou_hyoji();
        break;
    case VerseEntry::Kind::Verse:
        m_currentSerial = entry.serial;
        gou_hyoji();
        break;
    }
    // Whatever the kind, the box is emptied for the next entry.
    Text3->clear();
}

void VRDGOU::gou_hyoji()
{
    // Serial 0 draws nothing and leaves both text boxes as they were.
    if (m_currentSerial == 0) {
        common::ui().beep();
        return;
    }
    Text1->clear();
    // Only load disables copying, so it stays enabled from the first verse drawn on.
    G_CLIP->setEnabled(true);
    const VerseDisplay d = verseDisplay(m_program.module, m_currentSerial, m_renderings);
    common::showText(Text1, d.verseText);
    common::showText(Text2, d.commentary);
}

void VRDGOU::showVerse(int serial)
{
    m_currentSerial = serial;
    gou_hyoji();
}

void VRDGOU::previousVerse()
{
    // Stepping back wraps: from 1 to kVerseCount, and from 0 (no verse) also to kVerseCount, since
    // 0 - 1 is below 1.
    m_currentSerial = m_currentSerial - 1 < 1 ? kVerseCount : m_currentSerial - 1;
    gou_hyoji();
}

void VRDGOU::nextVerse()
{
    // From kVerseCount on to 1, and from 0 to 1.
    m_currentSerial = m_currentSerial + 1 > kVerseCount ? 1 : m_currentSerial + 1;
    gou_hyoji();
}

void VRDGOU::askPartAndVerse()
{
    // Each round starts with no current verse. A part that asciiDigits reads as 0 or less, or as
    // above kParts, beeps and asks for the part again, while a bad verse number asks only for the
    // verse again. An empty answer to either question beeps and leaves with no verse current.
    for (;;) {
        m_currentSerial = 0;
        m_program.module.set_verse_serial();
        const QString partAnswer = common::ui().ask(this, QStringLiteral("何号？"), QStringLiteral("号数検索"));
        if (partAnswer.isEmpty()) {
            common::ui().beep();
            return;
        }
        const int part = common::asciiDigits(partAnswer);
        if (part <= 0 || part > kParts) {
            common::ui().beep();
            continue;
        }
        for (;;) {
            const QString verseAnswer
                = common::ui().ask(this, QStringLiteral("%1号何番？").arg(part), QStringLiteral("号数検索"));
            if (verseAnswer.isEmpty()) {
                common::ui().beep();
                return;
            }
            const int verse = common::asciiDigits(verseAnswer);
            if (verse <= 0 || verse > kMaxVerse) {
                common::ui().beep();
                continue;
            }
            // If verse_serial gives 0 for this pair, gou_hyoji only beeps.
            m_currentSerial = m_program.module.verse_serial(part, verse);
            gou_hyoji();
            return;
        }
    }
}

void VRDGOU::toggle(bool Renderings::*flag, QAction *item)
{
    m_renderings.*flag = !(m_renderings.*flag);
    item->setChecked(m_renderings.*flag);
    gou_hyoji();
}

void VRDGOU::copyVerse()
{
    // The clipboard is emptied first, so with no verse current it ends up empty instead of keeping
    // earlier text.
    common::ui().setClipboardText(QString());
    if (m_currentSerial == 0) {
        common::ui().beep();
        return;
    }
    common::ui().setClipboardText(verseCopy(m_program.module, m_currentSerial, m_renderings));
    common::ui().message(this, common::kCopiedToClipboard, common::kClipboardTitle, common::UiServices::Icon::Warning);
}

void VRDGOU::openGlossary()
{
    m_program.glossary.open(this, yogo2, QString());
}

} // namespace verseindex
