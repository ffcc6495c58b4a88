// The rules of a match: set-up, bank load, shots, judging and a new match, each shown through the view.
#include "GameRules.h"

#include "BankFile.h"
#include "CellNumbers.h"
#include "FleetPlacement.h"
#include "MediaFailures.h"

#include <stdexcept>

namespace tarvella {

namespace {

std::string rightVariantText(const qb::GameQuestion& question)
{
    return qb::variantText(question, question.RightVariant);
}

bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Nothing to ask or nothing to count as right: such a question is never judged.
bool unfilled(const qb::GameQuestion& question)
{
    return blank(question.QuestionText) || blank(rightVariantText(question));
}

} // namespace

GameRules::GameRules(MatchState& state, GameView& view, RandomSource& random, const Clock& clock)
    : state_(state), view_(view), random_(random), clock_(clock)
{
}

void GameRules::show(MediaFailures& failures)
{
    view_.showMatch(state_, failures);
}

void GameRules::SetUpMatch()
{
    ClearBoard(state_.Board1);
    ClearBoard(state_.Board2);
    random_.reseed();
    state_.ShipCellsLeft1 = kShipCellsPerBoard;
    state_.ShipCellsLeft2 = kShipCellsPerBoard;
    state_.GameOn = 1;
    state_.NextShipNumber = 1;
    PlaceFleet(state_.Board1, state_.NextShipNumber, random_);
    PlaceFleet(state_.Board2, state_.NextShipNumber, random_);
    state_.AnswerPending = 0;
    state_.Points1 = 0;
    state_.Points2 = 0;
    for (int cell = 1; cell <= kCellCount; ++cell)
        state_.CellFree[static_cast<std::size_t>(cell)] = 1;
    // A new match, a new record.
    state_.Record.clear();
}

void GameRules::LoadQuestionBank(const std::string& path)
{
    takeQuestionBank(qb::readBankFile(path));
}

void GameRules::takeQuestionBank(const qb::QuestionBank& bank)
{
    state_.QuestionBank = qb::toGameBank(bank);
    state_.BankLoaded = 1;
    MediaFailures failures;
    show(failures);
    failures.reportTo(view_);
}

void GameRules::showBankMissing()
{
    MediaFailures failures;
    show(failures);
    failures.reportTo(view_);
}

void GameRules::clearQuestion()
{
    state_.QuestionShown = 0;
    state_.Place = QuestionPlace::Empty;
    state_.Shown = {};
}

void GameRules::PassTurn()
{
    passMove();
    clearQuestion();
    MediaFailures failures;
    show(failures);
    failures.reportTo(view_);
}

void GameRules::passMove()
{
    // Once the match is over there is no move to pass.
    if (state_.GameOn == 0)
        return;
    state_.Mover = otherPlayer(state_.Mover);
}

AskedQuestion& GameRules::lastAsked()
{
    // A match kept by an older game has no record of the question waiting.
    if (state_.Record.empty() || state_.Record.back().question != state_.CurrentQuestion)
        state_.Record.push_back({state_.CurrentCell, state_.CurrentQuestion, state_.Mover, 0, Judgement::Waiting});
    return state_.Record.back();
}

void GameRules::boardRefusedClick(int board)
{
    if (questionWaits())
        view_.showHint(Hint::AnswerFirst, board);
    else if (state_.GameOn == 0)
        view_.showHint(Hint::MatchOver, board);
}

void GameRules::shoot(int cell)
{
    if (!isCellNumber(cell))
        throw std::out_of_range("cell number off the boards");

    const BoardCell where = BoardCell::ofNumber(cell);
    // No bank, no questions: the boards wait for one.
    if (state_.BankLoaded == 0) {
        showBankMissing();
        view_.showHint(Hint::OpenBankFirst, where.board);
        return;
    }

    // A shown question is answered before the next shot; otherwise a team
    // could shoot on past any question it does not know.
    if (questionWaits()) {
        view_.showHint(Hint::AnswerFirst, where.board);
        return;
    }

    state_.CurrentCell = static_cast<std::uint8_t>(cell);

    if (state_.GameOn == 0) {
        view_.showHint(Hint::MatchOver, where.board);
        return;
    }
    auto& free = state_.CellFree[static_cast<std::size_t>(cell)];
    if (free == 0)
        return;
    free = 0;

    const BoardGrid& grid = where.board == 1 ? state_.Board1 : state_.Board2;
    const std::int32_t value = grid.at(where.row, where.column);

    MediaFailures failures;
    if (value > 0) {
        auto& left = where.board == 1 ? state_.ShipCellsLeft1 : state_.ShipCellsLeft2;
        --left;
        // The statistics window waits until the last question is judged,
        // so that it never covers the question still to answer.
        if (left == 0) {
            state_.GameOn = 0;
            state_.AgainOffered = true;
        }
        state_.Cells[static_cast<std::size_t>(cell)] = CellLook::Hit;
        state_.CurrentQuestion = static_cast<std::uint8_t>(value);
        state_.Record.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(value), state_.Mover, 0,
                                 Judgement::Waiting});
        const auto& question = state_.QuestionBank[value];
        const bool nothingToAsk = unfilled(question);
        if (nothingToAsk) {
            passOverUnfilled(value, failures);
        } else {
            state_.Place = QuestionPlace::Question;
            state_.Shown = {question.QuestionText, {question.Variant1, question.Variant2, question.Variant3}};
            state_.QuestionShown = static_cast<std::uint8_t>(value);
            state_.QuestionAskedAt = clock_.now();
            state_.AnswerPending = 1;
            try {
                show(failures);
            } catch (...) {
                // A hit cut short before its question is on screen leaves
                // nothing to answer, so nothing can hold up the match: the
                // question was never asked.
                state_.AnswerPending = 0;
                state_.Record.pop_back();
                throw;
            }
        }
        failures.attempt([&] { view_.cueSounds(Cue::Hit); });
        // Nothing to answer at the end of the match: the figures at once.
        if (nothingToAsk && state_.GameOn == 0)
            view_.showStatistics(statistics());
    } else {
        state_.Cells[static_cast<std::size_t>(cell)] = CellLook::Water;
        passMove();
        clearQuestion();
        show(failures);
        failures.attempt([&] { view_.cueSounds(Cue::Miss); });
    }
    failures.reportTo(view_);
}

