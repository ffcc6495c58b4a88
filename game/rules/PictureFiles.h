// The files of the four cell pictures, as the rules show them and a kept match names them.
#pragma once

namespace tarvella {

inline constexpr const char* kFreePicture = "free.bmp";
inline constexpr const char* kWaterPicture = "море.bmp";
inline constexpr const char* kShipPicture = "ship.bmp";
inline constexpr const char* kAnsweredPicture = "w.bmp";

} // namespace tarvella
