// The large notice over the question area after an answer or for a hint.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// A large notice over the question area after an answer is judged: "Верно!",
// or "Неверно." with the right answer; or a short hint on how to go on. It
// goes away after a few seconds or at the next click anywhere in the game
// window, and lets that click through.
class AnswerNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownMs = 3000;
    static constexpr int kHintMs = 2000;

    // area: the controls whose places together make the question area.
    AnswerNotice(QWidget* window, std::vector<QWidget*> area);
    // place: where the notice lies in the window, asked at every showing.
    AnswerNotice(QWidget* window, std::function<QRect()> place);

    void showResult(bool right, const QString& rightVariant);
    void showHint(const QString& text);
    // How long the next showings last; tests shorten them to milliseconds.
    void setShowingTimes(int shownMs, int hintMs);

    QString text() const { return text_; }
    bool right() const { return right_; }
    const QTimer& hideTimer() const { return hideTimer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cover();
    void showText(const QString& text, const QColor& colour, int shownMs);

    std::function<QRect()> place_;
    QString text_;
    QColor colour_;
    bool right_ = false;
    int shownMs_ = kShownMs;
    int hintMs_ = kHintMs;
    QTimer hideTimer_;
};
