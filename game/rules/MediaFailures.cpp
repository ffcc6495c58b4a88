// Joins the collected media failures into one report and hands it to the view.
#include "MediaFailures.h"

#include <algorithm>

namespace tarvella {

namespace {

void appendLine(std::string& text, const std::string& line)
{
    if (line.empty())
        return;
    if (!text.empty()) {
        if (text.back() != '.')
            text += '.';
        text += '\n';
    }
    text += line;
}

} // namespace

void MediaFailures::add(ErrorReport failure)
{
    // A missing "free.bmp" fails 200 times in one new match; say it once.
    const auto sameText = [&](const ErrorReport& known) { return known.text == failure.text; };
    if (std::none_of(failures_.begin(), failures_.end(), sameText))
        failures_.push_back(std::move(failure));
}

ErrorReport MediaFailures::report() const
{
    ErrorReport joined;
    for (const ErrorReport& failure : failures_) {
        appendLine(joined.text, failure.text);
        appendLine(joined.details, failure.details);
    }
    return joined;
}

void MediaFailures::reportTo(GameView& view) const
{
    if (!empty())
        view.reportError(report());
}

} // namespace tarvella
