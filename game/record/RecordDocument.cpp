// The record painted on A4 pages: a heading kept with what follows, no row split, each page numbered.
#include "RecordDocument.h"

#include "PagePlacement.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <vector>

namespace tarvella {

namespace {

// Lays the record out as a list of blocks and paints them on a paged device, either the preview's
// printer or a PDF in memory. Each block is one function that measures or paints, so paintRecord
// can measure all blocks, let placeOnPages choose their pages, and then paint them page by page
// with the total already known for the footer. PagePainter does the measuring and drawing of texts
// and table rows, in the device's own units. The page layout and resolution have to be set before
// paintRecord starts, because the sizes are derived from them.
constexpr double kMarginMm = 15;

// Liberation Sans on Debian, Arial on Windows: both have Cyrillic, and the
// PDF embeds whichever is used.
QFont pageFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QString questionCaption(const RecordRow& row)
{
    return QStringLiteral("№ %1. %2").arg(row.question).arg(row.questionText);
}

QString dateLine(const QDateTime& when)
{
    return QLocale(QLocale::Russian).toString(when, QStringLiteral("d MMMM yyyy, HH:mm"));
}

// The same grouping as on screen, with black in place of navy for verdicts that are neither right
// nor wrong. judgementPen turns the result into a QColor for a table cell.
QString judgementColour(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Right:
        return QStringLiteral("#006400");
    case Judgement::Wrong:
    case Judgement::TimeUp:
        return QStringLiteral("#a00000");
    default:
        return QStringLiteral("#000000");
    }
}

QString footerText(const MatchRecord& record, int page, int pages)
{
    return QStringLiteral("Итоги игры · %1 · страница %2 из %3").arg(record.bankTitle).arg(page).arg(pages);
}

} // namespace

// Shared by the PDF and the printer, so both start from the same page. The margins leave 210 - 30
// = 180 mm of width for the text.
void setUpRecordPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

namespace {

// One piece of a page: painted at top when draw is set, its height either way.
struct Block {
    // Both calls must give the same height for the same block, as the pages are planned from the
    // measured one. It returns the height used, not the lower edge.
    std::function<double(double top, bool draw)> paint;
    // Set on a heading that has something below it, so that it is not left alone at the foot of a
    // page.
    bool keepWithNext = false;
    // A row of the record's table: on a page of its own it has the
    // table's heading row above it.
    bool tableRow = false;
};

// The defaults suit an ordinary cell, so callers name only the leading fields that differ, such as
// {text, centre}.
struct TableCell {
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor colour = Qt::black;
    bool bold = false;
};

// Holds the painter by reference and must not outlive it. The y coordinate is not kept here:
// callers pass the top and add the returned height themselves.
class PagePainter {
public:
    PagePainter(QPainter& painter, double width) : painter_(painter), width_(width)
    {
        // Units per millimetre from the device's resolution: at 300 dots per inch it is about
        // 11.8, so 3 mm take about 35 units.
        mm_ = painter.device()->logicalDpiX() / 25.4;
    }

    double mm(double millimetres) const { return millimetres * mm_; }

    // Wrapped text from x to x + width; a word too long for it breaks anywhere.
    double text(double x, double top, double width, const QString& text, const QFont& font, bool draw,
                Qt::Alignment alignment = Qt::AlignLeft, const QColor& colour = Qt::black)
    {
        // Set before measuring, not only before drawing, because boundingRect uses the painter's
        // current font.
        painter_.setFont(font);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Practically endless in height, so that the text is limited only by the width and its
        // full wrapped height is found.
        const QRectF room(x, top, width, 1e9);
        const double line = QFontMetricsF(font, painter_.device()).lineSpacing();
        // Never less than one line, so an empty text still takes up its line and an empty cell
        // keeps a normal height.
        const double height = std::max(line, painter_.boundingRect(room, text, option).height());
        if (draw) {
            // The pen is put back afterwards, so a coloured verdict does not tint the frames and
            // texts that follow.
            painter_.save();
            painter_.setPen(colour);
            painter_.drawText(QRectF(x, top, width, height), text, option);
            painter_.restore();
        }
        return height;
    }

    double line(double top, const QString& text, const QFont& font, bool draw)
    {
        return this->text(0, top, width_, text, font, draw);
    }

