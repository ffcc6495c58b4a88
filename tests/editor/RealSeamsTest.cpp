// The real dialogs, questions and error box behind the seams the other tests fill.
#include "Confirmations.h"
#include "DialogMemory.h"
#include "DialogSettingsFixture.h"
#include "EditorMemory.h"
#include "EditorTitle.h"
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
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using dialogtest::choose;
using dialogtest::FileDialogSettings;

// Runs the real file dialogs, message boxes and settings memory, without the fakes used elsewhere.
// File dialogs are either answered through the choose helper or built and inspected without a
// choice. A message box blocks its caller, so those tests first queue a zero timer that finds the
// active box, copies what it shows and closes it, and only then ask the question. What was copied
// is compared once the call has returned. The memory tests write with one object and read with
// another, so the values must pass through the settings.
TEST_F(FileDialogSettings, OpenAndSaveEachStartWhereTheyLastChoseAFileWithItsFilter)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    // Three separate folders, so that a dialog opening in the other one's place, or in the
    // starting folder, cannot pass.
    QDir(folders.path()).mkdir("tables");
    QDir(folders.path()).mkdir("banks");
    QDir(folders.path()).mkdir("start");
    const QString tables = folders.filePath("tables");
    const QString banks = folders.filePath("banks");
    const QString start = folders.filePath("start");
    // The table is empty: the dialog needs a file to choose, and nothing here reads it.
    QFile table(tables + "/вопросы.xlsx");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.close();
    const QString tableFilter = QString::fromUtf8(editor::kTableFilter);
    const QString bankFilter = QString::fromUtf8(editor::kBankFilter);

    editor::QtFileDialogs dialogs;
    auto openDialog = [&] { return dialogs.openFileName(nullptr, start); };
    auto saveDialog = [&] { return dialogs.saveFileName(nullptr); };
    EXPECT_EQ(choose(openDialog, table.fileName(), tableFilter), table.fileName());
    // No filter is passed here, so the bank filter expected below is the save dialog's own.
    EXPECT_EQ(choose(saveDialog, banks + "/химия.sb"), banks + "/химия.sb");

    // Each dialog its own place, read back from the settings. The dialogs
    // go before the folder does: on Windows a folder a dialog watches stays
    // until the dialog lets it go.
    {
        // The starting folder is given but must lose to the remembered one.
        const auto open = editor::makeOpenDialog(nullptr, start);
        EXPECT_EQ(open->directory().absolutePath(), tables);
        EXPECT_EQ(open->selectedNameFilter(), tableFilter);
        const auto save = editor::makeSaveDialog(nullptr);
        EXPECT_EQ(save->directory().absolutePath(), banks);
        EXPECT_EQ(save->selectedNameFilter(), bankFilter);
    }
    // The same place read straight from the memory, without a dialog in between.
    EXPECT_EQ(editor::rememberedPlace(editor::kOpenDialogKey).folder, tables);

    // A cancelled dialog leaves the place as it was.
    EXPECT_EQ(choose(openDialog, QString()), std::nullopt);
    EXPECT_EQ(editor::makeOpenDialog(nullptr, start)->directory().absolutePath(), tables);

    // A remembered folder since removed: where the dialog starts otherwise.
    ASSERT_TRUE(QDir(tables).removeRecursively());
    // Folder and filter are judged apart: the folder falls back to the given start, while the
    // table filter is still remembered.
    const auto afterRemoval = editor::makeOpenDialog(nullptr, start);
    EXPECT_EQ(afterRemoval->directory().absolutePath(), start);
    EXPECT_EQ(afterRemoval->selectedNameFilter(), tableFilter);
}

