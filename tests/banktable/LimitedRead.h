// A question table read with the reader held to a memory and a time limit, where the system can hold it.
#pragma once

#include <string>

namespace banktable {

struct LimitedRead {
    std::string outcome; // "over memory", "over time", or what the reader said
};

// The reader's failure and every problem it found, one a line; or how it
// broke the limits.
LimitedRead readLimited(const std::string& path);

} // namespace banktable
