// Reads and writes the 40 records of a question bank (*.sb) file.
#pragma once

#include "QuestionBank.h"

#include <string>

namespace qb {

// Reads the 40 records of a bank file. The file is opened read-only; bytes
// after record 40 are never read. Throws FileError; on failure nothing of the
// file is returned, so a caller's bank stays as it was.
QuestionBank readBankFile(const std::string& path);

// Writes the 40 records to a temporary file beside the target, flushes it and
// renames it over the target. Throws FileError; on failure the target is
// untouched and no temporary file is left.
void writeBankFile(const std::string& path, const QuestionBank& bank);

} // namespace qb
