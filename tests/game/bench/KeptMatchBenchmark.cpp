// What keeping the match costs: a miss with and without the match written
// after it (the difference is the write), a hit and an answer kept, the write
// alone, at start-up the look at the kept file and putting the match back on
// the window, a whole match shown through the one routine, and a step taken
// back. Run by hand; not a test.
#include "Classroom.h"
#include "ClockRandom.h"
#include "GameFixture.h"
#include "GameRules.h"
#include "MatchKeeper.h"
#include "MediaCopy.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <vector>

namespace {

QString keptFile;

// The game's windows, shown on the reference screen, keeping the match or not.
class ShownGame {
public:
    explicit ShownGame(bool keeping) : form(dialogs, errors, nullptr, nullptr, keeping ? keptFile : QString())
    {
        tarvella::attachClassroom(form);
        form.setStatisticsWindow(&statistics);
        form.show();
        QApplication::processEvents();
    }

    // The next cell of whoever has the move that is water, or a ship; 0 when
    // none is left.
    int nextCell(bool ship) const
    {
        const tarvella::MatchState& m = form.matchState();
        const int board = tarvella::number(m.Mover);
        const tarvella::BoardGrid& grid = board == 1 ? m.Board1 : m.Board2;
        for (int button = 1; button <= tarvella::kCellsPerBoard; ++button) {
            const tarvella::BoardCell where = tarvella::BoardCell::ofButton(board, button);
            if (m.CellFree[static_cast<std::size_t>(where.number())] == 1 && (grid.at(where.row, where.column) > 0) == ship)
                return where.number();
        }
        return 0;
    }
    int nextMiss() const { return nextCell(false); }
    int nextHit() const { return nextCell(true); }

    tarvella::testing::ErrorBoxRecorder errors;
    // "Снова" with a match under way is answered "Да".
    tarvella::testing::ScriptedDialogs dialogs;
    TForm1 form;
    TForm2 statistics;
};

// A miss as the players make it: picture, cue, the move passed, and with
// keeping the match written after it.
void Miss(benchmark::State& state)
{
    QFile::remove(keptFile);
    ShownGame game(state.range(0) != 0);
    for (auto _ : state) {
        int cell = game.nextMiss();
        if (cell == 0) {
            state.PauseTiming();
            game.form.btnAgainClick();
            cell = game.nextMiss();
            state.ResumeTiming();
        }
        game.form.cellClick(cell);
    }
    if (!game.errors.boxes.empty())
        state.SkipWithError("an error box came up");
}
BENCHMARK(Miss)->Arg(0)->Arg(1)->ArgName("kept")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A hit and its right answer, the match written after each: range 0 times
// the hit, 1 the answer.
void HitAndAnswer(benchmark::State& state)
{
    QFile::remove(keptFile);
    ShownGame game(true);
    const bool timeAnswer = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A match near its end starts anew, so that every hit is an ordinary one.
        const tarvella::MatchState& m = game.form.matchState();
        if (m.ShipCellsLeft1 < 2 || m.ShipCellsLeft2 < 2)
            game.form.btnAgainClick();
        const int cell = game.nextHit();
        if (!timeAnswer)
            state.ResumeTiming();
        game.form.cellClick(cell);
        if (!timeAnswer)
            state.PauseTiming();
        game.form.controls().variant(m.QuestionBank[m.CurrentQuestion].RightVariant)->setChecked(true);
        if (timeAnswer)
            state.ResumeTiming();
        game.form.btnBombClick();
        if (!timeAnswer)
            state.ResumeTiming();
    }
    if (!game.errors.boxes.empty())
        state.SkipWithError("an error box came up");
}
BENCHMARK(HitAndAnswer)->Arg(0)->Arg(1)->ArgName("answer")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A match half played, as the keeper writes and reads it.
tarvella::KeptMatch halfPlayed()
{
    ShownGame game(true);
    for (int shot = 0; shot < 80; ++shot)
        game.form.cellClick(game.nextMiss());
    tarvella::MatchKeeper keeper(keptFile.toStdString());
    return keeper.look().match;
}

