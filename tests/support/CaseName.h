// A parameterised test named after its case's own name, not numbered.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testcases {

// For INSTANTIATE_TEST_SUITE_P: a case's `name` becomes its test's name.
struct ByName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const
    {
        return std::string(test.param.name);
    }
};

} // namespace testcases
