// The whole-file reader on POSIX systems: a FIFO and a device are no files.
#include "WholeFileFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace wholefiletest {
namespace {

TEST_F(WholeFileTest, AFileUsedAsAFolderIsNotAFolder)
{
    expectRefused({
        {write("file", "x") + "/below", Fault::SystemError, ENOTDIR, "Not a directory", "нет такой папки"},
    });
}

TEST_F(WholeFileTest, AFifoOrADeviceIsRefusedWithoutReadingIt)
{
    const std::string fifo = inFolder("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectRefused({
        {fifo, Fault::NotAFile, 0, kNotAFileEnglish, kNotAFileRussian},
        {"/dev/zero", Fault::NotAFile, 0, kNotAFileEnglish, kNotAFileRussian},
    });
}

} // namespace
} // namespace wholefiletest
