// The match as one value (fleets, cells, move, points, the question on screen, the record) and the game's state around it.
#pragma once

#include "BoardShape.h"
#include "CellLook.h"
#include "Player.h"
#include "QuestionBank.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvella {

// The side a question counts for: 1..20 hide on the left board, player 1's,
// 21..40 on the right board, player 2's.
constexpr Player sideOfQuestion(int question) { return question <= kShipCellsPerBoard ? Player::One : Player::Two; }

// One board: 0 open water, -1 halo, n >= 1 a ship cell holding question n.
class BoardGrid {
public:
    std::int32_t& at(int row, int column) { return cells_.at(index(row, column)); }
    std::int32_t at(int row, int column) const { return cells_.at(index(row, column)); }
    bool operator==(const BoardGrid&) const = default;

private:
    static std::size_t index(int row, int column);
    std::array<std::int32_t, kCellsPerBoard> cells_{};
};

// A question as the class reads it: its text and its variants' texts.
struct ShownQuestion {
    std::string text;
    std::array<std::string, qb::kVariantCount> variants;
    bool operator==(const ShownQuestion&) const = default;
};

// What the question's place shows: nothing, a question to answer (or one
// answered, until the next shot), or the line of a question the bank left
// unfilled.
enum class QuestionPlace : std::uint8_t { Empty, Question, Unfilled };

// How a question asked was settled; Waiting until it is. TimeUp: its time
// ran out, which counts as wrong. Unrecorded: hit in a match an older game
// kept, which recorded only the right answers.
enum class Judgement : std::uint8_t { Waiting, Right, Wrong, Unfilled, TimeUp, Unrecorded };

// One question asked in the match: the cell hit, its question, who shot,
// the variant chosen (0 for none) and the judgement.
struct AskedQuestion {
    std::uint8_t cell = 0;
    std::uint8_t question = 0;
    Player shooter = Player::One;
    std::uint8_t chosen = 0;
    Judgement judgement = Judgement::Waiting;
    bool operator==(const AskedQuestion&) const = default;
};

// The whole match: the fleets, the spent cells, what is left to hit, each
// cell's state as the class sees it, the points, the question last hit and
// the one on screen, whose move it is, whether a new match is offered, and
// every question asked. The rules own it; the window shows it; a kept match
// carries it from one run to the next.
struct Match {
    BoardGrid Board1;
    BoardGrid Board2;
    std::uint8_t ShipCellsLeft1 = 0;
    std::uint8_t ShipCellsLeft2 = 0;
    std::uint8_t GameOn = 0;
    std::array<std::uint8_t, kCellCount + 1> CellFree{}; // index 1..200
    // Each cell's state, index 1..200: None while it keeps the blank button
    // it was built with, Free once a new match has put the sea on it.
    std::array<CellLook, kCellCount + 1> Cells{};
    std::uint8_t AnswerPending = 0;
    std::uint8_t Points1 = 0;
    std::uint8_t Points2 = 0;
    std::uint8_t CurrentQuestion = 0;
    std::uint8_t CurrentCell = 0;
    // The question the question line and the variants show, 0 once cleared;
    // Place says how, and Shown holds its texts word for word (a bank opened
    // since may have others under that number).
    std::uint8_t QuestionShown = 0;
    QuestionPlace Place = QuestionPlace::Empty;
    ShownQuestion Shown;
    // Whose move it is while the match runs; once it is over nobody's (the
    // last to move is kept). The window starts with player 1's, PassTurn
    // hands it to the other player, a new match gives it to player 1.
    Player Mover = Player::One;
    // "Снова" on screen.
    bool AgainOffered = false;
    std::vector<AskedQuestion> Record;

    // The player who may shoot now; none before the first set-up and once
    // the match is over.
    std::optional<Player> toMove() const { return GameOn != 0 ? std::optional<Player>(Mover) : std::nullopt; }

    bool operator==(const Match&) const = default;
};

// The whole game's state; one instance lives for the run and keeps its values
// between matches. Everything starts at zero but whose move it is.
struct MatchState : Match {
    std::int32_t NextShipNumber = 0;
    qb::GameQuestionBank QuestionBank;
    // 1 once a bank was read whole; until then no shot is taken.
    std::uint8_t BankLoaded = 0;
    // When the question waiting was put on screen, by the rules' clock.
    std::chrono::milliseconds QuestionAskedAt{0};
};

} // namespace tarvella
