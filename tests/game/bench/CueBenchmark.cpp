// How long a cue takes to start now that the output is opened for it: the
// first cue of a run (the mixer is loaded then), a cue on a closed output,
// and a cue that cuts another short. Run by hand; not a test.
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>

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
BENCHMARK(CueOnAClosedOutput)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
BENCHMARK(CueCuttingACueShort)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QDir media(QStringLiteral(TARVELLA_MEDIA_DIR));
    for (const QString& name : media.entryList(QDir::Files))
        QFile::copy(media.filePath(name), QDir(folder.path()).filePath(name));
    QDir::setCurrent(folder.path());

    // Once a run: the mixer and its libraries are loaded by the first cue.
    {
        SoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.open("BLAM.wav");
        player.play();
        const double ms = clock.nsecsElapsed() / 1e6;
        std::cout << "first cue of the run (" << SoundPlayer::driverName() << "): " << ms << " ms\n";
        closeTheOutput(player);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
