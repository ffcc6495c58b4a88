// The editor's main window TfrmMain: one question at a time, the file menu, help and About.
#pragma once

#include "BankDocument.h"
#include "Confirmations.h"
#include "EditorMemory.h"
#include "EditorStore.h"
#include "SystemFiles.h"
#include "UnsavedChanges.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

class TfrmAbout;

namespace tarvella {
class ErrorBox;
} // namespace tarvella

namespace editor {
class BankOverview;
class ClassPreview;
class FileDialogs;
class HelpWindow;
class UrlOpener;
} // namespace editor

// The editor's main window: one question of the bank at a time, the menu of
// file commands, help and the About window. The edit fields and radio
// buttons are a view of the question at CurrentNumber; the store takes them
// on a move, and when a save has its file name.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    TfrmMain(editor::FileDialogs& dialogs, tarvella::ErrorBox& errors, editor::UrlOpener& urls,
             QWidget* parent = nullptr);

    // Where the recent files and the window's size and place are kept
    // between runs (this run only unless set); the window takes its kept
    // size and place at once.
    void setMemory(editor::EditorMemory& memory);

    // The About window is created after this one; "О программе" shows it.
    void setAboutWindow(TfrmAbout* about);

    // Opens a bank or a table as «Открыть» does, without the dialog: the file
    // the program was started with (a bank opened from the file manager).
    // A failure is shown in the error box and changes nothing.
    void openFile(const QString& path);

    const editor::EditorStore& store() const { return store_; }

    // Where the questions before losing or changing work are asked; message
    // boxes unless set.
    void setConfirmations(editor::Confirmations& confirmations) { confirmations_ = &confirmations; }
    // Whether the bank, with what is on screen, differs from the file last
    // opened or saved (an imported table is in no file yet).
    bool hasUnsavedChanges() const;

    void CommitQuestion();
    void ShowQuestion();
    void UpdateCounters();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void sbtnRightClick();
    void sbtnLeftClick();
    void Button2Click();
    void Button3Click();
    void mnuNewClick();
    void mnuUndoClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuPrintClick();
    void mnuPdfKeyClick();
    void mnuPdfSheetClick();
    void mnuExitClick();
    void mnuHelpF1Click();
    void mnuAboutClick();
    void mnuBankClick();
    void mnuClassPreviewClick();
    // A row of the whole bank's table: like a move by the arrows, to that question.
    void goToQuestion(int number);

