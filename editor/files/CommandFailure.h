// A failed editor command whose error box text is already whole: a Russian sentence, then the detail.
#pragma once

#include <stdexcept>

namespace editor {

class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace editor
