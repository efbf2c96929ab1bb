#pragma once

#include <string_view>

// The names by which collision listeners know the bodies that many levels have.
namespace pelko {

inline constexpr std::string_view kHeroName = "jugador";
inline constexpr std::string_view kFriendName = "amigo";
inline constexpr std::string_view kGroundName = "ground";
inline constexpr std::string_view kCoinName = "balls";
inline constexpr std::string_view kPieceName = "pieza";

}  // namespace pelko
