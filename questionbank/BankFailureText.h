// The Russian sentence that leads an error box about a bank file: what failed and what to do.
#pragma once

#include "FileError.h"

#include <string>

namespace qb {

// Reading the file at path failed with error.
std::string readFailureSentence(const FileError& error, const std::string& path);

// Writing the file at path failed with error.
std::string writeFailureSentence(const FileError& error, const std::string& path);

// Why reading the file at path failed, in a few Russian words without a
// full stop ("файл не найден", "это папка, а не файл"); the path is looked
// at again to tell a link to nothing or a folder from a missing file.
std::string readFailureReason(const FileError& error, const std::string& path);

// The game found no bank to start with in folder.
std::string missingStartBankSentence(const std::string& folder);

// Why writing failed, in a few Russian words without a full stop ("нет прав на запись").
std::string writeFailureReason(const FileError& error);

// The box text: the sentence, then "Причина: " and the reason with its full stop.
std::string withReason(const std::string& sentence, const std::string& reason);

// A message as a sentence: with its full stop.
std::string sentenceOf(const std::string& message);

} // namespace qb
