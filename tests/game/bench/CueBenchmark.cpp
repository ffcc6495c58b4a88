// How long a cue takes to start now that the output is opened for it: the
// first cue of a run (the mixer is loaded then), a cue on a closed output,
// and a cue that cuts another short. Run by hand; not a test.
// Usage: game_cue_benchmark [--head-start=MS] [benchmark options]
//   --head-start  the background load starts that long before the first cue,
//                 as a press starts it before its click
#include "MediaCopy.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

using tarvella::SoundPlayer;

void closeTheOutput(SoundPlayer& player)
{
    player.close();
    while (SoundPlayer::outputIsOpen())
        QCoreApplication::processEvents();
}

void CueOnAClosedOutput(benchmark::State& state)
{
    SoundPlayer player;
    for (auto _ : state) {
        player.open("BLAM.wav");
        player.play();
        state.PauseTiming();
        closeTheOutput(player);
        state.ResumeTiming();
    }
    state.SetLabel(SoundPlayer::driverName());
}
// Closing the output between the rounds takes longer than the cue itself.
BENCHMARK(CueOnAClosedOutput)->Unit(benchmark::kMillisecond)->Iterations(30);

void CueCuttingACueShort(benchmark::State& state)
{
    SoundPlayer player;
    player.open("waves.wav");
    player.play();
    for (auto _ : state) {
        player.open("BLAM.wav");
        player.play();
    }
    closeTheOutput(player);
}
BENCHMARK(CueCuttingACueShort)->Unit(benchmark::kMillisecond)->Iterations(200);

// Context switches of every thread of this process: each one a wake-up.
long switches()
{
    long total = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream status(QStringLiteral("/proc/self/task/%1/status").arg(task).toStdString());
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::stol(line.substr(line.find(':') + 1));
    }
    return total;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// After a cue has ended the game should be as quiet as before it.
void idleAfterACue(int seconds)
{
    const long threadsBefore = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    const double cpu0 = cpuMs();
    const long woken0 = switches();
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    std::cout << "idle " << seconds << " s after the cue ended: " << cpuMs() - cpu0 << " ms CPU, "
              << switches() - woken0 << " wake-ups (one is the timer that ends the wait), " << threadsBefore
              << " threads\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!tarvella::testing::enterCopyOfMedia(QStringLiteral(TARVELLA_MEDIA_DIR), folder)) {
        std::cerr << "cannot copy " << TARVELLA_MEDIA_DIR << " to a temporary folder\n";
        return 1;
    }

    // Once a run: the mixer and its libraries are loaded by the first cue.
    int headStartMs = 0;
    if (argc > 1 && std::string(argv[1]).rfind("--head-start=", 0) == 0) {
        headStartMs = std::stoi(std::string(argv[1]).substr(13));
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    if (headStartMs > 0) {
        SoundPlayer::loadInBackground();
        std::this_thread::sleep_for(std::chrono::milliseconds(headStartMs));
    }
    {
        SoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.open("BLAM.wav");
        player.play();
        const double ms = clock.nsecsElapsed() / 1e6;
        std::cout << "first cue of the run (" << SoundPlayer::driverName() << ", load started " << headStartMs
                  << " ms before): " << ms << " ms\n";
        closeTheOutput(player);
    }
    idleAfterACue(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
