// Whose move it is: player 1, who starts and shoots at the left board, or player 2.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvella {

enum class Player : std::uint8_t { One = 1, Two = 2 };

// 1 or 2, as the players are called on screen; also the board each may shoot at.
constexpr int number(Player player) { return static_cast<int>(player); }
constexpr Player otherPlayer(Player player) { return player == Player::One ? Player::Two : Player::One; }
// The player a number 1 or 2 names.
constexpr Player playerOf(int number) { return number == 2 ? Player::Two : Player::One; }

} // namespace tarvella
