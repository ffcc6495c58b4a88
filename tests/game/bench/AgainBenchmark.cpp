// How long one "Снова" takes: 200 pictures read from the working folder and
// the window painted again. Run by hand; not a test.
#include "ErrorBox.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

namespace {

// The game's own media folder, copied so the benchmark runs where the game would.
bool copyMedia(const QString& from, const QString& to)
{
    const QStringList names = QDir(from).entryList(QDir::Files);
    for (const QString& name : names)
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    return !names.isEmpty();
}

// The game's main window on screen, with the error boxes counted, not shown.
class ShownGame {
public:
    ShownGame()
    {
        tarvella::setErrorBoxHandler([this](QWidget*, const QString&, const QString&) { ++boxes; });
        form.setStatisticsWindow(&statistics);
        form.resize(1024, 768);
        form.show();
        QApplication::processEvents();
    }
    ~ShownGame() { tarvella::setErrorBoxHandler(nullptr); }

    std::size_t boxes = 0;
    TForm1 form;
    TForm2 statistics;
};

// The whole command as the player sees it.
void AgainClick(benchmark::State& state)
{
    ShownGame game;
    for (auto _ : state) {
        game.form.btnAgainClick();
        game.form.repaint(); // paints all 200 cells at once
    }
    if (game.boxes != 0)
        state.SkipWithError("the media folder is incomplete");
}
BENCHMARK(AgainClick)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Its two halves: reading the 200 pictures, and painting the window.
void AgainPicturesOnly(benchmark::State& state)
{
    ShownGame game;
    for (auto _ : state)
        game.form.btnAgainClick();
    QApplication::processEvents();
}
BENCHMARK(AgainPicturesOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void RepaintOnly(benchmark::State& state)
{
    ShownGame game;
    game.form.btnAgainClick();
    for (auto _ : state)
        game.form.repaint();
}
BENCHMARK(RepaintOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !copyMedia(QStringLiteral(TARVELLA_MEDIA_DIR), folder.path())
        || !QDir::setCurrent(folder.path())) {
        std::cerr << "cannot copy " << TARVELLA_MEDIA_DIR << " to a temporary folder\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
