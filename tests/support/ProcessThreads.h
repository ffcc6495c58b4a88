// How many threads the test process has now.
#pragma once

namespace testprocess {

// The threads of this process, the calling one included.
int threadCount();

} // namespace testprocess