private:
    void buildControls();
    void buildMenu();
    void FormCreate();
    void ReadQuestionFile();
    void readFile(const QString& path);
    // «Сохранить» writes to the bank's own file and asks a name only for a
    // bank of none; «Сохранить как…» always asks.
    enum class SaveMode { ToItsFile, AskTheName };
    bool WriteQuestionFile(SaveMode mode); // whether the file was written
    bool saveBank(SaveMode mode);          // with its error box; whether the file was written
    // The file «Сохранить» writes without asking: the bank file last opened
    // or saved; empty for a new bank or an imported table.
    QString saveTarget() const;
    // With unsaved changes, asks whether to save them first; false when the
    // command must not go on (cancelled, or the save did not happen).
    bool askToSaveChanges();
    // Lists what is unfinished in the bank and the texts a save would
    // change; false after "go back".
    bool bankMayBeSaved();
    editor::ScreenQuestion screenQuestion() const;
    // The bank as «Сохранить» would write it, named after its file, for paper.
    editor::BankDocument printedDocument(editor::PrintLayout layout, const QString& title) const;
    // The title typed in the print preview for this bank, else its name.
    QString printTitle() const;
    QString bankName() const;
    void exportPdf(editor::PrintLayout layout);
    void showFileCaption(const QString& path);
    void rememberRecentFile(const QString& path);
    void showRecentFiles(); // «Недавние» as the memory has them
    void openRecentFile(const QString& path);
    void showCaption(const QString& base);
    void refreshCaption(); // the base caption, marked with "*" while changes are unsaved
    void showTexts(); // the four texts of the current question into the edit fields
    void setNumberText(const QString& text);
    void uncheckVariants();
    // An empty bank of no file, question 1 on screen, as at start.
    void showEmptyBank();
    // Before a clear or an import: the bank, the screen and its file, for «Отменить».
    void keepUndoStep();
    // Ctrl+1..3: marks that variant right, wherever the cursor is.
    void markVariant(int variant);
    // Tab reaches the variants at the marked one, else the first, and never
    // marks one by itself: only that button takes Tab.
    void fixVariantTabStop();
    // Enter in one field goes on to the next: question, variants, next question.
    void enterPressed(QLineEdit* field);
    // Runs a command; a failure ends it where it happened and is shown in an
    // error box, the steps before it stay done.
    template <typename Command> void runCommand(Command&& command);

    editor::FileDialogs& dialogs_;
    tarvella::ErrorBox& errors_;
    editor::UrlOpener& urls_;
    TfrmAbout* about_ = nullptr;
    editor::BankOverview* bankOverview_ = nullptr;
    editor::ClassPreview* classPreview_ = nullptr;
    editor::HelpWindow* helpWindow_ = nullptr; // when the desktop cannot show the help page

    editor::MessageConfirmations messageConfirmations_;
    editor::Confirmations* confirmations_ = &messageConfirmations_;

    editor::RunMemory runMemory_;
    editor::EditorMemory* memory_ = &runMemory_;

    editor::EditorStore store_;
    editor::UnsavedChanges unsaved_;
    // What «Отменить» brings back, the latest last.
    struct UndoStep {
        qb::QuestionBank bank; // with the screen as it was
        std::int32_t currentNumber = 1;
        QString bankPath;
        bool bankIsTable = false;
        QString captionBase;
        editor::UnsavedChanges unsaved;
    };
    std::vector<UndoStep> undoSteps_;
    QString captionBase_;
    QString bankPath_; // the file last opened or saved; empty for a new bank
    bool bankIsTable_ = false;
    QString printTitle_;     // typed in the print preview
    QString printTitleBank_; // for this bank file; another bank has its own name again // bankPath_ is a table, whatever its name: saved under a name of its own
    // That file as the editor last read or wrote it, to tell a change by
    // another program before a save writes over it.
    qb::sys::FileStamp bankStamp_;
    bool leaving_ = false; // "Выход" has asked already
    QString openDialogFolder_; // the program's own folder

    QLabel* Label1 = nullptr;
    QLabel* lblNumber = nullptr;
    QLabel* lblBoard = nullptr;    // whose board the question hides in
    QLabel* lblCounters = nullptr; // what the counters count, in a word
    QToolButton* sbtnLeft = nullptr;
    QToolButton* sbtnRight = nullptr;
    QGroupBox* Gb = nullptr;
    QLineEdit* EditQuestion = nullptr;
    QRadioButton* rb1 = nullptr;
    QRadioButton* rb2 = nullptr;
    QRadioButton* rb3 = nullptr;
    QButtonGroup* variantGroup_ = nullptr;
    QLineEdit* Editv1 = nullptr;
    QLineEdit* Editv2 = nullptr;
    QLineEdit* Editv3 = nullptr;
    QLabel* lblS1 = nullptr;
    QLabel* lblS2 = nullptr;
    QLabel* lblS3 = nullptr;
    std::array<QLabel*, 3> variantKeys_{}; // lblKey1..3: the key that marks each variant
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QMenu* mnuRecent = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QMenu* mnuExportPdf = nullptr;
    QAction* mnuPdfKey = nullptr;
    QAction* mnuPdfSheet = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuUndo = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuBank = nullptr;
    QAction* mnuClassPreview = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpF1 = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* actPrevious = nullptr; // PgUp, Alt+Left: ◄
    QAction* actNext = nullptr;     // PgDn, Alt+Right: ►
    std::array<QAction*, 3> markActions_{}; // Ctrl+1..3
};
