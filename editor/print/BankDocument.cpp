// The teacher's key and the class sheet painted page by page, each question kept on one page.
#include "BankDocument.h"

#include "BankOverview.h"
#include "TextProblems.h"

#include "PagePlacement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <vector>

namespace editor {

namespace {

// Lays out a bank as a list of blocks, then prints them on pages with a header and a footer. Each
// block is a function that both measures and draws itself, so paint() runs the list twice: first
// to get the heights that placeOnPages turns into a page and a top for each block, then to draw.
// The key and the class sheet share this path and differ in fonts, gaps, marks and the questions
// they take. Lengths are given in millimetres and turned into device units by PagePainter.
constexpr double kMarginMm = 12;
constexpr double kKeyQuestionGapMm = 2;
constexpr double kSheetQuestionGapMm = 3;
// Added after the question text and after each variant, so a question with three variants carries
// 4 × 0.2 = 0.8 mm of it.
constexpr double kRowGapMm = 0.2;
constexpr double kBoxMm = 3.2;
constexpr double kQuestionPoints = 10;
constexpr double kKeyVariantPoints = 9;

// Liberation Sans on Debian, Arial on Windows: both have Cyrillic, and the
// PDF embeds whichever is used.
QFont textFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    // The size is a fraction for the small font (8.5 points), which setPointSize could not take.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Neither text font has the check mark.
QFont markFont(double points)
{
    // Keeps the size, weight and sans serif hint of textFont and replaces only the families, which
    // are tried in this order.
    QFont font = textFont(points, true);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    return font;
}

const QString kCheckMark = QStringLiteral("✓");

// One piece of a page: painted at top when draw is set, its height either way.
struct Block {
    // Must return the same height for both values of draw, or the drawn blocks would overlap or
    // leave holes in the places computed from the measuring pass. The functions made in paint()
    // refer to its local variables, so a Block must not outlive that call.
    std::function<double(double top, bool draw)> paint;
    bool startsPage = false;
    bool keepWithNext = false;
};

// Measures and draws on one painter in device units, with x and y counted from the top left corner
// of the page area. It keeps a reference to the painter, which must outlive it and must already be
// active, because the constructor asks its device for the resolution.
class PagePainter {
public:
    PagePainter(QPainter& painter, double width) : painter_(painter), width_(width)
    {
        // Device units in a millimetre: at 300 dots per inch, 300 / 25.4 is about 11.8, so a 12 mm
        // length is about 142 units.
        mm_ = painter.device()->logicalDpiX() / 25.4;
    }

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return width_; }

    // Wrapped text in a column from x to the right edge; a text without
    // spaces breaks anywhere rather than running off the page. Marked texts
    // get the bank view's colour behind them and a frame that prints in grey.
    double text(double x, double top, const QString& text, const QFont& font, bool draw, bool marked = false,
                double right = -1)
    {
        // Set when only measuring too, since boundingRect below wraps the text with the painter's
        // current font.
        painter_.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A negative right edge stands for the full page width; the title passes its own edge to
        // leave room for the layout name and date.
        const double end = right < 0 ? width_ : right;
        const QRectF room(x, top, end - x, 1e9);
        const double line = QFontMetricsF(font, painter_.device()).lineSpacing();
        // At least one line high, so an empty text still takes up its row and, when marked, shows
        // as a coloured strip. The room above is made practically endless so that long texts are
        // measured whole.
        const double height = std::max(line, painter_.boundingRect(room, text, option).height());
        if (draw) {
            // The mark goes first, as its filled rectangle would otherwise cover the letters. It
            // reaches 0.8 mm to the left of the text and ends at the column's right edge.
            if (marked)
                markArea(QRectF(x - mm(0.8), top, end - x + mm(0.8), height));
            painter_.drawText(QRectF(x, top, end - x, height), text, option);
        }
        return height;
    }

    double advance(const QString& text, const QFont& font) const
    {
        // Measured for the painter's device; metrics for the screen would give widths in other
        // units than the page uses.
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
    }

    double lineSpacing(const QFont& font) const { return QFontMetricsF(font, painter_.device()).lineSpacing(); }

