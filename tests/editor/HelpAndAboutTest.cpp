// "Помощь", the About window and the menu's keyboard shortcuts.
#include "EditorTestWindow.h"

#include "AboutSettings.h"
#include "BankFile.h"
#include "CurrentFolder.h"
#include "LinkLabel.h"
#include "WaitChecks.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <filesystem>

namespace {

using editortest::EditorWindowTest;

// Drives the editor's main window through its menu and keys, and checks where the help page, the
// links and the licence text end up. The fixture's urls object stands in for the desktop: it
// records the addresses handed to it and can be set to refuse them, which sends the page or text
// to a window inside the program. Help tests make a temporary folder the current one, trigger the
// command and compare the recorded address with the page's path in that folder. About tests find
// the window's controls by object name and send them mouse events. Answers for file dialogs have
// to be queued before the command that asks.
class HelpAndAbout : public EditorWindowTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths
    // into a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Looks a control up by object name in the About window. ASSERT macros work only in functions
    // returning void, so a missing name is recorded with ADD_FAILURE and null is returned.
    QWidget* aboutControl(const char* name)
    {
        QWidget* found = frmAbout.findChild<QWidget*>(QString::fromLatin1(name));
        if (found == nullptr)
            ADD_FAILURE() << "no About control " << name;
        return found;
    }

    // Shortcuts are matched against the active window, so a test that sends keys calls this first
    // and waits until the window system has really made the main window active.
    void activate()
    {
        QApplication::setActiveWindow(&frmMain);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    }

    // The folder as the current folder takes it.
    std::filesystem::path folderPath() const { return folder_.path().toStdU16String(); }

    // The address the editor is expected to hand over. It is formed from the path alone, so it can
    // be compared even in tests that never write a Help.html.
    QUrl helpPage() const { return QUrl::fromLocalFile(QDir(folder_.path()).absoluteFilePath("Help.html")); }

    // A copyright file of these lines for the About window to show.
    void giveCopyright(const QByteArray& lines)
    {
        const QString copyright = folder_.filePath("copyright");
        QFile file(copyright);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
        // Closing writes out what QFile still buffers, so whoever opens the path next finds all
        // the lines.
        file.close();
        frmAbout.setCopyrightFile(copyright);
    }

    // Each test gets a new fixture object and so an empty folder, deleted with its contents at the
    // end; files of one test cannot reach another.
    QTemporaryDir folder_;
};

TEST_F(HelpAndAbout, HelpOpensTheHelpPageOfTheWorkingFolder)
{
    // A named object, not a temporary, so that it is still alive when the menu item is triggered
    // below.
    testpaths::CurrentFolder inFolder(folderPath());
    menuItem("mnuHelpF1")->trigger();
    // Comparing the whole vector also fails if the page is opened twice or another address is
    // opened with it.
    EXPECT_EQ(urls.opened, std::vector<QUrl>{helpPage()});
    EXPECT_TRUE(errors.shown.empty()); // even though no Help.html is there
    EXPECT_EQ(frmMain.findChild<QWidget*>("frmHelp"), nullptr); // the desktop took it
}

