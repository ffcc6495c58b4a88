// The question line, which fits a long question in a smaller font or on two lines.
#pragma once

#include "TextFit.h"

#include <QLineEdit>

// The question line, which only shows. A question too wide for it is shown
// whole: in a smaller font, then on two lines.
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
