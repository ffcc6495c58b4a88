// Turns a spreadsheet table into the editor's 40 questions, or lists why not.
#include "TableImport.h"

#include "PathNames.h"
#include "TableFile.h"

#include <QFile>

namespace editor {
namespace {

// An error box taller than this would leave the screen.
constexpr std::size_t kProblemsShown = 20;

} // namespace

bool isTablePath(const QString& path)
{
    return banktable::isTableFileName(path.toStdString());
}

qb::QuestionBank importTable(const QString& path)
{
    const banktable::TableFileRead read = banktable::readTableFile(QFile::encodeName(path).toStdString());
    const std::string name = "Таблица «" + PathFileName(path.toStdString()) + "» не открыта";
    if (!read.failure.empty())
        throw TableRejected(name + ": " + read.failure + ".");
    const auto& problems = read.table.problems;
    if (problems.empty())
        return read.table.bank;
    std::string text = name + ", в ней есть ошибки:";
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
        text += "\n" + problems[i].message;
    if (problems.size() > kProblemsShown)
        text += "\n… и ещё " + std::to_string(problems.size() - kProblemsShown);
    throw TableRejected(text);
}

} // namespace editor
