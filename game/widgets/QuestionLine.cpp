// Fits and paints the question line's text in the room the line edit leaves.
#include "QuestionLine.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace tarvella;

QRect QuestionLine::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The line edit keeps two pixels clear on each side of its text.
    return contents.marginsRemoved(margins).adjusted(2, 1, -2, -1);
}

FittedText QuestionLine::fittedText() const
{
    return fitText(font(), text(), textRoom().size(), kMaxLines);
}

void QuestionLine::paintEvent(QPaintEvent* event)
{
    const FittedText fitted = fittedText();
    if (fitsAsDesigned(font(), fitted)) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    drawFittedText(painter, textRoom(), font(), fitted, Qt::AlignLeft);
}
