// The «Итоги игры» window: its tables and lists, the print preview, the PDF and the CSV saved.
#include "MatchRecordWindow.h"

#include "FileError.h"
#include "GameLook.h"
#include "RecordCsv.h"
#include "RecordDocument.h"
#include "ReplacementFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace tarvella {

// Shows one match record in a modal window and hands the same record to the print preview, the PDF
// and the CSV. The constructor builds the widgets once; showRecord then stores the record, the
// time and the scale, fill writes the texts and fonts, and fitTables gives the columns, rows and
// missed list their sizes. Saving goes through chooseFile, then writeFile, then reportSaveFailure
// when a reason comes back. The print and save commands read the stored record and time, so
// showRecord has to come before them.
const char* const MatchRecordWindow::kKey = "F3";

namespace {

// Letters at the design's scale of the game, 1024 x 768.
constexpr int kTitlePixels = 28;
constexpr int kTextPixels = 17;
constexpr int kButtonPixels = 19;

const QColor kWrongColour{160, 0, 0};

// The column order of tblRecord. It has to match the list of headings given in the constructor,
// because fill and fitTables use these names as indexes.
enum Column { Order, Cell, Team, Question, Answer, Verdict, RightAnswer, ColumnCount };

// The tables only show text, so editing, selection and focus are off and the keyboard stays with
// the buttons. With no horizontal scroll bar, columns wider than the table would be cut, which is
// why fitTables shares out the width. The parent owns the table.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = table->palette();
    colours.setColor(QPalette::Text, look::Navy);
    table->setPalette(colours);
    return table;
}

// The table that receives the item through setItem owns it and deletes it when another takes its
// place, so callers free nothing.
QTableWidgetItem* item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    return cell;
}

// TimeUp shares the red of Wrong. Waiting, Unfilled and Unrecorded keep the navy of the ordinary
// text.
QColor verdictColour(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Right:
        return look::Green;
    case Judgement::Wrong:
    case Judgement::TimeUp:
        return kWrongColour;
    default:
        return look::Navy;
    }
}

QString missedLine(const RecordRow& row)
{
    // The four texts go in with one arg call, which fills their places in a single pass, so a
    // percent sign with a digit inside a question is not taken for a place to fill.
    return QStringLiteral("№ %1. %2 — верный ответ: %3 (%4, %5)")
        .arg(row.question)
        .arg(row.questionText, variantCaption(row.right, row.rightText), row.cell, judgementText(row.judgement));
}

} // namespace

