#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/clouds.h"
#include "app/config.h"
#include "app/vocabulary.h"
#include "engine/characters.h"
#include "engine/mover.h"
#include "engine/names.h"
#include "platform/physics/fixture.h"

// All that tells one level from another. Positions are centres in the world, 960 by 320 points.
namespace pelko {

struct LevelContext;

inline constexpr int kCoinCount = 10;

/// How many of them a win needs for its first, second and third star.
inline constexpr std::array<int, kStarsPerLevel> kCoinsForStars = {1, 4, 8};

struct HeroDefinition {
  Character character;

  /// For how many frames each of its pictures is shown.
  int frameRepeat = 2;
  platform::Fixture body = {.density = 1, .friction = 0.15F, .bounce = 0.4F};
};

struct TrailStyle {
  int dots;
  float largeRadius = 2.5F;
  float smallRadius = 1.5F;
};

inline constexpr TrailStyle kShortTrail = {50};
inline constexpr TrailStyle kShortBoldTrail = {50, 3.5F, 2.5F};
inline constexpr TrailStyle kLongTrail = {100};

/// What the hero's contacts mean, by the other body's name. A name in neither list is an ordinary
/// hit: the shot is over, but the hero tumbles on for a while.
struct ShotRules {
  std::vector<std::string_view> ignored = {kCoinName};
  std::vector<std::string_view> quickEnd = {kPieceName};
  Duration quickEndDelay = 500ms;

  /// What thuds when the hero hits it.
  std::optional<std::string_view> thud = kGroundName;
  TrailStyle trail = kShortTrail;
};

struct CatapultDefinition {
  /// How far above the ground's catapult this one stands.
  float lift = 0;

  /// Where on the stage a touch starts an aim. The edges are outside.
  Rect aimZone = {130, 195, 190, 225};

  /// Where the hero may be pulled.
  Rect pullRange = {80, 185, 130, 245};
};

inline constexpr CatapultDefinition kRaisedCatapult = {
    35, {130, 130, 190, 190}, {80, 150, 200, 210}};

struct Sky {
  std::string_view left;
  std::string_view right;
};

struct TreeLayer {
  std::string_view image;
  float x;
};

struct BackdropDefinition {
  /// Each visit shows one of these, at random.
  std::vector<Sky> skies;
  CloudRule clouds;
  std::vector<TreeLayer> trees;
};

/// How high the arrow or the piece is drawn. The front lies over the hero too.
enum class Depth { underObjects, overObjects, front };

/// The two places between which the arrow bobs, in the order in which it makes for them.
using BobLegs = std::array<float, 2>;

struct ArrowDefinition {
  Vec2 at;

  /// Unturned, it points down.
  float rotation = 0;
  Axis bobAxis = Axis::y;
  BobLegs legs;
  std::optional<BobLegs> legsAfterResume;
  Depth depth = Depth::underObjects;
};

struct PieceDefinition {
  std::string_view image;
  Vec2 at;
  Depth depth = Depth::underObjects;
  std::string_view collector = kHeroName;
  std::optional<Shuttle> motion;

  /// Without this, the win waits for the end of the shot or a tap.
  bool winsAtOnce = false;
};

using CoinPlaces = std::array<Vec2, kCoinCount>;

enum class ShapeSetName { formas, formas_guiss };

/// Builds an obstacle or a device into a level. The kinds are in objects/; each returns a handle to
/// what it made, for a kind that is built of others. One object finds another only by a label that
/// the definition gives both.
using LevelObject = std::function<void(LevelContext&)>;

struct LevelDefinition {
  /// The scene names, the store keys and the best-score file all follow from this.
  int number = 0;
  std::string_view title;
  Duration introDelay = 2500ms;

  /// A picture that is shown until the player has closed it once.
  std::optional<std::string_view> instructions;
  std::string_view music;

  HeroDefinition hero;
  ShotRules shot;
  CatapultDefinition catapult;

  /// Holds the camera on the goal half from the moment that the hero reaches it.
  bool hasCameraLock = false;

  BackdropDefinition backdrop;
  bool hasGround = true;
  ArrowDefinition arrow;

  CoinPlaces coins;

  /// Names the coins "ball0" to "ball9".
  bool numbersItsCoins = false;
  PieceDefinition piece;

  /// Made just before the piece, which is drawn over those of them that share its group.
  std::vector<LevelObject> underPiece;

  ShapeSetName shapes = ShapeSetName::formas;

  /// In drawing order, the last on top.
  std::vector<LevelObject> objects;

  /// What stands between the game's title and the level's number in a shared score.
  std::string_view postSeparator = " - ";
};

}  // namespace pelko
