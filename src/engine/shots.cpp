/*
 * Drives the round of shots as a chain of delayed steps: look at the goal, pan to the catapult,
 * place the hero, wait for the launch, end the shot, then go on or report the outcome. `flight_`
 * marks a live shot, and a collision or the frame's flight check ends it. Most steps go through
 * `nextStep`, which keeps at most one pending and starts none after the results.
 */
#include "engine/shots.h"

#include <algorithm>
#include <utility>

namespace pelko {
namespace {

constexpr std::string_view kThudSound = "ground.wav";
constexpr auto kLookAtGoalTime = 2000ms;
constexpr auto kPlacingTime = 1000ms;
constexpr auto kStepDelay = 300ms;

/// After an ordinary hit the hero tumbles on this long, and may still collect things.
constexpr auto kTumbleTime = 1700ms;

bool isAmong(const std::vector<std::string_view>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

Shots::Shots(Workshop& shop, const LevelEnd& end, Parts parts)
    : shop_(shop),
      end_(end),
      rules_(shop.definition.shot),
      parts_(std::move(parts)),
      trail_(shop, parts_.hero) {
  if (rules_.thud) shop.audio.load(kThudSound);
  shop.scope.onCollision(parts_.hero.body(),
                         [this](const Collision& collision) { onHeroCollision(collision); });
  nextStep(kLookAtGoalTime, [this] { resetHero(); });
}

void Shots::launch(Vec2 finger) {
  parts_.catapult.launchHero(finger);
  parts_.camera.onHeroLaunched();
  parts_.hud.showPauseButton(false);
  trail_.startTrail();
  flight_.emplace();
}

void Shots::onHeroCollision(const Collision& collision) {
  const std::string& name = collision.other.myName;
  if (collision.phase != ContactPhase::began || isAmong(rules_.ignored, name)) return;
  if (name == rules_.thud) shop_.audio.play(kThudSound);
  // Without a live flight a touch may still thud, but it costs no life.
  if (flight_) endShot(isAmong(rules_.quickEnd, name) ? Ending::quickHit : Ending::ordinaryHit);
}

void Shots::watchFlight() {
  if (!flight_) return;
  const FlightWatch::Verdict verdict = flight_->check(parts_.hero.position());
  if (verdict == FlightWatch::Verdict::leftTheWorld) endShot(Ending::leftTheWorld);
  if (verdict == FlightWatch::Verdict::stuck) endShot(Ending::ordinaryHit);
}

void Shots::endShot(Ending ending) {
  // Cleared first, so that further hits while the hero tumbles cannot take a second life for the
  // same shot.
  flight_.reset();
  lives_ = std::max(lives_ - 1, 0);
  parts_.hud.showLives(lives_);
  if (ending != Ending::ordinaryHit) trail_.stop();

  if (ending == Ending::leftTheWorld) {
    parts_.hero.vanish();
    // The outcome is taken here, after the life is gone, and not when the step runs. Losing the
    // last life this way reports a loss after 300 ms, with no tap needed.
    nextStep(kStepDelay, [this, decided = outcome()] { goOn(decided); });
  } else {
    const Duration delay = ending == Ending::quickHit ? rules_.quickEndDelay : kTumbleTime;
    shop_.scope.after(delay, [this] { poofHero(); });
  }
}

void Shots::poofHero() {
  parts_.hero.poof();
  parts_.camera.panToGoal();
  nextStep(kStepDelay, [this] {
    waitingForTap_ = true;
    parts_.hud.callForTap();
  });
}

void Shots::onTap() {
  const bool wasAwaited = std::exchange(waitingForTap_, false);
  parts_.hud.hideTapText();
  // A decided level ends on a tap even before the wait has begun, for instance during the tumble.
  // An undecided one needs the awaited tap, and the exchange above lets only one tap use it.
  if (wasAwaited || outcome()) goOn(outcome());
}

std::optional<Outcome> Shots::outcome() const {
  // Asked before the lives, so taking the piece with the last shot is a win.
  if (parts_.collectibles.isPieceTaken()) return Outcome::won;
  if (lives_ < 1) return Outcome::lost;
  return std::nullopt;
}

void Shots::goOn(std::optional<Outcome> outcome) {
  if (outcome) {
    parts_.onDecided(*outcome);
  } else {
    resetHero();
  }
}

void Shots::resetHero() {
  parts_.camera.panToCatapult([this] { placeHero(); });
}

void Shots::placeHero() {
  // The pan that leads here is not a pending step of `nextStep`, so the end of the level has to be
  // tested again.
  if (end_.resultsShown()) return;
  parts_.camera.onHeroPlaced();
  parts_.hero.place(parts_.catapult.restPosition());
  nextStep(kPlacingTime, [this] {
    parts_.hero.makeReady();
    parts_.onReady();
  });
}

void Shots::onResultsShown() {
  waitingForTap_ = false;
  stepTimer_.cancel();
  trail_.stop();
  parts_.hud.hideTapText();
}

void Shots::nextStep(Duration delay, Callback step) {
  stepTimer_.cancel();
  if (!end_.resultsShown()) stepTimer_ = shop_.scope.after(delay, std::move(step));
}

}  // namespace pelko