// Builds the widgets empty; their texts from the record and their fonts come later from fill, so
// the window can be filled again for another record. Child widgets belong to the window. The
// default dialog runner simply calls exec, and setDialogRunner can replace it.
MatchRecordWindow::MatchRecordWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , runDialog_([](QDialog& dialog) { return dialog.exec(); })
{
    setObjectName(QStringLiteral("MatchRecord"));
    setWindowTitle(QStringLiteral("Итоги игры"));
    // Over the game, which waits until it is closed.
    setWindowModality(Qt::ApplicationModal);
    QPalette background = palette();
    background.setColor(QPalette::Window, look::SkyBlue);
    setPalette(background);
    setAutoFillBackground(true);

    lblRecordTitle = new QLabel(QStringLiteral("Итоги игры"), this);
    lblRecordTitle->setObjectName(QStringLiteral("lblRecordTitle"));
    lblRecordBank = new QLabel(this);
    lblRecordBank->setObjectName(QStringLiteral("lblRecordBank"));
    for (QLabel* label : {lblRecordTitle, lblRecordBank})
        look::setTextColour(label, look::Navy);

    tblTotals = makeTable(this, "tblTotals",
                          {QStringLiteral("Команда"), QStringLiteral("Попаданий"), QStringLiteral("Очков"),
                           QStringLiteral("Верных ответов")});
    // The totals table never scrolls, since fill makes it exactly as tall as its rows. Fixed
    // sections and no word wrap keep each row at the height counted there.
    tblTotals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblTotals->setWordWrap(false);
    tblTotals->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblTotals->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    tblRecord = makeTable(this, "tblRecord",
                          {QStringLiteral("№"), QStringLiteral("Клетка"), QStringLiteral("Команда"),
                           QStringLiteral("Вопрос"), QStringLiteral("Ответ команды"), QStringLiteral("Итог"),
                           QStringLiteral("Верный ответ")});
    // Wrapped questions can make a row very tall; scrolling by pixels lets its lower lines be
    // reached instead of jumping from row to row.
    tblRecord->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    lblMissed = new QLabel(this);
    lblMissed->setObjectName(QStringLiteral("lblMissed"));
    look::setTextColour(lblMissed, look::Navy);
    lstMissed = new QListWidget(this);
    lstMissed->setObjectName(QStringLiteral("lstMissed"));
    lstMissed->setWordWrap(true);
    lstMissed->setSelectionMode(QAbstractItemView::NoSelection);
    lstMissed->setFocusPolicy(Qt::NoFocus);
    look::setTextColour(lstMissed, look::Navy);

    // The key's name is taken from kKey, so the hint follows if that constant changes.
    lblRecordKeys = new QLabel(QStringLiteral("%1 — итоги в любой момент игры, Esc — закрыть").arg(QLatin1String(kKey)),
                               this);
    lblRecordKeys->setObjectName(QStringLiteral("lblRecordKeys"));
    look::setTextColour(lblRecordKeys, look::Navy);

    btnRecordPrint = new QPushButton(QStringLiteral("Печать…"), this);
    btnRecordPrint->setObjectName(QStringLiteral("btnRecordPrint"));
    btnRecordPdf = new QPushButton(QStringLiteral("Сохранить PDF…"), this);
    btnRecordPdf->setObjectName(QStringLiteral("btnRecordPdf"));
    btnRecordCsv = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    btnRecordCsv->setObjectName(QStringLiteral("btnRecordCsv"));
    btnRecordClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnRecordClose->setObjectName(QStringLiteral("btnRecordClose"));
    // Enter does not print or save by chance.
    for (QPushButton* button : {btnRecordPrint, btnRecordPdf, btnRecordCsv, btnRecordClose}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnRecordPrint, &QPushButton::clicked, this, &MatchRecordWindow::printRecord);
    connect(btnRecordPdf, &QPushButton::clicked, this, &MatchRecordWindow::saveRecordPdf);
    connect(btnRecordCsv, &QPushButton::clicked, this, &MatchRecordWindow::saveRecordCsv);
    // Closing goes through reject, the same way out that Esc takes in a QDialog.
    connect(btnRecordClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // Made without a parent; addLayout below gives it to the window's layout, which then owns it.
    // The row of buttons is handled alike.
    auto* heading = new QHBoxLayout;
    heading->addWidget(lblRecordTitle);
    heading->addSpacing(16);
    heading->addWidget(lblRecordBank, 1);
    layout->addLayout(heading);
    layout->addWidget(tblTotals);
    // Only the record table has a stretch factor here, so spare height goes to it and not to the
    // totals or the missed list, whose heights are fixed in fill and fitTables.
    layout->addWidget(tblRecord, 3);
    layout->addWidget(lblMissed);
    layout->addWidget(lstMissed);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblRecordKeys, 1);
    for (QPushButton* button : {btnRecordPrint, btnRecordPdf, btnRecordCsv, btnRecordClose})
        buttons->addWidget(button);
    layout->addLayout(buttons);
}

// The order matters: fill sets the fonts, which the later measuring depends on, fitToGame sets the
// window's size, and only a shown window with an active layout has the real table widths that
// fitTables reads.
void MatchRecordWindow::showRecord(const MatchRecord& record, const DesignScale& scale)
{
    // A copy is kept, so a later resize, print or save works from what was shown and does not
    // depend on the caller's record staying alive.
    record_ = record;
    // The time is taken once here, so the window, the suggested file name, the PDF and the printed
    // pages all carry the same moment.
    when_ = QDateTime::currentDateTime();
    scale_ = scale;
    fill();
    fitToGame();
    show();
    // Applies the layout at once instead of waiting for the event loop; otherwise fitTables could
    // measure old widths. The direct call to fitTables is needed because a new record shown at an
    // unchanged size may bring no resize event.
    layout()->activate();
    fitTables();
    raise();
    activateWindow();
}