// The write alone: two matches in turn, so that each one is written.
void KeepWrite(benchmark::State& state)
{
    const tarvella::KeptMatch first = halfPlayed();
    tarvella::KeptMatch second = first;
    second.Mover = tarvella::otherPlayer(first.Mover);
    tarvella::MatchKeeper keeper(keptFile.toStdString());
    bool odd = false;
    for (auto _ : state) {
        keeper.keep(odd ? first : second);
        odd = !odd;
    }
}
BENCHMARK(KeepWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// At start-up: the kept file read and checked, its bank read and summed.
void StartUpLook(benchmark::State& state)
{
    const tarvella::KeptMatch kept = halfPlayed();
    tarvella::MatchKeeper keeper(keptFile.toStdString());
    keeper.keep(kept);
    for (auto _ : state) {
        const tarvella::KeptMatchLook look = keeper.look();
        if (look.found != tarvella::KeptMatchLook::Found::Match)
            state.SkipWithError("the kept match was not found");
        benchmark::DoNotOptimize(look);
    }
}
BENCHMARK(StartUpLook)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// «Продолжить»: the match put back on a freshly started window and painted.
void ResumeOnWindow(benchmark::State& state)
{
    const tarvella::KeptMatch kept = halfPlayed();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<ShownGame>(false);
        tarvella::MatchState match = game->form.matchState();
        tarvella::ClockRandom random;
        tarvella::SteadyClock clock;
        tarvella::testing::WindowView view(game->form, game->errors);
        tarvella::GameRules rules(match, *view, random, clock);
        state.ResumeTiming();
        rules.ResumeMatch(kept);
        game->form.repaint();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ResumeOnWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole match shown through the one routine on a window that shows
// another: every cell's picture, the labels, the question's place. Two matches
// in turn, so that each showing changes the pictures.
void WholeMatchShown(benchmark::State& state)
{
    const tarvella::KeptMatch half = halfPlayed();
    tarvella::KeptMatch fresh = half;
    for (int cell = 1; cell <= tarvella::kCellCount; ++cell)
        fresh.Cells[static_cast<std::size_t>(cell)] = tarvella::CellLook::Free;
    ShownGame game(false);
    tarvella::MatchState match = game.form.matchState();
    tarvella::ClockRandom random;
    tarvella::SteadyClock clock;
    tarvella::testing::WindowView view(game.form, game.errors);
    tarvella::GameRules rules(match, *view, random, clock);
    bool odd = false;
    for (auto _ : state) {
        rules.ResumeMatch(odd ? fresh : half);
        odd = !odd;
    }
    if (!game.errors.boxes.empty())
        state.SkipWithError("an error box came up");
}
BENCHMARK(WholeMatchShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// «Отменить» with every cell's picture on screen: a miss taken back.
void UndoAMiss(benchmark::State& state)
{
    QFile::remove(keptFile);
    ShownGame game(true);
    game.form.btnAgainClick();
    for (auto _ : state) {
        state.PauseTiming();
        int cell = game.nextMiss();
        if (cell == 0) {
            game.form.btnAgainClick();
            cell = game.nextMiss();
        }
        game.form.cellClick(cell);
        state.ResumeTiming();
        game.form.btnUndoClick();
    }
    if (!game.errors.boxes.empty())
        state.SkipWithError("an error box came up");
}
BENCHMARK(UndoAMiss)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The main window built as at start-up, with no kept match and with one.
void WindowBuilt(benchmark::State& state)
{
    const tarvella::KeptMatch kept = halfPlayed();
    tarvella::MatchKeeper keeper(keptFile.toStdString());
    keeper.keep(kept);
    for (auto _ : state) {
        tarvella::testing::ErrorBoxRecorder errors;
        tarvella::testing::ScriptedDialogs dialogs;
        TForm1 form(dialogs, errors, nullptr, nullptr, state.range(0) != 0 ? keptFile : QString());
        tarvella::attachClassroom(form);
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(WindowBuilt)->Arg(0)->Arg(1)->ArgName("kept")->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // On the disk of the user's home, where the game keeps its match.
    QTemporaryDir folder(QDir::home().filePath(QStringLiteral(".tarvella-bench-XXXXXX")));
    if (!tarvella::testing::enterCopyOfMedia(QStringLiteral(TARVELLA_MEDIA_DIR), folder)) {
        std::cerr << "cannot copy " << TARVELLA_MEDIA_DIR << " to a temporary folder\n";
        return 1;
    }
    keptFile = QDir(folder.path()).filePath(QStringLiteral("interrupted-match.txt"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
