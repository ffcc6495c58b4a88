// Turns a spreadsheet table into the editor's 40 questions, or lists why not.
#include "TableImport.h"

#include "EditorTitle.h"
#include "BankTable.h"
#include "PathNames.h"
#include "TableFile.h"

#include <QFile>
#include <QMessageBox>

namespace editor {
namespace {

// A word on the table beside the window, which the teacher may read or close:
// the bank is open all the same. A later import replaces it.
void showNote(QWidget* parent, const std::string& text)
{
    delete parent->findChild<QMessageBox*>(QString::fromLatin1(kTableNoteName));
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromLatin1(kApplicationTitle),
                                QString::fromStdString(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText); // a file's name is no markup
    box->setObjectName(QString::fromLatin1(kTableNoteName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace

bool isTablePath(const QString& path)
{
    return banktable::isTableFileName(path.toStdString());
}

qb::QuestionBank importTable(const QString& path, QWidget* noteParent, TableUnderBankName underBankName)
{
    const banktable::TableFileRead read = banktable::readTableFile(path.toStdString());
    const std::string name = "«" + PathFileName(path.toStdString()) + "»";
    const std::string table = underBankName == TableUnderBankName::Yes
                                  ? "Файл " + name + " — это таблица, а не банк вопросов; таблица"
                                  : "Таблица " + name;
    if (!read.failure.empty())
        throw TableRejected(table + " не открыта: " + read.failure + ".");
    // Texts over 70 characters and characters 1251 lacks come in as typed
    // ones would; the list before saving names them.
    if (read.table.ok() || (read.failure.empty() && banktable::onlyTextsToMend(read.table))) {
        std::string note = read.table.note;
        if (!read.table.ok())
            note = (note.empty() ? "" : note + "; ")
                   + "тексты длиннее 70 знаков и знаки, которых нет в кодировке Windows-1251, открыты как есть — "
                     "перед сохранением редактор их назовёт";
        if (underBankName == TableUnderBankName::Yes)
            note = (note.empty() ? "" : note + "; ") + "сохраните банк под новым именем";
        if (!note.empty())
            showNote(noteParent, table + " открыта; " + note + ".");
        return read.table.bank;
    }
    // The error box scrolls a long list; past the first hundred it only counts.
    std::string text = table + " не открыта, в ней есть ошибки:";
    for (const std::string& line : banktable::problemLines(read.table))
        text += "\n" + line;
    throw TableRejected(text);
}

} // namespace editor
