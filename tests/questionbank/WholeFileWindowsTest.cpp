// The whole-file reader on Windows: a named pipe and a device are no files.
#include "PipeWithoutWriter.h"
#include "WholeFileFixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace wholefiletest {
namespace {

// Windows says only that the path leads nowhere; the bank's own code still
// tells a missing folder from a missing file.
TEST_F(WholeFileTest, AFileUsedAsAFolderLeadsNowhere)
{
    expectRefused({
        {write("file", "x") + "\\below", Fault::SystemError, ENOENT, "No such file or directory",
         "нет такого файла или папки"},
    });
}

TEST_F(WholeFileTest, APipeOrADeviceIsRefusedWithoutReadingIt)
{
    testprocess::PipeWithoutWriter pipe;
    ASSERT_TRUE(pipe.ok()) << ::GetLastError();
    expectRefused({
        {pipe.path(), Fault::NotAFile, 0, kNotAFileEnglish, kNotAFileRussian},
        {"\\\\.\\NUL", Fault::NotAFile, 0, kNotAFileEnglish, kNotAFileRussian},
        {inFolder("NUL"), Fault::NotAFile, 0, kNotAFileEnglish, kNotAFileRussian},
    });
}

} // namespace
} // namespace wholefiletest
