#pragma once

#include "TextFit.h"

#include <QLineEdit>

// The question line. A question too wide for it is shown whole while the
// line is not being typed into: in a smaller font, then on two lines. While
// it has the focus it is a plain line edit again.
class QuestionLine : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 2;

    using QLineEdit::QLineEdit;

    // Where the text is drawn, in the line's coordinates, and how.
    QRect textRoom() const;
    tarvella::FittedText fittedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
