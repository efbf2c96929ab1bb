/*
 * Names the keys of the progress and settings stores, fills in their defaults and turns stored
 * values into ones the game can use. Readers treat missing or senseless values as locked, zero or
 * off, so callers need no checks of their own. A win touches both stores: progress first, then the
 * star total if the level's stars have risen.
 */
#include "app/stores.h"

#include <limits>

#include <fmt/core.h>

#include "app/config.h"
#include "app/scene_names.h"

namespace pelko {
namespace {

using platform::Store;

// A value out of range becomes 0 and is not clamped: with a highest of 3, both 4 and -1 read as 0.
int numberUpTo(int highest, const Store& store, const std::string& key) {
  const int number = store.number(key).value_or(0);
  return number >= 0 && number <= highest ? number : 0;
}

}  // namespace

void seedProgress(Store& niveles) {
  // The first level's key stands for the whole store: if it was missing, this is the first run.
  const bool isFirstRun = niveles.storeIfNew(unlockKey(1), true);
  for (const int level : {1, 16, 25}) niveles.storeIfNew(instructionsKey(level), false);
  for (int level = 2; level <= kLevelCount; ++level) niveles.storeIfNew(unlockKey(level), false);
  for (int level = 1; level <= kLevelCount; ++level) niveles.storeIfNew(starsKey(level), 0);
  if (isFirstRun) niveles.save();
}

void seedSettings(Store& opciones) {
  const bool isFirstRun = opciones.storeIfNew(kStarTotalKey, 0);
  opciones.storeIfNew(kMusicKey, 1);
  opciones.storeIfNew(kEffectsKey, 1);
  opciones.storeIfNew(kStorySeenKey, 0);
  if (isFirstRun) opciones.save();
}

std::string unlockKey(int level) {
  return fmt::format("nivel{}_desbloqueado", level);
}

std::string starsKey(int level) {
  return fmt::format("nivel{}_estrellas", level);
}

std::string instructionsKey(int level) {
  return fmt::format("instr_nivel{}", level);
}

bool isUnlocked(const Store& niveles, int level) {
  return level == 1 || niveles.flag(unlockKey(level)) == true;
}

int starsOf(const Store& niveles, int level) {
  return numberUpTo(kStarsPerLevel, niveles, starsKey(level));
}

// The instruction keys are left as they are.
void resetProgress(Store& niveles) {
  for (int level = 1; level <= kLevelCount; ++level) {
    niveles.store(unlockKey(level), level == 1);
    niveles.store(starsKey(level), 0);
  }
  niveles.save();
}

void recordWin(Store& niveles, Store& opciones, int level, int stars) {
  // Written back first, so that a damaged value cannot stand in the way of real stars.
  const int oldStars = starsOf(niveles, level);
  niveles.store(starsKey(level), oldStars);
  const bool haveStarsRisen = niveles.storeIfHigher(starsKey(level), stars);
  // After level 30 this gives 30 % 30 + 1 = 1, which is open anyway.
  niveles.store(unlockKey(levelAfter(level)), true);
  // Needed even when the stars have not risen, since the next level may have just been unlocked.
  niveles.save();
  if (!haveStarsRisen) return;

  // A reset of the progress leaves the total alone, so it has no bound but its type's.
  const int highestTotal = std::numeric_limits<int>::max() - kStarsPerLevel;
  // Only the gain is added: going from 1 star to 3 turns a total of 10 into 12. The bound leaves
  // room for a level's three stars, so the sum cannot overflow.
  opciones.store(kStarTotalKey,
                 numberUpTo(highestTotal, opciones, kStarTotalKey) + stars - oldStars);
  opciones.save();
}

bool isOn(const Store& opciones, const std::string& key) {
  // A missing key gives an empty optional, which never equals 1, so it reads as off.
  return opciones.number(key) == 1;
}

void saveSetting(Store& opciones, const std::string& key, bool isOn) {
  opciones.store(key, isOn ? 1 : 0);
  opciones.save();
}

}  // namespace pelko
