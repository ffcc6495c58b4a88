// «Все вопросы», the print preview and the help window within the screen, every column and tool on it.
#include "EditorTestWindow.h"
#include "WaitChecks.h"

#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using editortest::EditorWindowTest;

// The screen this run was given (TARVELLA_SCREEN, as "1024x768"); the test
// is skipped on any other.
class ScreenFit : public EditorWindowTest {
protected:
    // Without the variable the test is skipped before its body runs. With it, the screen must have
    // exactly the size named, or the assert stops the test: a run meant for 1024x768 cannot pass
    // unnoticed on a larger screen.
    void SetUp() override
    {
        const QString wanted = qEnvironmentVariable("TARVELLA_SCREEN");
        const QSize size = frmMain.screen()->size();
        if (wanted.isEmpty())
            GTEST_SKIP() << "run with TARVELLA_SCREEN and a screen of that size";
        ASSERT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), wanted);
    }

    // The part of the screen left to windows, without task bars and the like.
    QRect room() const { return frmMain.screen()->availableGeometry(); }

    // The window and a title bar's room above it on the screen.
    bool onScreen(const QWidget* window) const
    {
        // A window's geometry leaves out its frame, hence the 24 pixels added on top. Where the
        // room starts at 0, a window at y = 24 passes and one at y = 10 does not, as it would
        // reach up to -14.
        return room().contains(window->geometry().adjusted(0, -24, 0, 0));
    }
};

TEST_F(ScreenFit, TheBankViewShowsEveryColumnOnTheScreen)
{
    menuItem("mnuBank")->trigger();
    auto* view = frmMain.findChild<QWidget*>("frmBank");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_TRUE(onScreen(view)) << view->geometry().width() << " x " << view->geometry().height();
    auto* table = view->findChild<QTableWidget*>("tblBank");
    ASSERT_NE(table, nullptr);
    for (int column = 0; column < table->columnCount(); ++column) {
        SCOPED_TRACE(table->horizontalHeaderItem(column)->text().toStdString());
        // Negative when the view is scrolled past the column's start.
        const int left = table->columnViewportPosition(column);
        EXPECT_GE(left, 0);
        // A narrow column must be in view whole, a wide one with its first 60 pixels: a column 300
        // wide starting at 900 needs a viewport of 960, one 40 wide needs 940.
        EXPECT_LE(left + std::min(table->columnWidth(column), 60), table->viewport()->width());
    }
}

TEST_F(ScreenFit, ThePreviewKeepsItsToolbarWholeOnTheScreen)
{
    bool seen = false;
    // Queued before the trigger, which waits until the preview closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            seen = true;
            EXPECT_TRUE(onScreen(dialog)) << dialog->width() << " x " << dialog->height();
            for (QToolBar* toolbar : dialog->findChildren<QToolBar*>()) {
                auto* more = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
                EXPECT_TRUE(more == nullptr || !more->isVisible()) << "tools behind »";
            }
            dialog->reject();
        }
    });
    menuItem("mnuPrint")->trigger();
    // The checks sit in the timer; without this a preview that never came would pass.
    EXPECT_TRUE(seen);
}

TEST_F(ScreenFit, TheHelpWindowIsOnTheScreen)
{
    // The opener turns the page down, which brings up the program's own help window, the one
    // measured here.
    urls.refuse = true;
    menuItem("mnuHelpF1")->trigger();
    auto* help = frmMain.findChild<QWidget*>("frmHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(onScreen(help)) << help->geometry().y() << " + " << help->height();
}

} // namespace
