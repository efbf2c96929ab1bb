/*
 * Runs one visit to a level: builds its components, routes touches and frames to them, and settles
 * the result. `isPlaying_` gates aiming, taps and the work of a frame; `startPlayIfReady` sets it
 * once the hero is placed and the instructions are closed, and `haltPlay` clears it for a pause or
 * the results. An outcome reported by the shots, the collectibles or a level object arrives in
 * `showResults`. Members are built in their declared order, and later ones take references to
 * earlier ones.
 */
#include "engine/level_scene.h"

#include <algorithm>

#include "app/stores.h"
#include "engine/pause_menu.h"
#include "engine/score_post.h"

namespace pelko {
namespace {

constexpr std::string_view kWinSound = "youwin.wav";
constexpr std::string_view kLoseSound = "youlose.wav";

/// For each life that is left at a win.
constexpr int kLifeBonus = 10000;

// Counts the thresholds that the coins reach, so a total equal to a threshold earns its star. With
// thresholds of 2, 4 and 6, say, 4 coins would give 2 stars.
int starsFor(int coins) {
  return static_cast<int>(std::ranges::count_if(kCoinsForStars, [=](int n) { return coins >= n; }));
}

const ShapeSet& shapeSet(const Resources& resources, ShapeSetName name) {
  return name == ShapeSetName::formas ? resources.formas : resources.formas_guiss;
}

bool areInstructionsRead(const platform::Store& niveles, const LevelDefinition& level) {
  return niveles.flag(instructionsKey(level.number)) != false;
}

}  // namespace

LevelScene::LevelScene(Game& game, const LevelDefinition& definition)
    : GameScene(game),
      shop_(game, scope(), view(), definition),
      play_(scope()),
      clouds_(buildBackground(shop_)),
      camera_(shop_),
      hero_(shop_),
      catapult_(shop_, hero_),
      hud_(shop_, play_.score, [this] { pauseLevel(); }),
      arrow_(shop_),
      collectibles_(shop_, play_,
                    [this] {
                      if (shop_.definition.piece.winsAtOnce) showResults(Outcome::won);
                    }),
      shots_(shop_, play_.end,
             {hero_, catapult_, camera_, hud_, collectibles_,
              [this] {
                hasHeroBeenPlaced_ = true;
                startPlayIfReady();
              },
              [this](Outcome outcome) { showResults(outcome); }}),
      context_{shop_, play_,         shapeSet(game.resources, definition.shapes).physicsData(),
               hero_, collectibles_, [this](Outcome outcome) { return showResults(outcome); }},
      instructions_(shop_, areInstructionsRead(game.niveles, definition),
                    [this] {
                      // It is saved with the next win: a player who quits before that is shown
                      // them again.
                      this->game().niveles.store(instructionsKey(shop_.definition.number), true);
                      startPlayIfReady();
                    }),
      bestScore_(runtime().documents, definition.number) {
  shop_.audio.load(kWinSound);
  shop_.audio.load(kLoseSound);
  for (const LevelObject& build : definition.underPiece) build(context_);
  collectibles_.buildPiece();
  buildGround(shop_);
  buildLevel();
  startLevel();
}

void LevelScene::buildLevel() {
  for (const LevelObject& build : shop_.definition.objects) build(context_);
  // Checked only now because the objects under the piece and the level's other objects all build
  // into the same context.
  context_.props.checkBuilt();
  context_.ropes.checkBuilt();
}

void LevelScene::startLevel() {
  scope().on(runtime().touches.unhandled, [this](const TouchEvent& touch) { onTouch(touch); });
  scope().on(runtime().enterFrame, [this] { onEnterFrame(); });
  scope().on(runtime().enterFrame, [this] { shop_.mover.animate(); });
  scope().on(runtime().systemEvent, [this](platform::SystemEvent event) { onSystemEvent(event); });
}

void LevelScene::onTouch(const TouchEvent& touch) {
  // Settled before `isPlaying_` is read: a pending contact may end the level, and this touch must
  // then do nothing more.
  play_.contacts.settle();
  if (!isPlaying_) return;

  if (touch.phase == TouchPhase::began) {
    if (!hero_.inAir() && catapult_.isInAimZone(touch.start) && !camera_.isSwipedToGoal()) {
      catapult_.startAim();
    } else {
      shots_.onTap();
    }
  } else if (catapult_.isAiming()) {
    if (touch.phase == TouchPhase::moved) catapult_.pullTo(camera_.toWorld(touch.position));
    if (touch.phase == TouchPhase::ended) shots_.launch(touch.position);
  } else if (touch.phase == TouchPhase::ended && !hero_.inAir()) {
    camera_.endSwipe(touch);
  }
  catapult_.showPull(touch.position);
  camera_.drag(touch);
}

void LevelScene::onEnterFrame() {
  if (!isPlaying_) return;
  // During the wait for a tap the camera has been panned to the goal, so it must not be sent after
  // the hero.
  if (!shots_.waitingForTap()) camera_.follow(hero_.position().x);
  hero_.limitRotation();
  clouds_.drift();
  shots_.watchFlight();
  play_.endTests.emit();
}

void LevelScene::onSystemEvent(platform::SystemEvent event) {
  // `Shots::launch` hides the pause button, so a suspension in mid-flight opens no menu. Nor does
  // one while the menu or the results are already up, since `haltPlay` hides the button too.
  if (event == platform::SystemEvent::applicationSuspend && hud_.isPauseButtonShown()) pauseLevel();
  if (event == platform::SystemEvent::applicationExit && !runtime().device.isSimulator) {
    runtime().quit();
  }
}

void LevelScene::startPlayIfReady() {
  // The hero's placing and the closing of the instructions may come in either order; whichever
  // comes last starts play.
  if (!hasHeroBeenPlaced_ || instructions_.areOpen()) return;
  isPlaying_ = true;
  hud_.showPauseButton(true);
}

void LevelScene::haltPlay() {
  isPlaying_ = false;
  shop_.physics.pause();
  hud_.showPauseButton(false);
  arrow_.stop();
  play_.halted.emit();
}

void LevelScene::pauseLevel() {
  // A contact of the last step may yet end the level.
  play_.contacts.settle();
  if (!isPlaying_) return;
  haltPlay();
  showPauseMenu(shop_, [this] { resumeLevel(); });
}

void LevelScene::resumeLevel() {
  shop_.physics.resume();
  arrow_.resume();
  play_.resumed.emit();
  // `haltPlay` cleared `isPlaying_` and hid the button; this call restores both.
  startPlayIfReady();
}

bool LevelScene::showResults(Outcome outcome) {
  // More than one source can report an outcome in a visit. The first one stands, and later callers
  // get false with no second bonus, sound or panel.
  if (play_.end.resultsShown()) return false;
  const bool isWon = outcome == Outcome::won;
  Score& score = play_.score;
  // Added before the best score is offered, so that the bonus counts there too: 3500 points with 2
  // lives left become 23500.
  if (isWon) score.setScore(score.score() + shots_.lives() * kLifeBonus);
  bestScore_.offer(score.score());
  // Settled before the components are told, because `Shots::nextStep` refuses new steps only once
  // the results exist.
  play_.end.settle({.outcome = outcome,
                    .score = score.score(),
                    .bestScore = bestScore_.value(),
                    .starsEarned = isWon ? starsFor(collectibles_.coinsCollected()) : 0});
  const Results& results = *play_.end.results();

  // Stopped before the win or lose sound starts, or that would be cut off as well.
  shop_.audio.stopAll();
  shop_.audio.play(isWon ? kWinSound : kLoseSound);
  haltPlay();
  shots_.onResultsShown();
  hud_.onResultsShown();

  if (isWon) {
    recordWin(game().niveles, game().opciones, shop_.definition.number, results.starsEarned);
  }
  showResultsPanel(shop_, results, [this, points = results.score] {
    postScore(game().social, game().fbAppID, scope(), shop_.definition, points);
  });
  return true;
}

}  // namespace pelko
