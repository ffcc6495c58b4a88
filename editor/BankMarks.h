// What is wrong with a question's texts and right variant, for marking them.
#pragma once

#include "QuestionBank.h"

#include <string>

namespace editor {

inline constexpr int kTextLimit = 70;

// Characters as a file holds them: one byte of code page 1251 each.
int textLength(const std::string& utf8);

struct TextMarks {
    bool empty = false;       // nothing but blanks
    bool overLong = false;    // a save keeps only the first 70 characters
    bool unencodable = false; // a save writes "?" for some character
};

TextMarks markText(const std::string& utf8);

// 1, 2 or 3; any other number checks no radio button and is counted nowhere.
bool hasRightVariant(const qb::Question& question);

} // namespace editor