    void markArea(const QRectF& area)
    {
        // Saved and restored so that the reddish pen and the fill do not carry over to the text
        // drawn next.
        painter_.save();
        painter_.setPen(QPen(QColor(190, 90, 90), mm(0.25)));
        painter_.setBrush(kMarkColour);
        painter_.drawRect(area);
        painter_.restore();
    }

    void box(const QRectF& area)
    {
        painter_.save();
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area);
        painter_.restore();
    }

    void rule(double y)
    {
        painter_.save();
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.drawLine(QPointF(0, y), QPointF(width_, y));
        painter_.restore();
    }

private:
    QPainter& painter_;
    double width_;
    double mm_ = 1;
};

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Blank counts as a problem here too, so a missing variant stands out in the key.
bool markedText(const std::string& text)
{
    const TextCheck check = checkText(text);
    return check.blank || !check.fine();
}

} // namespace

QString printLayoutName(PrintLayout layout)
{
    return layout == PrintLayout::TeacherKey ? QStringLiteral("Ключ для учителя") : QStringLiteral("Лист для класса");
}

BankDocument::BankDocument(const qb::QuestionBank& bank, const QString& name, const QDate& date,
                           PrintLayout layout)
    : bank_(bank), name_(name), date_(date), layout_(layout)
{
}

// paint() does not set the page itself but takes its width and height from the device, so this has
// to be called before it. A4 is 210 × 297 mm; less 12 mm on each side, 186 × 273 mm remain for
// printing.
void BankDocument::setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

namespace {

bool blank(const std::string& text)
{
    return checkText(text).blank;
}

// The number of the right variant is not looked at: a question with one chosen but with no texts
// still counts as empty.
bool emptyQuestion(const qb::Question& question)
{
    return blank(question.QuestionText) && blank(question.Variant1) && blank(question.Variant2)
           && blank(question.Variant3);
}

// "21" or "21–40".
QString numbers(int first, int last)
{
    return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

} // namespace

// Returns the number of pages printed, or 0 when the painter cannot start on the device. The page
// count is known before the first page is drawn, as each footer names it.
int BankDocument::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const double pageWidth = device.width();
    PagePainter page(painter, pageWidth);
    const bool key = layout_ == PrintLayout::TeacherKey;
    // Indexed by variant minus one, then by player: counts[1][0] belongs to variant 2 and player
    // 1.
    const qb::RightVariantCounts counts = qb::countRightVariants(bank_);

    // The questions at 10 points, the key's variants and remarks smaller:
    // the key of 40 whole questions on three pages, the class sheet on four.
    const QFont questionFont = textFont(kQuestionPoints, true);
    const QFont variantFont = textFont(key ? kKeyVariantPoints : kQuestionPoints);
    const QFont rightFont = textFont(kKeyVariantPoints, true);
    const QFont small = textFont(8.5);
    const QFont footerFont = textFont(8);
    const QString date = QLocale(QLocale::Russian).toString(date_, QStringLiteral("d MMMM yyyy"));

    // What every page starts with: the title, and on the class sheet the
    // line for the pupil's name, since pages are handed out apart.
    const auto pageHeader = [&](double top, bool draw) {
        double y = top;
        const QFont titleFont = textFont(13, true);
        const QString right = printLayoutName(layout_) + QStringLiteral(" · ") + date;
        // The title wraps to the left of this width, with 3 mm more between them, so a long bank
        // name grows downwards and never runs into the date.
        const double rightWidth = page.advance(right, small) + page.mm(1);
        if (draw) {
            painter.setFont(small);
            painter.drawText(QRectF(pageWidth - rightWidth, y, rightWidth, page.lineSpacing(titleFont)),
                             Qt::AlignRight | Qt::AlignBottom, right);
        }
        y += page.text(0, y, name_, titleFont, draw, false, pageWidth - rightWidth - page.mm(3));
        if (!key) {
            y += page.mm(1.5);
            y += page.text(0, y, QStringLiteral("Фамилия, имя: ") + QString(36, u'_') + QStringLiteral("   Класс: ")
                                     + QString(8, u'_'),
                           textFont(kQuestionPoints), draw);
        }
        // The line lies 1 mm below the header's text and the returned height adds 2.5 mm, which
        // leaves 1.5 mm between the line and the first block.
        if (draw)
            page.rule(y + page.mm(1));
        return y + page.mm(2.5) - top;
    };

