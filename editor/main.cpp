// The editor's entry point: makes the main and About windows and runs the program.
#include "EditorMemory.h"
#include "EditorTitle.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "QtTranslations.h"
#include "QuestionEditor.h"
#include "ShippedFonts.h"
#include "StartFolder.h"
#include "StartNotice.h"
#include "Unit1.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Before any window: the fonts the design is laid out in, where the install ships them.
    tarvella::loadShippedFonts();
    // A bank given on the command line, as the file manager opens one: named
    // from the folder the program was started in, before it moves to its own.
    const QStringList arguments = QApplication::arguments();
    QString startFile = arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
    tarvella::enterWorkingFolder();
    // Without one, the bank the game plays, where there is one yet.
    if (startFile.isEmpty() && QFileInfo::exists(QString::fromLatin1(editor::kGameBankName)))
        startFile = QDir::current().absoluteFilePath(QString::fromLatin1(editor::kGameBankName));
    QApplication::setApplicationName(QString::fromLatin1(editor::kApplicationTitle));
    tarvella::installQtTranslations();

    editor::QtFileDialogs dialogs;
    tarvella::MessageErrorBox errors;
    editor::DesktopUrlOpener urls;

    editor::SettingsMemory memory;

    TfrmMain frmMain(dialogs, errors, urls);
    frmMain.setMemory(memory);
    TfrmAbout frmAbout(urls, &frmMain);
    frmMain.setAboutWindow(&frmAbout);
    frmMain.show();
    if (!startFile.isEmpty())
        frmMain.openFile(startFile);
    tarvella::showStartNotice(&frmMain);
    return QApplication::exec();
}
