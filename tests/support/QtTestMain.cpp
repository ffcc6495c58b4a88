// main() for widget tests: one QApplication for the whole test program.
#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
#ifdef TARVELLA_TEST_FONT_DIR
    // The offscreen platform of Windows reads its fonts from a folder, not
    // from the system: the one with the game's font. Read when a font is
    // first wanted, perhaps after a test has moved to a folder of its own on
    // another drive: so with its drive.
    if (qgetenv("QT_QPA_FONTDIR").isEmpty())
        qputenv("QT_QPA_FONTDIR", QFileInfo(QStringLiteral(TARVELLA_TEST_FONT_DIR)).absoluteFilePath().toUtf8());
#endif
#ifdef Q_OS_WIN
    // Qt's own file dialog keeps its state (the places' width, the columns)
    // in the user's registry, which every test program run at once under one
    // Wine prefix shares: a dialog would come up as another program's left it.
    // Each program keeps such settings in a folder of its own instead.
    QTemporaryDir qtSettings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings.path());
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
