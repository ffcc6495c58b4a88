// Checks that wait for a condition in Google Tests of Qt code.
#pragma once

#include <QTest>

#include <gtest/gtest.h>

// QTRY_* report to QTest's own log, which a Google Test program never reads:
// a condition that never came would pass unseen. These fail the test instead.
// The patience is for a loaded machine; a condition met returns at once.
inline constexpr int kWaitCheckMs = 10000;

#define EXPECT_SOON(condition)                                                                     \
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, kWaitCheckMs))                    \
        << "waited in vain for: " #condition
#define ASSERT_SOON(condition)                                                                     \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, kWaitCheckMs))                    \
        << "waited in vain for: " #condition
