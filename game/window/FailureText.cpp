// Sentences for the game's failed pictures, sounds, banks and start-up.
#include "FailureText.h"

#include "BankFailureText.h"
#include "FileError.h"
#include "GameView.h"

#include <filesystem>

namespace tarvella {

namespace {

// Builds the Russian sentences for failed pictures, sounds, banks and start-up, naming the file
// and folder where that helps the player. The bank and start-up functions choose their sentence by
// the dynamic type of the caught exception, and fall back to an internal-error sentence for other
// types.
std::string quoted(const std::string& text)
{
    return "«" + text + "»";
}

std::string workingFolder()
{
    return std::filesystem::current_path().string();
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
    // The pointer form of the cast gives null for another exception type instead of throwing.
    const auto* fileError = dynamic_cast<const qb::FileError*>(&error);
    if (fileError == nullptr)
        return unexpectedFailureSentence();
    // Only a missing file at start-up is explained by the folder alone; the same error for a bank
    // chosen in the dialog goes on to the sentence with the full path.
    if (atStartUp && fileError->code() == qb::FileError::FileNotFound)
        return qb::missingStartBankSentence(workingFolder());
    // Resolved against the working folder, so "Default.sb" in /games becomes /games/Default.sb;
    // the file need not exist.
    const std::filesystem::path full = std::filesystem::absolute(path);
    return qb::readFailureSentence(*fileError, full.string());
}

std::string startUpFailureText(const std::exception& error)
{
    // TForm1's constructor opens waves.mp3 outside guarded(), so a MediaError from there stops the
    // start, and the sentence names that file.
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
