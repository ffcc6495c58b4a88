// What became of a bank on disk since the editor last read or wrote it, in words for the question before a save.
#pragma once

#include "SystemFiles.h"

#include <QString>

namespace editor {

// "" when the file is as the editor left it; else what changed: removed,
// replaced by another file, or written anew (its size and time).
QString diskChange(const qb::sys::FileStamp& then, const qb::sys::FileStamp& now);

} // namespace editor
