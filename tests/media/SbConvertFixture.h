// The converter tests' folder, a valid table and the run of the installed program, shared by the tests of every system.
#pragma once

#include "ChildProcess.h"
#include "SbConvert.h"
#include "ScratchFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sbtable {

namespace fs = std::filesystem;

inline std::string validTable()
{
    std::string text;
    for (int n = 1; n <= 40; ++n) {
        text += "Сколько будет " + std::to_string(n) + " · 3?\t" + std::to_string(3 * n) + "\t"
            + std::to_string(3 * n + 1) + "\tни одно из чисел — «ёж»\t1\n";
    }
    return text;
}

// What a refused run must leave: every file of the folder byte for byte.
inline std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = testpaths::utf8(entry.path().filename());
        if (entry.is_symlink()) {
            contents[name] = "-> " + testpaths::utf8(fs::read_symlink(entry.path()));
        } else if (entry.is_directory()) {
            contents[name] = "folder";
        } else if (!entry.is_regular_file()) {
            // Reading a pipe would wait for a writer.
            contents[name] = "pipe or device";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    return contents;
}

// A run whose output names the output as the same file as the input.
struct SameFile {
    const char* name;
    const char* command;
    std::string input;
    std::string output;
};

class SbConvertTest : public ::testing::Test {
protected:
    // A path in the folder, in UTF-8 as the converter takes it.
    std::string path(const std::string& name) const { return testpaths::utf8(folder / testpaths::fromUtf8(name)); }

    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(testpaths::fromUtf8(path(name)), std::ios::binary) << content;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(testpaths::fromUtf8(path(name)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool exists(const std::string& name) const { return fs::exists(testpaths::fromUtf8(path(name))); }

    int run(std::initializer_list<std::string> args)
    {
        out.str({});
        err.str({});
        return runSbconvert(std::vector<std::string>(args), out, err);
    }

    // The installed program, as a teacher runs it; its lines as it meant
    // them (Windows' C runtime ends each with CR LF on a pipe, as in a console).
    static testprocess::ChildRun runProgram(const std::vector<std::string>& args)
    {
        testprocess::ChildRun run = testprocess::runChild(SBCONVERT_PROGRAM, args);
        for (std::string* said : {&run.out, &run.err})
            for (auto at = said->find("\r\n"); at != std::string::npos; at = said->find("\r\n", at))
                said->erase(at, 1);
        return run;
    }

    // Nothing but the files a test put there.
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // Each run is refused, with and without --force, and changes no file.
    void expectRefusedAsTheInput(const std::vector<SameFile>& cases)
    {
        const auto before = contentsOf(folder);
        for (const auto& c : cases) {
            for (const bool force : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (force ? " with --force" : ""));
                const int status = force ? run({"--force", c.command, c.input, c.output})
                                         : run({c.command, c.input, c.output});
                EXPECT_EQ(status, kFailed);
                EXPECT_NE(err.str().find("«" + c.output + "»: это тот же файл, что и исходный «" + c.input + "»"),
                          std::string::npos)
                    << err.str();
                EXPECT_EQ(contentsOf(folder), before);
            }
        }
    }

    // Refused with the reason, and nothing of the folder changed.
    void expectOutputRefused(const std::string& output, const std::string& reason)
    {
        const auto before = contentsOf(folder);
        SCOPED_TRACE(output);
        EXPECT_EQ(run({"-f", "to-sb", path("t.tsv"), path(output)}), kFailed);
        EXPECT_NE(err.str().find("«" + path(output) + "»: " + reason + "\n"), std::string::npos) << err.str();
        EXPECT_EQ(contentsOf(folder), before);
    }

private:
    testpaths::ScratchFolder scratch_{std::string("sbconvert-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};

protected:
    const fs::path& folder = scratch_.path();
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace sbtable
