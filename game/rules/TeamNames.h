// The names the class gave its two teams, and the name a text uses for each side.
#pragma once

#include "Player.h"

#include <string>

namespace tarvella {

// Player 1's team (the left board's) and player 2's, in UTF-8; "" for a side
// without a name. With neither named every text keeps its "игрок 1/2" words;
// with either, texts name the sides in sentences that need no declension
// ("Ход: Синие"), a side without a name standing as "Игрок 2".
struct TeamNames {
    static constexpr int kMaxLength = 20; // characters

    std::string one;
    std::string two;

    bool any() const { return !one.empty() || !two.empty(); }
    const std::string& of(Player side) const { return side == Player::One ? one : two; }
    // The side's name in a named text: its own, else "Игрок 1" or "Игрок 2".
    std::string shownName(Player side) const;

    bool operator==(const TeamNames&) const = default;
};

} // namespace tarvella
