#pragma once

#include <QLabel>

// A label that reacts to a click, drawn as a link: blue, underlined, with a
// hand cursor.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
