// A CSV reader of the tests' own, as a spreadsheet reads a UTF-8 file with a byte order mark and semicolons.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarvella::testing {

// Quoted cells may hold semicolons, doubled quotes and line breaks; rows end
// with CR LF. An empty line is a row of no cells. Without the byte order
// mark nothing is read.
inline std::vector<QStringList> readCsv(const QByteArray& bytes)
{
    std::vector<QStringList> rows;
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return rows;
    const QString text = QString::fromUtf8(bytes.mid(3));
    QStringList row;
    QString cell;
    bool inQuotes = false;
    const auto endRow = [&] {
        row << cell;
        rows.push_back(row.size() == 1 && row.front().isEmpty() ? QStringList() : row);
        row.clear();
        cell.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != QLatin1Char('"'))
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                cell += text[++i];
            else
                inQuotes = false;
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            inQuotes = true;
        } else if (c == QLatin1Char(';')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            ++i;
            endRow();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

} // namespace tarvella::testing
