// Builds a board frame's cell buttons, column numbers and row letters, and scales them.
#include "Unit1.h"

#include "CellNumbers.h"
#include "DesignScale.h"
#include "GameLook.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace tarvella;

const QString TFrame1::kColumnNumbers = TFrame1::columnNumbers(tarvella::kBoardColumns);

QString TFrame1::columnNumbers(int columns)
{
    // Two blanks and 1, then each number after eight blanks, a two-digit one
    // after six, as the classic screen font spaced them.
    QString text = QStringLiteral("  1");
    for (int column = 2; column <= columns; ++column)
        text += QString(column < 10 ? 8 : 6, QLatin1Char(' ')) + QString::number(column);
    return text;
}

namespace {

constexpr int kFirstCell = 32;
constexpr int kPitch = 40;
constexpr int kCellSize = 41;
constexpr QSize kFrameSize{455, 452};
constexpr int kGroupBoxSize = 441;
// The cell names are called out across the room: their letters are as large
// as the margin before the cells holds, clear of the frame that marks the
// board to move.
constexpr int kLabelFontPixels = 17;
constexpr int kNamesMargin = 4;

QPoint cellPos(int number)
{
    const tarvella::BoardCell cell = tarvella::BoardCell::ofButton(1, number);
    return {kFirstCell + kPitch * (cell.column - 1), kFirstCell + kPitch * (cell.row - 1)};
}

// The column numbers are one text spaced with blanks for the classic screen
// font; our font's blanks differ, so the letters are spread until one digit
// and its eight blanks span one column again.
QFont columnNumbersFont(QFont font, qreal pitch)
{
    const QString column = QStringLiteral("1        ");
    const qreal natural = QFontMetricsF(font).horizontalAdvance(column);
    font.setLetterSpacing(QFont::AbsoluteSpacing, (pitch - natural) / column.size());
    return font;
}

// The board waiting for the other player is disabled, but its letters and
// numbers read as on the active board.
void keepColoursWhenDisabled(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    widget->setPalette(palette);
}

} // namespace

TFrame1::TFrame1(QWidget* parent)
    : QWidget(parent)
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->installEventFilter(this);

    for (int number = 1; number <= kButtons; ++number) {
        auto* button = new QToolButton(GroupBox1);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        // No Tab stop on a cell: keyboard play names cells or moves its own
        // cursor, and Tab goes to the buttons.
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, number] { emit cellClicked(number); });
        buttons_[static_cast<std::size_t>(number - 1)] = button;
    }

    Label1 = new QLabel(kColumnNumbers, GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepColoursWhenDisabled(Label1);

    // Label2..Label11 name the rows top to bottom.
    for (std::size_t i = 0; i < tarvella::kRowLetters.size(); ++i) {
        const std::string_view letter = tarvella::kRowLetters[i];
        auto* label = new QLabel(QString::fromUtf8(letter.data(), qsizetype(letter.size())), GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        keepColoursWhenDisabled(label);
        rowLetters_[i] = label;
    }

    applyScale(DesignScale{}, {0, 0});
}

void TFrame1::setGroupBoxDesignPos(QPoint pos)
{
    groupBoxAt_ = pos;
    applyScale(scale_, frameAt_);
}

void TFrame1::applyScale(const DesignScale& scale, QPoint frameAt)
{
    scale_ = scale;
    frameAt_ = frameAt;
    const QPoint boxAt = frameAt + groupBoxAt_;
    resize(scale.rect(QRect(frameAt, kFrameSize)).size());
    GroupBox1->setGeometry(scale.rectIn(QRect(boxAt, QSize(kGroupBoxSize, kGroupBoxSize)), frameAt));

    for (int number = 1; number <= kButtons; ++number)
        SpeedButton(number)->setGeometry(scale.rectIn(QRect(boxAt + cellPos(number), QSize(kCellSize, kCellSize)), boxAt));

    const QFont labelFont = look::sansFont(scale.fontPixels(kLabelFontPixels), true);
    // In the group box's own pixels.
    const QPoint firstCell = SpeedButton(1)->geometry().center();
    const QPoint margin(scale.length(kNamesMargin), scale.length(kNamesMargin));
    const QPoint cellsStart = SpeedButton(1)->geometry().topLeft();

    // The numbers end just above the cells, the first digit over the middle
    // of the first column.
    const QFont numbersFont = columnNumbersFont(labelFont, kPitch * scale.factor);
    Label1->setFont(numbersFont);
    const QFontMetricsF numbers(numbersFont);
    const qreal firstDigit = numbers.horizontalAdvance(kColumnNumbers.left(2)) + numbers.horizontalAdvance(QStringLiteral("1")) / 2;
    const int numbersHeight = std::min(numbers.height() > 0 ? int(std::ceil(numbers.height())) : 1, cellsStart.y() - margin.y());
    const int numbersLeft = int(std::lround(firstCell.x() - firstDigit));
    Label1->setGeometry(numbersLeft, cellsStart.y() - numbersHeight,
                        int(std::ceil(numbers.horizontalAdvance(kColumnNumbers))) + 1, numbersHeight);

    // Each letter in the middle of the margin left of the cells, level with its row.
    const QFontMetrics letters(labelFont);
    for (std::size_t i = 0; i < rowLetters_.size(); ++i) {
        QLabel* label = rowLetters_[i];
        label->setFont(labelFont);
        const int rowMiddle = SpeedButton(int(i) * 10 + 1)->geometry().center().y();
        const QSize size(letters.horizontalAdvance(label->text()), letters.height());
        const int left = margin.x() + (cellsStart.x() - margin.x() - size.width()) / 2;
        label->setGeometry(QRect(QPoint(left, rowMiddle - size.height() / 2), size));
    }
}

bool TFrame1::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled cell or group box takes no click itself; it is seen here first.
    if (event->type() == QEvent::MouseButtonPress && !GroupBox1->isEnabled()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit refusedClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
