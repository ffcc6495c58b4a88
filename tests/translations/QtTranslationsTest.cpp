// Qt's own Russian texts: found whatever the desktop's locale and shown in dialogs and boxes.
#include "QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Button texts may carry an "&" that marks the shortcut letter; its place is no part of the
// wording checked here.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

class QtTranslationsTest : public testing::Test {
protected:
    // Runs once before the suite's first test, so the dialogs built in the tests find the
    // translators installed. The result is static because this function is.
    static void SetUpTestSuite() { installed_ = tarvella::installQtTranslations(); }

    static bool installed_;
};

bool QtTranslationsTest::installed_ = false;

// The test program runs once under a Russian desktop and once under the C
// locale: Qt's texts are Russian under both.
TEST_F(QtTranslationsTest, AreFoundWhateverTheDesktopLocale)
{
    EXPECT_TRUE(installed_);
}

TEST_F(QtTranslationsTest, FileDialogOpensAndCancelsInRussian)
{
    QFileDialog dialog;
    // A native dialog would not offer Qt's own button box to findChild.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(withoutMnemonic(buttons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Открыть"));
    EXPECT_EQ(withoutMnemonic(buttons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Отмена"));
}

TEST_F(QtTranslationsTest, MessageBoxButtonsSpeakRussian)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(withoutMnemonic(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Отмена"));
}

} // namespace