    // A row of framed cells, the columns' shares of the width given.
    double row(double top, const std::vector<double>& shares, const std::vector<TableCell>& cells, const QFont& font,
               const QFont& bold, bool draw, double width = -1)
    {
        // A negative width means the full page; the totals table passes its own narrower one.
        if (width < 0)
            width = width_;
        const double pad = mm(1.2);
        double height = 0;
        // First pass: measure every cell and keep the tallest, so all frames in the row get one
        // height. A column 200 units wide with a pad of 14 leaves 172 for its text, and the second
        // pass must use the same width or the text would wrap differently from its frame.
        for (std::size_t i = 0; i < cells.size(); ++i)
            height = std::max(height, text(0, 0, shares[i] * width - 2 * pad, cells[i].text, cells[i].bold ? bold : font,
                                           false, cells[i].alignment));
        height += 2 * pad;
        if (draw) {
            double x = 0;
            painter_.save();
            painter_.setPen(QPen(Qt::black, mm(0.2)));
            painter_.setBrush(Qt::NoBrush);
            // Second pass: frame and text are drawn left to right, x moving on by each column's
            // width. There must be a share for each cell.
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const double cellWidth = shares[i] * width;
                painter_.drawRect(QRectF(x, top, cellWidth, height));
                text(x + pad, top + pad, cellWidth - 2 * pad, cells[i].text, cells[i].bold ? bold : font, true,
                     cells[i].alignment, cells[i].colour);
                x += cellWidth;
            }
            painter_.restore();
        }
        return height;
    }

private:
    QPainter& painter_;
    double width_;
    double mm_ = 1;
};

// Shares of the table's width, adding up to 1 in both lists, so the frames end at the table's
// right edge. Their order is that of the headings, and a changed share has to be balanced by
// another.
const std::vector<double> kRecordColumns{0.045, 0.08, 0.1, 0.275, 0.17, 0.16, 0.17};
const std::vector<double> kTotalsColumns{0.34, 0.22, 0.18, 0.26};

QColor judgementPen(Judgement judgement)
{
    return QColor(judgementColour(judgement));
}

} // namespace