bool GameRules::questionWaits()
{
    if (state_.AnswerPending == 0)
        return false;
    const int question = state_.CurrentQuestion;
    if (question >= 1 && question <= qb::kQuestionCount)
        return true;
    // Pending with no question to show: dropped rather than left to block
    // every shot.
    state_.AnswerPending = 0;
    return false;
}

void GameRules::passOverUnfilled(int question, MediaFailures& failures)
{
    // Nobody can answer it, so nobody loses the move over it: the shooter
    // keeps the move and the hit, without a point.
    lastAsked().judgement = Judgement::Unfilled;
    state_.Place = QuestionPlace::Unfilled;
    state_.Shown = {};
    state_.QuestionShown = static_cast<std::uint8_t>(question);
    show(failures);
}

void GameRules::btnBombClick(int chosen)
{
    if (!questionWaits())
        return;
    MediaFailures failures;
    // A bank opened while the question waited may have left it unfilled.
    if (unfilled(state_.QuestionBank[state_.CurrentQuestion])) {
        state_.AnswerPending = 0;
        passOverUnfilled(state_.CurrentQuestion, failures);
        if (state_.GameOn == 0)
            view_.showStatistics(statistics());
        failures.reportTo(view_);
        return;
    }
    // Only an answer someone gave is judged; the question keeps waiting.
    if (!qb::isRightVariant(chosen)) {
        view_.showHint(Hint::ChooseAnswer, 0);
        return;
    }

    const int question = state_.CurrentQuestion;
    state_.AnswerPending = 0;
    AskedQuestion& asked = lastAsked();
    asked.chosen = static_cast<std::uint8_t>(chosen);

    if (chosen != state_.QuestionBank[question].RightVariant) {
        asked.judgement = Judgement::Wrong;
        // The question stays on screen beside the right answer until the
        // next shot, as after a right answer.
        passMove();
        show(failures);
        view_.answerJudged(false, rightVariantText(state_.QuestionBank[question]));
        if (state_.GameOn == 0)
            view_.showStatistics(statistics());
        failures.reportTo(view_);
        return;
    }

    asked.judgement = Judgement::Right;
    failures.attempt([&] { view_.cueSounds(Cue::RightAnswer); });
    // The side is the one whose board hides the question, not whose move it is.
    const Player side = sideOfQuestion(question);
    auto& points = side == Player::One ? state_.Points1 : state_.Points2;
    ++points;
    if (const int cell = state_.CurrentCell; isCellNumber(cell))
        state_.Cells[static_cast<std::size_t>(cell)] = CellLook::Answered;
    show(failures);
    view_.answerJudged(true, rightVariantText(state_.QuestionBank[question]));
    // The last hit's question judged: the match's figures, its point counted.
    if (state_.GameOn == 0)
        view_.showStatistics(statistics());
    failures.reportTo(view_);
}

