// How long the rules take without any window: a whole set-up (both fleets,
// reseed included) and one shot answered right.
#include "ClockRandom.h"
#include "GameRules.h"
#include "SilentView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvella;

void SetUpMatch(benchmark::State& timing)
{
    MatchState state;
    testing::SilentView view;
    ClockRandom random;
    SteadyClock clock;
    GameRules rules(state, view, random, clock);
    for (auto _ : timing) {
        rules.SetUpMatch();
        benchmark::DoNotOptimize(state.Board2);
    }
}
BENCHMARK(SetUpMatch);

// One hit on a ship cell and a right answer to its question. Once 19 cells of
// the left fleet are sunk the cells are made free again (a few bytes, so the
// figure stays the cycle's own); the match never ends.
void ShotAndAnswer(benchmark::State& timing)
{
    MatchState state;
    testing::SilentView view;
    ClockRandom random;
    SteadyClock clock;
    GameRules rules(state, view, random, clock);
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        state.QuestionBank[n].QuestionText = "Сколько ног у паука?";
        state.QuestionBank[n].Variant1 = "восемь";
        state.QuestionBank[n].Variant2 = "шесть";
        state.QuestionBank[n].Variant3 = "десять";
        state.QuestionBank[n].RightVariant = 1;
    }
    state.BankLoaded = 1;
    rules.SetUpMatch();

    std::vector<int> shipCells;
    for (int cell = 1; cell <= 100; ++cell)
        if (state.Board1.at((cell - 1) / 10 + 1, (cell - 1) % 10 + 1) > 0)
            shipCells.push_back(cell);
    shipCells.pop_back();

    std::size_t next = 0;
    for (auto _ : timing) {
        if (next == shipCells.size()) {
            next = 0;
            state.CellFree.fill(1);
            state.ShipCellsLeft1 = kShipCellsPerBoard;
        }
        rules.shoot(shipCells[next++]);
        rules.btnBombClick(1);
    }
    benchmark::DoNotOptimize(state.Points1);
}
BENCHMARK(ShotAndAnswer);

} // namespace
