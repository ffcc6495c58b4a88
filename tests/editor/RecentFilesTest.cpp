// What the editor remembers between runs: «Файл → Недавние» and the window's size and place.
#include "FileCommandsFixture.h"

#include "BankFile.h"
#include "EditorMemory.h"

#include <QMenu>

namespace filecommandstest {
namespace {

// Checks the list of recent files on its own and then in the window, together with the remembered
// window place. The pure function takes a list and a file and returns the new list. The window
// tests give the window a memory held by the fixture, open and save files, and compare the menu's
// entries in order. Because the memory belongs to the fixture, a second window can be given the
// same one, as on the next run.
TEST(RecentFileList, PutsTheFileFirstOnceAndKeepsEight)
{
    const QString a = QDir::cleanPath(QDir::current().absoluteFilePath("a.sb"));
    const QString b = QDir::cleanPath(QDir::current().absoluteFilePath("b.sb"));
    EXPECT_EQ(editor::withRecentFile({}, "a.sb"), QStringList{a});
    EXPECT_EQ(editor::withRecentFile({a, b}, "b.sb"), (QStringList{b, a}));
    // Another spelling of the same file: cleaned, it is equal to a, so the list still has one
    // entry.
    EXPECT_EQ(editor::withRecentFile({a}, "./sub/../a.sb"), QStringList{a});

    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("%1.sb").arg(i)));
    // Twelve names and a new one. With eight kept, new.sb is followed by 0.sb to 6.sb, and 7.sb to
    // 11.sb fall off the end.
    const QStringList kept = editor::withRecentFile(many, "new.sb");
    EXPECT_EQ(kept.size(), editor::kRecentFilesKept);
    EXPECT_EQ(kept.mid(1), many.mid(0, editor::kRecentFilesKept - 1));
}

class RecentFiles : public FileCommands {
protected:
    void SetUp() override
    {
        FileCommands::SetUp();
        // Set before a file is opened, so that each opening in the tests is remembered.
        frmMain.setMemory(memory);
        for (const char* name : {"first.sb", "second.sb"}) {
            qb::QuestionBank bank;
            // The file's name is its first question's text, so the screen tells which bank is
            // open.
            bank[1] = {name, "а", "б", "в", 1};
            qb::writeBankFile(local(path(name)), bank);
        }
    }

    QStringList shownItems()
    {
        QStringList texts;
        for (QAction* action : control<QMenu>("mnuRecentMenu")->actions())
            texts << action->text();
        return texts;
    }

    // The menu text expected for an entry; the ampersand before the number makes that digit the
    // entry's key.
    static QString item(int number, const QString& file)
    {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(file));
    }

    editor::RunMemory memory;
};

TEST_F(RecentFiles, OpenedAndSavedFilesComeFirstAndOpenAgainFromTheMenu)
{
    EXPECT_FALSE(menuItem("mnuRecent")->isEnabled());
    open(path("first.sb"));
    open(path("second.sb"));
    saveAs(path("copy.sb"));
    EXPECT_EQ(shownItems(), (QStringList{item(1, path("copy.sb")), item(2, path("second.sb")),
                                         item(3, path("first.sb"))}));
    EXPECT_TRUE(menuItem("mnuRecent")->isEnabled());

    // Typed work is asked about first, as before «Открыть».
    type("Новое", "а", "б", "в", 2);
    confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
    // The third entry is first.sb at this moment. Opening it moves it to the top, so the list
    // keeps three files and gains no fourth.
    menuItem("mnuRecent3")->trigger();
    EXPECT_EQ(confirmations.saveChangesAsked, 1);
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(frmMain.windowTitle(), captionFor("first.sb"));
    EXPECT_EQ(screen().question, "first.sb");
    EXPECT_EQ(shownItems().first(), item(1, path("first.sb")));
    EXPECT_EQ(memory.recentFiles().size(), 3);
}

TEST_F(RecentFiles, AFileGoneSinceIsReportedAndLeavesTheList)
{
    open(path("first.sb"));
    open(path("second.sb"));
    ASSERT_TRUE(QFile::remove(path("first.sb")));
    // The second entry is first.sb, just removed from the disk. The failed opening must leave
    // second.sb in the window.
    menuItem("mnuRecent2")->trigger();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(frmMain.windowTitle(), captionFor("second.sb"));
    EXPECT_EQ(shownItems(), QStringList{item(1, path("second.sb"))});
}

TEST_F(RecentFiles, TheWindowComesBackWithItsSizeAndPlace)
{
    open(path("first.sb"));
    frmMain.setGeometry(40, 50, 900, 500);
    // Closing is what writes the place into the memory; the assert below guards the comparison
    // that follows.
    EXPECT_TRUE(frmMain.close());
    ASSERT_FALSE(memory.windowPlace().isEmpty());

    // Stands for the next run: a new window that knows only what the shared memory gives it.
    TfrmMain again(dialogs, errors, urls);
    again.setMemory(memory);
    EXPECT_EQ(again.geometry().size(), QSize(900, 500));
    EXPECT_EQ(again.geometry().topLeft(), QPoint(40, 50));
    // And with it what the last run opened.
    const QList<QAction*> recent = again.findChild<QMenu*>("mnuRecentMenu")->actions();
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent.first()->text(), item(1, path("first.sb")));
}

} // namespace
} // namespace filecommandstest
