/*
 * Builds the controls shared by the two book programs' main windows and the commands that act on
 * them. The constructor creates the widgets first and then the book pane, which takes List3,
 * RichTextBox1 and Command1. m_glossary is built from m_folder in the initializer list; this
 * relies on m_folder being declared before it, since members are initialized in declaration order.
 * Enter in Text1 and enterSearch both store the typed form of the term and pass it to the
 * subclass's search.
 */
#include "biography/bookwindow.h"
#include "common/messages.h"

#include "glossary/panesplitter.h"

#include "commonwidgets/busycursor.h"
#include "commonwidgets/colors.h"
#include "common/datafolder.h"
#include "commonwidgets/focusedtext.h"
#include "commonwidgets/fonts.h"
#include "commonwidgets/manuallist.h"
#include "commonwidgets/textbox.h"
#include "commonwidgets/titleplate.h"
#include "commonwidgets/twips.h"
#include "commonwidgets/uiservices.h"

#include "common/typedtext.h"
#include "commonwidgets/rowchoice.h"
#include "commonwidgets/uniformrows.h"
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace biography {

BookWindow::BookWindow(common::DataFolder folder, const Look &look, QWidget *parent)
    : QMainWindow(parent)
    , m_folder(std::move(folder))
    , m_look(look)
    , m_glossary(m_folder, look.glossary)
{
    // createControls must run first, because createBookPane hands the widgets it creates to the
    // splitter and the pane.
    createControls();
    createBookPane();
}

void BookWindow::createControls()
{
    const Look &look = m_look;
    setObjectName(QStringLiteral("KORVANMAIN"));
    setWindowTitle(look.caption);
    setFont(common::gothicFont(12));
    m_central = new QWidget(this);
    common::setColors(m_central, QColor(0x40, 0x00, 0x40), Qt::white);
    setCentralWidget(m_central);

    Picture1 = new common::TitlePlate(
        {look.pictureTitle, look.pictureSubtitle, QColor(64, 20, 48), QColor(214, 168, 90), QColor(248, 236, 216)},
        m_central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1 = new QLabel(look.version, m_central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(common::gothicFont(11.25));
    common::setColors(Label1, QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0xC0));

    Text1 = new QLineEdit(m_central);
    Text1->setAccessibleName(QStringLiteral("検索語"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("検索文字を入れてください"));
    Text1->setFont(common::gothicFont(12));
    common::setColors(Text1, QColor(0xC0, 0xFF, 0xFF));
    common::setGeometryTwips(Text1, 360, 120, 2295, 375);
    // The window filters this box's key presses so that Enter starts a search; see eventFilter.
    Text1->installEventFilter(this);
    Label2 = new QLabel(m_central);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(common::gothicFont(12));
    Command1 = new QPushButton(QStringLiteral("次表示"), m_central);
    Command1->setObjectName(QStringLiteral("Command1"));
    common::setGeometryTwips(Command1, 9000, 120, 1095, 375);
    List3 = new QListWidget(m_central);
    List3->setAccessibleName(QStringLiteral("該当一覧"));
    List3->setObjectName(QStringLiteral("List3"));
    List3->setToolTip(QStringLiteral("クリックしてください"));
    List3->setCursor(Qt::ArrowCursor);
    List3->setFont(common::gothicFont(12));
    common::setColors(List3, look.hitListColour);
    common::useUniformRows(List3);
    List2 = new QListWidget(m_central);
    List2->setAccessibleName(QStringLiteral("説明書"));
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(common::gothicFont(12));
    common::setColors(List2, QColor(0xC0, 0xFF, 0xC0));
    RichTextBox1 = new QPlainTextEdit(m_central);
    RichTextBox1->setAccessibleName(QStringLiteral("本文"));
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(common::gothicFont(12));
    common::setColors(RichTextBox1, Qt::white);
    Image1 = new QWidget(m_central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new QWidget(m_central);
    Image2->setObjectName(QStringLiteral("Image2"));
    Picture2 = new QWidget(m_central);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    common::setOuterGeometryTwips(this, look.position.x(), look.position.y(), look.outerSize.width(),
                                  look.outerSize.height());
    // A label lies under the boxes and lists, as on the original platform.
    Label1->lower();
}

void BookWindow::createBookPane()
{
    // The splitter sets List3 above RichTextBox1, with Image1 as the handle and Picture2 as the
    // bar. Its rule takes the window as reference, with 1100 and a lambda giving half the window
    // height less 700; a height of 4700 gives 2000.
    m_bookSplitter = new glossary::PaneSplitter(
        this, List3, RichTextBox1, Image1, Picture2,
        {glossary::PaneSplitter::Reference::Window, 1100, [](int h) { return (h - 700) / 2; }}, this);
    // The pane keeps a reference to the table that the look points to, so that table must outlive
    // the pane. The book file's path is resolved against the data folder once, here.
    m_book = new BookPane(List3, RichTextBox1, Command1, *m_look.chapters, m_folder.filePath(m_look.lmoFile), this);
    // A chosen row goes through showBookHit, so the subclass's bookHitShown runs before the pane
    // changes. The next button calls the pane directly.
    common::onRowChosen(List3, [this](int row) { showBookHit(row); });
    connect(Command1, &QPushButton::clicked, m_book, &BookPane::nextOccurrence);
}

void BookWindow::showBookHit(int row)
{
    bookHitShown();
    m_book->showHit(row);
}

void BookWindow::enterSearch(const QString &term)
{
    Text1->setText(term);
    // The box shows the term as given; the search and m_searchTerm use its typed form.
    m_searchTerm = common::typedTerm(term);
    search(m_searchTerm);
}

bool BookWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return or Enter in a non-empty box starts a search and is consumed. Every other event,
    // including Enter in an empty box, goes on to the base filter.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !Text1->text().isEmpty()) {
            m_searchTerm = common::typedTerm(Text1->text());
            search(m_searchTerm);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void BookWindow::refuseStart(const QString &problem)
{
    // Without a problem text the message is only kCannotStart; otherwise the problem follows after
    // a CR. endProgram is called right after the message.
    common::ui().message(
        this, problem.isEmpty() ? common::kCannotStart : common::kCannotStart + QStringLiteral("\r") + problem,
        QString(), common::UiServices::Icon::Warning);
    common::ui().endProgram();
}

QSize BookWindow::outerSize() const
{
    return common::outerSizeTwips(this);
}

// Fixed heights for small lists: 0 to 3 hits give 1000, 4 to 7 give 2100, and 8 to 10 give 3200.
// More hits take half the outer height less 2500; an outer height of 10500 gives 4000.
int BookWindow::hitListHeight(int hits) const
{
    if (hits < 4)
        return 1000;
    if (hits <= 7)
        return 2100;
    if (hits <= 10)
        return 3200;
    return (outerSize().height() - 2500) / 2;
}

void BookWindow::centrePicture()
{
    const QSize picture = m_look.picture;
    // Centred across and raised 500 above the centre. In a 9000 by 7000 window, a 3000 by 2000
    // picture is placed at (3000, 2000).
    common::placeInWindow(Picture1, this, [picture](QSize outer) {
        return QRect((outer.width() - picture.width()) / 2, (outer.height() - picture.height()) / 2 - 500,
                     picture.width(), picture.height());
    });
}

void BookWindow::showWholeText(const QString &text)
{
    // The pane is moved over most of the window and raised above its siblings before it is filled.
    // The busy cursor stays until the function returns, so it covers showText.
    common::placeInWindow(RichTextBox1, this,
                          [](QSize outer) { return QRect(360, 200, outer.width() - 700, outer.height() - 1220); });
    RichTextBox1->show();
    RichTextBox1->raise();
    RichTextBox1->clear();
    common::BusyCursor busy;
    common::showText(RichTextBox1, text);
}

bool BookWindow::showManual()
{
    // The lambda reads the outer size each time it runs. The rectangle is the same as the one
    // showWholeText uses.
    const auto place = [this] {
        const QSize outer = outerSize();
        return QRect(360, 200, outer.width() - 700, outer.height() - 1220);
    };
    return common::showManual(this, List2, m_folder.filePath(m_look.manualFile), place,
                              m_look.manualFile + QStringLiteral("が見つかりません"));
}

void BookWindow::copySelection()
{
    // The clipboard is emptied first, so a refused copy also leaves it empty.
    common::ui().setClipboardText(QString());
    const auto selection = common::focusedSelection(this);
    if (!selection || selection->isEmpty()) {
        common::ui().message(this, QStringLiteral("下段の本文をカーソルで反転してください"), common::kErrorTitle,
                             common::UiServices::Icon::None);
        return;
    }
    common::ui().setClipboardText(*selection);
    common::ui().message(this, common::kCopiedToClipboard, QStringLiteral("部分ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"),
                         common::UiServices::Icon::None);
}

void BookWindow::openGlossary(const QString &fallback)
{
    m_glossary.open(this, syosai, fallback);
}

} // namespace biography