// A small picture of one colour as PNG bytes, made in memory so that the same function serves a
// file on disk and a base64 address.
QByteArray pngOf(QColor colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    // save() needs a device already open for writing, and the format has to be named since a
    // buffer has no file name to take it from.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A desktop without a handler for the page: the program's own window shows
// it with its pictures, those carried in the page and those beside it.
TEST_F(HelpAndAbout, HelpTheDesktopRefusesOpensInTheProgramsOwnWindow)
{
    testpaths::CurrentFolder inFolder(folderPath());
    QFile picture(folder_.filePath("beside.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(pngOf(Qt::red));
    picture.close();
    // The second picture lies inside the page itself, as base64 text in its src attribute; the red
    // one above is a separate file that the page names relatively.
    const QString carried = "data:image/png;base64," + QString::fromLatin1(pngOf(Qt::blue).toBase64());
    QFile page(folder_.filePath("Help.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The bytes must be UTF-8, as the page's meta tag declares; otherwise the Cyrillic title and
    // heading compared below would come out garbled.
    page.write(("<html><head><meta charset=\"utf-8\"><title>Помощь редактора</title></head><body>"
                "<h1>Окно редактора</h1><img src=\"beside.png\"><img src=\"" + carried + "\"></body></html>")
                   .toUtf8());
    page.close();

    // Set before the trigger: the refusal is what makes the program fall back on its own window.
    // The attempt is still recorded, as the next check shows.
    urls.refuse = true;
    menuItem("mnuHelpF1")->trigger();
    EXPECT_EQ(urls.opened, std::vector<QUrl>{helpPage()});
    // The help window is a child object of the main window, which is how it is found here, yet
    // isWindow() below requires it to be a top-level window and not a panel inside the main one.
    auto* help = frmMain.findChild<QWidget*>("frmHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    auto* browser = help->findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source(), helpPage());
    EXPECT_EQ(browser->documentTitle(), "Помощь редактора");
    EXPECT_TRUE(browser->toPlainText().contains("Окно редактора"));
    // The document is asked for both pictures under the very strings the page uses. "beside.png"
    // is a relative name, so it loads only if it is looked for beside the page.
    for (const QString& source : {QStringLiteral("beside.png"), carried}) {
        const QVariant loaded = browser->document()->resource(QTextDocument::ImageResource, QUrl(source));
        // The data address holds a whole picture, so a failure message shows its first 30
        // characters only.
        EXPECT_FALSE(loaded.isNull()) << source.left(30).toStdString();
    }
    EXPECT_TRUE(errors.shown.empty());

    // Asked again: the same window, not a second one.
    help->hide();
    menuItem("mnuHelpF1")->trigger();
    // The pointer from the first opening is used again: hiding the window must not destroy it, and
    // the second request must show that same object.
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(frmMain.findChildren<QTextBrowser*>().size(), 1);
}

TEST_F(HelpAndAbout, WithoutAHelpPageTheOwnWindowSaysWhereItWasLookedFor)
{
    testpaths::CurrentFolder inFolder(folderPath());
    urls.refuse = true;
    menuItem("mnuHelpF1")->trigger();
    auto* browser = frmMain.findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Help.html"));
    // absolutePath() gives the folder with forward slashes on every system, so the message has to
    // name it in that form.
    EXPECT_TRUE(browser->toPlainText().contains(QDir(folder_.path()).absolutePath()));
}

TEST_F(HelpAndAbout, FileDialogsInAnotherFolderDoNotMoveTheHelpPage)
{
    testpaths::CurrentFolder inFolder(folderPath());
    QDir(folder_.path()).mkdir("banks");
    const QString bank = folder_.filePath("banks/bank.sb");
    qb::writeBankFile(bank.toStdString(), qb::QuestionBank{});
    // The answer is queued first, as the dialog is asked for while trigger() runs. Opening and
    // saving in "banks" is what might carry the current folder there.
    dialogs.openAnswers.push_back(bank);
    menuItem("mnuOpen")->trigger();
    dialogs.saveAnswers.push_back(folder_.filePath("banks/copy.sb"));
    menuItem("mnuSave")->trigger();

    menuItem("mnuHelpF1")->trigger();
    // Still the page in the outer folder: one address, and not one under "banks".
    EXPECT_EQ(urls.opened, std::vector<QUrl>{helpPage()});
}

TEST_F(HelpAndAbout, ShortcutsReachTheirCommands)
{
    activate();
    {
        // The block limits the changed folder to the F1 key; the shortcuts after it do not depend
        // on the folder.
        testpaths::CurrentFolder inFolder(folderPath());
        QTest::keyClick(&frmMain, Qt::Key_F1);
    }
    EXPECT_EQ(urls.opened, std::vector<QUrl>{helpPage()});

    QTest::keyClick(&frmMain, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(frmAbout.isVisible());

    // An empty optional stands for a cancelled dialog, so the shortcut is seen to work by the
    // dialog being asked for, with no bank opened.
    dialogs.openAnswers.push_back(std::nullopt);
    // Sent to a text field and not to the window, since that is where the cursor is while a
    // teacher types; the field must let the shortcut through.
    QTest::keyClick(control("EditQuestion"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.openFolders.size(), 1u);

    dialogs.saveAnswers.push_back(std::nullopt);
    QTest::keyClick(control("Editv2"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.saveDialogs, 1);
}

TEST_F(HelpAndAbout, AboutWindowIsCreatedHiddenWithItsFrame)
{
    EXPECT_FALSE(frmAbout.isVisible());
    EXPECT_EQ(frmAbout.objectName(), "frmAbout");
    EXPECT_EQ(frmAbout.windowTitle(), "О программе");
    EXPECT_EQ(frmAbout.size(), QSize(533, 166));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(frmAbout.minimumSize(), frmAbout.maximumSize());
    EXPECT_FALSE(frmAbout.windowIcon().isNull());
    EXPECT_EQ(frmAbout.font().pixelSize(), 11);

    const Qt::WindowFlags flags = frmAbout.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// One expected label. The text is UTF-8; link asks for underlined blue text, and a plain label
// must show the arrow cursor instead.
struct AboutLabel {
    const char* name;
    QPoint position;
    const char* text;
    bool bold;
    bool link;
};

TEST_F(HelpAndAbout, AboutWindowShowsItsCredits)
{
    namespace about = editor::about;
    // Credits come from the constants in AboutSettings.h, so a changed name needs no change here,
    // while a moved or restyled label does.
    const AboutLabel labels[] = {
        {"Label1", {8, 8},
         "Игра \"Тарвелла\" и редактор вопросов для игры разработаны для проведения предметных декад.", false,
         false},
        {"Label2", {8, 32}, about::kIdeaHeading, false, false},
        {"Label3", {40, 48}, about::kIdeaName, true, false},
        {"Label4", {40, 64}, about::kIdeaPost, false, false},
        {"Label9", {328, 64}, about::kSchoolName, false, true},
        {"Label5", {8, 88}, about::kAuthorHeading, false, false},
        {"Label6", {40, 104}, about::kAuthorName, true, true},
        {"Label7", {40, 120}, about::kAuthorPost, false, false},
        {"Label10", {272, 120}, about::kSchoolName, false, true},
        {"Label8", {8, 144}, about::kPlaceAndYear, false, false},
    };
    for (const AboutLabel& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = qobject_cast<QLabel*>(aboutControl(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), expected.position);
        EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
        // The label must be at least as wide as its text in the font really used, or the end would
        // be cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_EQ(label->font().bold(), expected.bold);
        EXPECT_EQ(label->font().underline(), expected.link);
        if (!expected.link) { // a link's cursor follows its text: see below
            EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
        }
        if (expected.link) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }
    EXPECT_EQ(aboutControl("Label1")->size(), QSize(518, 13));
    // The © line names the holder and stays clear of the OK button.
    EXPECT_TRUE(QString::fromUtf8(about::kPlaceAndYear).startsWith("© "));
    // "© " and a four-digit year make six characters, so a text longer than eight has to hold
    // something more.
    EXPECT_GT(QString::fromUtf8(about::kPlaceAndYear).size(), 8);
    auto* placeAndYear = qobject_cast<QLabel*>(aboutControl("Label8"));
    // Label8 stands at y 144, within the button's rows 136 to 160, so its text must end left of
    // the button's x of 440. Starting at x 8, it may be at most 431 pixels wide.
    EXPECT_LT(placeAndYear->x() + placeAndYear->fontMetrics().horizontalAdvance(placeAndYear->text()), 440);

    auto* ok = qobject_cast<QPushButton*>(aboutControl("Button1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(440, 136, 75, 25));
}

TEST_F(HelpAndAbout, AboutShowsCentredOverTheMainWindowAndOkHidesIt)
{
    menuItem("mnuAbout")->trigger();
    ASSERT_TRUE(frmAbout.isVisible());
    // Centres are whole pixels, so halving odd sizes may shift them; one pixel off in each
    // direction gives the 2 allowed here.
    EXPECT_LE((frmAbout.frameGeometry().center() - frmMain.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(frmMain.isEnabled()); // not modal

    // Shown already: a second "О программе" changes nothing.
    frmAbout.move(frmAbout.pos() + QPoint(30, 20));
    // Read back after the move and not computed, so the check holds even if the window was not put
    // exactly where asked.
    const QPoint moved = frmAbout.pos();
    menuItem("mnuAbout")->trigger();
    EXPECT_EQ(frmAbout.pos(), moved);

    QTest::mouseClick(aboutControl("Button1"), Qt::LeftButton);
    EXPECT_FALSE(frmAbout.isVisible());

    menuItem("mnuAbout")->trigger();
    EXPECT_TRUE(frmAbout.isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(aboutControl("Label6"))->text(), QString::fromUtf8(editor::about::kAuthorName));
    EXPECT_TRUE(urls.opened.empty());
}

TEST_F(HelpAndAbout, LinkLabelsOpenTheirAddressesAndTheWindowStays)
{
    giveCopyright("Files: *\nCopyright: 2026 Tarvella developers\nLicense: GPL-3.0-or-later\n");

    menuItem("mnuAbout")->trigger();
    for (const char* name : {"Label6", "Label9", "Label10"}) {
        auto* link = qobject_cast<LinkLabel*>(aboutControl(name));
        ASSERT_NE(link, nullptr);
        // Clicked in the middle of the text, because the rest of the label's width does not count
        // as a link.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
    }
    QTest::mouseClick(aboutControl("Label7"), Qt::LeftButton); // a plain label opens nothing

    // The licence's page goes to the browser; the copyright file is shown
    // as text by the program, never handed to the desktop.
    const QUrl school(QString::fromUtf8(editor::about::kSchoolUrl));
    // Two invalid addresses compare equal, so without this check a malformed constant could let
    // the comparison below pass.
    EXPECT_TRUE(school.isValid());
    // Label9 and Label10 give one entry each; Label6 and the plain Label7 must add none.
    EXPECT_EQ(urls.opened, (std::vector<QUrl>{school, school}));
    auto* text = frmAbout.findChild<QWidget*>("frmAboutText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->windowTitle(), "Авторские права и лицензия");
    EXPECT_EQ(text->findChild<QTextBrowser*>()->toPlainText(),
              "Files: *\nCopyright: 2026 Tarvella developers\nLicense: GPL-3.0-or-later\n");
    // Kept above the About window, which stays on top.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(text));
    // The window system keeps a window above its transient parent. The handles compared here exist
    // only once the windows have been shown.
    EXPECT_EQ(text->windowHandle()->transientParent(), frmAbout.windowHandle());
    EXPECT_TRUE(frmAbout.isVisible());
}

// The installed tree's copyright file, by an absolute path on either system
// (the Windows build names it from the programs' own folder); without it, the
// program's own copy. A file set that is not there is named with where it
// was looked for.
TEST_F(HelpAndAbout, TheCopyrightFileIsTheInstalledOneOrTheProgramsOwn)
{
    // A second About window that was given no file, to read the path it chooses by itself.
    TfrmAbout about(urls);
    const QUrl installed(QString::fromUtf8(editor::about::kAuthorUrl));
    const QString file = about.copyrightFile();
    // Either outcome is accepted, as it depends on the system the test runs on; only a path
    // outside the resources has its form checked.
    if (file != ":/editor/copyright") {
        EXPECT_TRUE(QDir::isAbsolutePath(file));
        EXPECT_TRUE(QDir::fromNativeSeparators(file).endsWith(QStringLiteral("/doc/tarvella/copyright")))
            << file.toStdString();
    }
    QFile own(QStringLiteral(":/editor/copyright"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(own.readAll().contains("Copyright: 2026 Tarvella developers"));

    // The "none" folder is never created, so this path cannot be opened.
    frmAbout.setCopyrightFile(folder_.filePath("none/copyright"));
    menuItem("mnuAbout")->trigger();
    auto* link = qobject_cast<LinkLabel*>(aboutControl("Label6"));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
    auto* text = frmAbout.findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    // The message shows the path with the system's own separators, so the expected path is
    // converted the same way.
    EXPECT_TRUE(text->toPlainText().contains(QDir::toNativeSeparators(folder_.filePath("none/copyright"))));
    EXPECT_TRUE(urls.opened.empty());
}

// A desktop without a browser: the licence in the program's own window, the
// address there to open elsewhere.
TEST_F(HelpAndAbout, WithoutABrowserTheLicenceShowsInTheProgramsOwnWindow)
{
    giveCopyright("License: GPL-3.0-or-later\n This program is free software under the GNU General Public License\n");
    urls.refuse = true;

    menuItem("mnuAbout")->trigger();
    for (const char* name : {"Label9", "Label10"}) {
        SCOPED_TRACE(name);
        auto* link = qobject_cast<LinkLabel*>(aboutControl(name));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
        auto* window = frmAbout.findChild<QWidget*>("frmAboutText");
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        const QString shown = window->findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(editor::about::kSchoolUrl)));
        EXPECT_TRUE(shown.contains("GNU General Public License", Qt::CaseInsensitive));
        // Hidden again so that isVisible() in the next pass proves the second label opened the
        // window, not the first.
        window->hide();
    }
    EXPECT_EQ(frmAbout.findChildren<QTextBrowser*>().size(), 1);
}

// Sends a move with no button pressed straight to the widget. It is handled before the call
// returns, so the cursor shape can be checked on the next line, and the real pointer plays no
// part.
void hover(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The labels are wider than their texts (the school's name is one word on
// 115 pixels): only the text is a link, for the cursor and for a click.
TEST_F(HelpAndAbout, TheBlankWidthOfALinkLabelIsNoLink)
{
    menuItem("mnuAbout")->trigger();
    for (const char* name : {"Label6", "Label9", "Label10"}) {
        SCOPED_TRACE(name);
        auto* link = qobject_cast<LinkLabel*>(aboutControl(name));
        ASSERT_NE(link, nullptr);
        const QRect text = link->textRect();
        // Makes sure the point tried below is off the text. On a label 115 pixels wide the text
        // may end at 110 at the latest, and the point lies at 113.
        ASSERT_LT(text.right() + 4, link->width()) << "the label has no blank width to try";
        ASSERT_GT(text.width(), 0);
        EXPECT_TRUE(link->rect().contains(text));

        // Level with the middle of the text, so only the horizontal distance can make the
        // difference.
        const QPoint blank(link->width() - 2, text.center().y());
        hover(link, blank);
        EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton, {}, blank);
        hover(link, text.center());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

        // Pressed on the text and let go off it: no click.
        QTest::mousePress(link, Qt::LeftButton, {}, text.center());
        QTest::mouseRelease(link, Qt::LeftButton, {}, blank);
    }
    EXPECT_TRUE(urls.opened.empty());
}

TEST_F(HelpAndAbout, AWindowManagersCloseLeavesTheAboutWindowOpen)
{
    menuItem("mnuAbout")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmAbout));
    // The close box and Alt+F4 come from outside the program: a spontaneous
    // close event. notify() delivers it as it is; sendEvent() would not.
    QCloseEvent fromWindowManager;
    // The flag is protected in QEvent; this helper class of Qt Test is a way to set it from
    // outside.
    QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
    QApplication::instance()->notify(&frmAbout, &fromWindowManager);
    EXPECT_FALSE(fromWindowManager.isAccepted());
    EXPECT_TRUE(frmAbout.isVisible());

    // The program's own way of closing has to keep working although the outside one is ignored.
    QTest::mouseClick(aboutControl("Button1"), Qt::LeftButton);
    EXPECT_FALSE(frmAbout.isVisible());
}

TEST_F(HelpAndAbout, AboutWindowStaysOnTopExceptWhileADialogIsOpen)
{
    menuItem("mnuAbout")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frmAbout));
    // Reads the flags of the native window and not of the widget, and reads them anew at each
    // call, as the waiting checks below need.
    auto onTop = [this] { return frmAbout.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(onTop());

    QDialog dialog(&frmMain);
    // Modality takes effect when a window is shown, so it is set before show().
    dialog.setModal(true);
    dialog.show();
    // The flag may change only after events have been processed, so the check waits for it instead
    // of looking once.
    ASSERT_SOON(!onTop());
    EXPECT_TRUE(frmAbout.isVisible());

    dialog.hide();
    EXPECT_SOON(onTop());
}

} // namespace
