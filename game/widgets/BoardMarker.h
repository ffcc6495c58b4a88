// The coloured frame around the board that may be shot at now.
#pragma once

#include <QWidget>

#include <vector>

// A bold coloured frame around the board that may be shot at now, so the
// back of the room sees whose move it is. The window tells it which board
// that is; it follows that board's place, takes no clicks and changes nothing.
class BoardMarker : public QWidget {
    Q_OBJECT
public:
    static const QColor kColour;

    // boards: the group boxes of the two boards, children of the window's frames.
    BoardMarker(QWidget* window, std::vector<QWidget*> boards);

    // Frames one of the boards, or none.
    void markBoard(QWidget* board);
    // The board it frames, or none.
    QWidget* markedBoard() const { return marked_; }
    int thickness() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    std::vector<QWidget*> boards_;
    QWidget* marked_ = nullptr;
};
