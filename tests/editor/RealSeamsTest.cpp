// The real dialogs and error box behind the seams the other tests fill.
#include "ErrorBox.h"
#include "FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogSettings, BothAskForBankFilesFirstAndTheSaveDialogOverwritesWithoutAsking)
{
    const auto open = editor::makeOpenDialog(nullptr, QDir::tempPath());
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->nameFilters(),
              (QStringList{"Вопросы (*.sb)", "Таблицы (*.csv *.tsv *.txt *.xlsx *.ods)"}));
    EXPECT_EQ(open->selectedNameFilter(), "Вопросы (*.sb)");
    EXPECT_EQ(open->defaultSuffix(), "sb");
    EXPECT_EQ(open->directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());

    const auto save = editor::makeSaveDialog(nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->windowTitle(), "Сохранение файла вопросов");
    EXPECT_EQ(save->nameFilters(), QStringList{"Вопросы (*.sb)"});
    EXPECT_EQ(save->defaultSuffix(), "sb");
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(MessageErrorBox, ShowsACriticalBoxWithCaptionTextAndOk)
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });

    editor::MessageErrorBox errors;
    errors.showError(nullptr, QString::fromLatin1(editor::kApplicationTitle), "File not found.");

    EXPECT_EQ(caption, "Tarvellaeditor");
    EXPECT_EQ(text, "File not found.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
