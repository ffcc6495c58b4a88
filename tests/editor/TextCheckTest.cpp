// Which texts a save would cut or write with "?", and how each is worded.
#include "TextProblems.h"

#include <gtest/gtest.h>

namespace {

using editor::TextField;

// Checks how one text is judged and how a whole bank's problems are found and worded. A single
// text yields its length, whether it exceeds 70 characters, which characters the file's encoding
// lacks, and whether it is blank. For a bank, the problems are collected by question and then
// turned into one message, shortened when there are many. Both sides of the limit, 70 and 71, are
// tried.
TEST(TextCheck, CountsCharactersAsTheFileDoesNamesEachMissingCharacterOnceAndSeesBlanks)
{
    // Lengths count characters, not UTF-8 bytes: the text with two "½" and a "²" is 18 long
    // although it takes more bytes, and "½" is named once. The malformed byte counts as one
    // character.
    const struct {
        std::string text;
        std::size_t length;
        bool tooLong;
        std::string unencodable;
        bool blank = false;
    } cases[] = {
        {"", 0, false, "", true},
        {" \t ", 3, false, "", true},
        {" .", 2, false, "", false},
        {std::string(71, ' '), 71, true, "", true},
        {std::string(70, 'a'), 70, false, ""},
        {std::string(71, 'a'), 71, true, ""},
        {"Ёжик №5 — «цитата» €", 20, false, ""}, // all in code page 1251
        {"½ литра и ещё ½, ²", 18, false, "½²"},
        {"\xff bad", 5, false, "\xff"}, // malformed UTF-8 is written as "?"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const editor::TextCheck check = editor::checkText(c.text);
        EXPECT_EQ(check.length, c.length);
        EXPECT_EQ(check.tooLong, c.tooLong);
        EXPECT_EQ(check.unencodable, c.unencodable);
        EXPECT_EQ(check.blank, c.blank);
        // Blankness is left out on purpose: an empty text is written as typed, so it is still
        // fine.
        EXPECT_EQ(check.fine(), !c.tooLong && c.unencodable.empty());
    }
}

TEST(TextProblems, AreListedInQuestionOrderWithWhatWillHappen)
{
    qb::QuestionBank bank;
    // Question 40 is filled before question 3, so the expected order cannot come from the order of
    // filling.
    bank[40].Variant3 = std::string(75, 'x');
    bank[3].Variant2 = "½ и ә";
    // 72 letters and one "½" make 73 characters: too long and not encodable, yet one problem with
    // both remarks on one line.
    bank[3].QuestionText = std::string(72, 'y') + "½";
    bank[7] = {"Всё в порядке", "а", "б", "в", 1};

    const std::vector<editor::TextProblem> problems = editor::findTextProblems(bank);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].number, 3);
    EXPECT_EQ(problems[0].field, TextField::Question);
    EXPECT_EQ(problems[1].field, TextField::Variant2);
    EXPECT_EQ(problems[2].number, 40);
    EXPECT_EQ(editor::listProblems(problems),
              "Вопрос 3, текст вопроса: 73 знаков, в файл попадут только первые 70; символов «½» нет в кодировке "
              "Windows-1251, в файле они станут «?» (замените: «½» → «1/2»).\n"
              "Вопрос 3, вариант 2: символов «½ә» нет в кодировке Windows-1251, в файле они станут «?» (замените: «½» → "
              "«1/2»).\n"
              "Вопрос 40, вариант 3: 75 знаков, в файл попадут только первые 70.");
}

TEST(TextProblems, ALongListSaysHowManyMoreThereAre)
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        bank[n].Variant1 = "½";
    const std::string list = editor::listProblems(editor::findTextProblems(bank));
    // Twenty problems are spelled out, each followed by a line break, and the closing line counts
    // the other 20 of the 40.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 20);
    EXPECT_TRUE(list.ends_with("\n… и ещё 20")) << list;
}

} // namespace
