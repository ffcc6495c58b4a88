// The Russian sentences that lead the game's error boxes: what failed and what to do.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tarvella {

// A failure whose what() is already the whole text of its box: a sentence
// from below, then the failure's own message.
class ExplainedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture or sound of the working folder that could not be used.
std::string pictureFailureSentence(const std::string& fileName);
std::string soundFailureSentence(const std::string& fileName);

// The bank read at start-up or chosen with "Открыть" could not be read; the
// caught exception is a qb::FileError or anything else.
std::string bankFailureSentence(const std::exception& error, const std::string& path, bool atStartUp);

// The whole text of the box shown when the game cannot start.
std::string startUpFailureText(const std::exception& error);

// A failure the game has no words of its own for.
std::string unexpectedFailureSentence();

} // namespace tarvella
