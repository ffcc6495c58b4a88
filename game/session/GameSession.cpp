// The game's session: the bank in play, the kept match looked for and written from the match value.
#include "GameSession.h"

#include "BankFile.h"

#include <utility>

namespace tarvella {

GameSession::GameSession(GameView& view, std::unique_ptr<RandomSource> random, std::unique_ptr<Clock> clock,
                         std::string keptFile)
    : random_(std::move(random))
    , clock_(std::move(clock))
    , rules_(state_, view, *random_, *clock_)
    , keeper_(std::move(keptFile))
{
}

void GameSession::loadBank(const std::string& path, const std::string& absolutePath)
{
    rules_.LoadQuestionBank(path);
    // The match goes on with other questions: its steps are not taken back
    // into a bank that is gone.
    history_.clear();
    // A bank read whole a moment ago; should it change in between, the kept
    // match is merely not offered next time.
    bank_ = {absolutePath, bankChecksum(absolutePath).value_or(0)};
}

void GameSession::takeBank(const qb::QuestionBank& bank, const KeptBank& kept)
{
    rules_.takeQuestionBank(bank);
    history_.clear();
    bank_ = kept;
}

KeptMatchLook GameSession::lookForKeptMatch(const MatchKeeper::BankChecksum& checksumOf) const
{
    return keeper_.look(checksumOf);
}

template <typename Step>
void GameSession::step(Step&& play)
{
    Match before = state_;
    // A step cut short by a failure still counts once it changed the match.
    const auto note = [&] {
        if (before.CellFree != state_.CellFree || before.Record != state_.Record)
            history_.push_back(std::move(before));
    };
    try {
        play();
    } catch (...) {
        note();
        throw;
    }
    note();
}

void GameSession::shoot(int cell)
{
    step([&] { rules_.shoot(cell); });
}

void GameSession::answer(int chosenVariant)
{
    step([&] { rules_.btnBombClick(chosenVariant); });
}

void GameSession::checkAnswerTime()
{
    step([&] { rules_.checkAnswerTime(); });
}

std::optional<GameSession::TakenBack> GameSession::undo()
{
    if (history_.empty())
        return std::nullopt;
    Match before = std::move(history_.back());
    history_.pop_back();
    TakenBack taken;
    if (before.CellFree != state_.CellFree) {
        for (int cell = 1; cell <= kCellCount; ++cell)
            if (before.CellFree[static_cast<std::size_t>(cell)] != state_.CellFree[static_cast<std::size_t>(cell)])
                taken.cell = cell;
    } else {
        taken.kind = TakenBack::Kind::Answer;
        taken.question = state_.Record.empty() ? 0 : state_.Record.back().question;
    }
    rules_.TakeBack(before);
    return taken;
}

void GameSession::newMatch()
{
    history_.clear();
    rules_.btnAgainClick();
}

void GameSession::resume(const KeptMatch& match)
{
    history_.clear();
    rules_.ResumeMatch(match);
}

MatchKeeper::Kept GameSession::keep()
{
    return keeper_.keep(rules_.keptMatch(bank_));
}

} // namespace tarvella
