// The name a text uses for a side of the match.
#include "TeamNames.h"

namespace tarvella {

std::string TeamNames::shownName(Player side) const
{
    const std::string& name = of(side);
    return name.empty() ? "Игрок " + std::to_string(number(side)) : name;
}

} // namespace tarvella
