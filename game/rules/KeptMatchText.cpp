// The Russian lines of a kept match: the offer, a match dropped, a file refused, a match not kept.
#include "KeptMatchText.h"

#include "ErrnoReasons.h"
#include "FileError.h"
#include "SystemFiles.h"

#include <cerrno>
#include <filesystem>

namespace tarvella {

namespace {

// As the system writes it: backslashes on Windows.
std::string shownPath(const std::string& path)
{
    // The bytes are taken as UTF-8, as KeptBank keeps them, by building a u8string first; a path
    // made straight from the std::string would be read in the system's own narrow encoding, which
    // on Windows may garble Cyrillic names.
    std::filesystem::path full(std::u8string(path.begin(), path.end()));
    const std::u8string text = full.make_preferred().u8string();
    // char8_t text does not convert to std::string, so its bytes are copied one by one, still
    // UTF-8.
    return {text.begin(), text.end()};
}

std::string fileName(const std::string& path)
{
    // Either separator counts: "/home/a/quiz.dat" has its last slash at index 7, so the name
    // starts at 8, "quiz.dat". A path with no separator is returned whole.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string keptMatchQuestion(const KeptMatch& match, const TeamNames& names)
{
    // Names stand only between dashes or after a colon, so none has to be declined.
    if (names.any())
        return "Продолжить прерванную игру? " + names.shownName(Player::One) + " — " + names.shownName(Player::Two)
               + ", счёт " + std::to_string(match.Points1) + " : " + std::to_string(match.Points2)
               + ", ход: " + names.shownName(match.Mover) + ".";
    return "Продолжить прерванную игру? Счёт " + std::to_string(match.Points1) + " : " + std::to_string(match.Points2)
           + ", ход игрока " + std::to_string(number(match.Mover)) + ".";
}

std::string keptMatchDropLine(const KeptMatchLook& look, const std::string& keptFile)
{
    // Only BankGone and BankChanged use this name. MatchKeeper::look has filled in the match by
    // then; for the other finds the path is empty and the text goes unused.
    const std::string bank = "«" + fileName(look.match.bank.path) + "»";
    // There is no default, so a compiler that warns of unhandled enumerators points here when
    // Found grows.
    switch (look.found) {
    case KeptMatchLook::Found::BankGone:
        return "Прерванная игра не продолжена: её файла вопросов " + bank + " больше нет.";
    case KeptMatchLook::Found::BankChanged:
        return "Прерванная игра не продолжена: её файл вопросов " + bank + " с тех пор изменён.";
    case KeptMatchLook::Found::Refused:
        // One sentence serves every refusal; which check failed stays in look.fault and is not
        // told.
        return "Прерванная игра не продолжена: файл «" + shownPath(keptFile)
               + "» повреждён или записан другой версией игры.";
    case KeptMatchLook::Found::Unreadable:
        return "Прерванная игра не продолжена: файл «" + shownPath(keptFile) + "» не удаётся прочитать ("
               + qb::reasonForErrno(look.error, qb::Language::Russian) + "); он оставлен как есть.";
    case KeptMatchLook::Found::NotAFile:
        return "Прерванная игра не сохраняется: на месте файла «" + shownPath(keptFile)
               + "» папка или устройство; уберите их, чтобы игра сохранялась.";
    case KeptMatchLook::Found::LinkRemoved:
        return "На месте файла прерванной игры «" + shownPath(keptFile)
               + "» была символическая ссылка; она удалена, по ней ничего не прочитано.";
    case KeptMatchLook::Found::OtherCopy:
        return "Игра уже запущена в другом окне: эта копия не продолжает и не сохраняет прерванную игру.";
    case KeptMatchLook::Found::NoFolder:
        // ELOOP is worded as the folder being a link, since the keeper opens it without following
        // its last name; any other errno takes the general wording.
        return "Игра не сохраняется на случай перерыва: папку «" + shownPath(qb::sys::folderOf(keptFile))
               + "» не удаётся открыть ("
               + (look.error == ELOOP ? std::string("это символическая ссылка")
                                      : qb::reasonForErrno(look.error, qb::Language::Russian))
               + ").";
    // Nothing has no news to tell, and a Match is offered through keptMatchQuestion instead.
    case KeptMatchLook::Found::Nothing:
    case KeptMatchLook::Found::Match:
        break;
    }
    return {};
}

std::string keptLinkRemovedSentence(const std::string& keptFile)
{
    // Unlike the drop lines, this and the next sentence end without a full stop, which is left to
    // the caller.
    return "На месте файла прерванной игры «" + shownPath(keptFile)
           + "» появилась символическая ссылка; она удалена, игра сохранена в сам файл";
}

std::string keepFailureSentence(const qb::FileError& error, const std::string& keptFile)
{
    return "Игра не сохраняется на случай перерыва: " + error.russianReason() + " («" + shownPath(keptFile)
           + "»); играть можно дальше";
}

} // namespace tarvella
