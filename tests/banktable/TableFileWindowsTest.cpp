// Question tables on Windows: a named pipe and a device are named at once, never waited on.
#include "PipeWithoutWriter.h"
#include "TableFileRefusal.h"

#include <gtest/gtest.h>

namespace banktable {
namespace {

TEST_F(TableFileRefusal, APipeOrADeviceIsNamedAtOnce)
{
    testprocess::PipeWithoutWriter pipe;
    ASSERT_TRUE(pipe.ok()) << ::GetLastError();
    expectFailures({
        {pipe.path(), "это не обычный файл (канал или устройство)"},
        {"\\\\.\\NUL", "это не обычный файл (канал или устройство)"},
    });
}

} // namespace
} // namespace banktable
