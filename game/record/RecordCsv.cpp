// The record as CSV: its table, cells kept from formulas, quoting, UTF-8 with a byte order mark.
#include "RecordCsv.h"

namespace tarvella {

// Turns the record into CSV bytes in two steps: recordTable lays out rows of plain cells, and
// csvBytes escapes, joins and encodes them. Escaping is done only in the second step, cell by
// cell, so a table built by recordTable still holds the texts as they are.
QString spreadsheetText(const QString& text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

namespace {

// The apostrophe goes in before the quoting, so it ends up inside the quotes: =A;"b" becomes
// "'=A;""b""".
QString csvCell(const QString& text)
{
    QString cell = spreadsheetText(text);
    if (!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')))
        return cell;
    // Quotes are doubled before the outer pair is added; the other way round the outer pair would
    // be doubled too.
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

// In the record 0 means no such number, so it becomes an empty cell and is not mistaken for a
// variant.
QString numberOrBlank(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

QByteArray csvBytes(const std::vector<QStringList>& table)
{
    QString text;
    for (const QStringList& row : table) {
        QStringList cells;
        for (const QString& cell : row)
            cells << csvCell(cell);
        // The last row ends with a line break too, and a row without cells becomes an empty line.
        text += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Two tables in one: ten columns for the questions, then five for the totals. The values in each
// push_back must keep the order of the headings above them.
std::vector<QStringList> recordTable(const MatchRecord& record)
{
    std::vector<QStringList> table;
    table.push_back({QStringLiteral("№"), QStringLiteral("Клетка"), QStringLiteral("Команда"), QStringLiteral("Вопрос №"),
                     QStringLiteral("Вопрос"), QStringLiteral("Выбранный вариант"), QStringLiteral("Текст выбранного"),
                     QStringLiteral("Итог"), QStringLiteral("Верный вариант"), QStringLiteral("Верный ответ")});
    for (const RecordRow& row : record.rows)
        table.push_back({QString::number(row.order), row.cell, row.team, numberOrBlank(row.question), row.questionText,
                         numberOrBlank(row.chosen), row.chosenText, judgementText(row.judgement),
                         numberOrBlank(row.right), row.rightText});
    table.push_back({});
    table.push_back({QStringLiteral("Команда"), QStringLiteral("Попаданий"), QStringLiteral("Очков"),
                     QStringLiteral("Верных ответов"), QStringLiteral("Вопросов задано")});
    for (const TeamTotals& totals : record.totals)
        table.push_back({totals.team, QString::number(totals.hits), QString::number(totals.points),
                         QString::number(totals.answeredRight), QString::number(totals.asked)});
    return table;
}

} // namespace tarvella
