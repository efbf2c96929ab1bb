#pragma once

#include <array>
#include <string_view>

#include "app/vocabulary.h"
#include "platform/display/image_suffix.h"

// The content settings.
namespace pelko {

inline constexpr std::string_view kGameTitle = "Pelko Murra - Lost Trinkets";

/// Names the program and its folder in the user's data directory.
inline constexpr std::string_view kProgramName = "pelko-murra";

/// Every scene is laid out on this stage, which is stretched to fill the window.
inline constexpr Size kStageSize = {480, 320};
inline constexpr Rect kStageBounds = {0, 0, kStageSize.width, kStageSize.height};
inline constexpr Vec2 kStageCentre = kStageBounds.centre();

inline constexpr std::array<platform::ImageSuffix, 2> kImageSuffixes = {{{"@2x", 1.5}, {"@4x", 3}}};

inline constexpr std::string_view kGameFont = "BradBunR";
inline constexpr std::string_view kFallbackFont = "Tahoma";

/// Every button that makes a sound makes this one.
inline constexpr std::string_view kTapSound = "tapsound.wav";

inline constexpr int kLevelCount = 30;
inline constexpr int kStarsPerLevel = 3;

}  // namespace pelko