// Returns the number of pages painted, or 0 when painting on the device could not begin. An empty
// record still gives the title, the totals and the two headings with a line saying that there is
// nothing under them.
int paintRecord(QPagedPaintDevice& device, const MatchRecord& record, const QDateTime& when)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // The width inside the margins; x = 0 is the left margin's edge, so the margins need not be
    // added anywhere below.
    const double width = device.width();
    PagePainter page(painter, width);
    const QFont body = pageFont(10);
    const QFont bold = [] {
        QFont font = pageFont(10);
        font.setBold(true);
        return font;
    }();
    const QFont small = pageFont(9);
    const QFont smallBold = [] {
        QFont font = pageFont(9);
        font.setBold(true);
        return font;
    }();
    const auto heading = [](double points) {
        QFont font = pageFont(points);
        font.setBold(true);
        return font;
    };
    const QFont footerFont = pageFont(8);
    const Qt::Alignment centre = Qt::AlignHCenter;

    // The functions in this list refer to the local fonts, the page and the record, so they are
    // valid only while paintRecord runs.
    std::vector<Block> blocks;
    blocks.push_back({[&](double top, bool draw) {
        double y = top;
        y += page.line(y, QStringLiteral("Итоги игры"), heading(18), draw);
        y += page.line(y, record.bankTitle + QStringLiteral(" · ") + dateLine(when), body, draw);
        y += page.mm(3);
        // Four short columns do not need the full line: 70 percent of 180 mm is 126 mm.
        const double totalsWidth = width * 0.7;
        y += page.row(y, kTotalsColumns,
                      {{QStringLiteral("Команда"), Qt::AlignLeft, Qt::black, true},
                       {QStringLiteral("Попаданий"), centre, Qt::black, true},
                       {QStringLiteral("Очков"), centre, Qt::black, true},
                       {QStringLiteral("Верных ответов"), centre, Qt::black, true}},
                      body, bold, draw, totalsWidth);
        for (const TeamTotals& totals : record.totals)
            y += page.row(y, kTotalsColumns,
                          {{totals.team}, {QString::number(totals.hits), centre}, {QString::number(totals.points), centre},
                           {QStringLiteral("%1 из %2").arg(totals.answeredRight).arg(totals.asked), centre}},
                          body, bold, draw, totalsWidth);
        return y - top;
    }});

    // What to go over with the class first, before the long list.
    blocks.push_back({[&](double top, bool draw) {
                          double y = top + page.mm(2);
                          y += page.line(y, QStringLiteral("Никто не ответил верно"), heading(13), draw);
                          if (record.missed.empty())
                              y += page.line(y,
                                             record.rows.empty() ? QStringLiteral("Вопросов ещё не было.")
                                                                 : QStringLiteral("Таких вопросов нет."),
                                             body, draw);
                          return y - top;
                      },
                      !record.missed.empty()});
    for (const std::size_t index : record.missed) {
        // The index is copied because the loop variable is gone by the time the block is painted;
        // the record itself outlives the list and may be referred to.
        blocks.push_back({[&, index](double top, bool draw) {
            const RecordRow& row = record.rows[index];
            double y = top;
            y += page.line(y,
                           QStringLiteral("%1 (%2, %3)").arg(questionCaption(row), row.cell, judgementText(row.judgement)),
                           body, draw);
            y += page.line(y, QStringLiteral("Верный ответ: ") + variantCaption(row.right, row.rightText), body, draw);
            return y - top;
        }});
    }

    // Used in three places: measured for its height, drawn under the section heading, and drawn
    // again above a row that begins a new page.
    const auto tableHeading = [&](double top, bool draw) {
        return page.row(top, kRecordColumns,
                        {{QStringLiteral("№"), centre, Qt::black, true},
                         {QStringLiteral("Клетка"), centre, Qt::black, true},
                         {QStringLiteral("Команда"), Qt::AlignLeft, Qt::black, true},
                         {QStringLiteral("Вопрос"), Qt::AlignLeft, Qt::black, true},
                         {QStringLiteral("Ответ команды"), Qt::AlignLeft, Qt::black, true},
                         {QStringLiteral("Итог"), centre, Qt::black, true},
                         {QStringLiteral("Верный ответ"), Qt::AlignLeft, Qt::black, true}},
                        small, smallBold, draw);
    };
    blocks.push_back({[&](double top, bool draw) {
                          double y = top + page.mm(2);
                          y += page.line(y, QStringLiteral("Вопросы по порядку"), heading(13), draw);
                          // With rows, the table's heading row belongs to this block, so section
                          // title, column names and, through keepWithNext, the first row stay
                          // together.
                          if (record.rows.empty())
                              y += page.line(y, QStringLiteral("В этой игре ещё не задано ни одного вопроса."), body, draw);
                          else
                              y += page.mm(1) + tableHeading(y + page.mm(1), draw);
                          return y - top;
                      },
                      !record.rows.empty()});
    for (const RecordRow& row : record.rows) {
        // Each function keeps its own copy of the row. Its second flag marks it as a table row,
        // which sets the spacing and the repeated heading below.
        blocks.push_back({[&, row](double top, bool draw) {
                              return page.row(top, kRecordColumns,
                                              {{QString::number(row.order), centre},
                                               {row.cell, centre},
                                               {row.team},
                                               {questionCaption(row)},
                                               {variantCaption(row.chosen, row.chosenText)},
                                               {judgementText(row.judgement), centre, judgementPen(row.judgement)},
                                               {variantCaption(row.right, row.rightText)}},
                                              small, smallBold, draw);
                          },
                          false, true});
    }

    const double footerLine = QFontMetricsF(footerFont, &device).lineSpacing();
    // Blocks must end 3 mm above the footer's line, so long pages do not run into the page number.
    const double bottom = device.height() - footerLine - page.mm(3);
    // Measured once, without drawing. It is given for each table row below, so that the placement
    // can reserve the space when the row starts a page.
    const double headingHeight = record.rows.empty() ? 0 : tableHeading(0, false);

    // A heading goes to the next page with what follows it; table rows sit
    // close, and one that starts a page has the table's heading row above it.
    std::vector<PageBlock> sizes;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The gap is dropped between table rows and also between the section heading and the first
        // row, so that the frames touch. Other blocks are followed by 1.5 mm.
        const bool nextIsRow = i + 1 < blocks.size() && blocks[i + 1].tableRow;
        sizes.push_back({blocks[i].paint(0, false), blocks[i].tableRow || nextIsRow ? 0 : page.mm(1.5), false,
                         blocks[i].keepWithNext, blocks[i].tableRow ? headingHeight : 0});
    }
    // All pages are planned before anything is drawn, because the footer of page 1 already names
    // the total.
    const PagePlacement placement = placeOnPages(sizes, 0, bottom);
    const int pages = placement.pages;

    for (int number = 1; number <= pages; ++number) {
        // The device starts on its first page by itself; a call before page 1 would leave a blank
        // sheet in front.
        if (number > 1)
            device.newPage();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const BlockPlace& place = placement.places[i];
            if (place.page != number)
                continue;
            // The row's own place already lies below the reserved space: with a heading 60 units
            // high and a row placed at 60, the heading is drawn at 0.
            if (place.headed)
                tableHeading(place.top - headingHeight, true);
            blocks[i].paint(place.top, true);
        }
        painter.setFont(footerFont);
        // Drawn from the page's lower edge up, in the strip that was kept free of blocks when
        // bottom was worked out.
        painter.drawText(QRectF(0, device.height() - footerLine, width, footerLine), Qt::AlignHCenter | Qt::AlignBottom,
                         footerText(record, number, pages));
    }
    // Ended here so that the painting is finished before the caller reads or closes the device.
    painter.end();
    return pages;
}

QByteArray recordPdf(const MatchRecord& record, const QDateTime& when)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the buffer is read, so the document in it is
        // complete and nothing writes to it any more.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Итоги игры — ") + record.bankTitle);
        writer.setCreator(QStringLiteral("Тарвелла"));
        // Set before painting, since millimetres and point sizes are turned into device units by
        // this resolution.
        writer.setResolution(300);
        setUpRecordPage(writer);
        paintRecord(writer, record, when);
    }
    return buffer.data();
}

} // namespace tarvella
