// Who won, or who leads: the line under the statistics window's figures.
#include "CaseName.h"
#include "MatchOutcome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvella {
namespace {

struct OutcomeCase {
    const char* name;
    Statistics figures; // hits1, hits2, points1, points2
    Leader leader;
    const char* line;
    const char* reason = ""; // why, where the points alone do not say it
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, NamesTheSideAheadInWords)
{
    const OutcomeCase& c = GetParam();
    EXPECT_EQ(leaderOf(c.figures), c.leader);
    EXPECT_EQ(outcomeLine(c.figures), c.line);
    EXPECT_EQ(outcomeReason(c.figures), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outcome,
    ::testing::Values(
        // Points decide before hits, whichever board was cleared.
        OutcomeCase{"player1WinsOnPointsThoughPlayer2ClearedTheBoard", {15, 20, 9, 8}, Leader::Player1,
                    "Победил игрок 1!"},
        OutcomeCase{"player2WinsOnPoints", {20, 12, 3, 4}, Leader::Player2, "Победил игрок 2!"},
        OutcomeCase{"equalPointsMoreHitsWins", {20, 19, 6, 6}, Leader::Player1, "Победил игрок 1!",
                    "Очков поровну — больше попаданий у игрока 1"},
        OutcomeCase{"equalPointsPlayer2MoreHits", {7, 20, 0, 0}, Leader::Player2, "Победил игрок 2!",
                    "Очков поровну — больше попаданий у игрока 2"},
        OutcomeCase{"moreHitsButFewerPointsLoses", {20, 11, 3, 4}, Leader::Player2, "Победил игрок 2!"},
        OutcomeCase{"bothBoardsClearedEvenPointsIsADraw", {20, 20, 11, 11}, Leader::Level, "Ничья!"},
        // Before either board is cleared the line names who leads.
        OutcomeCase{"midMatchPlayer2Leads", {5, 4, 1, 2}, Leader::Player2, "Впереди игрок 2"},
        OutcomeCase{"midMatchHitsBreakEqualPoints", {5, 4, 2, 2}, Leader::Player1, "Впереди игрок 1",
                    "Очков поровну — больше попаданий у игрока 1"},
        OutcomeCase{"midMatchEqualPointsAndHits", {4, 4, 2, 2}, Leader::Level, "Пока поровну"},
        OutcomeCase{"noShotYet", {0, 0, 0, 0}, Leader::Level, "Пока поровну"}),
    testcases::ByName());

} // namespace
} // namespace tarvella