TEST_F(FileDialogSettings, TheColumnsShowWholeEntries)
{
    const auto dialog = editor::makeOpenDialog(nullptr, QDir::currentPath());
    dialog->show();
    // The sizes are read only once the window is really on screen, when its columns have been laid
    // out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    const QLocale locale = QLocale::system();
    // Indexed by column, so the order matters: name, size, kind, date. The kind is left empty
    // because the loop below skips column 2. The size comes to about 123.45 MiB, long in digits as
    // well as in unit, and size and date follow the system's locale as the view's own entries do.
    const QString longest[] = {
        "Химия, 9 класс: вопросы 1–40.sb",
        locale.formattedDataSize(Q_INT64_C(123) * 1024 * 1024 + 456 * 1024),
        "",
        locale.toString(QDateTime(QDate(2026, 12, 16), QTime(22, 58)), QLocale::ShortFormat),
    };
    for (int column : {0, 1, 3}) {
        SCOPED_TRACE(column);
        // The text's width in the view's font plus 8 pixels, so that an entry which only just fits
        // does not pass.
        EXPECT_GT(view->header()->sectionSize(column), metrics.horizontalAdvance(longest[column]) + 8);
    }
    // All four columns side by side without scrolling.
    EXPECT_SOON(view->viewport()->width() >= view->header()->length())
        << "viewport " << view->viewport()->width() << ", columns " << view->header()->length() << " ("
        << view->header()->sectionSize(0) << ", " << view->header()->sectionSize(1) << ", "
        << view->header()->sectionSize(2) << ", " << view->header()->sectionSize(3) << "), view " << view->width()
        << ", dialog " << dialog->width() << ", scroll bar " << view->verticalScrollBar()->isVisible();
    dialog->hide();
}

