// Feeds arbitrary bytes to the kept match's reader, as they come and with a
// right checksum line added, and plays every match it accepts to its end.
#include "GameRules.h"
#include "KeptMatch.h"
#include "RandomSource.h"
#include "SilentView.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

class NoRandom : public tarvella::RandomSource {
public:
    void reseed() override {}
    int draw(int) override { return 0; }
};

// A match the reader accepted is one the rules can play on: put back, then
// every cell shot and every question answered, nothing leaves its range.
void playOn(const tarvella::KeptMatch& match, std::string_view bytes)
{
    const std::string written = tarvella::encodeKeptMatch(match);
    // A file of the newest version is written back byte for byte; one of the
    // first comes back as the same match in the newest.
    if (bytes.substr(0, 22) == "tarvella-kept-match 2\n")
        check(written == bytes, "an accepted file is not written back the same");
    const tarvella::KeptMatchReading again = tarvella::decodeKeptMatch(written);
    check(again.ok() && again.match == match, "an accepted match does not read back the same");
    tarvella::MatchState state;
    tarvella::testing::SilentView view;
    NoRandom random;
    tarvella::SteadyClock clock;
    tarvella::GameRules rules(state, view, random, clock);
    rules.takeQuestionBank(qb::QuestionBank{});
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        state.QuestionBank[n].RightVariant = static_cast<std::uint8_t>(n % 3 + 1);
    rules.ResumeMatch(match);
    for (int cell = 1; cell <= tarvella::kCellCount; ++cell) {
        rules.btnBombClick(cell % 3 + 1);
        rules.shoot(cell);
        rules.PassTurn();
        check(state.ShipCellsLeft1 <= 20 && state.ShipCellsLeft2 <= 20, "ships left out of range");
        check(state.Points1 <= 20 && state.Points2 <= 20, "points out of range");
    }
}

void checkFile(std::string_view bytes)
{
    const tarvella::KeptMatchReading reading = tarvella::decodeKeptMatch(bytes);
    if (reading.ok())
        playOn(reading.match, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkFile(bytes);

    // The same lines with their checksum put right: a hand edit that knows
    // the format must still meet every field's check.
    std::string summed(bytes);
    char sum[32];
    std::snprintf(sum, sizeof sum, "sum %016llx\n", static_cast<unsigned long long>(tarvella::checksum64(summed)));
    summed += sum;
    checkFile(summed);
    return 0;
}
