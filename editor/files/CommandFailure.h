// A failed editor command: its error box's Russian text, whole, and the system's own words behind it.
#pragma once

#include <stdexcept>
#include <string>

namespace editor {

class CommandFailure : public std::runtime_error {
public:
    // details: the library's or the system's message, for the box's
    // details only; the text never needs it to be understood.
    explicit CommandFailure(const std::string& text, std::string details = {})
        : std::runtime_error(text), details_(std::move(details))
    {
    }

    const std::string& details() const noexcept { return details_; }

private:
    std::string details_;
};

} // namespace editor
