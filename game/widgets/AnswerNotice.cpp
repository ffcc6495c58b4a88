// The large notice over the question area after an answer, and its timing.
#include "AnswerNotice.h"

#include "AccessibleAlert.h"
#include "GameLook.h"
#include "TextFit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace tarvella;

namespace {

const QColor kRightColour{0, 110, 0};
const QColor kWrongColour{170, 0, 0};
const QColor kHintColour{0, 0, 128};
// The notice's letters at the design's size of the question area.
constexpr int kDesignAreaHeight = 129;
constexpr int kDesignPixelSize = 44;
constexpr int kMaxLines = 3;

} // namespace

// The widgets' geometry is read at each call of the lambda, not here, so the notice follows a
// changed layout. The rectangles are relative to each widget's parent, so they match the notice's
// own coordinates only for direct children of the window.
AnswerNotice::AnswerNotice(QWidget* window, std::vector<QWidget*> area)
    : AnswerNotice(window, [area = std::move(area)] {
        QRect united;
        for (const QWidget* widget : area)
            united = united.united(widget->geometry());
        return united;
    })
{
}

AnswerNotice::AnswerNotice(QWidget* window, std::function<QRect()> place)
    : QWidget(window)
    , place_(std::move(place))
{
    makeAccessibleAlert(this);
    setObjectName(QStringLiteral("AnswerNotice"));
    // Clicks go to the controls under it; any of them also ends the notice.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child not hidden explicitly would appear together with its window.
    hide();
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownMs);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    // Installed on the application, the filter sees presses on every control, which a filter on
    // the window alone would miss.
    qApp->installEventFilter(this);
}

void AnswerNotice::showResult(bool right, const QString& rightVariant)
{
    right_ = right;
    QString text;
    if (right)
        text = QStringLiteral("Верно!");
    else if (rightVariant.isEmpty())
        text = QStringLiteral("Неверно.");
    else
        text = QStringLiteral("Неверно. Правильный ответ: ") + rightVariant;
    showText(text, right ? kRightColour : kWrongColour, shownMs_);
}

void AnswerNotice::showTimeUp(const QString& rightVariant)
{
    right_ = false;
    const QString text = QStringLiteral("Время вышло.");
    showText(rightVariant.isEmpty() ? text : text + QStringLiteral(" Правильный ответ: ") + rightVariant, kWrongColour,
             shownMs_);
}

void AnswerNotice::showHint(const QString& text)
{
    // A hint judges nothing, but it clears the flag, so right() is true only while the latest
    // notice was for a right answer.
    right_ = false;
    showText(text, kHintColour, hintMs_);
}

void AnswerNotice::setPlace(std::function<QRect()> place)
{
    place_ = std::move(place);
}

void AnswerNotice::setShowingTimes(int shownMs, int hintMs, int readingMsPerLetter)
{
    shownMs_ = shownMs;
    hintMs_ = hintMs;
    readingMsPerLetter_ = readingMsPerLetter;
}

int AnswerNotice::showingMs(const QString& text, int leastMs) const
{
    // Spaces and punctuation count as letters: "Верно!" has 6, so by default it shows for 3000 + 6
    // * 70 = 3420 ms.
    return leastMs + readingMsPerLetter_ * int(text.size());
}

void AnswerNotice::showText(const QString& text, const QColor& colour, int shownMs)
{
    text_ = text;
    colour_ = colour;
    // Placed before it is shown, then raised above its sibling controls. The alert goes out once
    // the notice is visible. Starting the timer again drops what was left of an earlier notice's
    // time, so a new text gets its full time.
    cover();
    show();
    raise();
    update();
    announceAlert(this, text);
    hideTimer_.start(showingMs(text, shownMs));
}

void AnswerNotice::hideEvent(QHideEvent* event)
{
    // Timer, click and any other way of hiding all pass through here, so the old words are cleared
    // in one place.
    announceAlert(this, QString());
    QWidget::hideEvent(event);
}

void AnswerNotice::cover()
{
    setGeometry(place_());
}

bool AnswerNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The application's filter also gets events for objects that are no widgets, so the type is
    // checked before the cast. Presses in other windows, such as a dialog, leave the notice up.
    if (isVisible() && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window()) {
        hideTimer_.stop();
        hide();
    }
    // After the window has laid its controls out anew.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        QMetaObject::invokeMethod(this, &AnswerNotice::cover, Qt::QueuedConnection);
    // The press is not consumed, so the control under the notice still gets it.
    return QWidget::eventFilter(watched, event);
}

void AnswerNotice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor& colour = colour_;
    // A 129-pixel-high notice gets a border of about 4 pixels; below 64 pixels it stays at 2.
    const qreal border = std::max(2.0, height() / 32.0);
    // The pen is centred on the path, so half its width is taken off each side to keep the stroke
    // inside the widget.
    const QRectF panel = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath path;
    path.addRoundedRect(panel, border * 3, border * 3);
    painter.fillPath(path, QColor(255, 255, 240));
    painter.setPen(QPen(colour, border));
    painter.drawPath(path);

    // Multiplying before dividing keeps the integer arithmetic exact enough: a height of 200 gives
    // 44 * 200 / 129 = 68 pixels. This is the largest size; fitText only goes down from it.
    QFont base = look::sansFont(std::max(8, kDesignPixelSize * height() / kDesignAreaHeight), true);
    const QRect room = rect().adjusted(int(border * 3), int(border * 2), -int(border * 3), -int(border * 2));
    const FittedText fitted = fitText(base, text_, room.size(), kMaxLines);
    painter.setPen(colour);
    drawFittedText(painter, room, base, fitted, Qt::AlignHCenter);
}
