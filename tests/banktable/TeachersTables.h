// Tables as teachers make them: a title over column names, a question too long, signs from a word processor.
#pragma once

#include "SheetFiles.h"

#include <string>
#include <vector>

namespace teacherstables {

using Rows = std::vector<std::vector<std::string>>;

inline std::string csv(const Rows& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i > 0 ? ";" : "") + row[i];
        text += "\r\n";
    }
    return text;
}

// A merged title (one cell, the rest empty) and a row of column names over the forty.
inline Rows titledRows()
{
    Rows rows = sheetfiles::fortyRows();
    rows.insert(rows.begin(), {{"Викторина по истории, 7 класс", "", "", "", ""},
                               {"Вопрос", "Вариант 1", "Вариант 2", "Вариант 3", "Правильный"}});
    return rows;
}

// Question 7 of 87 characters, as the editor takes a typed one.
inline const std::string kLongQuestion
    = "В каком году Пётр I основал город на Неве, ставший позднее столицей Российской империи?";

inline Rows longQuestionRows()
{
    Rows rows = sheetfiles::fortyRows();
    rows[6][0] = kLongQuestion;
    return rows;
}

// A minus, a multiplication sign and π as a word processor puts them, and a
// letter of another alphabet that has no stand-in.
inline Rows signRows()
{
    Rows rows = sheetfiles::fortyRows();
    rows[0][0] = "5 − 3 = ?";
    rows[1][0] = "2 × 3 = ?";
    rows[2][1] = "π";
    rows[3][0] = "Что значит «әже»?";
    return rows;
}

} // namespace teacherstables
