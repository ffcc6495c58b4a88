// The whole bank at a glance: the 40 questions in one table, faults marked.
#include "BankOverview.h"

#include "BankChecks.h"
#include "EditorFonts.h"
#include "QuestionRecord.h"
#include "TextProblems.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

namespace {

// The four text columns must stay together and in this order: showBank fills them as Question + i,
// and the header labels follow the same sequence.
enum Column { Number, Question, Variant1, Variant2, Variant3, Right, Remarks, ColumnCount };

// Indexed in step with the texts arrays below. A remark on one text starts with its name here, and
// showBank finds a cell's remarks by that beginning, so the wording of both must change together.
const char* const kTextNames[] = {"вопрос", "вариант 1", "вариант 2", "вариант 3"};

// The flags leave out editing and checking. The caller owns the item until setItem hands it to the
// table.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void mark(QTableWidgetItem* item)
{
    item->setBackground(kMarkColour);
}

// Questions 1..20 are player 1's board, 21..40 player 2's: a line across
// the table between them.
class HalvesDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class paints first, so the line lies over the cell's background and selection. Each
    // cell of row 19 draws its own piece, and the pieces meet across the columns.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.row() != kLastRowOfPlayer1)
            return;
        painter->save();
        // QRect::bottom is the last row of pixels inside the cell, hence the + 1: with a bottom of
        // 99 and a width of 2 the line fills rows 98 and 99.
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - kHalvesLineWidth + 1,
                                option.rect.width(), kHalvesLineWidth),
                          kHalvesLineColour);
        painter->restore();
    }
};

} // namespace

// A window in its own right because of Qt::Window, yet still deleted with its parent. It ends by
// showing an empty bank, so every cell has an item before the first real bank arrives.
BankOverview::BankOverview(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmBank"));
    setWindowTitle(QStringLiteral("Все вопросы"));
    setFont(editorFont(13));

    tblBank = new QTableWidget(qb::kQuestionCount, ColumnCount, this);
    tblBank->setObjectName(QStringLiteral("tblBank"));
    tblBank->setHorizontalHeaderLabels(
        {QStringLiteral("№"), QStringLiteral("Вопрос"), QStringLiteral("Вариант 1"), QStringLiteral("Вариант 2"),
         QStringLiteral("Вариант 3"), QStringLiteral("Верный"), QStringLiteral("Замечания")});
    // Each player's questions named where they begin.
    for (int row = 0; row < qb::kQuestionCount; ++row) {
        const bool first = row == 0 || row == kLastRowOfPlayer1 + 1;
        // Rows other than 0 and 20 get an empty label on purpose: with no header item at all the
        // table would show its own row numbers.
        auto* label = new QTableWidgetItem(first ? QStringLiteral("Игрок %1").arg(row == 0 ? 1 : 2) : QString());
        tblBank->setVerticalHeaderItem(row, label);
    }
    tblBank->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The table does not take ownership of a delegate, so the delegate is given the table as its
    // parent.
    tblBank->setItemDelegate(new HalvesDelegate(tblBank));
    tblBank->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblBank->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblBank->setSelectionMode(QAbstractItemView::SingleSelection);
    tblBank->setWordWrap(false);
    tblBank->setToolTip(QStringLiteral("Двойной щелчок или Enter — перейти к вопросу"));
    QHeaderView* header = tblBank->horizontalHeader();
    // Sets every column, so it must precede the two exceptions below it.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(Number, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Right, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);

    lblSpread = new QLabel(this);
    lblSpread->setObjectName(QStringLiteral("lblSpread"));
    lblSpread->setWordWrap(true);
    // A label does not paint its background by itself; without this the warning colour in the
    // palette would not be seen.
    lblSpread->setAutoFillBackground(true);
    QPalette warning = lblSpread->palette();
    warning.setColor(QPalette::Window, kMarkColour);
    lblSpread->setPalette(warning);
    lblSpread->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblSpread);
    layout->addWidget(tblBank);
    // Needs tblBank in place, since it sets the column widths as well as the window's place.
    fitToScreen(parent);

    // Rows count from 0 and questions from 1: activating row 20 asks for question 21.
    connect(tblBank, &QTableWidget::cellActivated, this, [this](int row, int) { emit questionActivated(row + 1); });
    showBank(qb::QuestionBank{}, 1);
}

void BankOverview::fitToScreen(QWidget* parent)
{
    // 1240 x 640 where there is room; on a smaller screen narrower columns,
    // every one of them on it, "Верный" and "Замечания" too.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                             : QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1240, 700);
    // Room for the frame the window manager adds: borders and a title bar.
    const QRect inside = room.adjusted(8, 32, -8, -8);
    const int width = std::min(1240, inside.width());
    QRect place(0, 0, width, std::min(640, inside.height()));
    place.moveCenter(inside.center());
    setGeometry(place);
    // What the other columns, the row labels, the scroll bar and the margins take.
    const int others = 240;
    const int remarks = 180;
    // At a width of 1240 the texts share 820: the question gets 285 and each variant 178. At 1008
    // they share 588, which gives 204 and 128. Below a width of 740 the floor of 320 holds. The
    // remarks column is given no width here: as the last section it stretches over what is left.
    const int texts = std::max(4 * 80, width - others - remarks);
    const int question = texts * 32 / 92;
    const int variant = (texts - question) / 3;
    for (int column : {Question, Variant1, Variant2, Variant3})
        tblBank->setColumnWidth(column, column == Question ? question : variant);
}

