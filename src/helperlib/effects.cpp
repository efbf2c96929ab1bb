/*
 * Runs a named effect on a display object. `applyEffect` settles the anchor, looks the name up and
 * joins two halves into one tween: the position or scale from `goalOf`, and the turn and fade from
 * the table. Only the shake goes another way, as a chain of three tweens in which each starts the
 * next when it completes.
 */
#include <utility>

#include "helperlib/effect_names.h"
#include "helperlib/library.h"
#include "platform/core/log.h"

namespace helper {
namespace {

using platform::Tween;
using Base = Effect::Base;

constexpr auto kShakeStepTime = 100ms;
constexpr float kShakeAngle = 5;
constexpr float kScaledUp = 1.5;
constexpr float kScaledDown = 0.5;

// Compares the middle before and after the change and moves the node back by the difference. An
// unscaled, unturned node 100 wide at x = 200 has its middle at 200 with a centre anchor and at
// 250 with a top left one, so it moves to x = 150.
void changeAnchorInPlace(Node& node, Vec2 anchor) {
  const auto middle = [&] { return node.transform().apply(node.localBounds().centre()); };
  const Vec2 before = middle();
  node.anchor = anchor;
  node.moveTo(node.position() + (before - middle()));
}

// Swings to 5 degrees, then to -5, then back to 0. The steps are built last first, because each
// needs the callback that follows it, and the final call starts the first.
void shake(platform::Scope& scope, const EffectParams& params) {
  // Gives the callback that starts one step, and goes on to `then` after it.
  const auto step = [&](Tween tween, Callback then) -> Callback {
    tween.time = kShakeStepTime;
    tween.easing = params.transitionType;
    tween.onComplete = std::move(then);
    // The later steps run after this function has returned, so the target and the tween are copied
    // in. The scope is held by reference and must outlive the chain.
    return [&scope, target = params.target, tween] {
      scope.runtime().tweens.cancelAllOf(target);
      scope.tween(target, tween);
    };
  };
  const Callback settle = step({.rotation = 0}, params.onCompleteDo);
  const Callback rockBack = step({.rotation = -kShakeAngle, .alpha = 1}, settle);
  step({.rotation = kShakeAngle}, rockBack)();
}

/// Where the base of an effect takes the target's position and scale.
Tween goalOf(Base base, const EffectParams& params, platform::Size stage) {
  const Node& target = *params.target;
  // Slides to the top and bottom also go by the width.
  const float margin = target.size().width;
  // Each axis falls back by itself: "ScaleUp" with only `scaleByX` = 2 ends at 2 by 1.5.
  const auto scaled = [&](float fallback) -> Tween {
    return {.x = target.x,
            .y = target.y,
            .xScale = params.scaleByX.value_or(fallback),
            .yScale = params.scaleByY.value_or(fallback)};
  };
  switch (base) {
    case Base::toCenterX:
      return {.x = stage.width / 2};
    case Base::toCenterY:
      return {.y = stage.height / 2};
    case Base::toCenterXAndY:
      return {.x = stage.width / 2, .y = stage.height / 2};
    case Base::offRight:
      return {.x = stage.width + margin};
    case Base::offLeft:
      return {.x = -margin};
    case Base::offTop:
      return {.y = -margin};
    case Base::offBottom:
      return {.y = stage.height + margin};
    case Base::scaleUp:
      return scaled(kScaledUp);
    case Base::scaleDown:
      return scaled(kScaledDown);
    case Base::stay:
    case Base::shake:
      break;
  }
  // A pure turn or fade holds the target where it stands.
  return {.x = target.x, .y = target.y};
}

}  // namespace

void Library::applyEffect(const EffectParams& params) {
  changeAnchorInPlace(*params.target, params.referencePoint);
  runtime_.tweens.cancelAllOf(params.target);

  const auto found = effectsByName().find(params.effectType);
  if (found == effectsByName().end()) {
    platform::log(
        "UNSUPPORTED EFFECT TYPE - Please check the spelling of the effect type is correct.");
    return;
  }
  const Effect& effect = found->second;
  if (effect.base == Base::shake) return shake(scope_, params);

  // This has to follow the change of anchor, since `goalOf` may take the target's present `x` and
  // `y` as the goal.
  Tween tween = goalOf(effect.base, params, runtime_.stageSize);
  tween.rotation = effect.rotation;
  tween.alpha = effect.alpha;
  tween.time = params.effectTime;
  tween.easing = params.transitionType;
  tween.onComplete = params.onCompleteDo;
  scope_.tween(params.target, std::move(tween));
}

}  // namespace helper