// Rewrites everything that depends on the record or the scale. It can run repeatedly: rows are set
// to the new count, setItem replaces old items, and the missed list is cleared first.
void MatchRecordWindow::fill()
{
    const QFont text = look::sansFont(scale_.fontPixels(kTextPixels), false);
    const QFont bold = look::sansFont(scale_.fontPixels(kTextPixels), true);
    setFont(text);
    lblRecordTitle->setFont(look::sansFont(scale_.fontPixels(kTitlePixels), true));
    lblRecordBank->setText(record_.bankTitle + QStringLiteral(" · ")
                           + QLocale(QLocale::Russian).toString(when_, QStringLiteral("d MMMM yyyy, HH:mm")));
    for (QTableWidget* table : {tblTotals, tblRecord}) {
        table->setFont(text);
        table->horizontalHeader()->setFont(bold);
    }
    for (QPushButton* button : {btnRecordPrint, btnRecordPdf, btnRecordCsv, btnRecordClose})
        button->setFont(look::sansFont(scale_.fontPixels(kButtonPixels), false));

    tblTotals->setRowCount(int(record_.totals.size()));
    for (int row = 0; row < int(record_.totals.size()); ++row) {
        const TeamTotals& totals = record_.totals[std::size_t(row)];
        tblTotals->setItem(row, 0, item(totals.team));
        tblTotals->setItem(row, 1, item(QString::number(totals.hits), Qt::AlignCenter));
        tblTotals->setItem(row, 2, item(QString::number(totals.points), Qt::AlignCenter));
        tblTotals->setItem(row, 3,
                           item(QStringLiteral("%1 из %2").arg(totals.answeredRight).arg(totals.asked), Qt::AlignCenter));
    }
    // One line of text plus scaled padding. The fixed height below adds the header, the rows and
    // both frame edges: a 28 pixel header, two rows of 30 and a frame of 1 make 28 + 60 + 2 = 90.
    const int totalsRow = QFontMetrics(text).height() + scale_.length(10);
    tblTotals->verticalHeader()->setDefaultSectionSize(totalsRow);
    tblTotals->horizontalHeader()->setFixedHeight(QFontMetrics(bold).height() + scale_.length(8));
    tblTotals->setFixedHeight(tblTotals->horizontalHeader()->height() + tblTotals->rowCount() * totalsRow
                              + 2 * tblTotals->frameWidth());

    // Setting the count first also drops the rows left over from a longer record. setItem needs
    // the row to exist already.
    tblRecord->setRowCount(int(record_.rows.size()));
    for (int index = 0; index < int(record_.rows.size()); ++index) {
        const RecordRow& row = record_.rows[std::size_t(index)];
        tblRecord->setItem(index, Order, item(QString::number(row.order), Qt::AlignCenter));
        tblRecord->setItem(index, Cell, item(row.cell, Qt::AlignCenter));
        tblRecord->setItem(index, Team, item(row.team));
        tblRecord->setItem(index, Question, item(QStringLiteral("№ %1. %2").arg(row.question).arg(row.questionText)));
        tblRecord->setItem(index, Answer, item(variantCaption(row.chosen, row.chosenText)));
        QTableWidgetItem* verdict = item(judgementText(row.judgement), Qt::AlignCenter);
        // Colour and bold are set on the item itself, so they override the table's navy text and
        // plain font for this one cell.
        verdict->setForeground(verdictColour(row.judgement));
        verdict->setFont(bold);
        tblRecord->setItem(index, Verdict, verdict);
        tblRecord->setItem(index, RightAnswer, item(variantCaption(row.right, row.rightText)));
    }

    lstMissed->clear();
    lstMissed->setFont(text);
    lblMissed->setFont(bold);
    // Three cases, tested in this order: an empty record has no missed questions either, so asking
    // about missed first would claim that every question was answered right.
    if (record_.rows.empty())
        lblMissed->setText(QStringLiteral("В этой игре ещё не задано ни одного вопроса."));
    else if (record_.missed.empty())
        lblMissed->setText(QStringLiteral("Никто не ответил верно: таких вопросов нет."));
    else
        lblMissed->setText(QStringLiteral("Никто не ответил верно (%1):").arg(record_.missed.size()));
    // The indexes in missed point into rows of the same record, so both have to come from one
    // recordOf call.
    for (const std::size_t index : record_.missed)
        lstMissed->addItem(missedLine(record_.rows[index]));
    // With nothing missed the list is hidden and the layout gives its height to the record table;
    // the label above still says why.
    lstMissed->setVisible(!record_.missed.empty());
}

