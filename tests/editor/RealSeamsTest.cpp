// The real dialogs, questions and error box behind the seams the other tests fill.
#include "Confirmations.h"
#include "ErrorBox.h"
#include "FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogSettings, BothAskForBankFilesFirstAndTheSaveDialogLeavesTheReplaceQuestionToTheWindow)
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

// Qt's standard buttons, in Russian whatever the desktop's language.
TEST(MessageConfirmations, SaveChangesOffersSaveDontSaveAndCancel)
{
    const struct {
        QMessageBox::StandardButton clicked;
        editor::SaveChangesAnswer answer;
    } cases[] = {
        {QMessageBox::Save, editor::SaveChangesAnswer::Save},
        {QMessageBox::Discard, editor::SaveChangesAnswer::Discard},
        {QMessageBox::Cancel, editor::SaveChangesAnswer::Cancel},
    };
    for (const auto& c : cases) {
        QString text;
        QStringList buttonTexts;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            buttons = box->standardButtons();
            for (QMessageBox::StandardButton b : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                buttonTexts << (box->button(b) ? box->button(b)->text() : QString());
            box->button(c.clicked)->click();
        });
        editor::MessageConfirmations confirmations;
        EXPECT_EQ(confirmations.askSaveChanges(nullptr), c.answer);
        EXPECT_EQ(text, "Сохранить изменения?");
        EXPECT_EQ(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(buttonTexts, (QStringList{"Сохранить", "Не сохранять", "Отмена"}));
    }
}

TEST(MessageConfirmations, ReplacingAFileNeedsYes)
{
    for (const QMessageBox::StandardButton clicked : {QMessageBox::Yes, QMessageBox::No}) {
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(clicked)->click();
        });
        editor::MessageConfirmations confirmations;
        EXPECT_EQ(confirmations.askReplace(nullptr, "/tmp/bank.sb"), clicked == QMessageBox::Yes);
        EXPECT_EQ(text, "Файл «/tmp/bank.sb» уже есть. Заменить его?");
    }
}

} // namespace
