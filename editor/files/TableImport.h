// A spreadsheet table opened in the editor as a new bank, and its refusal.
#pragma once

#include "CommandFailure.h"
#include "QuestionBank.h"

#include <QString>

#include <stdexcept>

class QWidget;

namespace editor {

inline constexpr const char* kTableFilter = "Таблицы (*.csv *.tsv *.txt *.xlsx *.ods)";
// The object name of the box that tells of a skipped header row.
inline constexpr const char* kTableNoteName = "tableNote";

// A table that cannot become a bank; what() is the whole text of the error
// box, every fault on a line of its own.
class TableRejected : public CommandFailure {
public:
    using CommandFailure::CommandFailure;
};

// Whether "Открыть" reads this file as a spreadsheet table instead of a bank.
bool isTablePath(const QString& path);

// Whether the table came under a bank's name (*.sb): the note says so.
enum class TableUnderBankName { No, Yes };

// The 40 questions of a table file, or TableRejected. A header row skipped
// above them, or a table that was named as a bank, is told in a small box
// over noteParent that waits for nothing.
qb::QuestionBank importTable(const QString& path, QWidget* noteParent,
                             TableUnderBankName underBankName = TableUnderBankName::No);

} // namespace editor