void GameRules::btnAgainClick()
{
    SetUpMatch();
    state_.Mover = Player::One;
    clearQuestion();
    for (int cell = 1; cell <= kCellCount; ++cell)
        state_.Cells[static_cast<std::size_t>(cell)] = CellLook::Free;
    state_.AgainOffered = false;
    // The whole screen anew: every cell's picture is read again, so a file
    // changed or gone since shows at once.
    MediaFailures failures;
    view_.showWholeMatch(state_, failures);
    failures.reportTo(view_);
}

void GameRules::offerNewMatch()
{
    state_.AgainOffered = true;
    MediaFailures failures;
    show(failures);
    failures.reportTo(view_);
}

bool GameRules::matchUnderWay() const
{
    // The last question is still to be answered: the end is not reached.
    if (state_.AnswerPending == 1)
        return true;
    if (state_.GameOn == 0)
        return false;
    for (int cell = 1; cell <= kCellCount; ++cell)
        if (state_.CellFree[static_cast<std::size_t>(cell)] == 0)
            return true;
    return false;
}

std::chrono::milliseconds GameRules::answerWaited() const
{
    if (state_.AnswerPending == 0)
        return std::chrono::milliseconds{0};
    return clock_.now() - state_.QuestionAskedAt;
}

std::optional<std::chrono::milliseconds> GameRules::answerTimeLeft() const
{
    if (answerTime_.count() <= 0 || state_.AnswerPending == 0)
        return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(answerTime_) - answerWaited();
    return left.count() > 0 ? left : std::chrono::milliseconds{0};
}

void GameRules::checkAnswerTime()
{
    const auto left = answerTimeLeft();
    if (!left || left->count() > 0 || !questionWaits())
        return;
    const int question = state_.CurrentQuestion;
    state_.AnswerPending = 0;
    lastAsked().judgement = Judgement::TimeUp;
    // As a wrong answer: the move passes, the question stays in sight.
    passMove();
    MediaFailures failures;
    show(failures);
    failures.attempt([&] { view_.cueSounds(Cue::Miss); });
    view_.answerTimedOut(rightVariantText(state_.QuestionBank[question]));
    if (state_.GameOn == 0)
        view_.showStatistics(statistics());
    failures.reportTo(view_);
}

KeptMatch GameRules::keptMatch(const KeptBank& bank) const
{
    KeptMatch match;
    static_cast<Match&>(match) = state_;
    match.bank = bank;
    return match;
}

void GameRules::ResumeMatch(const KeptMatch& match)
{
    static_cast<Match&>(state_) = match;
    state_.NextShipNumber = 2 * kShipCellsPerBoard + 1;
    // The time for the answer starts again with the match.
    state_.QuestionAskedAt = clock_.now();
    MediaFailures failures;
    view_.showWholeMatch(state_, failures);
    view_.refreshStatistics(statistics());
    failures.reportTo(view_);
}

void GameRules::TakeBack(const Match& before)
{
    static_cast<Match&>(state_) = before;
    state_.QuestionAskedAt = clock_.now();
    MediaFailures failures;
    show(failures);
    view_.refreshStatistics(statistics());
    failures.reportTo(view_);
}

Statistics GameRules::statistics() const
{
    Statistics figures;
    figures.hits1 = kShipCellsPerBoard - state_.ShipCellsLeft1;
    figures.hits2 = kShipCellsPerBoard - state_.ShipCellsLeft2;
    figures.points1 = state_.Points1;
    figures.points2 = state_.Points2;
    return figures;
}

} // namespace tarvella
