#pragma once

#include "app/game_scene.h"
#include "engine/backdrop.h"
#include "engine/best_score.h"
#include "engine/instructions.h"
#include "engine/level_context.h"
#include "engine/results_panel.h"
#include "engine/shots.h"

namespace pelko {

/// One visit to a level. It builds the components from the level's definition, hands them the
/// touches and the frames, and decides whether play is live: not during the opening, under the
/// instructions, in a pause, or once the results are shown.
class LevelScene : public GameScene {
 public:
  /// The definition must outlive the scene.
  LevelScene(Game& game, const LevelDefinition& definition);

  void clean() override { shop_.audio.stopAll(); }

  // What a player sees, for those who play without looking.

  Workshop& shop() { return shop_; }
  const Hero& hero() const { return hero_; }
  const Collectibles& collectibles() const { return collectibles_; }
  const Shots& shots() const { return shots_; }
  int score() const { return play_.score.score(); }
  bool instructionsOpen() const { return instructions_.areOpen(); }
  bool isReadyToAim() const { return isPlaying_ && !hero_.inAir(); }
  const std::optional<Results>& results() const { return play_.end.results(); }

 private:
  void buildLevel();
  void startLevel();

  void onTouch(const TouchEvent& touch);
  void onEnterFrame();
  void onSystemEvent(platform::SystemEvent event);

  void startPlayIfReady();
  void haltPlay();
  void pauseLevel();
  void resumeLevel();
  bool showResults(Outcome outcome);

  Workshop shop_;
  Play play_;
  Clouds clouds_;
  Camera camera_;
  Hero hero_;
  Catapult catapult_;
  Hud hud_;
  GoalArrow arrow_;
  Collectibles collectibles_;
  Shots shots_;
  LevelContext context_;
  Instructions instructions_;
  BestScore bestScore_;

  bool isPlaying_ = false;
  bool hasHeroBeenPlaced_ = false;
};

}  // namespace pelko
