/*
 * Holds the picture set, size, voices and life icon of each playable character, and turns such a
 * record into a running clip. The texts are views, so a new character's strings must outlive each
 * copy of its record; literals do.
 */
#pragma once

#include <string_view>

#include "app/vocabulary.h"

namespace pelko {

struct Character {
  std::string_view picturePrefix;
  int pictureCount = 0;
  Size size;
  std::string_view launchVoice;
  std::string_view resetVoice;
  std::string_view lifeIcon;
};

inline constexpr Character kDorna = {
    .picturePrefix = "dorna",
    .pictureCount = 31,
    .size = {45, 37},
    .launchVoice = "Dorna.wav",
    .resetVoice = "Dorna.wav",
    .lifeIcon = "lifeicon.png",
};

inline constexpr Character kPelko = {
    .picturePrefix = "pelko",
    .pictureCount = 22,
    .size = {40, 45},
    .launchVoice = "grito_pelko.mp3",
    .resetVoice = "voz_pelko.mp3",
    .lifeIcon = "pelkolifeicon.png",
};

/// Adds the character's looping animation, with each picture shown for `frameRepeat` frames.
inline Ref<Clip> addCharacter(const Ref<Group>& group, const Character& character, int frameRepeat,
                              platform::ClipRun run = {}) {
  // Dorna's 31 pictures at a repeat of 2 make a cycle of 62 frames.
  Ref<Clip> clip = group->add<Clip>(
      platform::numberedFrames(character.picturePrefix, character.pictureCount, frameRepeat),
      character.size);
  clip->play(run);
  return clip;
}

}  // namespace pelko
