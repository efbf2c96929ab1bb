/*
 * Gathers what a level's components build with, such as the scope, fonts, layers, physics and
 * audio, and offers helpers for texts, buttons, shades and scene changes.
 */
#include "engine/workshop.h"

#include <utility>

#include "app/lettering.h"

namespace pelko {
namespace {

constexpr Vec2 kGravity = {0, 7};

}  // namespace

Workshop::Workshop(Game& game, Scope& sceneScope, const Ref<Group>& view,
                   const LevelDefinition& level)
    : scope(sceneScope),
      definition(level),
      fonts(game.runtime.fonts),
      textFont(pickFont(game.runtime.device)),
      random(game.runtime.random),
      layers(scope, view),
      physics(game.runtime, kGravity),
      audio(game, definition.music),
      scenes_(game.runtime.scenes) {}

Ref<Text> Workshop::addText(const Ref<Group>& group, std::string_view text, float size, Color color,
                            Vec2 position, Vec2 anchor) const {
  // The qualified name is needed: a plain `addText` would find this member and not the free
  // function.
  return pelko::addText(group, fonts, text, {textFont, size, color}, position, anchor);
}

Ref<Button> Workshop::addTapButton(const Ref<Group>& group, platform::ButtonOptions options) {
  // The given action is moved into the wrapper, which then takes its place, so the tap sounds
  // before the action runs. The wrapper holds `this`, so the workshop must outlive the button.
  options.onRelease = [this, action = std::move(options.onRelease)] {
    audio.play(kTapSound);
    action();
  };
  return addButton(scope, group, std::move(options));
}

Ref<Node> Workshop::addShade(const Ref<Group>& group, float alpha) {
  Ref<Node> shadeRect = group->add<platform::Rectangle>(kStageBounds, platform::kBlack);
  shadeRect->alpha = alpha;
  return shadeRect;
}

// Changes nothing by itself: the scene changes only when the returned callback is called.
Callback Workshop::leaveFor(std::string scene) const {
  return [&scenes = scenes_, scene = std::move(scene)] { scenes.changeScene(scene); };
}

}  // namespace pelko
