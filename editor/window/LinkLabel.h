// A label that looks and acts like a link, clickable on its text only.
#pragma once

#include <QLabel>

// A label whose text is a link: blue, underlined, with a hand cursor and a
// click over the text itself. The rest of the label's width is plain
// background, so a click there opens nothing.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Where the text is drawn, in the label's own coordinates.
    QRect textRect() const;

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool onText(const QMouseEvent* event) const;

    bool pressedOnText_ = false;
};
