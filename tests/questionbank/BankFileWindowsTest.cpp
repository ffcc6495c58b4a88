// Bank files on Windows: devices, a pipe nobody writes to, and a bank another program holds open.
#include "BankFileFixture.h"
#include "PipeWithoutWriter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <string>
#include <vector>

namespace bankfiletest {
namespace {

using BankFileWindowsBadReadPath = BankFileBadPath;

TEST_P(BankFileWindowsBadReadPath, FailsAtTheOpening)
{
    expectReadFails();
}

INSTANTIATE_TEST_SUITE_P(Paths, BankFileWindowsBadReadPath, testing::Values(
    // An absolute path replaces the test's folder.
    BadPath{"EmptyDevice", "\\\\.\\NUL", 5},
    // A device's name is the device in every folder.
    BadPath{"DeviceNameInAFolder", "NUL", 5}),
    testcases::ByName());

// Reading from it would wait for a writer: no window may hang on it.
TEST_F(BankFileTest, APipeInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    testprocess::PipeWithoutWriter pipe;
    ASSERT_TRUE(pipe.ok()) << ::GetLastError();
    EXPECT_EQ(fileErrorCode([&] { qb::readBankFile(pipe.path()); }), qb::FileError::AccessDenied);
}

// Another program (a spreadsheet, a second editor) holds the bank open and
// lets no one else at it.
class HeldWithoutSharing {
public:
    explicit HeldWithoutSharing(const fs::path& path)
        : handle_(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldWithoutSharing()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    HeldWithoutSharing(const HeldWithoutSharing&) = delete;
    HeldWithoutSharing& operator=(const HeldWithoutSharing&) = delete;

    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(BankFileTest, ABankAnotherProgramHoldsIsReportedBusyAndKeptWhole)
{
    const auto path = file("bank.sb");
    qb::writeBankFile(path, sampleBank());
    {
        HeldWithoutSharing held(path);
        ASSERT_TRUE(held.ok()) << ::GetLastError();
        EXPECT_EQ(fileErrorCode([&] { qb::readBankFile(path); }), EBUSY);
        EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(path, qb::QuestionBank{}); }), EBUSY);
    }
    EXPECT_EQ(readBytes(path), imageOf(sampleBank()));
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"bank.sb"});
}

} // namespace
} // namespace bankfiletest
