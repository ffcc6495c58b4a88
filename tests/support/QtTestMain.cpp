// main() for widget tests: one QApplication for the whole test program.
#include <QApplication>
#include <QFileInfo>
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
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
