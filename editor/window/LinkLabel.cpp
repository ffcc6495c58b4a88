// The link label's colour, underline, hand cursor and clicks over its text.
#include "LinkLabel.h"

#include "EditorFonts.h"

#include <QMouseEvent>
#include <QStyle>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true); // the cursor follows the text, not the whole label
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    editor::setTextColor(this, editor::kLinkBlue);
}

QRect LinkLabel::textRect() const
{
    const QSize textSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
    return QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                               textSize, contentsRect().adjusted(margin(), margin(), -margin(), -margin()));
}

bool LinkLabel::onText(const QMouseEvent* event) const
{
    return textRect().contains(event->position().toPoint());
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(onText(event) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    pressedOnText_ = event->button() == Qt::LeftButton && onText(event);
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Press and release both on the text: a drag off it is a change of mind.
    const bool click = pressedOnText_ && event->button() == Qt::LeftButton && onText(event);
    pressedOnText_ = false;
    if (click)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    unsetCursor();
    QLabel::leaveEvent(event);
}
