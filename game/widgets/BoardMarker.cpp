// Places and paints the frame around the board to move as the boards move and resize.
#include "BoardMarker.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QColor BoardMarker::kColour{255, 120, 0};

namespace {

// Six pixels around the design's 441-pixel board, three of them outside it:
// the gap to the points label above is no wider.
constexpr double kThicknessPerWidth = 6.0 / 441.0;
constexpr double kOutsidePerWidth = 3.0 / 441.0;

} // namespace

BoardMarker::BoardMarker(QWidget* window, std::vector<QWidget*> boards)
    : QWidget(window)
    , boards_(std::move(boards))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* board : boards_) {
        board->installEventFilter(this);
        if (board->parentWidget() != window)
            board->parentWidget()->installEventFilter(this);
    }
    hide();
}

void BoardMarker::markBoard(QWidget* board)
{
    marked_ = std::find(boards_.begin(), boards_.end(), board) != boards_.end() ? board : nullptr;
    follow();
}

int BoardMarker::thickness() const
{
    if (!marked_)
        return 0;
    return std::max(3, static_cast<int>(std::lround(marked_->width() * kThicknessPerWidth)));
}

void BoardMarker::follow()
{
    if (!marked_) {
        hide();
        return;
    }
    // Part of the frame lies outside the group box, rounded down so that it
    // never reaches the controls around at any scale; the rest on the box's
    // empty margin.
    const int outside = std::max(1, static_cast<int>(marked_->width() * kOutsidePerWidth));
    const QRect box(marked_->mapTo(parentWidget(), QPoint(0, 0)), marked_->size());
    setGeometry(box.adjusted(-outside, -outside, outside, outside));
    show();
    update();
}

bool BoardMarker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoardMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = thickness();
    painter.setPen(QPen(kColour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
