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
    // A bank read whole a moment ago; should it change in between, the kept
    // match is merely not offered next time.
    bank_ = {absolutePath, bankChecksum(absolutePath).value_or(0)};
}

void GameSession::takeBank(const qb::QuestionBank& bank, const KeptBank& kept)
{
    rules_.takeQuestionBank(bank);
    bank_ = kept;
}

KeptMatchLook GameSession::lookForKeptMatch(const MatchKeeper::BankChecksum& checksumOf) const
{
    return keeper_.look(checksumOf);
}

void GameSession::keep()
{
    keeper_.keep(rules_.keptMatch(bank_));
}

} // namespace tarvella
