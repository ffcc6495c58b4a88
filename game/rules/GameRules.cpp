// The rules of a match: set-up, bank load, shots, judging and a new match.
#include "GameRules.h"

#include "BankFile.h"
#include "CellNumbers.h"
#include "FleetPlacement.h"
#include "MediaFailures.h"
#include "PictureFiles.h"

#include <stdexcept>

namespace tarvella {

namespace {

constexpr const char* kHitSound = "BLAM.wav";
constexpr const char* kMissSound = "waves.wav";
constexpr const char* kRightAnswerSound = "ex-phs-7.wav";

constexpr const char* kVariantCaptions[qb::kVariantCount] = {"Вариант 1", "Вариант 2", "Вариант 3"};

constexpr int kLastQuestionOfBoard1 = 20;

constexpr const char* kBankMissingLine =
    "Банк вопросов не загружен — нажмите «Открыть», чтобы выбрать файл или взять стандартный банк";

void setAllVariantsEnabled(GameView& view, bool enabled)
{
    for (int variant = 1; variant <= qb::kVariantCount; ++variant)
        view.setVariantEnabled(variant, enabled);
}

void clearQuestion(MatchState& state, GameView& view)
{
    state.QuestionShown = 0;
    view.setQuestionLine(std::string());
    for (int variant = 1; variant <= qb::kVariantCount; ++variant)
        view.setVariantCaption(variant, kVariantCaptions[variant - 1]);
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
    view_.setQuestionLine(std::string());
}

void GameRules::showBankMissing()
{
    if (state_.BankLoaded == 0)
        view_.setQuestionLine(kBankMissingLine);
}

void GameRules::EnableVariants()
{
    setAllVariantsEnabled(view_, true);
}

void GameRules::DisableVariants()
{
    setAllVariantsEnabled(view_, false);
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
    // Each flag is inverted rather than set for a named player.
    for (int player = 1; player <= 2; ++player) {
        auto& shown = state_.MoveLabelShown[static_cast<std::size_t>(player)];
        shown = !shown;
        view_.setMoveLabelVisible(player, shown);
    }
    for (int board = 1; board <= 2; ++board) {
        auto& enabled = state_.BoardEnabled[static_cast<std::size_t>(board)];
        enabled = !enabled;
        view_.setBoardEnabled(board, enabled);
    }
}

void GameRules::endMatch()
{
    state_.GameOn = 0;
    view_.setAgainVisible(true);
    showMatchOver();
}

void GameRules::showMatchOver()
{
    for (int side = 1; side <= 2; ++side) {
        state_.MoveLabelShown[static_cast<std::size_t>(side)] = false;
        state_.BoardEnabled[static_cast<std::size_t>(side)] = false;
        view_.setMoveLabelVisible(side, false);
        view_.setBoardEnabled(side, false);
    }
    view_.setMatchOver(true);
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
        failures.attempt([&] { view_.ShowCellPicture(cell, kShipPicture); });
        failures.attempt([&] { view_.PlaySoundCue(kHitSound); });
        state_.CurrentQuestion = static_cast<std::uint8_t>(value);
        // Each question starts with no answer given.
        view_.uncheckVariants();
        const auto& question = state_.QuestionBank[value];
        if (unfilled(question)) {
            passOverUnfilled(value);
        } else {
            view_.setQuestionLine(question.QuestionText);
            state_.QuestionShown = static_cast<std::uint8_t>(value);
            view_.setVariantCaption(1, question.Variant1);
            view_.setVariantCaption(2, question.Variant2);
            view_.setVariantCaption(3, question.Variant3);
            EnableVariants();
            // Last: a hit cut short before its question is on screen leaves
            // nothing to answer, so nothing can hold up the match.
            state_.AnswerPending = 1;
        }
    } else {
        failures.attempt([&] { view_.ShowCellPicture(cell, kWaterPicture); });
        PassTurn();
        failures.attempt([&] { view_.PlaySoundCue(kMissSound); });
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
    view_.setQuestionLine("Вопрос № " + std::to_string(question) + " в банке не заполнен");
    for (int variant = 1; variant <= qb::kVariantCount; ++variant)
        view_.setVariantCaption(variant, kVariantCaptions[variant - 1]);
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
        view_.uncheckVariants();
        passOverUnfilled(state_.CurrentQuestion);
        return;
    }
    // Only an answer someone gave is judged; the question keeps waiting.
    if (chosen < 1 || chosen > 3) {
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
        view_.showAnswerResult(false, rightVariantText(state_.QuestionBank[question]));
        if (state_.GameOn == 0)
            view_.showStatistics(statistics());
        return;
    }

