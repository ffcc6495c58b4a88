// Builds a board frame's cell buttons, column numbers and row letters, and scales them.
#include "Unit1.h"

#include "DesignScale.h"
#include "GameLook.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace tarvella;

// Two blanks, 1..8 each followed by eight blanks, 9 and six blanks, then 10.
const QString TFrame1::kColumnNumbers = QStringLiteral(
    "  1        2        3        4        5        6        7        8        9      10");

namespace {

struct RowLetter {
    const char* name;
    const char* letter;
    int top;
};

// The tenth row is "К": the alphabet's "Й" is skipped.
constexpr RowLetter kRowLetters[] = {
    {"Label2", "А", 40},  {"Label3", "Б", 80},  {"Label4", "В", 128}, {"Label5", "Г", 168},
    {"Label6", "Д", 208}, {"Label7", "Е", 248}, {"Label8", "Ж", 288}, {"Label9", "З", 328},
    {"Label10", "И", 368}, {"Label11", "К", 408},
};

constexpr int kFirstCell = 32;
constexpr int kPitch = 40;
constexpr int kCellSize = 41;
constexpr QSize kFrameSize{455, 452};
constexpr int kGroupBoxSize = 441;
constexpr QRect kColumnNumbersRect{40, 16, 377, 16};
constexpr int kRowLetterLeft = 16;
constexpr int kLabelHeight = 16;
constexpr int kLabelFontPixels = 13;

QPoint cellPos(int number)
{
    const int row = (number - 1) / 10;
    const int column = (number - 1) % 10;
    return {kFirstCell + kPitch * column, kFirstCell + kPitch * row};
}

// The column numbers are one text spaced with blanks for the classic screen
// font; our font's blanks are narrower, so the letters are spread until one
// digit and its eight blanks span one 40-pixel column again.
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

    for (int number = 1; number <= kButtons; ++number) {
        auto* button = new QToolButton(GroupBox1);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        // The cells are shot with the mouse only; they take no keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, number] { emit cellClicked(number); });
        buttons_[static_cast<std::size_t>(number - 1)] = button;
    }

    Label1 = new QLabel(kColumnNumbers, GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepColoursWhenDisabled(Label1);

    for (std::size_t i = 0; i < std::size(kRowLetters); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kRowLetters[i].letter), GroupBox1);
        label->setObjectName(QString::fromLatin1(kRowLetters[i].name));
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
    Label1->setFont(columnNumbersFont(labelFont, kPitch * scale.factor));
    Label1->setGeometry(scale.rectIn(kColumnNumbersRect.translated(boxAt), boxAt));

    for (std::size_t i = 0; i < rowLetters_.size(); ++i) {
        QLabel* label = rowLetters_[i];
        label->setFont(labelFont);
        const QRect design(boxAt + QPoint(kRowLetterLeft, kRowLetters[i].top), QSize(1, kLabelHeight));
        QRect place = scale.rectIn(design, boxAt);
        // Sized to its letter, not to the design.
        place.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
        label->setGeometry(place);
    }
}
