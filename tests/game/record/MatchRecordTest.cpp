// The record in words from a match value: every judgement, the right answer, the totals, the questions missed.
#include "FixedFleet.h"
#include "MatchRecord.h"

#include <gtest/gtest.h>

namespace tarvella::testing {
namespace {

using testfleet::cellAt;

// The variants carry their number after the question's text: question("Вопрос 1", 2) holds "Вопрос
// 1 1" to "Вопрос 1 3", so a caption built from the wrong variant or question shows up in the
// comparison. The cast is needed because braces refuse to narrow an int.
qb::GameQuestion question(const std::string& text, int right)
{
    return {text, text + " 1", text + " 2", text + " 3", static_cast<std::uint8_t>(right)};
}

TEST(MatchRecord, EachQuestionAskedInOrderWithItsJudgementInWordsAndTheRightAnswer)
{
    // A chosen of 0 stands for no variant picked; here it goes with each judgement except right
    // and wrong.
    const struct {
        Judgement judgement;
        int chosen;
        const char* words;
    } cases[] = {
        {Judgement::Right, 2, "верно"},        {Judgement::Wrong, 3, "неверно"},
        {Judgement::Unfilled, 0, "не заполнен"}, {Judgement::TimeUp, 0, "время вышло"},
        {Judgement::Unrecorded, 0, "не записано"}, {Judgement::Waiting, 0, "ожидает ответа"},
    };
    // Hits follow from what is left of 20 ship cells: 16 left gives the first team 4 hits, 18 left
    // gives the second 2. The three entries a side made below do not change them.
    MatchState state;
    state.ShipCellsLeft1 = 16;
    state.ShipCellsLeft2 = 18;
    state.Points1 = 1;
    int number = 0;
    for (const auto& c : cases) {
        ++number;
        // Alternate sides: questions 1.. on the left board, 21.. on the right.
        const bool left = number % 2 == 1;
        // Numbers 1 to 6 ask questions 1, 22, 3, 24, 5 and 26.
        const int asked = left ? number : 20 + number;
        state.QuestionBank[asked] = question("Вопрос " + std::to_string(asked), 2);
        // An entry is cell, question, player, chosen variant, judgement. The cell is in the second
        // column, row `number`, so both boards show it as Б1 to Б6.
        state.Record.push_back({static_cast<std::uint8_t>(cellAt(left ? 1 : 2, 2, number)),
                                static_cast<std::uint8_t>(asked), left ? Player::One : Player::Two,
                                static_cast<std::uint8_t>(c.chosen), c.judgement});
    }
    // A question the bank left unfilled names no right answer.
    state.QuestionBank[3] = {"", "", "", "", 0};

    const MatchRecord record = recordOf(state, QStringLiteral("Тарвелла — История"));
    EXPECT_EQ(record.bankTitle, QStringLiteral("Тарвелла — История"));
    // Stops the test here on a mismatch, since the loop below indexes the rows by case.
    ASSERT_EQ(record.rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].words);
        const RecordRow& row = record.rows[i];
        const bool left = i % 2 == 0;
        EXPECT_EQ(row.order, int(i) + 1);
        EXPECT_EQ(row.cell, QStringLiteral("Б%1").arg(i + 1));
        EXPECT_EQ(row.team, left ? QStringLiteral("Игрок 1") : QStringLiteral("Игрок 2"));
        EXPECT_EQ(judgementText(row.judgement), QString::fromUtf8(cases[i].words));
        EXPECT_EQ(row.chosen, cases[i].chosen);
        // Question 3 lost its texts above, so the checks further down do not fit it. Its right
        // variant is 0, and the caption of 0 is a dash.
        if (row.question == 3) {
            EXPECT_EQ(row.right, 0);
            EXPECT_EQ(variantCaption(row.right, row.rightText), QStringLiteral("—"));
            continue;
        }
        EXPECT_EQ(row.questionText, QStringLiteral("Вопрос %1").arg(row.question));
        EXPECT_EQ(variantCaption(row.right, row.rightText), QStringLiteral("2) Вопрос %1 2").arg(row.question));
        // The first arg fills both %1 marks, the second fills %2: variant 3 of question 22 reads
        // "3) Вопрос 22 3".
        EXPECT_EQ(variantCaption(row.chosen, row.chosenText),
                  row.chosen ? QStringLiteral("%1) Вопрос %2 %1").arg(row.chosen).arg(row.question) : QStringLiteral("—"));
    }

    // Hits from the boards, points as counted, right answers of those asked.
    EXPECT_EQ(record.totals[0].team, QStringLiteral("Игрок 1"));
    EXPECT_EQ(record.totals[0].hits, 4);
    // Points are the state's own counter, while the right answers are counted from the judgements.
    EXPECT_EQ(record.totals[0].points, 1);
    EXPECT_EQ(record.totals[0].answeredRight, 1);
    EXPECT_EQ(record.totals[0].asked, 3);
    EXPECT_EQ(record.totals[1].hits, 2);
    EXPECT_EQ(record.totals[1].points, 0);
    EXPECT_EQ(record.totals[1].answeredRight, 0);
    EXPECT_EQ(record.totals[1].asked, 3);
    // Every question asked but the one answered right.
    EXPECT_EQ(record.missed, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

TEST(MatchRecord, ANewMatchHasNoRowsAndAQuestionOutsideTheBankShowsWithoutTexts)
{
    MatchState state;
    state.ShipCellsLeft1 = 20;
    state.ShipCellsLeft2 = 20;
    MatchRecord record = recordOf(state, QStringLiteral("Тарвелла"));
    EXPECT_TRUE(record.rows.empty());
    EXPECT_TRUE(record.missed.empty());
    EXPECT_EQ(record.totals[0].hits, 0);
    EXPECT_EQ(record.totals[1].asked, 0);

    // Cell 0, question 41 and variant 7 are all out of range. The row stays and still counts as
    // asked, but its cell and question text come out empty and the chosen variant becomes 0.
    state.Record.push_back({0, 41, Player::Two, 7, Judgement::Wrong});
    record = recordOf(state, QStringLiteral("Тарвелла"));
    ASSERT_EQ(record.rows.size(), 1u);
    EXPECT_EQ(record.rows[0].cell, QString());
    EXPECT_EQ(record.rows[0].chosen, 0);
    EXPECT_EQ(record.rows[0].questionText, QString());
    EXPECT_EQ(record.totals[1].asked, 1);
}

TEST(MatchRecord, NamedTeamsAreCalledByTheirNamesAnUnnamedOneAsAPlayer)
{
    MatchState state;
    state.Record.push_back({1, 1, Player::One, 1, Judgement::Right});
    state.Record.push_back({101, 21, Player::Two, 2, Judgement::Wrong});
    // An empty name falls back to the numbered player, in the totals and in the rows alike.
    const MatchRecord record = recordOf(state, QStringLiteral("Тарвелла"), {"Синие", ""});
    EXPECT_EQ(record.totals[0].team, QStringLiteral("Синие"));
    EXPECT_EQ(record.totals[1].team, QStringLiteral("Игрок 2"));
    ASSERT_EQ(record.rows.size(), 2u);
    EXPECT_EQ(record.rows[0].team, QStringLiteral("Синие"));
    EXPECT_EQ(record.rows[1].team, QStringLiteral("Игрок 2"));
}

} // namespace
} // namespace tarvella::testing
