// An unreadable file on Linux: no mode bits, and for root no DAC override in the effective set.
#include "UnreadableFile.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testprocess {
namespace {

constexpr unsigned kReadPastRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's effective capabilities with the two read ones on or off.
bool setReadPastRights(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective = on ? data[0].effective | (data[0].permitted & kReadPastRights)
                           : data[0].effective & ~kReadPastRights;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : path_(std::move(path))
{
    if (::chmod(path_.c_str(), 0) != 0)
        return;
    if (::geteuid() == 0)
        rightsDropped_ = setReadPastRights(false);
    // Tried as the readers will: access() would judge by the real user's full rights.
    const int fd = ::open(path_.c_str(), O_RDONLY);
    refused_ = fd < 0;
    if (fd >= 0)
        ::close(fd);
}

UnreadableFile::~UnreadableFile()
{
    if (rightsDropped_)
        setReadPastRights(true);
    ::chmod(path_.c_str(), 0644);
}

} // namespace testprocess
