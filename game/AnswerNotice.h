#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

// A large notice over the question area after an answer is judged: "Верно!",
// or "Неверно." with the right answer. It goes away after a few seconds or at
// the next click anywhere in the game window, and lets that click through.
class AnswerNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownMs = 3000;

    // area: the controls whose places together make the question area.
    AnswerNotice(QWidget* window, std::vector<QWidget*> area);

    void showResult(bool right, const QString& rightVariant);

    QString text() const { return text_; }
    bool right() const { return right_; }
    const QTimer& hideTimer() const { return hideTimer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();

    std::vector<QWidget*> area_;
    QString text_;
    bool right_ = false;
    QTimer hideTimer_;
};
