// The «Итоги игры» window: the match's record on screen, printed, saved as PDF or CSV.
#pragma once

#include "DesignScale.h"
#include "MatchRecord.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tarvella {

// Over the game, modal until closed (Esc or «Закрыть»): the questions asked
// in order, the teams' totals and the questions nobody answered right, with
// the print preview, the PDF and the CSV.
class MatchRecordWindow : public QDialog {
    Q_OBJECT
public:
    // The key that opens it from the game.
    static const char* const kKey; // "F3"

    explicit MatchRecordWindow(QWidget* parent);

    // Fills the window with the record, its letters at the game's scale,
    // sized to the game's window, and shows it.
    void showRecord(const MatchRecord& record, const DesignScale& scale);
    const MatchRecord& record() const { return record_; }

    // Runs each modal dialog the window opens (the save dialogs, the print
    // preview, a failure's box) and returns its result; tests answer them.
    using DialogRunner = std::function<int(QDialog&)>;
    void setDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    // The commands of its buttons.
    void printRecord();
    void saveRecordPdf();
    void saveRecordCsv();

    // The folder the save dialogs start in: the last one a file was saved
    // to, else the working folder where it can be written, else Documents.
    QString saveFolder() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The file chosen in a save dialog, "" when it was cancelled.
    QString chooseFile(const QString& title, const QString& filter, const QString& suffix);
    void reportSaveFailure(const QString& path, const QString& reason);
    void fill();
    void fitToGame();
    // The columns, rows and the list of questions missed to the width the
    // window gives them.
    void fitTables();

    MatchRecord record_;
    QDateTime when_;
    DesignScale scale_;
    QString lastFolder_;
    DialogRunner runDialog_;

    QLabel* lblRecordTitle = nullptr;
    QLabel* lblRecordBank = nullptr;
    QTableWidget* tblTotals = nullptr;
    QTableWidget* tblRecord = nullptr;
    QLabel* lblMissed = nullptr;
    QListWidget* lstMissed = nullptr;
    QLabel* lblRecordKeys = nullptr;
    QPushButton* btnRecordPrint = nullptr;
    QPushButton* btnRecordPdf = nullptr;
    QPushButton* btnRecordCsv = nullptr;
    QPushButton* btnRecordClose = nullptr;
};

} // namespace tarvella
