// The real dialogs and error box behind the seams the other tests fill.
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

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

        QObject context;
        bool refused = false;
        const QString page = bin.filePath("Help.html");
        editor::DesktopUrlOpener().openDocument(QUrl::fromLocalFile(page), &context, [&] { refused = true; });
        qputenv("PATH", path);
        QTRY_VERIFY(context.findChildren<QProcess*>().isEmpty());
        EXPECT_EQ(refused, c.refused);
        QFile asked(bin.filePath("asked"));
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(asked.readAll()).trimmed(), page);
    }
}

} // namespace
