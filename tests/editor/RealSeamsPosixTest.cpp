// The real dialogs and desktop opener on a freedesktop system: the XDG folders of the home folder, xdg-open.
#include "DialogSettingsFixture.h"
#include "FileDialogs.h"
#include "UrlOpener.h"
#include "WaitChecks.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>

namespace {

using dialogtest::FileDialogSettings;

TEST_F(FileDialogSettings, TheSideBarOffersTheUsualFoldersOfTheHomeFolder)
{
    const auto dialog = editor::makeOpenDialog(nullptr, QDir::currentPath());
    EXPECT_EQ(dialog->sidebarUrls(),
              (QList<QUrl>{QUrl::fromLocalFile(homeFolder("Documents")), QUrl::fromLocalFile(homeFolder("Downloads")),
                           QUrl::fromLocalFile(homeFolder("Desktop")),
                           QUrl::fromLocalFile(QDir::current().absolutePath())}));
}

struct OpenerCase {
    int exitCode;
    bool refused;
};

// The desktop's opener stood in for by a script on PATH: one that gives up
// (no handler for the page) makes the document refused, one that opens it not.
TEST(DesktopUrlOpener, ADocumentIsRefusedWhenTheDesktopsOpenerGivesUp)
{
    for (const OpenerCase c : {OpenerCase{4, true}, OpenerCase{3, true}, OpenerCase{0, false}}) {
        SCOPED_TRACE(c.exitCode);
        QTemporaryDir bin;
        ASSERT_TRUE(bin.isValid());
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                         .arg(bin.filePath("asked"))
                         .arg(c.exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);

        // A page of the program's own, and a web page (no browser: the licence in the program).
        const QString page = bin.filePath("Help.html");
        const QString web = QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
        for (const auto& [url, shown] : {std::pair{QUrl::fromLocalFile(page), page}, std::pair{QUrl(web), web}}) {
            SCOPED_TRACE(shown.toStdString());
            QObject context;
            bool refused = false;
            editor::DesktopUrlOpener().openDocument(url, &context, [&] { refused = true; });
            ASSERT_SOON(context.findChildren<QProcess*>().isEmpty());
            EXPECT_EQ(refused, c.refused);
            QFile asked(bin.filePath("asked"));
            ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(asked.readAll()).trimmed(), shown);
        }
        qputenv("PATH", path);
    }
}

} // namespace
