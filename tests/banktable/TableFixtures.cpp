// The question table fixtures: where they lie and the bank each good one holds.
#include "TableFixtures.h"

namespace tablefixtures {

// Gives the tests the locations of the fixture files and, written out by hand, the bank that the
// good ones must produce. TABLE_FIXTURES_DIR has to be defined by the build as a string literal,
// and path joins a name to it without checking that the file exists.
std::string path(const std::string& name)
{
    return std::string(TABLE_FIXTURES_DIR) + "/" + name;
}

qb::QuestionBank expectedBank()
{
    struct Row {
        std::string question, v1, v2, v3;
        int right;
    };
    std::vector<Row> rows = {
        {"Сколько будет 2 + 2?", "3", "4", "5", 2},
        {"Столица России, как известно, — это…", "Москва", "Казань", "Тверь", 1},
        {"Кто написал роман \"Война и мир\"?", "Толстой", "Чехов", "Гоголь", 1},
        {"Что лишнее: а; б; в?", "а", "б", "в", 3},
        {"Текст в две\nстроки", "первая", "вторая", "обе", 3},
        {"Где табуляция?", "до\tпосле", "нигде", "везде", 1},
        {"Ёлка «зелёная» — №1?", "да", "нет", "не знаю", 1},
        {"Где повтор?", "здесь", "одинаково", "одинаково", 1},
        {"Два  пробела и   три", " в начале", "в конце ", "нигде", 2},
    };
    // These 29 rows follow the nine above and make 38; the two pushed below bring the total to 40.
    // For n = 10 the variants are "20" and "21", and the right one is 10 % 3 + 1 = 2.
    for (int n = 10; n <= 38; ++n) {
        rows.push_back({"Вопрос №" + std::to_string(n) + ": сколько будет " + std::to_string(n) + " · 2?",
                        std::to_string(2 * n), std::to_string(2 * n + 1), "ни одно из чисел", n % 3 + 1});
    }
    rows.push_back({"Последний вопрос дважды", "один", "два", "три", 3});
    // Questions 39 and 40 are identical, so a reader that dropped duplicates would come up short.
    rows.push_back(rows.back());

    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        // Questions count from 1 and rows from 0. With too few rows, at() throws.
        const Row& row = rows.at(static_cast<std::size_t>(n - 1));
        bank[n] = {row.question, row.v1, row.v2, row.v3, row.right};
    }
    return bank;
}

const std::vector<std::string>& goodTables()
{
    static const std::vector<std::string> tables = {
        "comma-utf8.csv", "semicolon-utf8-bom.csv", "semicolon-cp1251.csv", "tab-utf16le.txt",
        "tab-utf16be.tsv", "excel.xlsx", "handmade.xlsx", "calc.ods", "handmade.ods",
    };
    return tables;
}

const std::vector<std::string>& faultyTables()
{
    static const std::vector<std::string> tables = {"faulty-cp1251.csv", "faulty.xlsx", "faulty.ods"};
    return tables;
}

} // namespace tablefixtures
