// A whole match on a real X screen, photographed at the moments a class sees:
// for a person to look at. Run by hand (tools/screenshots_match.sh); not a test.
// Usage: game_match_screens <media folder> <folder for the pictures>
#include "GameFixture.h"
#include "GameRules.h"
#include "MatchRecordWindow.h"
#include "RecordDocument.h"
#include "MediaCopy.h"
#include "QtTranslations.h"
#include "SoundSwitch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <iostream>

using namespace tarvella;
using namespace tarvella::testing;

namespace {

QString shots;
int shotNumber = 0;

// Lets the window manager and the program paint what just changed.
void settle(int ms = 400)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void shoot(const char* name)
{
    settle();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(++shotNumber, 2, 10, QLatin1Char('0')).arg(QLatin1String(name)));
    screen.save(file);
    std::cout << file.toStdString() << '\n';
}

// The box or dialog a click opens, photographed and then answered.
void whenModalOpens(const char* name, std::function<void(QWidget*)> answer)
{
    QTimer::singleShot(300, [name, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shoot(name);
            answer(modal);
        } else {
            whenModalOpens(name, answer);
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tarvella::installQtTranslations();
    if (argc < 3) {
        std::cerr << "usage: game_match_screens <media folder> <folder for the pictures>\n";
        return 2;
    }
    shots = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(shots);
    QTemporaryDir folder;
    if (!tarvella::testing::enterCopyOfMedia(QString::fromLocal8Bit(argv[1]), folder)) {
        std::cerr << "cannot copy " << argv[1] << " to a temporary folder\n";
        return 1;
    }

    // The real dialogs and boxes, photographed and answered.
    QtGameDialogs dialogs;
    MessageErrorBox errors;
    TForm1 form(dialogs, errors, std::make_unique<FixedFleet>());
    attachClassroom(form);
    TForm2 statistics;
    form.setStatisticsWindow(&statistics);
    form.showFullScreen();
    settle(1000);
    const auto click = [](QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); };
    const auto answer = [&](int question, bool right) {
        const int correct = form.matchState().QuestionBank[question].RightVariant;
        click(form.findChild<QWidget*>(QStringLiteral("RB%1").arg(right ? correct : correct % 3 + 1)));
        click(btnBomb(form));
    };
    const std::vector<int> left = fixedShipCells(1);
    const std::vector<int> right = fixedShipCells(2);

    shoot("start");
    click(form.cellButton(left[0]));
    shoot("question");
    click(btnBomb(form));
    shoot("choose-hint");
    click(Frame12(form)->SpeedButton(50));
    shoot("answer-first-hint");
    answer(1, false);
    shoot("wrong-answer");
    settle(9000);
    shoot("after-wrong-answer");
    click(form.cellButton(right[0]));
    answer(21, true);
    shoot("right-answer");
    // "Отменить" takes the answer back; it is given again.
    click(form.findChild<QWidget*>(QStringLiteral("btnUndo")));
    shoot("undo");
    answer(21, true);
    click(form.cellButton(kRightWaterCell));

    // "Снова" mid-match asks first; "Нет" keeps the match.
    whenModalOpens("again-asks", [](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    form.btnAgainClick();
    // The teacher's "Открыть", as the projector shows it.
    whenModalOpens("open-dialog", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    click(Button3(form));

    // Player 1 clears the left board, every answer right, 30 seconds each.
    form.setAnswerSeconds(30);
    for (std::size_t i = 1; i < left.size(); ++i) {
        click(form.cellButton(left[i]));
        if (i == 1)
            shoot("answer-clock");
        if (i + 1 == left.size())
            shoot("last-question");
        answer(int(i) + 1, true);
    }
    shoot("statistics");
    // The match's record from the statistics window, and its page as printed.
    click(statistics.findChild<QWidget*>(QStringLiteral("btnRecord")));
    shoot("record");
    if (auto* record = form.findChild<MatchRecordWindow*>()) {
        whenModalOpens("record-preview", [](QWidget* preview) { static_cast<QDialog*>(preview)->reject(); });
        click(record->findChild<QWidget*>(QStringLiteral("btnRecordPrint")));
        QFile pdf(QDir(shots).filePath(QStringLiteral("record.pdf")));
        if (pdf.open(QIODevice::WriteOnly))
            pdf.write(recordPdf(record->record(), QDateTime::currentDateTime()));
        record->reject();
    }
    click(Image1(statistics));
    settle(2000);
    shoot("match-over");
    click(form.cellButton(kWaterCell));
    shoot("match-over-click");
    click(btnAgain(form));
    shoot("new-match");

    // Answers too long for a third of the row, one per row.
    click(form.cellButton(left[0]));
    WindowView view(form, errors);
    view->questionShown({"Какая река длиннее всех остальных рек на всём свете, Нил или Амазонка?",
                         {"Нил, потому что он течёт через всю Африку с юга на север до моря у нас",
                          "Амазонка, если считать от самого дальнего истока в горах Анд до океана",
                          "Обе реки почти равны, и учёные до сих пор спорят о том, какая длиннее."}});
    click(form.findChild<QWidget*>(QStringLiteral("RB2")));
    shoot("long-answers");
    // The sound turned off: its mark above «Счёт».
    SoundSwitch sound(&form, nullptr);
    sound.setSoundOn(false);
    shoot("sound-off");
    // Equal points: the hits decide, and the window says so.
    statistics.ShowStatistics({17, 20, 6, 6});
    shoot("statistics-equal-points");
    return 0;
}
