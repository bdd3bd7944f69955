#include "jiten.h"

#include "glossaryview.h"
#include "panesplitter.h"

#include "datafolder.h"
#include "fonts.h"
#include "twips.h"
#include "uiservices.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace glossary {

namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

void setBackground(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

jiten::jiten(const JitenConfig &config, GlossaryState &state, const QString &glossaryTerm,
             QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("jiten"));
    setWindowTitle(QStringLiteral("用語"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    setBackground(central, rgb(192, 255, 192));

    Text3 = new QLineEdit(central);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("検索文字を入力して下さい"));
    Text3->setFont(common::gothicFont(config.searchFontPoints));
    setBackground(Text3, rgb(255, 255, 128));
    common::setGeometryTwips(Text3, 360, 120, 3975, 375);

    Text2 = new QLineEdit(central);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("検索文字を入れてください"));
    Text2->hide();

    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("クリックしてください"));
    List1->setFont(common::gothicFont(12));
    List1->setCursor(Qt::ArrowCursor);
    setBackground(List1, rgb(0, 192, 192));

    Text1 = new QPlainTextEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(common::gothicFont(12));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackground(Text1, config.textBackground);

    List2 = new QListWidget(central);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setToolTip(QStringLiteral("関連用語"));
    List2->setFont(common::gothicFont(12));
    setBackground(List2, rgb(255, 255, 192));

    Label2 = new QLabel(central);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(common::gothicFont(9.75));
    setBackground(Label2, rgb(255, 128, 255));
    Label2->move(common::twipsToPixels(8520), common::twipsToPixels(240));

    Image2 = new QWidget(central);
    Image2->setObjectName(QStringLiteral("Image2"));
    Picture2 = new QWidget(central);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Image1 = new QWidget(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    auto *menu = menuBar();
    const auto addCommand = [&](const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction *serch = addCommand("serch", QStringLiteral("検索(&S)"));
    QAction *yogo1 = addCommand("yogo1", QStringLiteral("用語一覧(&Y)"));
    QAction *jinmei = addCommand("jinmei", QStringLiteral("人名一覧(&J)"));
    return1 = addCommand("return1", QStringLiteral("←戻る(&R)"));
    QAction *owari = addCommand("owari", QStringLiteral("閉じる(&Q)"));

    common::setOuterGeometryTwips(this, 2445, 1680, config.outerSize.width(), config.outerSize.height());

    m_splitter = new PaneSplitter(this, List1, Text1, Image2, Picture2,
                                  {PaneSplitter::Reference::Window, 2000,
                                   [](int h) { return (h - 2500) / 2; }},
                                  this);
    m_view = new GlossaryView({this, Text2, List1, Text1, List2, Label2, return1, m_splitter}, state,
                              Scanner(common::dataFilePath(QStringLiteral("wendik.jtn")),
                                      config.entryStart, kWindowCapacity),
                              1000, this);
    m_view->setSearchBox(Text3);

    connect(Text3, &QLineEdit::returnPressed, this, &jiten::typedSearch);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_view->selectEntry(List1->row(item)))
            Text3->setFocus();
    });
    connect(List2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_view->selectRelated(List2->row(item)); });
    connect(serch, &QAction::triggered, this, &jiten::clearCommand);
    connect(yogo1, &QAction::triggered, this, [this] { categoryCommand(1); });
    connect(jinmei, &QAction::triggered, this, [this] { categoryCommand(3); });
    connect(return1, &QAction::triggered, this,
            [this] { m_view->handOver(m_view->state().previousTerm); });
    connect(owari, &QAction::triggered, this, &jiten::closeCommand);

    load(glossaryTerm);
}

jiten::~jiten() = default;

void jiten::setHostCommands(QList<QPointer<QAction>> onUnload, QList<QPointer<QAction>> onClose)
{
    m_enableOnUnload = std::move(onUnload);
    m_enableOnClose = std::move(onClose);
}

void jiten::load(const QString &glossaryTerm)
{
    if (!QFileInfo::exists(common::dataFilePath(QStringLiteral("wendik.jtn")))) {
        common::ui().message(this, QStringLiteral("辞書ファイル(wendik.jtn)がありません"), QString(),
                             common::UiServices::Icon::Warning);
        common::ui().endProgram();
        return;
    }
    m_view->readTitle();
    for (QWidget *w : {static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text3), Image2})
        w->show();
    Text2->hide();
    Picture2->hide();
    Image1->hide();
    return1->setEnabled(false);
    m_view->standardLayout();
    m_view->clearLists();
    m_view->state().results = Results();
    Text1->clear();
    Text3->clear();
    m_loaded = true;
    if (!glossaryTerm.isEmpty())
        m_view->handOver(glossaryTerm);
}

void jiten::typedSearch()
{
    const QString term = Text3->text();
    if (term.isEmpty() || term.trimmed().isEmpty())
        return;
    m_view->termSearch(term);
}

void jiten::clearCommand()
{
    Text1->clear();
    Text3->clear();
    Text3->setFocus();
    m_view->clearLists();
    m_view->state().results = Results();
}

void jiten::categoryCommand(int mode)
{
    for (QWidget *w : {static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Text1), Image2})
        w->show();
    Text2->hide();
    Picture2->hide();
    Image1->hide();
    Text1->clear();
    Text3->clear();
    m_view->standardLayout();
    m_view->categoryList(mode);
}

void jiten::closeCommand()
{
    for (const auto &action : std::as_const(m_enableOnClose)) {
        if (action)
            action->setEnabled(true);
    }
    close();
}

void jiten::closeEvent(QCloseEvent *event)
{
    for (const auto &action : std::as_const(m_enableOnUnload)) {
        if (action)
            action->setEnabled(true);
    }
    QMainWindow::closeEvent(event);
}

} // namespace glossary
