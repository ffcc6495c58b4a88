// The sbconvert command on Windows: a named pipe or a device as the table is refused at once.
#include "PipeWithoutWriter.h"
#include "SbConvertFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace sbtable {
namespace {

TEST_F(SbConvertTest, TheProgramRefusesAPipeOrADeviceAtOnce)
{
    testprocess::PipeWithoutWriter pipe;
    ASSERT_TRUE(pipe.ok()) << ::GetLastError();
    for (const std::string& table : {pipe.path(), std::string("\\\\.\\NUL")}) {
        SCOPED_TRACE(table);
        const testprocess::ChildRun run = runProgram({"to-sb", table, path("out.sb")});
        EXPECT_EQ(run.exitCode, kFailed) << run.failure;
        EXPECT_NE(run.err.find("«" + table + "»: это не обычный файл"), std::string::npos) << run.err;
        EXPECT_FALSE(exists("out.sb"));
    }
}

} // namespace
} // namespace sbtable
