/*
 * Checks the physics world through what happens to the nodes its bodies move. Each test builds
 * things from a display node and a body, runs the game's clock and reads positions, velocities and
 * noted contacts. Gravity points towards larger y, so falling means that y grows. The expected
 * numbers pin down the units: lengths in stage units, with 30 of them to one unit of the gravity's
 * scale.
 */
#include "platform/physics/world.h"

#include <optional>

#include "platform/display/shapes.h"
#include "platform/stage_test.h"

namespace platform {
namespace {

struct Thing {
  Ref<Node> node;
  Body body;
};

class PhysicsTest : public StageTest {
 protected:
  // The fixture's radius repeats that of the circle, so the ball touches things where it is drawn
  // to.
  Thing addBall(Vec2 at, float bounce = 0) {
    const Ref<Node> node = group->add<Circle>(at, 12.0F, kWhite);
    node->myName = "ball";
    return {node, world->addBody(node, BodyType::dynamic, {{.bounce = bounce, .radius = 12}})};
  }

  // Without a list the body gets one fixture with default values.
  Thing addBox(const Rect& area, BodyType type, std::vector<Fixture> fixtures = {{}}) {
    const Ref<Node> node = group->add<Rectangle>(area, kWhite);
    node->myName = "box";
    return {node, world->addBody(node, type, std::move(fixtures))};
  }

  // Its upper edge is at 300, so a ball of radius 12 rests on it with its centre at 288.
  Thing addGround() { return addBox({-1000, 300, 1000, 340}, BodyType::fixed); }

  void noteContactsOf(const Thing& thing) {
    scope.onCollision(thing.body, [this](const Collision& collision) {
      // note only makes a callback; the second pair of parentheses calls it at once.
      note((collision.phase == ContactPhase::began ? "meets " : "leaves ") +
           collision.other.myName)();
    });
  }

