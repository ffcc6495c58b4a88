// The Russian texts of the game's error boxes: what failed, why, and what to do.
#pragma once

#include "MediaError.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace tarvella {

// A failure already put in the words of its box.
class ExplainedFailure : public std::runtime_error {
public:
    explicit ExplainedFailure(ErrorReport report)
        : std::runtime_error(report.text), report_(std::move(report))
    {
    }

    const ErrorReport& report() const noexcept { return report_; }

private:
    ErrorReport report_;
};

// Whether a file deleted from the working folder comes back from the
// shipped files at the next start: an installed game in the user's own
// folder. Told once, before the main window is built.
void setShippedFilesComeBack(bool comeBack);

// A sentence, then "Причина: " and the reason on a line of its own.
std::string withReason(const std::string& sentence, const std::string& reason);

// A picture or sound of the working folder that could not be used.
std::string pictureFailureSentence(const std::string& fileName);
std::string soundFailureSentence(const std::string& fileName);

// The buttons of a bank box, in this order.
inline constexpr const char* kOpenAnotherBank = "Открыть другой…";
inline constexpr const char* kTakeShippedBank = "Стандартный банк";
inline constexpr const char* kKeepBank = "Оставить прежний";
inline constexpr const char* kQuitGame = "Выйти из игры";

// The bank read at start-up or chosen with "Открыть" could not be read; the
// caught exception is a qb::FileError or anything else. bankPlays: a bank
// read whole earlier goes on serving the match.
ErrorReport bankFailure(const std::exception& error, const std::string& path, bool atStartUp, bool bankPlays);

// No bank was chosen and none is loaded.
ErrorReport bankMissing();

// The box shown when the game cannot start.
ErrorReport startUpFailure(const std::exception& error);

// A failure the game has no words of its own for.
ErrorReport unexpectedFailure(const std::exception& error);
std::string unexpectedFailureSentence();

} // namespace tarvella