    std::vector<Block> blocks;
    if (key) {
        // The editor's counters beside the answers, in its "a/b" form.
        blocks.push_back({[&](double top, bool draw) {
                              QStringList parts;
                              for (int variant = 1; variant <= qb::kVariantCount; ++variant) {
                                  const auto& count = counts[static_cast<std::size_t>(variant - 1)];
                                  parts << QStringLiteral("вариант %1 — %2/%3").arg(variant).arg(count[0]).arg(count[1]);
                              }
                              return page.text(0, top,
                                               QStringLiteral("Верные ответы (игрок 1 / игрок 2): ")
                                                   + parts.join(QStringLiteral(", ")),
                                               small, draw);
                          },
                          false, false});
    }

    // The width of a two-digit number, used for all questions, so that the texts of 1 to 9 and 10
    // to 40 start at the same x.
    const double indent = page.advance(QStringLiteral("40. "), questionFont);
    const auto questionBlock = [&](int number) {
        // The number is captured by value because it is a parameter that is gone when the block is
        // painted; the rest refers to variables of paint().
        return Block{[&, number](double top, bool draw) {
                         const qb::Question& question = bank_[number];
                         double y = top;
                         // The number adds nothing to the height: it shares the first line of the
                         // question text, which is at least one line high.
                         if (draw)
                             page.text(0, y, QStringLiteral("%1.").arg(number), questionFont, true);
                         y += page.text(indent, y, fromStd(question.QuestionText), questionFont, draw,
                                        key && markedText(question.QuestionText));
                         y += page.mm(kRowGapMm);
                         // On the class sheet the 3.2 mm box starts 0.5 mm in, which leaves 2.3 mm
                         // of the 6 before the variant's label.
                         const double markWidth = page.mm(key ? 4.5 : 6);
                         const double labelWidth = page.advance(QStringLiteral("3) "), questionFont);
                         for (int variant = 1; variant <= qb::kVariantCount; ++variant) {
                             // Tied to the key, so the class sheet gives no answer away, neither
                             // by a check mark nor by bold type. A RightVariant outside 1 to 3
                             // matches no row and leaves the question without a check mark.
                             const bool right = key && question.RightVariant == variant;
                             const QFont& font = right ? rightFont : variantFont;
                             const std::string text = qb::variantText(question, variant);
                             if (draw) {
                                 if (right) {
                                     page.text(indent, y, kCheckMark, markFont(kKeyVariantPoints), true);
                                 } else if (!key) {
                                     const double line = page.lineSpacing(font);
                                     const double side = page.mm(kBoxMm);
                                     // Centred on the first line of the variant; further lines of
                                     // a wrapped text run on below the box.
                                     page.box(QRectF(indent + page.mm(0.5), y + (line - side) / 2, side, side));
                                 }
                                 page.text(indent + markWidth, y, QStringLiteral("%1)").arg(variant), font, true);
                             }
                             // The variant's font decides how the text wraps, so the bold right
                             // answer is also measured in bold.
                             y += page.text(indent + markWidth + labelWidth, y, fromStd(text), font, draw,
                                            key && markedText(text));
                             y += page.mm(kRowGapMm);
                         }
                         // The bank view's own words for what to fix; for the teacher only.
                         if (key) {
                             const QStringList remarks = questionRemarks(question);
                             if (!remarks.isEmpty())
                                 y += page.text(indent, y, QStringLiteral("Замечания: ") + remarks.join(QStringLiteral("; ")),
                                                small, draw, true);
                         }
                         return y - top;
                     },
                     false, false};
    };

