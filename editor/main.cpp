// The editor's entry point: makes the main and About windows and runs the program.
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "QtTranslations.h"
#include "QuestionEditor.h"
#include "StartFolder.h"
#include "StartNotice.h"
#include "Unit1.h"
#include "UrlOpener.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tarvella::enterWorkingFolder();
    QApplication::setApplicationName(QString::fromLatin1(editor::kApplicationTitle));
    tarvella::installQtTranslations();

    editor::QtFileDialogs dialogs;
    editor::MessageErrorBox errors;
    editor::DesktopUrlOpener urls;

    TfrmMain frmMain(dialogs, errors, urls);
    TfrmAbout frmAbout(urls, &frmMain);
    frmMain.setAboutWindow(&frmAbout);
    frmMain.show();
    tarvella::showStartNotice(&frmMain);
    return QApplication::exec();
}
