// Tarvella: the quiz game on two naval-battle boards.
#include "TarvellaGame.h"
#include "Classroom.h"
#include "ErrorReportBox.h"
#include "FailureText.h"
#include "GameDialogs.h"
#include "KeptMatchPlace.h"
#include "QtTranslations.h"
#include "ScreenChoice.h"
#include "ShippedFonts.h"
#include "SoundSwitch.h"
#include "StartFolder.h"
#include "StartNotice.h"
#include "Unit2.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Before any window: the fonts the design is laid out in, where the install ships them.
    tarvella::loadShippedFonts();
    // Before the window: it reads the working folder's files as it is built.
    tarvella::setShippedFilesComeBack(tarvella::enterWorkingFolder());
    tarvella::installQtTranslations();

    // Building the window opens the start-up sound and runs FormCreate
    // (the first match and "Default.sb", and a look at the match kept by the
    // last run); a failure to build ends the program.
    tarvella::QtGameDialogs dialogs;
    tarvella::MessageErrorBox errors;
    std::unique_ptr<TForm1> form1;
    const KeptMatchPlace kept = findKeptMatchPlace();
    try {
        form1 = std::make_unique<TForm1>(dialogs, errors, nullptr, nullptr, kept.file);
    } catch (const std::exception& error) {
        tarvella::showErrorBox(errors, nullptr, tarvella::startUpFailure(error));
        return 1;
    }
    // Left from the box about a bank that did not load.
    if (form1->quitChosen())
        return 0;
    tarvella::attachClassroom(*form1);

    TForm2 form2;
    form1->setStatisticsWindow(&form2);

    // Borderless and full screen on the screen last chosen, else on a
    // projector beside the laptop's panel; the design fitted to it.
    QSettings settings(QStringLiteral("Tarvella"), QStringLiteral("Tarvella"));
    // The teams' names and the answer time of the last lesson, before any
    // text names a side.
    form1->useSettings(&settings);
    GameScreens screens(form1.get(), &settings);
    // The sound as the teacher left it: M turns it off and on.
    SoundSwitch sound(form1.get(), &settings);
    screens.showOnChosenScreen();
    // A kept match not offered, or not kept at all: one line each.
    QStringList startUpLines{form1->takeStartUpLine(), kept.notice};
    startUpLines.removeAll(QString());
    tarvella::showStartNotice(form1.get(), startUpLines.join(QLatin1Char('\n')));
    // Asked once the window is on screen: the class sees what it continues.
    QTimer::singleShot(0, form1.get(), [window = form1.get()] { window->offerKeptMatch(); });

    return app.exec();
}
