/*
 * Runs a Box2D world in step with the display nodes. On each physics step it drops the bodies of
 * removed nodes, lets the others follow their nodes, advances the simulation, moves the nodes of
 * dynamic bodies and then reports the contacts. `Simulation` owns the body and joint records,
 * while the handles given out only refer to them weakly. Box2D finds a record through a raw
 * pointer in the body's user data, so a record must live as long as its body.
 */
#include "platform/physics/world.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/state.h"
#include "platform/runtime.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::vector<Vec2> cornersOf(const Rect& rect) {
  return {{rect.left, rect.top},
          {rect.right, rect.top},
          {rect.right, rect.bottom},
          {rect.left, rect.bottom}};
}

// Only a circle needs `centre`, because `addBody` has already shifted the corners of a polygon. If
// a fixture has both a radius and a shape, the radius wins. The shapes may be locals, since
// `CreateFixture` copies them.
void attach(b2Body& body, const Fixture& fixture, Vec2 centre) {
  b2FixtureDef definition;
  definition.density = fixture.density;
  definition.friction = fixture.friction;
  definition.restitution = fixture.bounce;
  definition.isSensor = fixture.isSensor;
  definition.filter.categoryBits = fixture.filter.categoryBits;
  definition.filter.maskBits = fixture.filter.maskBits;
  definition.filter.groupIndex = fixture.filter.groupIndex;

  b2CircleShape circle;
  b2PolygonShape polygon;
  if (fixture.radius) {
    circle.m_radius = *fixture.radius / kPointsPerMetre;
    circle.m_p = toMetres(centre);
    definition.shape = &circle;
  } else {
    std::vector<b2Vec2> corners(fixture.shape.size());
    std::ranges::transform(fixture.shape, corners.begin(), toMetres);
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    definition.shape = &polygon;
  }
  body.CreateFixture(&definition);
}

/// Box2D aborts on a polygon that it cannot hold, or that has no area to speak of.
bool isSolid(const Fixture& fixture) {
  if (fixture.radius) return *fixture.radius > 0;
  const std::vector<Vec2>& corners = fixture.shape;
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
  float doubleArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    // Sums the cross products of neighbouring corners, which gives twice the area: the square
    // (0,0), (2,0), (2,2), (0,2) yields 0 + 4 + 4 + 0 = 8. Corners on one line yield 0. The sign
    // depends on the winding, hence the absolute value below.
    doubleArea += corners[i].x * next.y - next.x * corners[i].y;
  }
  return std::abs(doubleArea) > 0.1F;
}

/// Turns Box2D's contacts between fixtures into contacts between bodies, and keeps them for later.
class ContactQueue : public b2ContactListener {
 public:
  struct Contact {
    ContactPhase phase;
    std::shared_ptr<BodyState> first;
    std::shared_ptr<BodyState> second;
  };

  std::vector<Contact> take() { return std::exchange(queued_, {}); }

  void BeginContact(b2Contact* contact) override {
    // Counts the touching fixtures of each pair of bodies. If two fixtures of one body touch
    // another body, the count goes 1, 2, 1, 0, and only the first and the last change are queued.
    if (++touchingFixtures_[pairOf(*contact)] == 1) queue(ContactPhase::began, *contact);
  }

  void EndContact(b2Contact* contact) override {
    const auto pair = touchingFixtures_.find(pairOf(*contact));
    if (pair == touchingFixtures_.end() || --pair->second > 0) return;
    // The key is made of raw addresses, so it must go before a new record can reuse one of them
    // and inherit the count.
    touchingFixtures_.erase(pair);
    queue(ContactPhase::ended, *contact);
  }

 private:
  using Pair = std::pair<BodyState*, BodyState*>;

  static BodyState* stateOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<BodyState*>(fixture->GetBody()->GetUserData().pointer);
  }

  static Pair pairOf(b2Contact& contact) {
    // Box2D may name the two fixtures in either order; sorting makes both orders the same key.
    return std::minmax({stateOf(contact.GetFixtureA()), stateOf(contact.GetFixtureB())},
                       std::less<>());
  }

  void queue(ContactPhase phase, b2Contact& contact) {
    // The queue shares ownership, because a body may be destroyed before its contact is reported.
    queued_.push_back({phase, stateOf(contact.GetFixtureA())->shared_from_this(),
                       stateOf(contact.GetFixtureB())->shared_from_this()});
  }

  std::map<Pair, int> touchingFixtures_;
  std::vector<Contact> queued_;
};

