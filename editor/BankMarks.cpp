// What is wrong with a question's texts and right variant.
#include "BankMarks.h"

#include "Cp1251.h"

#include <algorithm>

namespace editor {

int textLength(const std::string& utf8)
{
    return static_cast<int>(qb::encodeCp1251(utf8).size());
}

TextMarks markText(const std::string& utf8)
{
    TextMarks marks;
    // Holds for an empty string too, since all_of is true over no characters; a line break is
    // enough to clear it.
    marks.empty = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c == ' ' || c == '\t'; });
    // Exactly 70 characters still fit; 71 set the mark.
    marks.overLong = textLength(utf8) > kTextLimit;
    marks.unencodable = !qb::fitsCp1251(utf8);
    return marks;
}

bool hasRightVariant(const qb::Question& question)
{
    return question.RightVariant >= 1 && question.RightVariant <= 3;
}

} // namespace editor