// The open dialog shows banks and tables together at first, so a teacher's
// .xlsx is there without choosing another filter.
TEST_F(FileDialogSettings, OpenShowsBanksAndTablesTogetherSaveAsksForABankAndLeavesTheReplaceQuestionToTheWindow)
{
    const auto open = editor::makeOpenDialog(nullptr, QDir::tempPath());
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    // The order counts: the combined filter comes first and is the one selected below when none is
    // remembered.
    EXPECT_EQ(open->nameFilters(), (QStringList{"Вопросы и таблицы (*.sb *.csv *.tsv *.txt *.xlsx *.ods)",
                                                "Вопросы (*.sb)", "Таблицы (*.csv *.tsv *.txt *.xlsx *.ods)"}));
    EXPECT_EQ(open->selectedNameFilter(), "Вопросы и таблицы (*.sb *.csv *.tsv *.txt *.xlsx *.ods)");
    EXPECT_EQ(open->defaultSuffix(), "sb");
    // Both sides go through QDir, so a difference in how the temporary folder is written does not
    // fail the test.
    EXPECT_EQ(open->directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());

    const auto save = editor::makeSaveDialog(nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->windowTitle(), "Сохранение файла вопросов");
    EXPECT_EQ(save->nameFilters(), QStringList{"Вопросы (*.sb)"});
    EXPECT_EQ(save->defaultSuffix(), "sb");
    // With Qt's own question left on, a teacher replacing a file would be asked twice: by the
    // dialog and by the window.
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

// The recent files and the window's place outlive the run, in the user's settings.
TEST_F(FileDialogSettings, TheEditorsMemoryIsKeptForTheNextRun)
{
    const QStringList files{QStringLiteral("/школа/Химия.sb"), QStringLiteral("/школа/Default.sb")};
    // The length is given because the fifth byte is zero: without it the array would end after
    // four bytes. The stored place must come back whole, zero included.
    const QByteArray place("\x01\xd9\xd0\xcb\x00\x03", 6);
    {
        // Starts from empty settings, so what is read later was written here. The object is gone
        // before the next one reads.
        editor::SettingsMemory memory;
        EXPECT_TRUE(memory.recentFiles().isEmpty());
        EXPECT_TRUE(memory.windowPlace().isEmpty());
        memory.setRecentFiles(files);
        memory.setWindowPlace(place);
    }
    // A fresh object stands for the next run: it was never given the values, so it can only have
    // them from the settings.
    const editor::SettingsMemory nextRun;
    EXPECT_EQ(nextRun.recentFiles(), files);
    EXPECT_EQ(nextRun.windowPlace(), place);
}

// The Russian text in the box, the library's English behind its details.
TEST(MessageErrorBox, ShowsACriticalBoxWithCaptionTextDetailsAndOk)
{
    QString caption;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Queued before the error is shown, because showing it returns only after the box is closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assert leaves only this lambda, not the test; the checks after the call then
        // fail on the values left unset.
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });

    tarvella::MessageErrorBox errors;
    errors.showError(nullptr, QString::fromLatin1(editor::kApplicationTitle),
                     "Не найден файл вопросов «a.sb».\nПричина: файл не найден.", "File not found.");

    EXPECT_EQ(caption, "Tarvellaeditor");
    EXPECT_EQ(text, "Не найден файл вопросов «a.sb».\nПричина: файл не найден.");
    EXPECT_EQ(details, "File not found.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A file's name or a typed text that looks like markup is shown as typed.
TEST(MessageConfirmations, NamesAndTextsAreShownAsPlainText)
{
    // Qt's labels guess the format by default and would render such text as a heading with a line
    // break instead of showing the tags.
    const QString markup = QStringLiteral("<h1>ВНИМАНИЕ<br>Проверено"); // no slash, which Windows paths turn round
    std::vector<std::pair<QString, QString>> shown; // the text and the informative text, as the labels show them
    // Serves one box, so it has to be called again before each question.
    const auto answerNextBox = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QString informative;
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // Looks at the label's format and not only at its text, since the text reads the
                // same whether or not it is rendered. Empty labels show nothing and are passed
                // over.
                if (label->textFormat() != Qt::PlainText && !label->text().isEmpty())
                    ADD_FAILURE() << "rich text: " << label->text().toStdString();
                // Keeps the last label holding the markup. For the second question that is the
                // informative text, as the heading above it does not contain the markup; the other
                // two questions are judged by the main text.
                if (label->text().contains(markup))
                    informative = label->text();
            }
            shown.emplace_back(box->text(), informative);
            // Closes the box with no button clicked, which the overwrite question must take as a
            // refusal.
            box->reject();
        });
    };
    editor::MessageConfirmations confirmations;
    answerNextBox();
    confirmations.askReplace(nullptr, markup + QStringLiteral(".sb"));
    answerNextBox();
    confirmations.askSaveAnyway(nullptr, QString::fromUtf8(editor::kUnfinishedBankHeading), markup, 3);
    answerNextBox();
    EXPECT_FALSE(confirmations.askOverwriteChanged(nullptr, markup + QStringLiteral(".sb"), QStringLiteral("файл удалён")))
        << "a box closed unanswered overwrites nothing";
    // One entry for each question; with fewer, the indexes below would run past the end.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].first.contains(QDir::toNativeSeparators(markup))); // a path, as the system writes it
    EXPECT_EQ(shown[1].second, markup);
    EXPECT_TRUE(shown[2].first.contains(QDir::toNativeSeparators(markup) + QStringLiteral(".sb»")));
}

// Qt's standard buttons, in Russian whatever the desktop's language.
TEST(MessageConfirmations, SaveChangesOffersSaveDontSaveAndCancel)
{
    // Pairs each button with the answer it must give, so two answers swapped by mistake would
    // fail.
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
            // A missing button adds an empty text, so it shows up as a failed comparison and not
            // as a crash.
            for (QMessageBox::StandardButton b : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                buttonTexts << (box->button(b) ? box->button(b)->text() : QString());
            // The click also closes the box and lets the question return.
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
    // The refusal is tried as well, so an answer that was always yes would not pass.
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
        // With the system's own separators, as a teacher knows the path.
        EXPECT_EQ(text, "Файл «" + QDir::toNativeSeparators("/tmp/bank.sb") + "» уже есть. Заменить его?");
    }
}

} // namespace
