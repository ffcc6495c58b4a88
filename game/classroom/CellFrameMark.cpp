// A thick two-tone frame drawn over a cell or a row of a board, for keyboard play.
#include "CellFrameMark.h"

#include <QPainter>

#include <algorithm>

namespace {

// About a sixth of a cell: 7 pixels on the design's 41-pixel cell.
constexpr double kThicknessPerCell = 7.0 / 41.0;

} // namespace

CellFrameMark::CellFrameMark(QWidget* window, const QColor& colour)
    : QWidget(window)
    , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

int CellFrameMark::thickness() const
{
    return std::max(4, int(std::min(width(), height()) * kThicknessPerCell));
}

void CellFrameMark::frame(const QRect& area)
{
    setGeometry(area);
    show();
    raise();
    update();
}

void CellFrameMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = thickness();
    const int outer = std::max(1, width / 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QRegion ring = QRegion(rect()).subtracted(QRegion(rect().adjusted(width, width, -width, -width)));
    painter.setClipRegion(ring);
    painter.drawRect(rect());
    painter.setBrush(colour_);
    painter.drawRect(rect().adjusted(outer, outer, -outer, -outer));
}
