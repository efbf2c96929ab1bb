#include "engine/level_scene.h"

#include <algorithm>

#include "app/stores.h"
#include "engine/pause_menu.h"

namespace pelko {
namespace {

constexpr std::string_view kWinSound = "youwin.wav";
constexpr std::string_view kLoseSound = "youlose.wav";

/// For each life that is left at a win.
constexpr int kLifeBonus = 10000;

int starsFor(int coins) {
  return static_cast<int>(std::ranges::count_if(kCoinsForStars, [=](int n) { return coins >= n; }));
}

const ShapeSet& shapeSet(const Resources& resources, ShapeSetName name) {
  return name == ShapeSetName::formas ? resources.formas : resources.formas_guiss;
}

}  // namespace

LevelScene::LevelScene(Game& game, const LevelDefinition& definition)
    : GameScene(game),
      shop_(game, scope(), view(), definition),
      clouds_(buildBackground(shop_)),
      camera_(shop_),
      hero_(shop_),
      catapult_(shop_, hero_),
      hud_(shop_, [this] { pauseLevel(); }),
      arrow_(shop_),
      collectibles_(shop_, hud_,
                    [this] {
                      if (shop_.definition.piece.winsAtOnce) showResults(Outcome::won);
                    }),
      shots_(shop_, {hero_, catapult_, camera_, hud_, collectibles_,
                     [this] {
                       hasHeroBeenPlaced_ = true;
                       startPlayIfReady();
                     },
                     [this](Outcome outcome) { showResults(outcome); }}),
      context_{shop_, shapeSet(game.resources, definition.shapes).physicsData(), hero_,
               collectibles_, [this](Outcome outcome) { return showResults(outcome); }},
      instructions_(shop_, [this] { startPlayIfReady(); }),
      bestScore_(runtime().documents, definition.number) {
  shop_.audio.load(kWinSound);
  shop_.audio.load(kLoseSound);
  buildGround(shop_);
  buildLevel();
  startLevel();
}

void LevelScene::buildLevel() {
  for (const LevelObject& build : shop_.definition.objects) build(context_);
}

void LevelScene::startLevel() {
  scope().on(runtime().touches.unhandled, [this](const TouchEvent& touch) { onTouch(touch); });
  scope().on(runtime().enterFrame, [this] { onEnterFrame(); });
  scope().on(runtime().enterFrame, [this] { shop_.mover.animate(); });
  scope().on(runtime().systemEvent, [this](platform::SystemEvent event) { onSystemEvent(event); });
}

void LevelScene::onTouch(const TouchEvent& touch) {
  shop_.settleContacts();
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
  if (!shots_.waitingForTap()) camera_.follow(hero_.position().x);
  hero_.limitRotation();
  clouds_.drift();
  shots_.watchFlight();
  context_.endTests.emit();
}

void LevelScene::onSystemEvent(platform::SystemEvent event) {
  if (event == platform::SystemEvent::applicationSuspend && hud_.isPauseButtonShown()) pauseLevel();
  if (event == platform::SystemEvent::applicationExit && !runtime().device.isSimulator) {
    runtime().quit();
  }
}

void LevelScene::startPlayIfReady() {
  if (!hasHeroBeenPlaced_ || instructions_.areOpen()) return;
  isPlaying_ = true;
  hud_.showPauseButton(true);
}

void LevelScene::haltPlay() {
  isPlaying_ = false;
  shop_.physics.pause();
  hud_.showPauseButton(false);
  arrow_.stop();
  context_.levelClip->stop();
}

void LevelScene::pauseLevel() {
  // A contact of the last step may yet end the level.
  shop_.settleContacts();
  if (!isPlaying_) return;
  haltPlay();
  showPauseMenu(shop_, [this] { resumeLevel(); });
}

void LevelScene::resumeLevel() {
  shop_.physics.resume();
  arrow_.resume();
  context_.levelClip->resume();
  startPlayIfReady();
}

bool LevelScene::showResults(Outcome outcome) {
  if (results_) return false;
  Results& results = results_.emplace(Results{.outcome = outcome});
  const bool isWon = outcome == Outcome::won;

  shop_.audio.stopAll();
  shop_.audio.play(isWon ? kWinSound : kLoseSound);
  haltPlay();
  shots_.onResultsShown();
  collectibles_.close();

  if (isWon) {
    hud_.setScore(hud_.score() + shots_.lives() * kLifeBonus);
    results.starsEarned = starsFor(collectibles_.coinsCollected());
    recordWin(game().niveles, game().opciones, shop_.definition.number, results.starsEarned);
  }
  bestScore_.offer(hud_.score());
  results.score = hud_.score();
  results.bestScore = bestScore_.value();
  showResultsPanel(shop_, results, hud_.scoreTexts());
  return true;
}

}  // namespace pelko
