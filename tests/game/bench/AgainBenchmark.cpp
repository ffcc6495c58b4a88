// How long one "Снова" takes: 200 pictures read from the working folder and
// the window painted again, on the reference screen and on a 1920 x 1080 one;
// and whether memory stays flat over thousands of them. Run by hand; not a test.
#include "Classroom.h"
#include "DesignScale.h"
#include "GameFixture.h"
#include "MediaCopy.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>

namespace {

// The process's resident memory in KiB.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// The game's main window on a screen of the benchmark's size, with the error
// boxes counted, not shown.
class ShownGame {
public:
    explicit ShownGame(const benchmark::State& state) : form(dialogs, errors)
    {
        tarvella::attachClassroom(form);
        form.setStatisticsWindow(&statistics);
        const QSize screen(int(state.range(0)), int(state.range(1)));
        form.resize(screen);
        form.applyScale(DesignScale::forScreen(screen));
        form.show();
        QApplication::processEvents();
    }

    tarvella::testing::ErrorBoxRecorder errors;
    // A match under way is given up without the box's question.
    tarvella::testing::ScriptedDialogs dialogs;
    TForm1 form;
    TForm2 statistics;
};

void onScreens(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1024, 768})->Args({1920, 1080})->ArgNames({"w", "h"});
}

// The whole command as the player sees it.
void AgainClick(benchmark::State& state)
{
    ShownGame game(state);
    for (auto _ : state) {
        game.form.btnAgainClick();
        game.form.repaint(); // paints all 200 cells at once
    }
    if (!game.errors.boxes.empty())
        state.SkipWithError("the media folder is incomplete");
}
BENCHMARK(AgainClick)->Apply(onScreens)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Its two halves: reading the 200 pictures, and painting the window.
void AgainPicturesOnly(benchmark::State& state)
{
    ShownGame game(state);
    for (auto _ : state)
        game.form.btnAgainClick();
    QApplication::processEvents();
}
BENCHMARK(AgainPicturesOnly)->Apply(onScreens)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void RepaintOnly(benchmark::State& state)
{
    ShownGame game(state);
    game.form.btnAgainClick();
    for (auto _ : state)
        game.form.repaint();
}
BENCHMARK(RepaintOnly)->Apply(onScreens)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Endurance: memory after a warm-up of 1,000 against memory after 2,500 more painted
// "Снова". Flat means a growth near 0 KiB per "Снова".
void AgainEndurance(benchmark::State& state)
{
    ShownGame game(state);
    constexpr int kWarmUp = 1000;
    constexpr int kRounds = 2500;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i) {
            game.form.btnAgainClick();
            game.form.repaint();
            QApplication::processEvents();
        }
        const long before = residentKiB();
        for (int i = 0; i < kRounds; ++i) {
            game.form.btnAgainClick();
            game.form.repaint();
            QApplication::processEvents();
        }
        const long after = residentKiB();
        state.counters["rss_start_KiB"] = double(before);
        state.counters["rss_end_KiB"] = double(after);
        state.counters["KiB_per_again"] = double(after - before) / kRounds;
    }
}
BENCHMARK(AgainEndurance)->Apply(onScreens)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // The game's own media folder, copied so the benchmark runs where the game would.
    if (!tarvella::testing::enterCopyOfMedia(QStringLiteral(TARVELLA_MEDIA_DIR), folder)) {
        std::cerr << "cannot copy " << TARVELLA_MEDIA_DIR << " to a temporary folder\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
