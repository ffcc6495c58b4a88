// The question table fixtures shared by the table, editor and converter tests.
#pragma once

// The question tables made by tools/make_table_fixtures.py, and the bank
// that each good one holds.

#include "QuestionBank.h"

#include <string>
#include <vector>

namespace tablefixtures {

std::string path(const std::string& name);

// The 40 questions of every good table, written out here once more.
qb::QuestionBank expectedBank();

// One of each format, encoding and separator.
const std::vector<std::string>& goodTables();

// Question 2 with right variant 4, question 3 six columns wide, question 4
// with an empty variant 2 — on rows 2, 3 and 4 of each.
const std::vector<std::string>& faultyTables();

} // namespace tablefixtures
