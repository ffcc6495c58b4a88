// The real dialogs, questions and error box behind the seams the other tests fill.
#include "Confirmations.h"
#include "DialogMemory.h"
#include "ErrorBox.h"
#include "FileDialogs.h"
#include "TableImport.h"
#include "UrlOpener.h"
#include "WaitChecks.h"

#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QTreeView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test; unset when `value` is null.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The user's settings and home folder in temporary folders: the dialogs
// read and write settings, and name the home folder's Documents and the like.
class FileDialogSettings : public testing::Test {
protected:
    FileDialogSettings()
    {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settings_.path());
        for (const char* folder : {"Documents", "Downloads", "Desktop"})
            QDir(home_.path()).mkdir(folder);
    }

    QString homeFolder(const char* name) const { return QDir(home_.path()).absoluteFilePath(name); }

    QTemporaryDir settings_;
    QTemporaryDir home_;
    EnvironmentVariable homeVariable_{"HOME", QFile::encodeName(home_.path())};
    EnvironmentVariable configVariable_{"XDG_CONFIG_HOME", QByteArray()};
};

// Chooses `file` with `filter` in the dialog `show` brings up, or cancels it when `file` is empty.
std::optional<QString> choose(const std::function<std::optional<QString>()>& show, const QString& file,
                              const QString& filter = {})
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
    });
    return show();
}

TEST_F(FileDialogSettings, OpenAndSaveEachStartWhereTheyLastChoseAFileWithItsFilter)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    QDir(folders.path()).mkdir("tables");
    QDir(folders.path()).mkdir("banks");
    QDir(folders.path()).mkdir("start");
    const QString tables = folders.filePath("tables");
    const QString banks = folders.filePath("banks");
    const QString start = folders.filePath("start");
    QFile table(tables + "/вопросы.xlsx");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.close();
    const QString tableFilter = QString::fromUtf8(editor::kTableFilter);
    const QString bankFilter = QString::fromUtf8(editor::kBankFilter);

    editor::QtFileDialogs dialogs;
    auto openDialog = [&] { return dialogs.openFileName(nullptr, start); };
    auto saveDialog = [&] { return dialogs.saveFileName(nullptr); };
    EXPECT_EQ(choose(openDialog, table.fileName(), tableFilter), table.fileName());
    EXPECT_EQ(choose(saveDialog, banks + "/химия.sb"), banks + "/химия.sb");

    // Each dialog its own place, read back from the settings.
    const auto open = editor::makeOpenDialog(nullptr, start);
    EXPECT_EQ(open->directory().absolutePath(), tables);
    EXPECT_EQ(open->selectedNameFilter(), tableFilter);
    const auto save = editor::makeSaveDialog(nullptr);
    EXPECT_EQ(save->directory().absolutePath(), banks);
    EXPECT_EQ(save->selectedNameFilter(), bankFilter);
    EXPECT_EQ(editor::rememberedPlace(editor::kOpenDialogKey).folder, tables);

    // A cancelled dialog leaves the place as it was.
    EXPECT_EQ(choose(openDialog, QString()), std::nullopt);
    EXPECT_EQ(editor::makeOpenDialog(nullptr, start)->directory().absolutePath(), tables);

    // A remembered folder since removed: where the dialog starts otherwise.
    ASSERT_TRUE(QDir(tables).removeRecursively());
    const auto afterRemoval = editor::makeOpenDialog(nullptr, start);
    EXPECT_EQ(afterRemoval->directory().absolutePath(), start);
    EXPECT_EQ(afterRemoval->selectedNameFilter(), tableFilter);
}

TEST_F(FileDialogSettings, TheSideBarOffersTheUsualFoldersAndTheColumnsShowWholeEntries)
{
    const auto dialog = editor::makeOpenDialog(nullptr, QDir::currentPath());
    EXPECT_EQ(dialog->sidebarUrls(),
              (QList<QUrl>{QUrl::fromLocalFile(homeFolder("Documents")), QUrl::fromLocalFile(homeFolder("Downloads")),
                           QUrl::fromLocalFile(homeFolder("Desktop")),
                           QUrl::fromLocalFile(QDir::current().absolutePath())}));

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    const QLocale locale = QLocale::system();
    const QString longest[] = {
        "Химия, 9 класс: вопросы 1–40.sb",
        locale.formattedDataSize(Q_INT64_C(123) * 1024 * 1024 + 456 * 1024),
        "",
        locale.toString(QDateTime(QDate(2026, 12, 16), QTime(22, 58)), QLocale::ShortFormat),
    };
    for (int column : {0, 1, 3}) {
        SCOPED_TRACE(column);
        EXPECT_GT(view->header()->sectionSize(column), metrics.horizontalAdvance(longest[column]) + 8);
    }
    // All four columns side by side without scrolling.
    EXPECT_SOON(view->viewport()->width() >= view->header()->length());
    dialog->hide();
}

TEST_F(FileDialogSettings, BothAskForBankFilesFirstAndTheSaveDialogLeavesTheReplaceQuestionToTheWindow)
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
        ASSERT_SOON(context.findChildren<QProcess*>().isEmpty());
        EXPECT_EQ(refused, c.refused);
        QFile asked(bin.filePath("asked"));
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(asked.readAll()).trimmed(), page);
    }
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
