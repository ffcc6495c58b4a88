// The errno reasons table against the C library of a POSIX system, whose words it fixes.
#include "ErrnoReasons.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The tests run in the C locale, where strerror speaks the English the table
// fixes; a typo in a row shows here.
TEST(ErrnoReasons, EveryRowHasTheCLibrarysEnglish)
{
    for (const qb::ErrnoReason& row : qb::errnoReasons()) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(row.english, std::strerror(row.number));
    }
}

} // namespace
