// What a cell of the boards shows the class: its picture, never what it hides.
#pragma once

#include <cstdint>

namespace tarvella {

// None before the cell has had any picture; the others in the order a kept
// match writes them.
enum class CellLook : std::uint8_t { None, Free, Water, Hit, Answered };

} // namespace tarvella
