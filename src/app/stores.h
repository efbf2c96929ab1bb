#pragma once

#include <string>

#include "platform/storage/store.h"

// The keys of the two stores, their defaults, and how a value that makes no sense is read.
namespace pelko {

/// Both give every key that has no value its default, and save the store on the first run only.
void seedProgress(platform::Store& niveles);
void seedSettings(platform::Store& opciones);

// The progress store, `niveles`.

std::string unlockKey(int level);
std::string starsKey(int level);
std::string instructionsKey(int level);

/// Level 1 is always open; another level only if its key holds true.
bool isUnlocked(const platform::Store& niveles, int level);

/// The most stars earned in the level. Anything but 0 to 3 counts as none.
int starsOf(const platform::Store& niveles, int level);

/// Locks every level but the first, takes all stars away, and saves.
void resetProgress(platform::Store& niveles);

/// Unlocks the next level and keeps the stars if they beat the stored ones, raising the star total
/// by as much. Saves what it changes.
void recordWin(platform::Store& niveles, platform::Store& opciones, int level, int stars);

// The settings store, `opciones`.

inline constexpr const char* kStarTotalKey = "estrellas_totales";
inline constexpr const char* kMusicKey = "musica";
inline constexpr const char* kEffectsKey = "efectos";

/// On once the intro film has played to its end.
inline constexpr const char* kStorySeenKey = "historia";

/// A setting is on if it holds 1, and off if it holds anything else.
bool isOn(const platform::Store& opciones, const std::string& key);

/// Stores the setting and saves.
void saveSetting(platform::Store& opciones, const std::string& key, bool isOn);

}  // namespace pelko
