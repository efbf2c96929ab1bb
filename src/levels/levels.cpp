/*
 * Builds the table of all levels on the first request and hands out references into it. Each
 * definition passes through checked(), which asks faultsOf() for a list of faults and throws if
 * there are any. One faulty level therefore keeps the whole table from being made, whichever level
 * was asked for.
 */
#include "levels/levels.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "app/config.h"

namespace pelko {
namespace {

// A rectangle without width or height counts as empty, and so does one whose edges are swapped:
// left 5 and right 5 is empty, as is left 9 and right 5.
bool isEmpty(Rect rect) {
  return !(rect.left < rect.right && rect.top < rect.bottom);
}

/// A level with a fault would fail in the middle of play, out of a contact or a timer.
LevelDefinition checked(LevelDefinition definition, int number) {
  const std::vector<std::string> faults = faultsOf(definition, number);
  if (!faults.empty()) {
    // All faults of the level go into one message, such as "Level 5: it has no title; it has no
    // music".
    throw std::logic_error(fmt::format("Level {}: {}", number, fmt::join(faults, "; ")));
  }
  return definition;
}

}  // namespace

// Runs every test without stopping at the first failure, so that one run shows all there is to
// mend. A new rule needs only another require() line, worded to read on after "Level 5: ".
std::vector<std::string> faultsOf(const LevelDefinition& definition, int number) {
  std::vector<std::string> faults;
  const auto require = [&](bool holds, std::string_view fault) {
    if (!holds) faults.emplace_back(fault);
  };
  require(definition.number == number, "its number is not its place in the table");
  require(!definition.title.empty(), "it has no title");
  require(!definition.music.empty(), "it has no music");
  require(!definition.backdrop.skies.empty(), "it has no sky");
  for (const Sky& sky : definition.backdrop.skies) {
    require(!sky.left.empty() && !sky.right.empty(), "a sky lacks a half");
  }
  for (const TreeLayer& trees : definition.backdrop.trees) {
    require(!trees.image.empty(), "a layer of trees has no picture");
  }
  // Instructions are optional: leaving them out passes, and only a picture name that is given but
  // empty is a fault.
  require(!definition.instructions || !definition.instructions->empty(),
          "its instructions have no picture");
  require(definition.hero.frameRepeat > 0, "the hero's pictures are shown for no frames");
  require(definition.shot.quickEndDelay >= 0ms, "a quick end comes before the hit");
  require(!isEmpty(definition.catapult.aimZone), "the catapult has no room to aim");
  require(!isEmpty(definition.catapult.pullRange), "the hero cannot be pulled");
  require(!definition.piece.image.empty(), "the piece has no picture");
  require(!definition.piece.collector.empty(), "nobody can take the piece");
  // An empty list passes. The message does not say which object is at fault, and may appear once
  // for each.
  for (const auto* objects : {&definition.underPiece, &definition.objects}) {
    for (const LevelObject& object : *objects) {
      require(static_cast<bool>(object), "an object does nothing");
    }
  }
  return faults;
}

const LevelDefinition& levelDefinition(int number) {
  // Made once, on the first call. If checked() throws, the table stays unmade and the next call
  // tries again. Keep kLevelCount in step with the rows: fewer places than rows will not compile,
  // but spare places would be filled with default definitions that never went through checked().
  static const std::array<LevelDefinition, kLevelCount> kLevels = {
      checked(level1(), 1),   checked(level2(), 2),   checked(level3(), 3),
      checked(level4(), 4),   checked(level5(), 5),   checked(level6(), 6),
      checked(level7(), 7),   checked(level8(), 8),   checked(level9(), 9),
      checked(level10(), 10), checked(level11(), 11), checked(level12(), 12),
      checked(level13(), 13), checked(level14(), 14), checked(level15(), 15),
      checked(level16(), 16), checked(level17(), 17), checked(level18(), 18),
      checked(level19(), 19), checked(level20(), 20), checked(level21(), 21),
      checked(level22(), 22), checked(level23(), 23), checked(level24(), 24),
      checked(level25(), 25), checked(level26(), 26), checked(level27(), 27),
      checked(level28(), 28), checked(level29(), 29), checked(level30(), 30),
  };
  // Levels count from 1 and places from 0, so level 30 is at 29. Both 0 and kLevelCount + 1 make
  // at() throw std::out_of_range.
  return kLevels.at(number - 1);
}

}  // namespace pelko