    MediaFailures failures;
    failures.attempt([&] { view_.PlaySoundCue(kRightAnswerSound); });
    // The side is the one whose board hides the question, not whose move it is.
    if (question <= kLastQuestionOfBoard1) {
        ++state_.Points1;
        view_.setPointsCaption(1, pointsCaption(state_.Points1));
    } else {
        ++state_.Points2;
        view_.setPointsCaption(2, pointsCaption(state_.Points2));
    }
    const int cell = state_.CurrentCell;
    if (isCellNumber(cell))
        failures.attempt([&] { view_.ShowCellPicture(cell, kAnsweredPicture); });
    view_.showAnswerResult(true, rightVariantText(state_.QuestionBank[question]));
    // The last hit's question judged: the match's figures, its point counted.
    if (state_.GameOn == 0)
        view_.showStatistics(statistics());
    failures.reportTo(view_);
}

void GameRules::btnAgainClick()
{
    SetUpMatch();
    view_.setPointsCaption(1, pointsCaption(state_.Points1));
    view_.setPointsCaption(2, pointsCaption(state_.Points2));
    state_.MoveLabelShown = {false, true, false};
    state_.BoardEnabled = {false, true, false};
    view_.setMatchOver(false);
    view_.setMoveLabelVisible(1, true);
    view_.setMoveLabelVisible(2, false);
    view_.setBoardEnabled(1, true);
    view_.setBoardEnabled(2, false);
    clearQuestion(state_, view_);
    // No question waits in a fresh match: nothing to check, nothing checked.
    view_.uncheckVariants();
    DisableVariants();

    MediaFailures failures;
    for (int cell = 1; cell <= kCellCount; ++cell)
        failures.attempt([&] { view_.ShowCellPicture(cell, kFreePicture); });
    view_.setAgainVisible(false);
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
    match.Board1 = state_.Board1;
    match.Board2 = state_.Board2;
    match.ShipCellsLeft1 = state_.ShipCellsLeft1;
    match.ShipCellsLeft2 = state_.ShipCellsLeft2;
    match.GameOn = state_.GameOn;
    match.CellFree = state_.CellFree;
    match.AnswerPending = state_.AnswerPending;
    match.Points1 = state_.Points1;
    match.Points2 = state_.Points2;
    match.CurrentQuestion = state_.CurrentQuestion;
    match.CurrentCell = state_.CurrentCell;
    match.QuestionShown = state_.QuestionShown;
    match.mover = state_.MoveLabelShown[2] ? 2 : 1;
    match.againShown = shown.again;
    match.pictures = shown.pictures;
    if (state_.QuestionShown != 0)
        match.shownTexts = shown.texts;
    match.bank = bank;
    return match;
}

void GameRules::ResumeMatch(const KeptMatch& match)
{
    state_.Board1 = match.Board1;
    state_.Board2 = match.Board2;
    state_.NextShipNumber = 2 * kShipCellsPerBoard + 1;
    state_.ShipCellsLeft1 = match.ShipCellsLeft1;
    state_.ShipCellsLeft2 = match.ShipCellsLeft2;
    state_.GameOn = match.GameOn;
    state_.CellFree = match.CellFree;
    state_.AnswerPending = match.AnswerPending;
    state_.Points1 = match.Points1;
    state_.Points2 = match.Points2;
    state_.CurrentQuestion = match.CurrentQuestion;
    state_.CurrentCell = match.CurrentCell;

    view_.setPointsCaption(1, pointsCaption(state_.Points1));
    view_.setPointsCaption(2, pointsCaption(state_.Points2));
    for (int player = 1; player <= 2; ++player) {
        const bool moves = player == match.mover;
        state_.MoveLabelShown[static_cast<std::size_t>(player)] = moves;
        state_.BoardEnabled[static_cast<std::size_t>(player)] = moves;
        view_.setMoveLabelVisible(player, moves);
        view_.setBoardEnabled(player, moves);
    }
    view_.setMatchOver(false);
    if (state_.GameOn == 0)
        showMatchOver();
    const int shown = match.QuestionShown;
    if (shown >= 1 && shown <= qb::kQuestionCount) {
        view_.setQuestionLine(match.shownTexts[0]);
        for (int variant = 1; variant <= qb::kVariantCount; ++variant)
            view_.setVariantCaption(variant, match.shownTexts[static_cast<std::size_t>(variant)]);
        state_.QuestionShown = static_cast<std::uint8_t>(shown);
    } else {
        clearQuestion(state_, view_);
    }
    view_.uncheckVariants();
    setAllVariantsEnabled(view_, state_.AnswerPending == 1);
    view_.setAgainVisible(match.againShown);
    view_.refreshStatistics(statistics());

    MediaFailures failures;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const ShownPicture picture = match.pictures[static_cast<std::size_t>(cell)];
        if (picture != ShownPicture::None)
            failures.attempt([&] { view_.ShowCellPicture(cell, pictureFile(picture)); });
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

std::string GameRules::pointsCaption(int points)
{
    return "Набрано очков: " + std::to_string(points);
}

} // namespace tarvella
