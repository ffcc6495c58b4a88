#include "Unit1.h"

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

// The column numbers are one text spaced with blanks for the classic screen
// font; our font's blanks are narrower, so the letters are spread until one
// digit and its eight blanks span one 40-pixel column again.
QFont columnNumbersFont(QFont font)
{
    const QString column = QStringLiteral("1        ");
    const qreal natural = QFontMetricsF(font).horizontalAdvance(column);
    font.setLetterSpacing(QFont::AbsoluteSpacing, (kPitch - natural) / column.size());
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
    resize(455, 452);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 441, 441);

    for (int number = 1; number <= kButtons; ++number) {
        auto* button = new QToolButton(GroupBox1);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        const int row = (number - 1) / 10;
        const int column = (number - 1) % 10;
        button->setGeometry(kFirstCell + kPitch * column, kFirstCell + kPitch * row, kCellSize, kCellSize);
        // The cells are shot with the mouse only; they take no keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, number] { emit cellClicked(number); });
        buttons_[static_cast<std::size_t>(number - 1)] = button;
    }

    const QFont labelFont = look::sansFont(13, true);

    Label1 = new QLabel(kColumnNumbers, GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(columnNumbersFont(labelFont));
    Label1->setGeometry(40, 16, 377, 16);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepColoursWhenDisabled(Label1);

    for (const RowLetter& row : kRowLetters) {
        auto* label = new QLabel(QString::fromUtf8(row.letter), GroupBox1);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(16, row.top, label->fontMetrics().horizontalAdvance(label->text()), 16);
        keepColoursWhenDisabled(label);
    }
}