void MatchRecordWindow::fitToGame()
{
    // Most of the game's window, whatever the screen, centred on it.
    const QWidget* game = parentWidget() ? parentWidget()->window() : nullptr;
    // mapToGlobal starts from the inner corner of the game's window, so its frame and title bar
    // are left out. Without a parent, a 1024 by 768 area at the screen's origin stands in.
    const QRect area = game ? QRect(game->mapToGlobal(QPoint(0, 0)), game->size()) : QRect(0, 0, 1024, 768);
    // Whole-number arithmetic, multiplied before it is divided so that nothing is lost early: 1024
    // by 768 gives 962 by 706. Placed round the centre point 511, 383, the window then starts at
    // 30, 30.
    const QSize size(area.width() * 94 / 100, area.height() * 92 / 100);
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The base class handles the event first; then the columns are shared out anew, because a new
// width changes how the questions wrap and so how tall each row must be.
void MatchRecordWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitTables();
}

// Works from the outside in: column widths first, then row heights, then the height of the missed
// list. It reads the current fonts and sizes and stores nothing, so it can be called after any
// change.
void MatchRecordWindow::fitTables()
{
    // The short columns as wide as their contents, the texts sharing the rest.
    for (const int column : {Order, Cell, Team, Verdict})
        tblRecord->resizeColumnToContents(column);
    int taken = 0;
    for (const int column : {Order, Cell, Team, Verdict})
        taken += tblRecord->columnWidth(column);
    // Room for the vertical scroll bar is set aside even while it is hidden, since taller rows may
    // bring it up and it would then take width from the texts.
    const int scrollBar = tblRecord->verticalScrollBar()->sizeHint().width();
    // At least 300 pixels are shared, however narrow the window. Of a room of 600, Question gets
    // 240 and Answer 180; the last column stretches over what is left, about 180 and the scroll
    // bar's place when that is hidden.
    const int room = std::max(300, tblRecord->width() - 2 * tblRecord->frameWidth() - scrollBar - taken);
    tblRecord->setColumnWidth(Question, room * 40 / 100);
    tblRecord->setColumnWidth(Answer, room * 30 / 100);
    tblRecord->horizontalHeader()->setStretchLastSection(true);
    // Must follow the column widths, because each row's height comes from its texts wrapped at
    // those widths.
    tblRecord->resizeRowsToContents();

    // As tall as its lines, up to a quarter of the window; the rest is the record's.
    const QFontMetrics letters(lstMissed->font());
    // The width a line of the list can use. The lower limit of 100 keeps the measuring below from
    // wrapping at a tiny or negative width before the list has a real size.
    const int width = std::max(100, lstMissed->width() - 2 * lstMissed->frameWidth() - scrollBar);
    // Adds up the wrapped height of each line plus a little spacing. The rectangle's height of
    // 100000 is only a ceiling high enough not to limit the text.
    int lines = 2 * lstMissed->frameWidth() + 4;
    for (int index = 0; index < lstMissed->count(); ++index)
        lines += letters.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, lstMissed->item(index)->text()).height()
                 + 4;
    // The upper limit is itself raised to the lower one, as std::clamp needs the low bound not
    // above the high one. With letters 20 high in a window of 706, the list is between 28 and 176
    // pixels tall, and longer lists scroll.
    lstMissed->setFixedHeight(std::clamp(lines, letters.height() + 8, std::max(letters.height() + 8, height() / 4)));
}

