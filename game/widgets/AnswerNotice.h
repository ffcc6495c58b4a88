// The large notice over the question area after an answer or for a hint.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// A large notice after an answer is judged: "Верно!", or "Неверно." with the
// right answer; or a short hint on how to go on. It stays long enough to be
// read aloud, a few seconds and more for a longer text, or until the next
// click anywhere in the game window, which it lets through. A screen reader
// announces it as an alert.
class AnswerNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownMs = 3000;
    static constexpr int kHintMs = 2000;
    // Reading time on top, for each letter of the text.
    static constexpr int kReadingMsPerLetter = 70;

    // area: the controls whose places together make the question area.
    AnswerNotice(QWidget* window, std::vector<QWidget*> area);
    // place: where the notice lies in the window, asked at every showing.
    AnswerNotice(QWidget* window, std::function<QRect()> place);

    void showResult(bool right, const QString& rightVariant);
    // The answer's time ran out: judged wrong, with the right answer.
    void showTimeUp(const QString& rightVariant);
    void showHint(const QString& text);
    // Where the next showings lie.
    void setPlace(std::function<QRect()> place);
    // How long the next showings last: the least time and the reading time
    // per letter on top; tests shorten them to milliseconds.
    void setShowingTimes(int shownMs, int hintMs, int readingMsPerLetter = 0);
    // How long a text of this length shows, at least leastMs.
    int showingMs(const QString& text, int leastMs) const;

    QString text() const { return text_; }
    bool right() const { return right_; }
    const QTimer& hideTimer() const { return hideTimer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void cover();
    void showText(const QString& text, const QColor& colour, int shownMs);

    std::function<QRect()> place_;
    QString text_;
    QColor colour_;
    bool right_ = false;
    int shownMs_ = kShownMs;
    int hintMs_ = kHintMs;
    int readingMsPerLetter_ = kReadingMsPerLetter;
    QTimer hideTimer_;
};
