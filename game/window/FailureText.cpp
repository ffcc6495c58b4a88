// Sentences for the game's failed pictures, sounds, banks and start-up.
#include "FailureText.h"

#include "BankFailureText.h"
#include "FileError.h"
#include "GameView.h"

#include <filesystem>

namespace tarvella {

namespace {

std::string quoted(const std::string& text)
{
    return "«" + text + "»";
}

// Paths are UTF-8 on every system: string(), and a path made of a narrow
// string, are the ANSI code page on Windows, where a teacher's «Документы»
// would come out garbled.
std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string workingFolder()
{
    return utf8(std::filesystem::current_path());
}

} // namespace

std::string pictureFailureSentence(const std::string& fileName)
{
    return "Не удалось открыть картинку " + quoted(fileName) + " в папке " + quoted(workingFolder())
           + " — положите туда исправный рисунок BMP с этим именем.";
}

std::string soundFailureSentence(const std::string& fileName)
{
    return "Не удалось воспроизвести звук " + quoted(fileName) + " из папки " + quoted(workingFolder())
           + " — положите туда исправный звуковой файл с этим именем.";
}

std::string bankFailureSentence(const std::exception& error, const std::string& path, bool atStartUp)
{
    const auto* fileError = dynamic_cast<const qb::FileError*>(&error);
    if (fileError == nullptr)
        return unexpectedFailureSentence();
    if (atStartUp && fileError->code() == qb::FileError::FileNotFound)
        return qb::missingStartBankSentence(workingFolder());
    // The open dialog's path has forward slashes on Windows too; the box
    // shows the system's own.
    std::filesystem::path full = std::filesystem::absolute(std::u8string(path.begin(), path.end()));
    return qb::readFailureSentence(*fileError, utf8(full.make_preferred()));
}

std::string startUpFailureText(const std::exception& error)
{
    const bool media = dynamic_cast<const MediaError*>(&error) != nullptr;
    const std::string sentence = media ? "Игра не запустилась: не удалось открыть звук «waves.mp3» в папке "
                                             + quoted(workingFolder())
                                             + " — запустите игру из папки с её файлами или положите туда "
                                               "исправный звуковой файл с этим именем."
                                       : "Игра не запустилась из-за внутренней ошибки — установите её заново.";
    return qb::withDetail(sentence, error.what());
}

std::string unexpectedFailureSentence()
{
    return "Команда не выполнена из-за внутренней ошибки; игра продолжается.";
}

} // namespace tarvella
