// The record laid out as rich text and painted on A4 pages with a numbered footer.
#include "RecordDocument.h"

#include <QAbstractTextDocumentLayout>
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
#include <QTextDocument>

namespace tarvella {

namespace {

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

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

QString questionCaption(const RecordRow& row)
{
    return QStringLiteral("№ %1. %2").arg(row.question).arg(row.questionText);
}

QString dateLine(const QDateTime& when)
{
    return QLocale(QLocale::Russian).toString(when, QStringLiteral("d MMMM yyyy, HH:mm"));
}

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

QString recordHtml(const MatchRecord& record, const QDateTime& when)
{
    QString out;
    out += QStringLiteral("<h1 style=\"font-size:16pt\">Итоги игры</h1>");
    out += QStringLiteral("<p>%1 · %2</p>").arg(html(record.bankTitle), html(dateLine(when)));

    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse:collapse\">"
                          "<tr><th align=\"left\">Команда</th><th>Попаданий</th><th>Очков</th>"
                          "<th>Верных ответов</th></tr>");
    for (const TeamTotals& totals : record.totals)
        out += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"center\">%3</td>"
                              "<td align=\"center\">%4 из %5</td></tr>")
                   .arg(html(totals.team))
                   .arg(totals.hits)
                   .arg(totals.points)
                   .arg(totals.answeredRight)
                   .arg(totals.asked);
    out += QStringLiteral("</table>");

    out += QStringLiteral("<h2 style=\"font-size:13pt\">Вопросы по порядку</h2>");
    if (record.rows.empty()) {
        out += QStringLiteral("<p>В этой игре ещё не задано ни одного вопроса.</p>");
    } else {
        out += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" style=\"border-collapse:collapse; font-size:9pt\">"
            "<thead><tr><th width=\"4%\">№</th><th width=\"9%\">Клетка</th><th width=\"10%\">Команда</th>"
            "<th width=\"27%\" align=\"left\">Вопрос</th><th width=\"17%\" align=\"left\">Ответ команды</th>"
            "<th width=\"16%\">Итог</th><th width=\"17%\" align=\"left\">Верный ответ</th></tr></thead>");
        for (const RecordRow& row : record.rows)
            out += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td><td>%3</td><td>%4</td>"
                                  "<td>%5</td><td align=\"center\" style=\"color:%6\">%7</td><td>%8</td></tr>")
                       .arg(row.order)
                       .arg(html(row.cell), html(row.team), html(questionCaption(row)),
                            html(variantCaption(row.chosen, row.chosenText)), judgementColour(row.judgement),
                            html(judgementText(row.judgement)).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")),
                            html(variantCaption(row.right, row.rightText)));
        out += QStringLiteral("</table>");
    }

    out += QStringLiteral("<h2 style=\"font-size:13pt\">Никто не ответил верно</h2>");
    if (record.missed.empty())
        out += QStringLiteral("<p>Таких вопросов нет.</p>");
    for (const std::size_t index : record.missed) {
        const RecordRow& row = record.rows[index];
        out += QStringLiteral("<p>%1 <i>(%2, %3)</i><br>Верный ответ: %4</p>")
                   .arg(html(questionCaption(row)), html(row.cell), html(judgementText(row.judgement)),
                        html(variantCaption(row.right, row.rightText)));
    }
    return out;
}

void setUpRecordPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

int paintRecord(QPagedPaintDevice& device, const MatchRecord& record, const QDateTime& when)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QFont footerFont = pageFont(8);
    const double footerLine = QFontMetricsF(footerFont, &device).lineSpacing();
    const double mm = device.logicalDpiY() / 25.4;
    const QSizeF body(device.width(), device.height() - footerLine - 3 * mm);

    QTextDocument document;
    // Laid out at the device's resolution, so that what is measured is
    // what is painted.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(pageFont(10));
    document.setDocumentMargin(0);
    document.setHtml(recordHtml(record, when));
    document.setPageSize(body);
    const int pages = document.pageCount();

    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            device.newPage();
        painter.save();
        const QRectF shown(0, (page - 1) * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(shown);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, device.height() - footerLine, device.width(), footerLine),
                         Qt::AlignHCenter | Qt::AlignBottom, footerText(record, page, pages));
    }
    painter.end();
    return pages;
}

QByteArray recordPdf(const MatchRecord& record, const QDateTime& when)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Итоги игры — ") + record.bankTitle);
        writer.setCreator(QStringLiteral("Тарвелла"));
        writer.setResolution(300);
        setUpRecordPage(writer);
        paintRecord(writer, record, when);
    }
    return buffer.data();
}

} // namespace tarvella
