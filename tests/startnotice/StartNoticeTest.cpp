// The start-up notice, from the program's own start or a launcher: shown once in a box over the window, never inherited.
#include "CaseName.h"
#include "StartNotice.h"
#include "WaitChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#ifdef Q_OS_WIN
#include <cstdlib>
#endif

namespace {

// Looks the box up afresh by its object name among the window's descendants; null means that no
// such box exists, whether not yet made or already deleted.
QMessageBox* noticeOver(const QWidget& window)
{
    return window.findChild<QMessageBox*>(QStringLiteral("startNotice"));
}

// As a launcher leaves it: the system's own text, UTF-16 on Windows.
void putInTheEnvironment(const QString& text)
{
#ifdef Q_OS_WIN
    _wputenv((QString::fromLatin1(tarvella::kStartNoticeVariable) + QLatin1Char('=') + text).toStdWString().c_str());
#else
    qputenv(tarvella::kStartNoticeVariable, text.toUtf8());
#endif
}

// The two ways a notice comes: left by the program's own start, or by a
// launcher in the environment.
struct Passing {
    const char* name;
    void (*leave)(const QString& text);
};

void PrintTo(const Passing& passing, std::ostream* out)
{
    *out << passing.name;
}

class StartNoticePassed : public testing::TestWithParam<Passing> {};

TEST_P(StartNoticePassed, IsShownOnceOverTheWindowAndLeavesTheEnvironment)
{
    const QString text = QStringLiteral("Не удалось подготовить папку «Тарвелла».\n\nВторая строка.");
    GetParam().leave(text);
    QWidget window;
    window.show();

    tarvella::showStartNotice(&window);
    EXPECT_FALSE(qEnvironmentVariableIsSet(tarvella::kStartNoticeVariable)) << "a program it starts would inherit it";
    ASSERT_SOON(noticeOver(window) && noticeOver(window)->isVisible());
    QPointer<QMessageBox> box = noticeOver(window);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(window.isVisible()) << "the box must not stand in the window's place";

    box->button(QMessageBox::Ok)->click();
    ASSERT_SOON(box.isNull());

    tarvella::showStartNotice(&window); // the notice was taken: nothing more
    QApplication::processEvents();
    EXPECT_EQ(noticeOver(window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(StartNotice, StartNoticePassed, testing::Values(
    Passing{"ByTheProgram", [](const QString& text) { tarvella::setStartNotice(text); }},
    Passing{"ByALauncher", putInTheEnvironment}),
    testcases::ByName());

// The program's own notice says what is wrong now; a launcher's is taken
// out of the environment all the same.
TEST(StartNotice, TheProgramsOwnNoticeComesFirst)
{
    putInTheEnvironment(QStringLiteral("от программы запуска"));
    tarvella::setStartNotice(QStringLiteral("своё"));
    QWidget window;
    window.show();

    tarvella::showStartNotice(&window);
    EXPECT_FALSE(qEnvironmentVariableIsSet(tarvella::kStartNoticeVariable));
    ASSERT_SOON(noticeOver(window) && noticeOver(window)->isVisible());
    EXPECT_EQ(noticeOver(window)->text(), QStringLiteral("своё"));
}

TEST(StartNotice, AnEmptyOrBlankNoticeShowsNothing)
{
    for (const char* value : {"", "  \n "}) {
        qputenv(tarvella::kStartNoticeVariable, value);
        tarvella::setStartNotice(QString::fromUtf8(value));
        QWidget window;
        tarvella::showStartNotice(&window);
        QApplication::processEvents();
        EXPECT_EQ(noticeOver(window), nullptr) << '"' << value << '"';
        EXPECT_FALSE(qEnvironmentVariableIsSet(tarvella::kStartNoticeVariable));
    }
}

} // namespace
