// The bank in play as the screen names it: the game's title with the bank's file name.
#pragma once

#include <string>

namespace tarvella {

inline constexpr const char* kGameName = "Тарвелла";

// The bank's file name without its ".sb"; "" for the default bank
// ("Default.sb", in any folder).
std::string bankName(const std::string& path);

// "Тарвелла — <bank name>", or "Тарвелла" alone for the default bank.
std::string gameTitle(const std::string& bankPath);

} // namespace tarvella
