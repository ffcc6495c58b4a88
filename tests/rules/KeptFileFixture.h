// A match one shot in on a bank of its own, kept in a scratch home's Tarvella/kept.txt: the kept file's system tests start here.
#pragma once

#include "KeptMatch.h"
#include "MatchFixture.h"
#include "MatchKeeper.h"

#include "QuestionRecord.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvella::testing {

inline std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeptFile : public ::testing::Test {
protected:
    KeptFile()
    {
        std::filesystem::create_directories(place);
        bankPath = scratch.write("bank.sb", std::string(qb::kFileSize, 'a'));
        match.rules.shoot(kOpenWaterCell);
    }

    KeptMatch kept(const std::string& bank) const
    {
        return match.rules.keptMatch({bank, bankChecksum(bank).value_or(0)});
    }
    KeptMatch kept() const { return kept(bankPath); }

    testpaths::ScratchFolder scratch{"kept-file"};
    std::filesystem::path place = scratch.at("Tarvella");
    std::string keptPath = testpaths::utf8(place / "kept.txt");
    std::string bankPath;
    KnownMatch match;
};

} // namespace tarvella::testing
