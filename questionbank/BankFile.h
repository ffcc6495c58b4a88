// Reads and writes the 40 records of a question bank (*.sb) file.
#pragma once

#include "QuestionBank.h"

#include <string>
#include <string_view>

namespace qb {

// Reads the 40 records of a bank file. The file is opened read-only; bytes
// after record 40 are never read. Throws FileError; on failure nothing of the
// file is returned, so a caller's bank stays as it was.
QuestionBank readBankFile(const std::string& path);

// The 40 records at the start of bytes, as readBankFile reads a file's.
// Throws NotABankFile for bytes that are no bank (a table, a text, a ZIP,
// a length byte above 70), else ShortBankFile when fewer are there.
QuestionBank decodeBankFile(std::string_view bytes);

// Writes the 40 records to a temporary file beside the target, flushes it and
// renames it over the target. Throws FileError; on failure the target is
// untouched and no temporary file is left.
void writeBankFile(const std::string& path, const QuestionBank& bank);

} // namespace qb
