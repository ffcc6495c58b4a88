// The whole-file reader: its limits, the beginning of a file, an open file, and why a path is refused.
#include "SparseFile.h"
#include "WholeFileFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

namespace wholefiletest {
namespace {

// Sizes on either side of a limit, and a limit larger than one read step.
TEST_F(WholeFileTest, AFileUpToTheLimitIsReadAndOneByteMoreIsRefused)
{
    const std::size_t big = 200000;
    // The kind of limit decides, not only its number: 11 bytes against 10 are TooLarge under
    // atMost, but under beginning they are a good read of 10 bytes.
    const struct {
        std::size_t size;
        qb::SizeLimit limit;
        Fault fault;
    } cases[] = {
        {0, qb::SizeLimit::atMost(0), Fault::None},
        {10, qb::SizeLimit::atMost(10), Fault::None},
        {11, qb::SizeLimit::atMost(10), Fault::TooLarge},
        {big, qb::SizeLimit::atMost(big), Fault::None},
        {big + 1, qb::SizeLimit::atMost(big), Fault::TooLarge},
        {big, {}, Fault::None},
        // The beginning only: a longer file gives its first bytes.
        {11, qb::SizeLimit::beginning(10), Fault::None},
        {big + 1, qb::SizeLimit::beginning(big), Fault::None},
        {5, qb::SizeLimit::beginning(10), Fault::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit.bytes);
        std::string bytes(c.size, 'a');
        // The letters run in a cycle of 26, so a piece that is lost, doubled or out of place
        // changes the text; a file of equal bytes would hide a swap.
        for (std::size_t at = 0; at < bytes.size(); ++at)
            bytes[at] = static_cast<char>('a' + at % 26);
        const qb::WholeFile file = qb::readWholeFile(write("f", bytes), c.limit);
        EXPECT_EQ(file.fault, c.fault);
        // A refusal must name the limit that was passed. Otherwise substr cuts the expected bytes
        // the same way for every row: 5 bytes with a limit of 10 stay 5, and the default limit
        // must be at least 200000 for its row to match whole.
        if (c.fault == Fault::TooLarge)
            EXPECT_EQ(file.limit, c.limit.bytes);
        else
            EXPECT_EQ(file.bytes, bytes.substr(0, c.limit.bytes));
    }
}

TEST_F(WholeFileTest, TheFirstBytesMayTellASmallerLimit)
{
    qb::SizeLimit limit = qb::SizeLimit::atMost(100);
    // The function sees the start of the file and returns the limit for that file. With "big", 3 +
    // 90 = 93 bytes pass under 100; 11 dots fail under 10, though the outer limit of 100 would let
    // them in.
    limit.byFirstBytes = [](std::string_view first) { return first.starts_with("big") ? 100u : 10u; };
    EXPECT_TRUE(qb::readWholeFile(write("big", "big" + std::string(90, '.')), limit).ok());
    const qb::WholeFile small = qb::readWholeFile(write("small", std::string(11, '.')), limit);
    EXPECT_EQ(small.fault, Fault::TooLarge);
    EXPECT_EQ(small.limit, 10u);
    // 3 + 98 = 101 bytes, one over the larger limit, so the refusal names 100 and not 10.
    EXPECT_EQ(qb::readWholeFile(write("huge", "big" + std::string(98, '.')), limit).limit, 100u);
}

// A file that claims to be huge is refused without reading it all.
TEST_F(WholeFileTest, ASparseGiantIsRefusedByItsSize)
{
    const std::string path = write("sparse", "");
    // The size is 2 to the power 40, one TiB, against a limit of one MiB. The shift needs the
    // 64-bit type, as it would overflow an int. If the file cannot be made, the test has nothing
    // to check and stops.
    ASSERT_TRUE(testprocess::makeSparseFile(testpaths::fromUtf8(path), std::uint64_t{1} << 40));
    const qb::WholeFile file = qb::readWholeFile(path, qb::SizeLimit::atMost(1u << 20));
    EXPECT_EQ(file.fault, Fault::TooLarge);
    EXPECT_TRUE(file.bytes.empty());
}

TEST_F(WholeFileTest, AnOpenFileIsReadFromItsStartEveryTime)
{
    // Starts at -1 so that the 0 below proves open sets it on success too.
    int error = -1;
    const qb::sys::OpenFile file = qb::sys::OpenFile::open(write("open", "0123456789"), error);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(qb::readOpenFile(file).bytes, "0123456789");
    // The first read ends at the tenth byte and this one after the fourth. A reader that went on
    // from where the last one stopped would give nothing here and "456789" next.
    EXPECT_EQ(qb::readOpenFile(file, qb::SizeLimit::beginning(4)).bytes, "0123");
    EXPECT_EQ(qb::readOpenFile(file).bytes, "0123456789");
}

TEST_F(WholeFileTest, WhatIsNoFileIsRefusedWithItsReason)
{
    // A folder counts as a SystemError with EISDIR, not as NotAFile, so the user reads that it is
    // a folder.
    expectRefused({
        {inFolder("missing"), Fault::SystemError, ENOENT, "No such file or directory", "нет такого файла или папки"},
        {testpaths::utf8(folder()), Fault::SystemError, EISDIR, "Is a directory", "это папка, а не файл"},
    });
}

} // namespace
} // namespace wholefiletest
