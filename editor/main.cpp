#include "ErrorBox.h"
#include "FileDialogs.h"
#include "QuestionEditor.h"
#include "Unit1.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(editor::kApplicationTitle));

    // The file dialogs speak the desktop's language when Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    editor::QtFileDialogs dialogs;
    editor::MessageErrorBox errors;
    editor::DesktopUrlOpener urls;

    TfrmMain frmMain(dialogs, errors, urls);
    TfrmAbout frmAbout(urls, &frmMain);
    frmMain.setAboutWindow(&frmAbout);
    frmMain.show();
    return QApplication::exec();
}
