// The teacher's key and the class sheet painted page by page, each question kept on one page.
#include "BankDocument.h"

#include "BankOverview.h"
#include "TextProblems.h"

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

constexpr double kMarginMm = 15;
constexpr double kQuestionGapMm = 5;
constexpr double kRowGapMm = 1;
constexpr double kBoxMm = 3.6;

// Liberation Sans on Debian, Arial on Windows: both have Cyrillic, and the
// PDF embeds whichever is used.
QFont textFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Neither text font has the check mark.
QFont markFont(double points)
{
    QFont font = textFont(points, true);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI Symbol"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    return font;
}

const QString kCheckMark = QStringLiteral("✓");

// One piece of a page: painted at top when draw is set, its height either way.
struct Block {
    std::function<double(double top, bool draw)> paint;
    bool startsPage = false;
    bool keepWithNext = false;
};

class PagePainter {
public:
    PagePainter(QPainter& painter, double width) : painter_(painter), width_(width)
    {
        mm_ = painter.device()->logicalDpiX() / 25.4;
    }

    double mm(double millimetres) const { return millimetres * mm_; }
    double width() const { return width_; }

    // Wrapped text in a column from x to the right edge; a text without
    // spaces breaks anywhere rather than running off the page. Marked texts
    // get the bank view's colour behind them and a frame that prints in grey.
    double text(double x, double top, const QString& text, const QFont& font, bool draw, bool marked = false)
    {
        painter_.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QRectF room(x, top, width_ - x, 1e9);
        const double line = QFontMetricsF(font, painter_.device()).lineSpacing();
        const double height = std::max(line, painter_.boundingRect(room, text, option).height());
        if (draw) {
            if (marked)
                markArea(QRectF(x - mm(0.8), top, width_ - x + mm(0.8), height));
            painter_.drawText(QRectF(x, top, width_ - x, height), text, option);
        }
        return height;
    }

    double advance(const QString& text, const QFont& font) const
    {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
    }

    double lineSpacing(const QFont& font) const { return QFontMetricsF(font, painter_.device()).lineSpacing(); }

    void markArea(const QRectF& area)
    {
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

void BankDocument::setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

int BankDocument::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const double pageWidth = device.width();
    PagePainter page(painter, pageWidth);
    const bool key = layout_ == PrintLayout::TeacherKey;
    const qb::RightVariantCounts counts = qb::countRightVariants(bank_);

    const QFont body = textFont(11);
    const QFont bold = textFont(11, true);
    const QFont small = textFont(9);
    const QFont footerFont = textFont(8);

    std::vector<Block> blocks;
    blocks.push_back({[&](double top, bool draw) {
                          double y = top;
                          y += page.text(0, y, name_, textFont(18, true), draw);
                          const QString date = QLocale(QLocale::Russian).toString(date_, QStringLiteral("d MMMM yyyy"));
                          y += page.text(0, y, printLayoutName(layout_) + QStringLiteral(" · ") + date, body, draw);
                          if (key) {
                              // The editor's counters beside the answers, in its "a/b" form.
                              QStringList parts;
                              for (int variant = 1; variant <= qb::kVariantCount; ++variant) {
                                  const auto& count = counts[static_cast<std::size_t>(variant - 1)];
                                  parts << QStringLiteral("вариант %1 — %2/%3").arg(variant).arg(count[0]).arg(count[1]);
                              }
                              y += page.text(0, y, QStringLiteral("Верные ответы (игрок 1 / игрок 2): ") + parts.join(QStringLiteral(", ")),
                                             body, draw);
                          } else {
                              y += page.mm(3);
                              y += page.text(0, y, QStringLiteral("Фамилия, имя: ") + QString(40, u'_'), body, draw);
                          }
                          return y - top;
                      },
                      false, false});

    for (int half = 0; half < 2; ++half) {
        blocks.push_back({[&, half](double top, bool draw) {
                              double y = top + page.mm(2);
                              y += page.text(0, y,
                                             half == 0 ? QStringLiteral("Игрок 1 (левое поле)")
                                                       : QStringLiteral("Игрок 2 (правое поле)"),
                                             textFont(14, true), draw);
                              if (key) {
                                  QStringList parts;
                                  for (int variant = 1; variant <= qb::kVariantCount; ++variant)
                                      parts << QStringLiteral("%1 — %2").arg(variant).arg(
                                          counts[static_cast<std::size_t>(variant - 1)][static_cast<std::size_t>(half)]);
                                  y += page.text(0, y, QStringLiteral("Верный вариант: ") + parts.join(QStringLiteral(", ")),
                                                 small, draw);
                              }
                              if (draw)
                                  page.rule(y + page.mm(1));
                              return y + page.mm(2) - top;
                          },
                          half == 1, true});
        for (int number = half * 20 + 1; number <= half * 20 + 20; ++number) {
            blocks.push_back({[&, number](double top, bool draw) {
                                  const qb::Question& question = bank_[number];
                                  const double indent = page.advance(QStringLiteral("40. "), bold);
                                  double y = top;
                                  if (draw)
                                      page.text(0, y, QStringLiteral("%1.").arg(number), bold, true);
                                  y += page.text(indent, y, fromStd(question.QuestionText), bold, draw,
                                                 markedText(question.QuestionText));
                                  y += page.mm(kRowGapMm);
                                  const double markWidth = page.mm(6);
                                  const double labelWidth = page.advance(QStringLiteral("3) "), bold);
                                  for (int variant = 1; variant <= qb::kVariantCount; ++variant) {
                                      const bool right = key && question.RightVariant == variant;
                                      const QFont& font = right ? bold : body;
                                      const std::string text = qb::variantText(question, variant);
                                      if (draw) {
                                          if (right)
                                              page.text(indent, y, kCheckMark, markFont(11), true);
                                          else if (!key) {
                                              const double line = page.lineSpacing(font);
                                              const double side = page.mm(kBoxMm);
                                              page.box(QRectF(indent + page.mm(0.5), y + (line - side) / 2, side, side));
                                          }
                                          page.text(indent + markWidth, y, QStringLiteral("%1)").arg(variant), font, true);
                                      }
                                      y += page.text(indent + markWidth + labelWidth, y, fromStd(text), font, draw,
                                                     markedText(text));
                                      y += page.mm(kRowGapMm);
                                  }
                                  // The bank view's own words for what to fix.
                                  const QStringList remarks = questionRemarks(question);
                                  if (!remarks.isEmpty())
                                      y += page.text(indent, y, QStringLiteral("Замечания: ") + remarks.join(QStringLiteral("; ")),
                                                     small, draw, true);
                                  return y - top;
                              },
                              false, false});
        }
    }

    const double footerHeight = page.lineSpacing(footerFont) + page.mm(3);
    const double bottom = device.height() - footerHeight;
    const double gap = page.mm(kQuestionGapMm);

    // Where each block goes: a block that does not fit starts the next page,
    // and a heading goes there with the question under it.
    std::vector<double> heights;
    for (const Block& block : blocks)
        heights.push_back(block.paint(0, false));
    std::vector<int> pageOf(blocks.size());
    std::vector<double> topOf(blocks.size());
    int pages = 1;
    double y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const double need
            = heights[i] + (blocks[i].keepWithNext && i + 1 < blocks.size() ? gap + heights[i + 1] : 0);
        if (y > 0 && (blocks[i].startsPage || y + need > bottom)) {
            ++pages;
            y = 0;
        }
        pageOf[i] = pages;
        topOf[i] = y;
        y += heights[i] + gap;
    }

    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            device.newPage();
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (pageOf[i] == number)
                blocks[i].paint(topOf[i], true);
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
