/*
 * Checks the order of work within one frame and the lifetimes of what a scope starts. Callbacks
 * add words to a shared record, and the tests compare the record after stepping the runtime. The
 * later tests use nodes and handles after their end, where calls must have no effect.
 */
#include <optional>

#include "platform/stage_test.h"

namespace platform {
namespace {

using RuntimeTest = StageTest;
using ScopeTest = StageTest;

TEST_F(RuntimeTest, RunsEventsThenTimersListenersTweensAndPhysics) {
  // Registered in a different order from the one expected below, so the result cannot come from
  // the order of registration.
  scope.on(runtime.physicsStep, note("physics"));
  scope.tween(group, {.x = 1, .onComplete = note("tween")});
  scope.on(runtime.enterFrame, note("listener"));
  scope.after(0ms, note("timer"));
  scope.on(runtime.touches.unhandled, [&](const TouchEvent&) { note("touch")(); });
  scope.on(runtime.systemEvent, [&](SystemEvent) { note("system")(); });
  scope.on(runtime.keyEvent, [&](const KeyEvent& key) { note(key.text)(); });

  runtime.post(SystemEvent::applicationSuspend);
  runtime.post(TouchPhase::began, {});
  runtime.post(KeyEvent{.text = "key"});
  // Posting only queues an event; delivery waits for the step.
  EXPECT_THAT(happened, IsEmpty());
  runtime.step();
  EXPECT_THAT(happened,
              ElementsAre("system", "touch", "key", "timer", "listener", "tween", "physics"));
}

TEST_F(ScopeTest, EndsAllThatItStartedEvenFromItsOwnCallback) {
  std::optional<Scope> brief(runtime);
  const Ref<Group> own = brief->addStageGroup();
  // Destroys the scope while one of its own callbacks is running. The second timer is due in the
  // same step and must still not fire.
  brief->after(0ms, [&] { brief.reset(); });
  const Handle timer = brief->after(0ms, note("timer"));
  brief->on(runtime.enterFrame, note("listener"));
  brief->tween(group, {.x = 100, .time = 100ms, .onComplete = note("tween")});

  run(1s);
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_EQ(group->x, 0);
  EXPECT_FALSE(own);
  EXPECT_FALSE(timer.isActive());
  timer.cancel();
}

TEST_F(ScopeTest, AListenerMayCancelItselfAndAddAnotherForTheNextFrame) {
  // Declared apart from its assignment, so that the callback can refer to its own handle.
  Handle first;
  first = scope.on(runtime.enterFrame, [&] {
    first.cancel();
    scope.on(runtime.enterFrame, note("second"));
    // Runs after the cancel, so the callback and what it captured must survive until it returns.
    note("first")();
  });
  run(Frames(2));
  // Had the new listener run in the frame that added it, "second" would be here twice.
  EXPECT_THAT(happened, ElementsAre("first", "second"));
}

TEST_F(ScopeTest, RemovedAndEmptyNodesAreSafeToUse) {
  const Ref<Group> inner = group->add<Group>();
  const Ref<Node> child = inner->add<Node>();
  // The listener ends with the child, although it is the parent that gets removed.
  child->tie(scope.on(runtime.enterFrame, note("listener")));
  inner->remove();

  // Three ways to be empty: removed along with its parent, added to a removed group, and never
  // filled.
  for (const Ref<Node>& node : {child, Ref<Node>(inner->add<Node>()), Ref<Node>()}) {
    EXPECT_FALSE(node);
    node->toFront();
    node->remove();
    group->insert(node);
    scope.tween(node, {.x = 1, .onComplete = note("tween")});
  }
  runtime.step();
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_THAT(group->children(), IsEmpty());
}

TEST_F(ScopeTest, AnEmptyHandleStaysEmptyAndMakesNothing) {
  const Ref<Group> empty;
  const Ref<Group> other;
  empty->x = 5;
  const Ref<Node> added = empty->add<Node>();
  EXPECT_FALSE(empty);
  EXPECT_FALSE(added);
  EXPECT_EQ(empty, Ref<Group>());
  EXPECT_EQ(empty, other);
  // Empty handles all lead to one shared blank node. Writing to it is allowed, but adding to it
  // leaves it without children.
  EXPECT_EQ(&*empty, &*other);
  EXPECT_THAT(empty->children(), IsEmpty());
  EXPECT_FALSE(empty->isShown());
}

}  // namespace
}  // namespace platform
