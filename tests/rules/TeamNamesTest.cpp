// Texts that name the teams: the outcome line and the kept-match offer, with both, one or no team named.
#include "CaseName.h"
#include "KeptMatchText.h"
#include "MatchOutcome.h"
#include "TeamNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvella {
namespace {

const TeamNames kBoth{"Синие", "Красные"};
const TeamNames kOnlySecond{"", "7 Б"};

struct NamedOutcome {
    const char* name;
    TeamNames names;
    Statistics figures; // hits1, hits2, points1, points2
    const char* line;
    const char* reason = ""; // where equal points leave it to the hits
};

void PrintTo(const NamedOutcome& c, std::ostream* out) { *out << c.name; }

class NamedOutcomeLine : public ::testing::TestWithParam<NamedOutcome> {};

TEST_P(NamedOutcomeLine, NamesTheTeamWithoutDeclension)
{
    EXPECT_EQ(outcomeLine(GetParam().figures, GetParam().names), GetParam().line);
    EXPECT_EQ(outcomeReason(GetParam().figures, GetParam().names), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedOutcomeLine,
    ::testing::Values(
        NamedOutcome{"winnerOnPoints", kBoth, {15, 20, 9, 8}, "Победа: Синие"},
        NamedOutcome{"winnerOnHits", kBoth, {7, 20, 0, 0}, "Победа: Красные",
                     "Очков поровну — больше попаданий: Красные"},
        NamedOutcome{"draw", kBoth, {20, 20, 11, 11}, "Ничья!"},
        NamedOutcome{"leaderMidMatch", kBoth, {5, 4, 1, 2}, "Впереди: Красные"},
        NamedOutcome{"levelMidMatch", kBoth, {0, 0, 0, 0}, "Пока поровну"},
        // A side without a name beside a named one is called as the game calls it.
        NamedOutcome{"unnamedWinnerBesideANamedTeam", kOnlySecond, {20, 3, 4, 1}, "Победа: Игрок 1"},
        NamedOutcome{"namedLeaderBesideAnUnnamedOne", kOnlySecond, {2, 4, 1, 3}, "Впереди: 7 Б"},
        // No names: the lines of the unnamed game, word for word.
        NamedOutcome{"noNamesWinner", {}, {20, 12, 3, 4}, "Победил игрок 2!"},
        NamedOutcome{"noNamesWinnerOnHits", {}, {20, 12, 3, 3}, "Победил игрок 1!",
                     "Очков поровну — больше попаданий у игрока 1"},
        NamedOutcome{"noNamesLeader", {}, {5, 4, 2, 2}, "Впереди игрок 1",
                     "Очков поровну — больше попаданий у игрока 1"}),
    testcases::ByName());

TEST(KeptMatchOffer, NamesBothTeamsAndTheOneToMove)
{
    KeptMatch match;
    match.Points1 = 3;
    match.Points2 = 2;
    match.Mover = Player::Two;
    EXPECT_EQ(keptMatchQuestion(match, kBoth), "Продолжить прерванную игру? Синие — Красные, счёт 3 : 2, ход: Красные.");
    EXPECT_EQ(keptMatchQuestion(match, kOnlySecond),
              "Продолжить прерванную игру? Игрок 1 — 7 Б, счёт 3 : 2, ход: 7 Б.");
    EXPECT_EQ(keptMatchQuestion(match), "Продолжить прерванную игру? Счёт 3 : 2, ход игрока 2.");
    match.Mover = Player::One;
    EXPECT_EQ(keptMatchQuestion(match, kOnlySecond),
              "Продолжить прерванную игру? Игрок 1 — 7 Б, счёт 3 : 2, ход: Игрок 1.");
}

} // namespace
} // namespace tarvella
