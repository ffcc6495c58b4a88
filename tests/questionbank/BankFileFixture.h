// The bank file tests' folder, sample bank and helpers, shared by the tests of every system.
#pragma once

#include "BankFile.h"
#include "CaseName.h"
#include "FileError.h"
#include "QuestionRecord.h"
#include "ReplacementFile.h"
#include "ScratchFolderTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bankfiletest {

namespace fs = std::filesystem;

using Bytes = std::vector<char>;

inline qb::QuestionBank sampleBank()
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const std::string number = std::to_string(n);
        bank[n].QuestionText = "Вопрос №" + number + ": сколько будет " + number + " + 1?";
        bank[n].Variant1 = "Ответ " + number + "а";
        bank[n].Variant2 = n % 5 == 0 ? "" : "Ответ " + number + "б";
        bank[n].Variant3 = "Ёжик " + number;
        bank[n].RightVariant = n % 4;
    }
    bank[13].RightVariant = 257;
    bank[14].RightVariant = -2;
    return bank;
}

// The file a correct writer produces: record n at byte (n - 1) * 288.
inline Bytes imageOf(const qb::QuestionBank& bank)
{
    Bytes bytes;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto record = qb::encodeRecord(bank[n]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

inline void writeBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline Bytes readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(testpaths::utf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

inline int fileErrorCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const qb::FileError& error) {
        return error.code();
    }
    return 0;
}

// A file of the test's folder, as std::filesystem takes it and, in UTF-8, as
// the bank calls take it.
class TestFile {
public:
    explicit TestFile(fs::path path) : path_(std::move(path)) {}
    operator const fs::path&() const { return path_; }
    operator std::string() const { return testpaths::utf8(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::ostream& operator<<(std::ostream& out, const TestFile& file)
{
    return out << testpaths::utf8(file.path());
}

class BankFileTest : public testpaths::ScratchFolderTest {
protected:
    TestFile file(const std::string& name) const { return TestFile(at(name)); }

    // Whatever already lies at the first temporary names is passed over for
    // the next name and never written through; planted() made it.
    void expectTakenNamesPassedOver(const std::vector<std::string>& planted)
    {
        std::vector<std::string> names = planted;
        names.push_back("free");
        std::size_t next = 0;
        const auto before = namesIn(folder());

        qb::platform::replaceWholeFile(file("out.tsv"), "текст", [&] { return names.at(next++); });

        EXPECT_EQ(next, names.size());
        const std::string text = "текст";
        EXPECT_EQ(readBytes(file("out.tsv")), Bytes(text.begin(), text.end()));
        auto after = before;
        after.push_back("out.tsv");
        std::sort(after.begin(), after.end());
        EXPECT_EQ(namesIn(folder()), after);
    }
};

// A table's case by its name: the default print shows the bytes of its
// pointers, which would give the test a new name at every build.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct BadPath {
    const char* name;
    const char* relative; // inside the test's folder
    int error;
};

// A folder and a good bank beside the bad paths, which must stay as they are.
class BankFileBadPath : public BankFileTest, public testing::WithParamInterface<BadPath> {
protected:
    void SetUp() override
    {
        BankFileTest::SetUp();
        fs::create_directory(file("folder.sb"));
        writeBytes(file("plain.sb"), imageOf(sampleBank()));
    }

    void expectReadFails()
    {
        const BadPath& c = GetParam();
        EXPECT_EQ(fileErrorCode([&] { qb::readBankFile(file(c.relative)); }), c.error);
    }

    void expectSaveFailsAndLeavesNoTemporaryFile()
    {
        const BadPath& c = GetParam();
        const auto before = namesIn(folder());
        EXPECT_EQ(fileErrorCode([&] { qb::writeBankFile(file(c.relative), sampleBank()); }), c.error);
        EXPECT_EQ(namesIn(folder()), before);
        EXPECT_TRUE(fs::is_empty(file("folder.sb")));
        EXPECT_EQ(readBytes(file("plain.sb")), imageOf(sampleBank()));
    }
};

} // namespace bankfiletest
