// Joins the collected media failures into one message and reports it.
#include "MediaFailures.h"

#include <algorithm>

namespace tarvella {

void MediaFailures::add(const std::string& message)
{
    // A missing "free.bmp" fails 200 times in one new match; say it once.
    if (std::find(messages_.begin(), messages_.end(), message) == messages_.end())
        messages_.push_back(message);
}

std::string MediaFailures::message() const
{
    std::string text;
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        if (i > 0) {
            if (!text.empty() && text.back() != '.')
                text += '.';
            text += '\n';
        }
        text += messages_[i];
    }
    return text;
}

void MediaFailures::reportTo(GameView& view) const
{
    if (!empty())
        view.reportError(message());
}

} // namespace tarvella