QString MatchRecordWindow::saveFolder() const
{
    // The folder is checked again each time, because it may have been removed since, for instance
    // with a memory stick.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    const QFileInfo working(QDir::currentPath());
    if (working.isDir() && working.isWritable())
        return working.absoluteFilePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty Documents path means that the platform names none; the home folder is used then, so
    // the dialog always gets a starting folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Returns before remembering anything when the dialog is cancelled. Otherwise the folder is kept
// as soon as a file is chosen, before it is written, so after a failed save the next dialog opens
// there again.
QString MatchRecordWindow::chooseFile(const QString& title, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, title, saveFolder(), filter);
    dialog.setObjectName(QStringLiteral("RecordSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added by the dialog when the typed name has no suffix, so a plain name still gets csv or
    // pdf.
    dialog.setDefaultSuffix(suffix);
    // The record window stays on top, so a dialog without the same hint could open beneath it. The
    // failure box and the print preview set it for the same reason.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setFont(font());
    QList<QUrl> places;
    // The two folders are offered beside the file list only where they exist; a missing one is
    // skipped, not shown as a dead entry.
    for (const QString& folder : {QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            places << QUrl::fromLocalFile(QDir(folder).absolutePath());
    dialog.setSidebarUrls(places);
    // Hours and minutes are joined by a hyphen because Windows allows no colon in a file name.
    // Year, month and day come in that order, so the files sort by time.
    dialog.selectFile(QStringLiteral("Итоги игры %1.%2").arg(when_.toString(QStringLiteral("yyyy-MM-dd HH-mm")), suffix));
    // An accepted dialog may still have no selected file, and first() on an empty list is not
    // allowed, so both tests come before it.
    if (runDialog_(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().first();
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void MatchRecordWindow::reportSaveFailure(const QString& path, const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(),
                    QStringLiteral("Итоги не сохранены в файл «%1».\nПричина: %2.\nВыберите другую папку или другое имя.")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("RecordSaveFailure"));
    // The path and the reason are shown letter for letter; with automatic detection, characters
    // such as angle brackets could be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    runDialog_(box);
}

namespace {

// The one way the game writes a file: through a new one renamed over it.
// The reason in Russian words when it fails, "" when it worked.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    // FileError is caught before the general handler because it has a reason in Russian; other
    // standard exceptions give their what() text as it is. No standard exception leaves this
    // function, so the button handlers need only test the returned text.
    try {
        // The length goes along with the pointer, since a PDF may contain zero bytes that would
        // end a plain C string.
        qb::platform::replaceWholeFile(path.toStdString(), {bytes.constData(), std::size_t(bytes.size())});
    } catch (const qb::FileError& error) {
        return QString::fromStdString(error.russianReason());
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

void MatchRecordWindow::saveRecordCsv()
{
    const QString path = chooseFile(QStringLiteral("Сохранить итоги как таблицу"), QStringLiteral("Таблица CSV (*.csv)"),
                                    QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The bytes are built only once a file has been chosen. An empty reason means that the file
    // was written, and success is not announced.
    if (const QString reason = writeFile(path, csvBytes(recordTable(record_))); !reason.isEmpty())
        reportSaveFailure(path, reason);
}

void MatchRecordWindow::saveRecordPdf()
{
    const QString path = chooseFile(QStringLiteral("Сохранить итоги в PDF"), QStringLiteral("Документ PDF (*.pdf)"),
                                    QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The pages are laid out afresh for the file by recordPdf and written whole from memory, so a
    // layout problem cannot leave a half-written file at the path.
    if (const QString reason = writeFile(path, recordPdf(record_, when_)); !reason.isEmpty())
        reportSaveFailure(path, reason);
}

// The printer and the dialog live only for this call. The printer is declared first and so is
// destroyed last, after the dialog that holds a pointer to it.
void MatchRecordWindow::printRecord()
{
    QPrinter printer(QPrinter::HighResolution);
    // Done before the preview is created, so its first pages already have the A4 layout and
    // margins that the PDF uses.
    setUpRecordPage(printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("RecordPrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Печать итогов игры"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Most of the game's screen, as the window itself takes.
    dialog.resize(size());
    // Connected before the dialog runs, as the preview asks for its pages once it is shown and
    // again when the settings change. Each request paints the whole record onto the printer it
    // passes, so page breaks follow that printer's size.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [this](QPrinter* target) { paintRecord(*target, record_, when_); });
    runDialog_(dialog);
}

} // namespace tarvella
