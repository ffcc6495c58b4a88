// A whole school day of "Открыть" → cancel → "Снова" on the game's window,
// offscreen: the resident memory after a first stretch of rounds and at the
// end. Run by hand (tools/benchmark_game.sh); not a test.
// Usage: game_endurance <media folder> [rounds] [first stretch]
#include "Classroom.h"
#include "GameDialogs.h"
#include "GameFixture.h"
#include "MediaCopy.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <string>

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Cancels the file dialog the moment it is up, as a teacher changing her mind.
void cancelTheDialogOnceShown()
{
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
        else
            cancelTheDialogOnceShown();
    });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: game_endurance <media folder> [rounds] [first stretch]\n";
        return 2;
    }
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 2000;
    const int firstStretch = argc > 3 ? std::stoi(argv[3]) : 100;
    QTemporaryDir folder;
    if (!tarvella::testing::enterCopyOfMedia(QString::fromLocal8Bit(argv[1]), folder)) {
        std::cerr << "cannot copy " << argv[1] << " to a temporary folder\n";
        return 1;
    }

    // The real open dialog, cancelled the moment it is up; error boxes counted.
    tarvella::QtGameDialogs dialogs;
    tarvella::testing::ErrorBoxRecorder errors;
    TForm1 form(dialogs, errors);
    tarvella::attachClassroom(form);
    TForm2 statistics;
    form.setStatisticsWindow(&statistics);
    form.show();
    QApplication::processEvents();
    std::cout << "after start-up: " << residentKb() << " kB\n";

    QElapsedTimer clock;
    clock.start();
    long afterFirst = 0;
    for (int round = 1; round <= rounds; ++round) {
        cancelTheDialogOnceShown();
        form.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
        form.findChild<QPushButton*>(QStringLiteral("btnAgain"))->click();
        QApplication::processEvents();
        if (round == firstStretch)
            afterFirst = residentKb();
    }
    const long atEnd = residentKb();
    std::cout << "after " << firstStretch << " rounds: " << afterFirst << " kB\n"
              << "after " << rounds << " rounds: " << atEnd << " kB (" << (atEnd - afterFirst) << " kB more, "
              << (rounds > firstStretch ? (atEnd - afterFirst) * 1024 / (rounds - firstStretch) : 0)
              << " bytes a round)\n"
              << "time a round: " << double(clock.elapsed()) / rounds << " ms\n";
    if (!errors.boxes.empty()) {
        std::cerr << errors.boxes.size() << " error boxes: the media folder is incomplete\n";
        return 1;
    }
    return 0;
}