    // Questions 1 to 20 are player 1's and 21 to 40 are player 2's.
    for (int half = 0; half < 2; ++half) {
        const int first = half * 20 + 1;
        const int last = half * 20 + 20;
        std::vector<Block> questions;
        for (int number = first; number <= last; ++number) {
            const qb::Question& question = bank_[number];
            if (!key) {
                // The class reads only questions there are.
                if (!blank(question.QuestionText))
                    questions.push_back(questionBlock(number));
                continue;
            }
            if (!emptyQuestion(question)) {
                questions.push_back(questionBlock(number));
                continue;
            }
            // A run of empty questions is one line of the key, not a page of boxes.
            int end = number;
            // The bound is tested before the next question is read, so a run ends at 20 or 40 at
            // the latest. With 5, 6 and 7 empty, end stops at 7 and the line names 5–7; an
            // entirely empty bank gives one such line under each player.
            while (end < last && emptyQuestion(bank_[end + 1]))
                ++end;
            questions.push_back({[&, number, end](double top, bool draw) {
                                     return page.text(0, top,
                                                      (number == end ? QStringLiteral("Вопрос %1 пуст.")
                                                                     : QStringLiteral("Вопросы %1 пусты."))
                                                          .arg(numbers(number, end)),
                                                      small, draw, true);
                                 },
                                 false, false});
            // Jumps to the end of the run; the loop's own step then goes on with the question
            // after it.
            number = end;
        }
        // Happens on the class sheet only, when a player has no question with a text: the heading
        // is left out too. In the key each question is printed or named in a run.
        if (questions.empty())
            continue;
        // The extra 1 mm above the heading and 0.5 mm below it are part of the block's height, on
        // top of the gap between blocks.
        blocks.push_back({[&, half](double top, bool draw) {
                              double y = top + page.mm(1);
                              QString heading = half == 0 ? QStringLiteral("Игрок 1 (левое поле)")
                                                          : QStringLiteral("Игрок 2 (правое поле)");
                              if (key) {
                                  QStringList parts;
                                  for (int variant = 1; variant <= qb::kVariantCount; ++variant)
                                      parts << QStringLiteral("%1 — %2").arg(variant).arg(
                                          counts[static_cast<std::size_t>(variant - 1)][static_cast<std::size_t>(half)]);
                                  heading += QStringLiteral("   верный вариант: ") + parts.join(QStringLiteral(", "));
                              }
                              y += page.text(0, y, heading, textFont(11, true), draw);
                              return y + page.mm(0.5) - top;
                          },
                          // Each player's questions on pages of their own, handed out apart.
                          !key && half == 1, true});
        blocks.insert(blocks.end(), questions.begin(), questions.end());
    }

    // The footer's line sits at the very bottom of the page; the extra 2 mm keep the blocks above
    // away from it.
    const double footerHeight = page.lineSpacing(footerFont) + page.mm(2);
    // Measured once for all pages, which holds because the header reads the same on each of them.
    const double headerHeight = pageHeader(0, false);
    const double bottom = device.height() - footerHeight;
    const double gap = page.mm(key ? kKeyQuestionGapMm : kSheetQuestionGapMm);

    // A heading goes to the next page with the question under it.
    std::vector<tarvella::PageBlock> sizes;
    // The measuring pass. Sizes are added in the order of blocks, as placement.places is read
    // below with the same index.
    for (const Block& block : blocks)
        sizes.push_back({block.paint(0, false), gap, block.startsPage, block.keepWithNext});
    const tarvella::PagePlacement placement = tarvella::placeOnPages(sizes, headerHeight, bottom);
    const int pages = placement.pages;

    for (int number = 1; number <= pages; ++number) {
        // The painter already stands on the first page after begin, so a new one is asked for only
        // from the second on.
        if (number > 1)
            device.newPage();
        pageHeader(0, true);
        // Goes through the whole list for each page and draws the blocks placed there, each at the
        // top computed for it.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (placement.places[i].page == number)
                blocks[i].paint(placement.places[i].top, true);
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, device.height() - page.lineSpacing(footerFont), pageWidth,
                                page.lineSpacing(footerFont)),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("%1 · %2 · страница %3 из %4")
                             .arg(name_, printLayoutName(layout_))
                             .arg(number)
                             .arg(pages));
    }
    painter.end();
    return pages;
}

} // namespace editor
