#include "engine/workshop.h"

#include <utility>

#include "app/lettering.h"

namespace pelko {
namespace {

constexpr Vec2 kGravity = {0, 7};

}  // namespace

Workshop::Workshop(Game& owner, Scope& sceneScope, const Ref<Group>& view,
                   const LevelDefinition& level)
    : game(owner),
      scope(sceneScope),
      definition(level),
      textFont(pickFont(game.runtime.device)),
      layers(scope, view),
      physics(game.runtime, kGravity),
      audio(game, definition.music) {}

void Workshop::onTouch(const Body& body, std::string_view name, Callback action) {
  scope.onCollision(body, [name, action = std::move(action)](const Collision& collision) {
    if (collision.phase == ContactPhase::began && collision.other.myName == name) action();
  });
}

void Workshop::afterTouch(const Body& body, std::string_view name, Callback action) {
  onTouch(body, name, [this, action = std::move(action)] {
    waitingActions_.push_back(action);
    scope.after(kAfterContact, [this] { settleContacts(); });
  });
}

void Workshop::settleContacts() {
  for (const Callback& action : std::exchange(waitingActions_, {})) action();
}

Ref<Text> Workshop::addText(const Ref<Group>& group, std::string_view text, float size, Color color,
                            Vec2 position, Vec2 anchor) const {
  return pelko::addText(group, game.runtime.fonts, text, {textFont, size, color}, position, anchor);
}

Ref<Button> Workshop::addTapButton(const Ref<Group>& group, platform::ButtonOptions options) {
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

Callback Workshop::leaveFor(std::string scene) const {
  return [&scenes = game.runtime.scenes, scene = std::move(scene)] { scenes.changeScene(scene); };
}

}  // namespace pelko
