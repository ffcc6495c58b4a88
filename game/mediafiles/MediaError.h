// The failure of a picture or sound file, and the error reports the rules hand to the view.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvella {

// What an error box says: the Russian text the players read, and the
// failure's own (English) words, shown only when asked for.
struct ErrorReport {
    std::string text;
    std::string details;

    bool operator==(const ErrorReport&) const = default;
};

// A picture or sound that could not be loaded. what() is the text: the
// reason in a few Russian words as the media layers give it, a whole
// sentence once the window has said which file and what to do. details()
// is the media layer's English message. Neither ends in a full stop.
class MediaError : public std::runtime_error {
public:
    explicit MediaError(const std::string& text, std::string details = {})
        : std::runtime_error(text), details_(std::move(details))
    {
    }

    const std::string& details() const noexcept { return details_; }

private:
    std::string details_;
};

} // namespace tarvella
