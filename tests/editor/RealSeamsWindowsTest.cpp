// The real desktop opener on Windows: the shell's file associations.
#include "UrlOpener.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The shell has no program for the file's kind: the document is refused at once.
TEST(DesktopUrlOpener, ADocumentOfAKindNoProgramOpensIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString page = folder.filePath("Help.tarvella-nothing-opens-this");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QObject context;
    bool refused = false;
    editor::DesktopUrlOpener().openDocument(QUrl::fromLocalFile(page), &context, [&] { refused = true; });
    EXPECT_TRUE(refused);
}

} // namespace
