/*
 * Creates the controls that every glossary view shares. Each control is a child of parent, so Qt's
 * parent ownership deletes them, and the returned struct only points at them. Object names repeat
 * the member names. Fonts come from common::gothicFont, and colours come from the caller's Colors,
 * except for List2.
 */
#include "glossary/glossarypanes.h"

#include "commonwidgets/colors.h"
#include "commonwidgets/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace glossary {

GlossaryPanes GlossaryPanes::create(QWidget *parent, const Colors &colors)
{
    GlossaryPanes p;
    p.Text2 = new QLineEdit(parent);
    p.Text2->setAccessibleName(QStringLiteral("検索語"));
    p.Text2->setObjectName(QStringLiteral("Text2"));
    p.Text2->setToolTip(QStringLiteral("検索文字を入れてください"));
    // Text2 starts hidden because it only carries the term handed over by a program.
    p.Text2->hide();

    p.List1 = new QListWidget(parent);
    p.List1->setAccessibleName(QStringLiteral("該当一覧"));
    p.List1->setObjectName(QStringLiteral("List1"));
    p.List1->setFont(common::gothicFont(12));
    p.List1->setCursor(Qt::ArrowCursor);
    common::setColors(p.List1, colors.list);

    p.Text1 = new QPlainTextEdit(parent);
    p.Text1->setAccessibleName(QStringLiteral("本文"));
    p.Text1->setObjectName(QStringLiteral("Text1"));
    p.Text1->setFont(common::gothicFont(12));
    p.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    common::setColors(p.Text1, colors.text);

    p.List2 = new QListWidget(parent);
    p.List2->setAccessibleName(QStringLiteral("関連用語"));
    p.List2->setObjectName(QStringLiteral("List2"));
    p.List2->setToolTip(QStringLiteral("関連用語"));
    p.List2->setFont(common::gothicFont(12));
    // List2's colour is fixed here and does not come from colors.
    common::setColors(p.List2, QColor(255, 255, 192));

    p.Label2 = new QLabel(parent);
    p.Label2->setObjectName(QStringLiteral("Label2"));
    common::setColors(p.Label2, colors.title, colors.titleText);

    p.Image2 = new QWidget(parent);
    p.Image2->setObjectName(QStringLiteral("Image2"));
    p.Picture2 = new QWidget(parent);
    p.Picture2->setObjectName(QStringLiteral("Picture2"));
    p.Image1 = new QWidget(parent);
    p.Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 starts hidden, while Image2 and Picture2 are left visible for the caller's layout.
    p.Image1->hide();
    return p;
}

} // namespace glossary
