#pragma once

#include "platform/core/color.h"

// What the alert dialog and the text field are drawn in.
namespace platform::dialog {

inline constexpr Color kPaper = {252, 250, 246};
inline constexpr Color kInk = {38, 36, 48};
inline constexpr Color kSoftInk = {88, 86, 100};
inline constexpr Color kEdge = {160, 158, 170};
inline constexpr Color kAccent = {44, 108, 200};
inline constexpr Color kPressedAccent = {24, 68, 136};

}  // namespace platform::dialog
