// A thick two-tone frame drawn over a cell or a row of a board, for keyboard play.
#pragma once

#include <QColor>
#include <QWidget>

// Takes no clicks; the frame's dark outer line and bright inner line show on
// every cell picture, so it reads on a projector.
class CellFrameMark : public QWidget {
    Q_OBJECT
public:
    CellFrameMark(QWidget* window, const QColor& colour);

    // Frames the rect, given in the window's coordinates.
    void frame(const QRect& area);
    int thickness() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
