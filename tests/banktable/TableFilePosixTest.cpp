// Question tables on POSIX systems: a FIFO and a device are named at once, never waited on.
#include "TableFileRefusal.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace banktable {
namespace {

TEST_F(TableFileRefusal, AFifoOrADeviceIsNamedAtOnce)
{
    const std::string fifo = inFolder("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectFailures({
        {fifo, "это не обычный файл (канал или устройство)"},
        {"/dev/zero", "это не обычный файл (канал или устройство)"},
    });
}

} // namespace
} // namespace banktable