  // Optional so that a test can put a new world in its place.
  std::optional<PhysicsWorld> world{std::in_place, runtime, Vec2{0, 7}};
};

TEST_F(PhysicsTest, KeepsTheUnitsThatTheLevelsWereBuiltIn) {
  const Thing launched = addBall({0, 0});
  const Thing kicked = addBall({0, 100});
  const Thing thrown = addBall({0, 200});
  launched.body.applyForce({200, 0});
  kicked.body.applyLinearImpulse({1, 0});
  thrown.body.setLinearVelocity({45, 0});
  run(1s);
  // One frame's push: 200 / 30 is an impulse of about 6.67, and at 59.7 for each unit of impulse
  // that gives 398.
  EXPECT_NEAR(launched.body.linearVelocity().x, 398, 0.5);
  // Gravity 7 times 30 units, acting for one second.
  EXPECT_NEAR(launched.body.linearVelocity().y, 210, 0.01);
  // Fits a radius of 12 / 30 = 0.4 and a density of one: the mass is about 0.503, and 1 / 0.503 ×
  // 30 is 59.7.
  EXPECT_NEAR(kicked.body.linearVelocity().x, 59.7, 0.1);
  EXPECT_NEAR(thrown.node->x, 45, 0.01);
}

TEST_F(PhysicsTest, ABodyOfFixedRotationSlidesWhereAnotherRolls) {
  addGround();
  const Thing rolling = addBall({0, 288});
  const Thing sliding = addBall({-500, 288});
  sliding.body.setFixedRotation(true);
  for (const Thing& ball : {rolling, sliding}) ball.body.setLinearVelocity({100, 0});
  run(1s);
  // Rotation is in degrees. Rolling 100 units on a radius of 12 turns the ball by at most some 8.3
  // radians, or 477 degrees.
  EXPECT_GT(rolling.node->rotation, 90);
  EXPECT_EQ(sliding.node->rotation, 0);
}

TEST_F(PhysicsTest, StandsStillWhilePausedOrInactiveAndPlacesWhatIsMoved) {
  const Thing ball = addBall({0, 0});
  world->pause();
  run(1s);
  world->resume();
  ball.body.setActive(false);
  run(1s);
  EXPECT_EQ(ball.node->y, 0);

  ball.body.setActive(true);
  // Placing the node by hand has to move the body too; otherwise the next step would put the node
  // back at 0.
  ball.node->x = 90;
  run(1s);
  EXPECT_FLOAT_EQ(ball.node->x, 90);
  EXPECT_GT(ball.node->y, 100);
}

TEST_F(PhysicsTest, ReportsOneContactForTwoBodiesHoweverManyFixturesTouch) {
  const Fixture sensor = {.isSensor = true};
  // Two sensors on one body: they report the ball without stopping it, and must count as a single
  // contact.
  addBox({-50, 50, 50, 80}, BodyType::fixed, {sensor, sensor});
  // The mask leaves out the ball's category, so the ball falls through this box and no contact is
  // noted.
  addBox({-50, 100, 50, 130}, BodyType::fixed, {{.filter = {.maskBits = 2}}});
  const Thing ball = addBall({0, 0});
  noteContactsOf(ball);
  run(2s);
  EXPECT_THAT(happened, ElementsAre("meets box", "leaves box"));
  // A free fall of two seconds covers about 210 × 2 × 2 / 2 = 420 units; a ball held up by either
  // box would stay well above that.
  EXPECT_GT(ball.node->y, 400);
}

TEST_F(PhysicsTest, ABladeFollowsItsPlacedHubUntilTheJointIsRemoved) {
  const Thing hub = addBox({95, 95, 105, 105}, BodyType::fixed);
  const Thing blade = addBox({60, 95, 140, 105}, BodyType::dynamic);
  const Joint joint = world->addPivotJoint(hub.body, blade.body, {100, 100});
  scope.on(runtime.enterFrame, [&] { hub.node->x += 1; });
  run(1s);
  // One second has 30 frames, so the hub moves from 100 to 130 and the blade's centre must have
  // come along.
  EXPECT_NEAR(length(blade.node->position() - Vec2{130, 100}), 0, 0.2);

  joint.remove();
  // Removing a joint again does nothing.
  joint.remove();
  run(1s);
  EXPECT_GT(blade.node->y, 150);
  // A body cannot be joined to itself; the result is an empty joint.
  EXPECT_FALSE(world->addPivotJoint(hub.body, hub.body, {}));
}

TEST_F(PhysicsTest, AListenerMayRemoveBodiesWithTheirJoints) {
  const Thing ground = addGround();
  const Thing first = addBall({0, 280});
  const Thing second = addBall({30, 280});
  const Joint joint = world->addPivotJoint(first.body, second.body, {15, 280});
  // Both balls reach the ground together, so the second contact may already be waiting when the
  // first removes its body. It must not be reported any more.
  scope.onCollision(ground.body, [&](const Collision&) {
    first.node->remove();
    second.node->remove();
    note("contact")();
  });
  run(1s);
  EXPECT_THAT(happened, ElementsAre("contact"));
  EXPECT_FALSE(first.body);
  EXPECT_FALSE(joint);
  // Handles to things that are gone accept calls and ignore them.
  joint.remove();
  first.body.applyForce({1, 1});
}

TEST_F(PhysicsTest, AStackStandsQuietlyAndAShotAtItRepeatsExactly) {
  const auto shoot = [&] {
    // Nodes of the previous round must go, or their places would be in this round's result. The
    // new world keeps contacts of the old one from influencing it.
    group->clear();
    world.emplace(runtime, Vec2{0, 7});
    addGround();
    Ref<Node> top;
    for (int i = 0; i < 5; ++i) {
      // Boxes of 30 by 30, each resting on the one below; the centre of the top one starts at x
      // 215 and y 165.
      top = addBox({200, 270 - 30.0F * i, 230, 300 - 30.0F * i}, BodyType::dynamic).node;
    }
    run(20s);
    EXPECT_NEAR(top->x, 215, 1);

    addBall({100, 200}, 0.4F).body.applyForce({200, -20});
    run(5s);
    // The top box started at 165, so a value above 200 shows that the shot brought the stack down.
    EXPECT_GT(top->y, 200);
    std::vector<Vec2> places;
    for (const Ref<Node>& node : group->children()) places.push_back(node->position());
    return places;
  };
  const auto first = shoot();
  // Compares floats exactly on purpose: the same input has to give the same places to the last
  // bit.
  EXPECT_EQ(shoot(), first);
}

}  // namespace
}  // namespace platform
