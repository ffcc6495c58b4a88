// The failure of a picture or sound file, as the media layers report it to the rules.
#pragma once

#include <stdexcept>

namespace tarvella {

// A picture or sound that could not be loaded; what() is the message for the
// error box, without the full stop.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarvella
