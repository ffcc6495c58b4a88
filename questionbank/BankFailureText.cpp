// Sentences for failed bank file reads and writes.
#include "BankFailureText.h"

#include "BankContent.h"
#include "ErrnoReasons.h"
#include "QuestionBank.h"
#include "SystemFiles.h"

namespace qb {

namespace {

// Turns a failed read or write of a bank file into Russian text for an error box. The sentence
// functions say what failed and what to do, the reason functions say why, and withReason joins the
// two into one text. Reads are told apart by the exception's type first and by its error code
// after that; writes go by the code alone.
std::string quoted(const std::string& path)
{
    return "«" + path + "»";
}

} // namespace

std::string readFailureSentence(const FileError& error, const std::string& path)
{
    // Worded to stand in mid-sentence, so the branches that open with the word or need another
    // case build their own.
    const std::string file = "файл вопросов " + quoted(path);
    // The two derived types come before the switch because they know more than a code:
    // NotABankFile carries 106, which no case below names.
    if (dynamic_cast<const NotABankFile*>(&error) != nullptr)
        return "Файл " + quoted(path) + " не открыт: это не банк вопросов.";
    if (const auto* shortFile = dynamic_cast<const ShortBankFile*>(&error))
        return "В файле вопросов " + quoted(path) + " меньше 40 вопросов: прочитано "
               + std::to_string(shortFile->recordsRead())
               + " — файл повреждён или это не файл вопросов; выберите другой.";
    switch (error.code()) {
    case FileError::FileNotFound:
        return "Не найден " + file + " — проверьте имя файла и папку.";
    case FileError::PathNotFound:
        return "Не найдена папка, в которой должен быть " + file + ", — проверьте путь.";
    case FileError::AccessDenied:
        return "Нет доступа к файлу вопросов " + quoted(path)
               + " — проверьте права на файл или выберите другой.";
    case FileError::ReadBeyondEnd:
        return "Файл вопросов " + quoted(path) + " короче 40 вопросов — выберите другой файл.";
    default:
        return "Не удалось прочитать " + file + " — выберите другой файл.";
    }
}

std::string readFailureReason(const FileError& error, const std::string& path)
{
    // The look kept in the exception picks the wording, so a table, a ZIP and a damaged length
    // each get their own advice.
    if (const auto* notABank = dynamic_cast<const NotABankFile*>(&error))
        return notABankReason(notABank->look());
    if (const auto* shortFile = dynamic_cast<const ShortBankFile*>(&error)) {
        // No numeral to agree with: "5 из 40", not "5 вопросов".
        return "файл кончился раньше, чем ожидалось (целых вопросов в нём " + std::to_string(shortFile->recordsRead())
               + " из " + std::to_string(kQuestionCount) + ")";
    }
    switch (error.code()) {
    case FileError::FileNotFound:
        // The open found nothing, yet the name itself exists: that is a link whose target is gone.
        return sys::nameExists(path) ? "это ссылка на файл, которого нет" : "файл не найден";
    case FileError::PathNotFound:
        return "нет папки, в которой он должен быть";
    case FileError::AccessDenied: {
        // One code covers several causes, so the path is looked at again. The kind counts only
        // when that look succeeded; otherwise the answer falls through to missing rights.
        const sys::PathInfo info = sys::pathInfo(path);
        if (info.error == 0 && info.kind == sys::Kind::Folder)
            return "это папка, а не файл";
        if (info.error == 0 && info.kind == sys::Kind::Other)
            return notAFileReason(Language::Russian);
        return "нет прав на чтение этого файла";
    }
    default:
        return error.russianReason();
    }
}

std::string writeFailureSentence(const FileError& error, const std::string& path)
{
    const std::string failed = "Не удалось сохранить файл вопросов " + quoted(path);
    switch (error.code()) {
    case FileError::PathNotFound:
        return failed + ": такой папки нет — выберите другую.";
    case FileError::AccessDenied:
        return failed + ": запись туда запрещена — выберите другую папку или другое имя.";
    case FileError::DiskFull:
        // The promise about the old file rests on writeBankFile, which fills a temporary file and
        // renames it over the target only at the end.
        return failed + ": на диске не хватило места — освободите место или выберите другой диск; прежний файл "
                        "не изменён.";
    default:
        return failed + " — выберите другую папку или другое имя.";
    }
}

std::string missingStartBankSentence(const std::string& folder)
{
    return "Не найден файл вопросов Default.sb в папке " + quoted(folder)
           + " — сохраните банк под этим именем в редакторе.";
}

std::string writeFailureReason(const FileError& error)
{
    switch (error.code()) {
    case FileError::AccessDenied:
        return "нет прав на запись";
    default:
        return error.russianReason();
    }
}

std::string sentenceOf(const std::string& message)
{
    // The empty test must come first, since back() on an empty string is undefined. "файл не
    // найден" gains a full stop, and a message that has one keeps just that.
    return message.empty() || message.back() == '.' ? message : message + '.';
}

std::string withReason(const std::string& sentence, const std::string& reason)
{
    // An empty reason drops the whole second line, so no bare "Причина: " is shown.
    return reason.empty() ? sentence : sentence + "\nПричина: " + sentenceOf(reason);
}

} // namespace qb
