// The launcher's notice: shown once in a box over the window, never inherited.
#include "StartNotice.h"
#include "WaitChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Looks the box up afresh by its object name among the window's descendants; null means that no
// such box exists, whether not yet made or already deleted.
QMessageBox* noticeOver(const QWidget& window)
{
    return window.findChild<QMessageBox*>(QStringLiteral("startNotice"));
}

TEST(StartNotice, IsShownOnceOverTheWindowAndLeavesTheEnvironment)
{
    const QString text = QStringLiteral("Не удалось подготовить папку «Тарвелла».\n\nВторая строка.");
    qputenv(tarvella::kStartNoticeVariable, text.toUtf8());
    QWidget window;
    window.show();

    tarvella::showStartNotice(&window);
    EXPECT_FALSE(qEnvironmentVariableIsSet(tarvella::kStartNoticeVariable)) << "a program it starts would inherit it";
    // The box need not be up when showStartNotice returns, so the check runs the event loop while
    // it waits.
    ASSERT_SOON(noticeOver(window) && noticeOver(window)->isVisible());
    // QPointer turns null when the box is deleted, so the wait after the click can see it go
    // without touching a dead object.
    QPointer<QMessageBox> box = noticeOver(window);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(window.isVisible()) << "the box must not stand in the window's place";

    box->button(QMessageBox::Ok)->click();
    ASSERT_SOON(box.isNull());

    tarvella::showStartNotice(&window); // the variable is gone: nothing more
    // Lets a box that was only queued appear before its absence is checked.
    QApplication::processEvents();
    EXPECT_EQ(noticeOver(window), nullptr);
}

TEST(StartNotice, AnEmptyOrBlankNoticeShowsNothing)
{
    for (const char* value : {"", "  \n "}) {
        qputenv(tarvella::kStartNoticeVariable, value);
        QWidget window;
        tarvella::showStartNotice(&window);
        QApplication::processEvents();
        EXPECT_EQ(noticeOver(window), nullptr) << '"' << value << '"';
        // Checked apart from the box: a notice with nothing to show must still be removed from the
        // environment.
        EXPECT_FALSE(qEnvironmentVariableIsSet(tarvella::kStartNoticeVariable));
    }
}

} // namespace
