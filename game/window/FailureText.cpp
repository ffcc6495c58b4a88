// The Russian texts of the game's failed pictures, sounds, banks and start-up.
#include "FailureText.h"

#include "BankFailureText.h"
#include "FileError.h"

#include <filesystem>

namespace tarvella {

namespace {

// Read by bankWayOut() for start-up boxes only; until setShippedFilesComeBack() is called, those
// suggest saving a bank as Default.sb.
bool shippedFilesComeBack = false;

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
    // u8string() gives char8_t in C++20, which does not convert to std::string, so the bytes are
    // copied one by one, unchanged.
    return {text.begin(), text.end()};
}

// Asked anew at each call, so a box names the folder current when its text is made; current_path()
// throws if the system cannot tell it.
std::string workingFolder()
{
    return utf8(std::filesystem::current_path());
}

// The open dialog's path has forward slashes on Windows too; the box shows
// the system's own.
std::string shownPath(const std::string& path)
{
    // Going through char8_t makes the bytes read as UTF-8. absolute() puts a relative path under
    // the working folder without needing the file to exist, so a missing bank can still be named:
    // on Windows "C:/Banks/a.sb" is shown as "C:\Banks\a.sb".
    std::filesystem::path full = std::filesystem::absolute(std::u8string(path.begin(), path.end()));
    return utf8(full.make_preferred());
}

// Two ways out are given in every case; bankPlays adds the button that keeps the earlier bank, and
// atStartUp adds a line on Default.sb. Button names come from the header's constants, so the text
// follows them when they are reworded.
std::string bankWayOut(bool atStartUp, bool bankPlays)
{
    std::string text = "Нажмите «" + std::string(kOpenAnotherBank) + "», чтобы выбрать файл вопросов, или «"
                       + kTakeShippedBank + "», чтобы играть на 40 вопросах, поставляемых с игрой.";
    if (bankPlays)
        text += std::string(" «") + kKeepBank + "» — игра продолжится на прежнем банке.";
    if (atStartUp) {
        text += shippedFilesComeBack
                    ? "\nЧтобы игра снова начинала со стандартного банка, удалите «Default.sb» из папки "
                          + quoted(workingFolder()) + ": при следующем запуске он вернётся."
                    : "\nЧтобы игра начинала с вашего банка, сохраните его в редакторе под именем Default.sb в папке "
                          + quoted(workingFolder()) + ".";
    }
    return text;
}

} // namespace

void setShippedFilesComeBack(bool comeBack)
{
    shippedFilesComeBack = comeBack;
}

// The reason gets no full stop here; bankFailure() appends its own after the call.
std::string withReason(const std::string& sentence, const std::string& reason)
{
    return reason.empty() ? sentence : sentence + "\nПричина: " + reason;
}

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

ErrorReport bankFailure(const std::exception& error, const std::string& path, bool atStartUp, bool bankPlays)
{
    // The pointer form of the cast gives nullptr for any other exception instead of throwing, and
    // the reason then falls back to an internal error.
    const auto* fileError = dynamic_cast<const qb::FileError*>(&error);
    const std::string sentence = atStartUp ? "Не удалось загрузить банк вопросов " + quoted(shownPath(path))
                                                 + ", с которого игра начинает."
                                           : "Не удалось загрузить банк вопросов " + quoted(shownPath(path)) + ".";
    const std::string reason =
        fileError ? qb::readFailureReason(*fileError, path) : std::string("внутренняя ошибка игры");
    // The way out a paragraph of its own, found at a glance.
    return {withReason(sentence, reason) + ".\n\n" + bankWayOut(atStartUp, bankPlays), error.what()};
}

ErrorReport bankMissing()
{
    // Both flags are false: there is no earlier bank to keep, and the Default.sb advice is left to
    // start-up boxes. No exception lies behind this box, so the second part stays empty.
    return {"Банк вопросов не загружен, а без него нельзя стрелять.\n\n" + bankWayOut(false, false), {}};
}

ErrorReport startUpFailure(const std::exception& error)
{
    // The text names waves.mp3 for any MediaError, whichever file raised it; what() becomes the
    // reason line and details() the report's second part.
    if (const auto* media = dynamic_cast<const MediaError*>(&error))
        return {withReason("Игра не запустилась: не удалось открыть звук «waves.mp3» в папке " + quoted(workingFolder())
                               + " — запустите игру из папки с её файлами или положите туда исправный звуковой файл "
                                 "с этим именем.",
                           media->what()),
                media->details()};
    return {"Игра не запустилась из-за внутренней ошибки — установите её заново.", error.what()};
}

ErrorReport unexpectedFailure(const std::exception& error)
{
    return {unexpectedFailureSentence(), error.what()};
}

// Kept apart from unexpectedFailure() so that the sentence can be had without an exception. It
// promises that the game goes on, so it suits failures during play; startUpFailure() has its own
// wording.
std::string unexpectedFailureSentence()
{
    return "Команда не выполнена из-за внутренней ошибки; игра продолжается.";
}

} // namespace tarvella