/// Box2D fills a table of its own at the first contact of a process, without a lock.
void prepareForThreads() {
  // A static local is initialised once, and other threads wait for it meanwhile. Two circles on
  // the same spot are sure to make the contact that fills the table.
  [[maybe_unused]] static const bool kIsPrepared = [] {
    b2World world({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    for (int i = 0; i < 2; ++i) attach(*world.CreateBody(&definition), {.radius = 1}, {});
    world.Step(1, 1, 1);
    return true;
  }();
}

}  // namespace

struct PhysicsWorld::Simulation {
  explicit Simulation(Vec2 gravity) : world({gravity.x, gravity.y}) {
    world.SetAllowSleeping(false);
    world.SetContactListener(&contacts);
  }

  void destroyBodiesOfRemovedNodes() {
    // The joint records go before the body, as the test reads joints that `DestroyBody` frees.
    // That call also ends the body's contacts through `EndContact`, which needs the record, so the
    // record is erased only after it.
    std::erase_if(bodies, [this](const std::shared_ptr<BodyState>& state) {
      if (state->node) return false;
      // The joints themselves go with the body.
      std::erase_if(joints, [&](const std::shared_ptr<JointState>& link) {
        return link->joint->GetBodyA() == state->body || link->joint->GetBodyB() == state->body;
      });
      world.DestroyBody(state->body);
      return true;
    });
  }

  // Declared before `world`, which keeps a pointer to it, and so destroyed after it.
  ContactQueue contacts;
  b2World world;
  std::vector<std::shared_ptr<BodyState>> bodies;
  std::vector<std::shared_ptr<JointState>> joints;
};

PhysicsWorld::PhysicsWorld(Runtime& runtime, Vec2 gravity)
    : simulation_(std::make_unique<Simulation>(gravity)) {
  prepareForThreads();
  tasks_.add(runtime.physicsStep.connect([this] { step(); }));
}

// Defined here because destroying `simulation_` needs the complete type.
PhysicsWorld::~PhysicsWorld() = default;

Body PhysicsWorld::addBody(const Ref<Node>& node, BodyType type, std::vector<Fixture> fixtures) {
  const auto state = std::make_shared<BodyState>();
  state->node = node;
  state->position = node->position();
  state->rotation = node->rotation;

  b2BodyDef definition;
  definition.type = type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = toMetres(state->position);
  definition.angle = toRadians(state->rotation);
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
  state->body = simulation_->world.CreateBody(&definition);

  // Fixtures are given from the node's centre, and the body stands on the node's anchor.
  const Rect bounds = node->localBounds();
  for (Fixture& fixture : fixtures) {
    // For a rectangle from (0,0) to (10,20) the centre is (5,10), so a corner given as (-2,0)
    // becomes (3,10). The rectangle written out below is already measured from the anchor, so it
    // must not be shifted and comes second.
    for (Vec2& corner : fixture.shape) corner = corner + bounds.centre();
    if (!fixture.radius && fixture.shape.empty()) fixture.shape = cornersOf(bounds);
  }
  // A body may be left with no fixtures, for instance if its node has an empty rectangle. It still
  // exists, but touches nothing.
  std::erase_if(fixtures, [](const Fixture& fixture) { return !isSolid(fixture); });
  for (const Fixture& fixture : fixtures) attach(*state->body, fixture, bounds.centre());
  state->fixtures = std::move(fixtures);

  simulation_->bodies.push_back(state);
  return Body(state);
}

Joint PhysicsWorld::addPivotJoint(const Body& first, const Body& second, Vec2 point) {
  const auto a = first.lock();
  const auto b = second.lock();
  if (!a || !b || a == b) return {};
  // `Initialize` works out the anchors from where the bodies stand now, so moves that the program
  // made since the last step must reach them first.
  a->followNode();
  b->followNode();

  b2RevoluteJointDef definition;
  definition.Initialize(a->body, b->body, toMetres(point));
  auto& joints = simulation_->joints;
  joints.push_back(std::make_shared<JointState>(
      JointState{simulation_->world.CreateJoint(&definition), &joints}));
  return Joint(joints.back());
}

void PhysicsWorld::forEachFixture(
    const std::function<void(const Node&, const Fixture&)>& visit) const {
  for (const auto& state : simulation_->bodies) {
    if (!state->node || !state->body->IsEnabled()) continue;
    // Polygons are visited as stored, measured from the node's anchor, while a circle lies at the
    // centre of the node's bounds.
    for (const Fixture& fixture : state->fixtures) visit(*state->node, fixture);
  }
}

void PhysicsWorld::step() {
  // Moves and removals made during a pause are caught up with in the first step after it.
  if (isPaused_) return;
  // Comes first, because `followNode` reads the node of every body that is left.
  simulation_->destroyBodiesOfRemovedNodes();
  for (const auto& state : simulation_->bodies) state->followNode();
  simulation_->world.Step(1.0F / kFramesPerSecond, kVelocityIterations, kPositionIterations);
  for (const auto& state : simulation_->bodies) {
    // The simulation does not move a fixed body, so its node keeps the exact values that it was
    // given.
    if (state->body->GetType() == b2_dynamicBody) state->moveNode();
  }

  // Reported only now, because Box2D forbids adding or destroying bodies during a step and a
  // listener may want to. `take` empties the queue before the first listener runs.
  for (const auto& [phase, first, second] : simulation_->contacts.take()) {
    // A node may have gone before this step or through a listener of an earlier contact. Then
    // neither side is told, not even that the contact ended.
    if (!first->node || !second->node) continue;
    first->collisions.emit({phase, *first->node, *second->node});
    second->collisions.emit({phase, *second->node, *first->node});
    collisions.emit({phase, *first->node, *second->node});
  }
}

}  // namespace platform
