// Tarvella: the quiz game on two naval-battle boards.
#include "TarvellaGame.h"
#include "FailureText.h"
#include "QtTranslations.h"
#include "StartNotice.h"
#include "Unit2.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tarvella::installQtTranslations();

    // Building the window opens the start-up sound and runs FormCreate
    // (the first match and "Default.sb"); a failure to build ends the program.
    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>();
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                        QString::fromStdString(tarvella::startUpFailureText(error)));
        box.exec();
        return 1;
    }

    TForm2 form2;
    form1->setStatisticsWindow(&form2);

    // Borderless and full screen: the window covers the whole screen, panels
    // included, with the design fitted to it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form1->setGeometry(screen->geometry());
        form1->applyScale(DesignScale::forScreen(screen->geometry().size()));
    }
    form1->showFullScreen();
    tarvella::showStartNotice(form1.get());

    return app.exec();
}
