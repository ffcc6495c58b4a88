// The rules of a match: set-up, bank load, shots, judging and a new match.
#include "GameRules.h"

#include "BankFile.h"
#include "CellNumbers.h"
#include "FleetPlacement.h"
#include "MediaFailures.h"

#include <stdexcept>

namespace tarvella {

namespace {

void clearQuestion(MatchState& state, GameView& view)
{
    state.QuestionShown = 0;
    view.questionCleared();
}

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

GameRules::GameRules(MatchState& state, GameView& view, RandomSource& random)
    : state_(state), view_(view), random_(random)
{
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
}

void GameRules::LoadQuestionBank(const std::string& path)
{
    takeQuestionBank(qb::readBankFile(path));
}

void GameRules::takeQuestionBank(const qb::QuestionBank& bank)
{
    state_.QuestionBank = qb::toGameBank(bank);
    if (state_.BankLoaded != 0)
        return;
    state_.BankLoaded = 1;
    // The line said how to get a bank; no question was ever shown.
    view_.questionCleared();
}

void GameRules::showBankMissing()
{
    if (state_.BankLoaded == 0)
        view_.bankMissing();
}

void GameRules::EnableVariants()
{
    view_.variantsOpen(true);
}

void GameRules::DisableVariants()
{
    view_.variantsOpen(false);
}

void GameRules::PassTurn()
{
    passMove();
    clearQuestion(state_, view_);
}

void GameRules::passMove()
{
    // Once the match is over there is no move to pass.
    if (state_.GameOn == 0)
        return;
    state_.Mover = otherPlayer(state_.Mover);
    view_.moveGoesTo(state_.Mover);
}

void GameRules::endMatch()
{
    state_.GameOn = 0;
    view_.newMatchOffered(true);
    view_.matchEnded();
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
        throw std::out_of_range("cell number out of 1..200");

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
        if (left == 0)
            endMatch();
        failures.attempt([&] { view_.cellShows(where, CellLook::Hit); });
        failures.attempt([&] { view_.cueSounds(Cue::Hit); });
        state_.CurrentQuestion = static_cast<std::uint8_t>(value);
        // Each question starts with no answer given.
        view_.choiceCleared();
        const auto& question = state_.QuestionBank[value];
        if (unfilled(question)) {
            passOverUnfilled(value);
        } else {
            view_.questionShown({question.QuestionText, {question.Variant1, question.Variant2, question.Variant3}});
            state_.QuestionShown = static_cast<std::uint8_t>(value);
            EnableVariants();
            // Last: a hit cut short before its question is on screen leaves
            // nothing to answer, so nothing can hold up the match.
            state_.AnswerPending = 1;
        }
    } else {
        failures.attempt([&] { view_.cellShows(where, CellLook::Water); });
        PassTurn();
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

void GameRules::passOverUnfilled(int question)
{
    // Nobody can answer it, so nobody loses the move over it: the shooter
    // keeps the move and the hit, without a point.
    view_.unfilledQuestionHit(question);
    // Its line is what the question's place shows now, as a kept match says.
    state_.QuestionShown = static_cast<std::uint8_t>(question);
    DisableVariants();
    // Nothing to answer at the end of the match: the figures at once.
    if (state_.GameOn == 0)
        view_.showStatistics(statistics());
}

void GameRules::btnBombClick(int chosen)
{
    if (!questionWaits())
        return;
    // A bank opened while the question waited may have left it unfilled.
    if (unfilled(state_.QuestionBank[state_.CurrentQuestion])) {
        state_.AnswerPending = 0;
        view_.choiceCleared();
        passOverUnfilled(state_.CurrentQuestion);
        return;
    }
    // Only an answer someone gave is judged; the question keeps waiting.
    if (!qb::isRightVariant(chosen)) {
        view_.showHint(Hint::ChooseAnswer, 0);
        return;
    }

    const int question = state_.CurrentQuestion;
    state_.AnswerPending = 0;
    DisableVariants();

    if (chosen != state_.QuestionBank[question].RightVariant) {
        // The question stays on screen beside the right answer until the
        // next shot, as after a right answer.
        passMove();
        view_.answerJudged(false, rightVariantText(state_.QuestionBank[question]));
        if (state_.GameOn == 0)
            view_.showStatistics(statistics());
        return;
    }

    MediaFailures failures;
    failures.attempt([&] { view_.cueSounds(Cue::RightAnswer); });
    // The side is the one whose board hides the question, not whose move it is.
    const Player side = sideOfQuestion(question);
    auto& points = side == Player::One ? state_.Points1 : state_.Points2;
    ++points;
    view_.pointsChanged(side, points);
    const int cell = state_.CurrentCell;
    if (isCellNumber(cell))
        failures.attempt([&] { view_.cellShows(BoardCell::ofNumber(cell), CellLook::Answered); });
    view_.answerJudged(true, rightVariantText(state_.QuestionBank[question]));
    // The last hit's question judged: the match's figures, its point counted.
    if (state_.GameOn == 0)
        view_.showStatistics(statistics());
    failures.reportTo(view_);
}

void GameRules::btnAgainClick()
{
    SetUpMatch();
    view_.pointsChanged(Player::One, state_.Points1);
    view_.pointsChanged(Player::Two, state_.Points2);
    state_.Mover = Player::One;
    view_.moveGoesTo(Player::One);
    clearQuestion(state_, view_);
    // No question waits in a fresh match: nothing to check, nothing checked.
    view_.choiceCleared();
    DisableVariants();

    MediaFailures failures;
    for (int cell = 1; cell <= kCellCount; ++cell)
        failures.attempt([&] { view_.cellShows(BoardCell::ofNumber(cell), CellLook::Free); });
    view_.newMatchOffered(false);
    showBankMissing();
    failures.reportTo(view_);
}

bool GameRules::matchUnderWay() const
{
    if (state_.GameOn == 0)
        return false;
    for (int cell = 1; cell <= kCellCount; ++cell)
        if (state_.CellFree[static_cast<std::size_t>(cell)] == 0)
            return true;
    return false;
}

KeptMatch GameRules::keptMatch(const Shown& shown, const KeptBank& bank) const
{
    KeptMatch match;
    static_cast<MatchProgress&>(match) = state_;
    match.againShown = shown.again;
    match.pictures = shown.pictures;
    if (state_.QuestionShown != 0)
        match.shownQuestion = shown.question;
    match.bank = bank;
    return match;
}

void GameRules::ResumeMatch(const KeptMatch& match)
{
    static_cast<MatchProgress&>(state_) = match;
    state_.NextShipNumber = 2 * kShipCellsPerBoard + 1;

    view_.pointsChanged(Player::One, state_.Points1);
    view_.pointsChanged(Player::Two, state_.Points2);
    view_.moveGoesTo(state_.Mover);
    if (state_.GameOn == 0)
        view_.matchEnded();
    const int shown = match.QuestionShown;
    if (shown >= 1 && shown <= qb::kQuestionCount) {
        view_.questionShown(match.shownQuestion);
        state_.QuestionShown = static_cast<std::uint8_t>(shown);
    } else {
        clearQuestion(state_, view_);
    }
    view_.choiceCleared();
    view_.variantsOpen(state_.AnswerPending == 1);
    view_.newMatchOffered(match.againShown);
    view_.refreshStatistics(statistics());

    MediaFailures failures;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const CellLook look = match.pictures[static_cast<std::size_t>(cell)];
        if (look != CellLook::None)
            failures.attempt([&] { view_.cellShows(BoardCell::ofNumber(cell), look); });
    }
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