// number counts from 1. The question's own remarks come first, then those that need the rest of
// the bank to be seen.
QStringList questionRemarks(const qb::QuestionBank& bank, int number)
{
    QStringList remarks = questionRemarks(bank[number]);
    for (const std::string& remark : repeatRemarks(bank, number))
        remarks << QString::fromStdString(remark);
    return remarks;
}

// Goes through the four texts once, gathering the blank ones apart so that they make a single
// remark, put in front of the others. A question with only variant 2 blank and no right variant
// chosen gives «пусто: вариант 2» and then «не отмечен верный вариант».
QStringList questionRemarks(const qb::Question& question)
{
    const std::string* texts[] = {&question.QuestionText, &question.Variant1, &question.Variant2,
                                  &question.Variant3};
    QStringList remarks;
    QStringList empties;
    for (int i = 0; i < 4; ++i) {
        const TextCheck check = checkText(*texts[i]);
        const QString name = QString::fromUtf8(kTextNames[i]);
        if (check.blank)
            empties << name;
        if (check.tooLong)
            remarks << QStringLiteral("%1 длиннее %2 знаков (%3)").arg(name).arg(qb::kTextCapacity).arg(check.length);
        if (!check.unencodable.empty())
            remarks << QStringLiteral("%1: знаки вне кодировки 1251 сохранятся как «?»").arg(name);
    }
    const bool allEmpty = empties.size() == 4;
    if (allEmpty)
        remarks.prepend(QStringLiteral("пустой вопрос"));
    else if (!empties.isEmpty())
        remarks.prepend(QStringLiteral("пусто: %1").arg(empties.join(QStringLiteral(", "))));
    if (!hasRightVariant(question)) {
        // An empty question says all there is to say.
        if (question.RightVariant != 0)
            remarks << QStringLiteral("нет варианта с номером %1").arg(question.RightVariant);
        else if (!allEmpty)
            remarks << QStringLiteral("не отмечен верный вариант");
    }
    return remarks;
}

// Rebuilds every row on each call; setItem deletes the item it replaces, so no pointer to a cell
// may be kept between calls. currentNumber counts from 1, like the questions.
void BankOverview::showBank(const qb::QuestionBank& bank, int currentNumber)
{
    for (int number = 1; number <= qb::kQuestionCount; ++number) {
        const qb::Question& question = bank[number];
        const int row = number - 1;
        const std::string* texts[] = {&question.QuestionText, &question.Variant1, &question.Variant2,
                                      &question.Variant3};

        tblBank->setItem(row, Number, cell(QString::number(number)));
        for (int i = 0; i < 4; ++i) {
            const std::string& text = *texts[i];
            QTableWidgetItem* item = cell(QString::fromStdString(text));
            const TextCheck check = checkText(text);
            if (check.blank || !check.fine())
                mark(item);
            // i is 0 for the question itself, so a RightVariant of 0 must not match it. A number
            // outside 1..3 matches no column, and nothing turns green.
            if (i > 0 && question.RightVariant == i) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setForeground(kGreen);
            }
            // The whole text, however narrow its column, with what is wrong with it.
            const QString name = QString::fromUtf8(kTextNames[i]);
            QStringList tip{QString::fromStdString(text)};
            // Only remarks that begin with this column's name belong in its tip. The joint remark
            // on blank texts begins otherwise and is read in the last column.
            for (const QString& remark : questionRemarks(bank, number))
                if (remark.startsWith(name))
                    tip << remark;
            item->setToolTip(tip.join(QStringLiteral("\n")));
            tblBank->setItem(row, Question + i, item);
        }

        // 0 means none chosen and is shown as a dash; a wrong number such as 7 is shown as it is,
        // so that the user sees what the file brought.
        const bool noneChosen = question.RightVariant == 0;
        QTableWidgetItem* right = cell(noneChosen ? QStringLiteral("—") : QString::number(question.RightVariant));
        right->setTextAlignment(Qt::AlignCenter);
        // A file may bring any number; only 1..3 names a variant.
        if (!hasRightVariant(question))
            mark(right);
        tblBank->setItem(row, Right, right);

        const QStringList remarks = questionRemarks(bank, number);
        QTableWidgetItem* remarkItem = cell(remarks.join(QStringLiteral("; ")));
        remarkItem->setToolTip(remarks.join(QStringLiteral("\n")));
        if (!remarks.isEmpty())
            mark(remarkItem);
        tblBank->setItem(row, Remarks, remarkItem);
    }
    QStringList spread;
    for (const std::string& warning : spreadWarnings(bank))
        spread << QString::fromStdString(warning);
    // The warnings are joined into one sentence, with a capital at the start and a full stop at
    // the end. With no warnings the label is emptied and hidden, and the layout gives its room to
    // the table.
    if (!spread.isEmpty())
        spread.first()[0] = spread.first()[0].toUpper();
    lblSpread->setText(spread.join(QStringLiteral("; ")) + (spread.isEmpty() ? QString() : QStringLiteral(".")));
    lblSpread->setVisible(!spread.isEmpty());
    // Comes after the loop, when the row's items are the new ones. Selecting is not activating, so
    // this does not send questionActivated back to the editor.
    tblBank->selectRow(currentNumber - 1);
    tblBank->scrollToItem(tblBank->item(currentNumber - 1, Number));
}

} // namespace editor
