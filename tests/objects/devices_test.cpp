/*
 * Builds small levels out of a few devices and checks what happens when the hero flies into them.
 * A test fills the shared definition, mostly through place(), and begin() or build() then makes
 * the level from it, so the objects must be in the definition before that call. Most tests then
 * shoot with kShortPull, whose path crosses kOnTheWay, and read the outcome from sounds, pictures,
 * the score or the motion of bodies.
 */
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "objects/box.h"
#include "objects/drum.h"
#include "objects/friend.h"
#include "objects/gate.h"
#include "objects/pivot.h"
#include "objects/sleeper.h"
#include "support/level_test.h"

namespace pelko {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Where the hero comes by on its way from a short pull.
constexpr Vec2 kOnTheWay = {210, 195};

class Devices : public support::LevelTest {
 protected:
  Devices() {
    // This first object adds nothing to the level; it only notes the context, through which a test
    // can reach bodies by label once the level is built. A test that assigns definition.objects
    // anew drops it, and context then stays null.
    definition.objects = {[this](LevelContext& level) { context = &level; }};
  }

  void place(LevelObject object) { definition.objects.push_back(std::move(object)); }

  LevelContext* context = nullptr;
};

TEST_F(Devices, AHornWakesTheSleeperAndLosesOnce) {
  const Horn horn = {kOnTheWay, shuttleY(195, 195, 0)};
  definition.shapes = ShapeSetName::formas_guiss;
  // Both horns are the same and stand in the same spot, so one flight can meet the two of them;
  // the loss must still come once.
  const Sleeper sleeper = {"yetih2.png", "yetih.png", "yetih",     {350, 200},  {785, 220},
                           "yeti",       {900, 150},  "growl.wav", {horn, horn}};
  // A second sleeper, far from the hero, must stand still and go on with the first.
  Sleeper farSleeper = sleeper;
  farSleeper.horns = {};
  std::vector<Ref<Clip>> snores;
  for (const Sleeper& each : {sleeper, farSleeper}) {
    // The object is called only when the level is built, after this loop is over, so it holds its
    // own copy of the sleeper. The vector is held by reference and has to outlive the building.
    place([&snores, each](LevelContext& level) { snores.push_back(each(level).sleepClip); });
  }
  const auto snoring = [&] { return snores[0]->isPlaying() && snores[1]->isPlaying(); };
  begin();
  press("PauseButton");
  EXPECT_FALSE(snores[0]->isPlaying() || snores[1]->isPlaying());
  press("ResumeButton");
  EXPECT_TRUE(snoring() && shows("yetih2.png"));

  shoot(kShortPull);
  // Called only to empty the list of sounds, so that the exact match below sees nothing from
  // before the flight.
  heard();
  run(3s);
  EXPECT_THAT(heard(), ElementsAre("youlose.wav", "growl.wav"));
  EXPECT_TRUE(shows("youlose.png") && shows("yetih.png") && shows("zz05.png"));
  EXPECT_FALSE(snores[0]->isPlaying() || snores[1]->isPlaying());
  EXPECT_EQ(placesOf("corno.png").size(), 1U);
  EXPECT_EQ(lives(), 3);
}

TEST_F(Devices, TheKeyOpensTheGateForGood) {
  definition.shapes = ShapeSetName::formas_guiss;
  definition.shot.ignored = {"llave"};
  definition.shot.quickEnd = {"palo"};
  place(KeyAndGate{.gateAt = {260, 200}, .keyAt = {40, 178}});
  begin();
  // The first and third pulls are alike, so only the key, fetched by the second, can explain why
  // the hero now gets past the gate at x = 260.
  for (const auto& [pull, passes] :
       {std::pair{kShortPull, false}, {{170, 250}, false}, {kShortPull, true}}) {
    awaitHero();
    shoot(pull);
    awaitEndOfShot();
    EXPECT_EQ(hero().position().x > 260, passes);
    // A hero still in sight after the shot needs a tap before the next one can be awaited.
    if (hero().node()->isVisible) tapOn();
  }
  EXPECT_FALSE(shows("llave.png") || shows("pared.png"));
}

TEST_F(Devices, TheSwitchCutsTheFriendLooseAndOnlySheTakesThePiece) {
  definition.piece = {.image = "objeto1.png", .at = {700, 200}, .collector = kFriendName};
  // The first box of that outline is not the anchor: the level names it.
  place(caja(1, {100, 0}));
  place(caja(1, {700, 0}).labelled("hook"));
  place(actionSwitch(kOnTheWay).with(releasesFriend("rope")));
  place(FriendOnRope{.anchor = "hook",
                     .top = {700, 20},
                     .links = 3,
                     .linkDensity = 15,
                     .hanging = amigo().with(losesOnGround),
                     .label = "rope"});
  begin();
  EXPECT_NEAR(named(kFriendName)->y, 65, 1);
  shoot(kShortPull);
  timeUntil([&] { return level()->collectibles().isPieceTaken(); });
  // She hung at 65 and has dropped to the piece at 200, while the end of the rope is still near
  // 45: the rope stays up and only she falls.
  EXPECT_NEAR(placesOf("cuerda.png").back().y, 45, 2);
  timeUntil([&] { return level()->results().has_value(); });
  EXPECT_TRUE(shows("youlose.png")) << "The ground loses even with the piece taken";
}

TEST_F(Devices, TheHeroPassesThroughAFriendsPiece) {
  definition.piece = {.image = "objeto1.png", .at = kOnTheWay, .collector = kFriendName};
  begin();
  shoot(kShortPull);
  tapOn();
  EXPECT_TRUE(shows("objeto1.png"));
  EXPECT_FALSE(level()->results());
}

TEST_F(Devices, APieceThatWinsAtOnceLeavesTheFlightsLifeCounted) {
  definition.piece = {.image = "objeto1.png", .at = kOnTheWay, .winsAtOnce = true};
  definition.shot.ignored = {kPieceName};
  begin();
  shoot(kShortPull);
  timeUntil([&] { return shows("youwin.png"); });
  // With no coins in the level, 20000 of this is the piece and the other 40000 is for the lives.
  EXPECT_EQ(level()->score(), 60000);
}

TEST_F(Devices, TheSwitchKicksByTheHerosRebound) {
  definition.hasGround = false;
  place(actionSwitch({140, 300}).withBody({.bounce = 1}).with(kicksFriendDown("dorna")));
  place(amigo({700, 0}).labelled("dorna"));
  begin();
  tap({140, 210});
  awaitEndOfShot();
  const Body dorna = context->props.get("dorna").body;
  // Her fall so far is wiped out, so that after one step her speed is made up of the kick and one
  // step of gravity alone.
  dorna.setLinearVelocity({});
  // Read before the step, while the hero still has the speed of his rebound.
  const float impulse = std::round(0.3F * std::abs(hero().body().linearVelocity().y));
  runtime().step();

  // She weighs 3.584 kg, and gravity adds 7 points a second in that step.
  EXPECT_GT(impulse, 30);
  // An impulse of 36, for example, gives 36 / 3.584 * 30 + 7, or about 308.
  EXPECT_NEAR(dorna.linearVelocity().y, impulse / 3.584F * 30 + 7, 1);
  EXPECT_THAT(heard(), Contains("Dorna.wav").Times(1));
}

TEST_F(Devices, ALevelNamesEachLabelOnce) {
  // In turn: a kick at a label that no object bears, one label borne by two objects, and a rope
  // whose anchor does not exist.
  for (const auto& objects :
       {std::vector<LevelObject>{actionSwitch({400, 200}).with(kicksFriendDown("dorna")),
                                 amigo({700, 0}).labelled("droma")},
        {amigo({700, 0}).labelled("dorna"), amigo({800, 0}).labelled("dorna")},
        {FriendOnRope{.anchor = "nowhere", .top = {700, 20}}}}) {
    definition.objects = objects;
    EXPECT_THROW(build(), std::logic_error);
  }
}

TEST_F(Devices, ADrumSoundsForItsDrummerOnlyAndABoxKnocks) {
  for (const auto& [prop, sound, isHeard] :
       {std::tuple{tambor(kOnTheWay), "tambor.wav", true},
        {tambor(kOnTheWay, {.isDeferred = true}), "tambor.wav", true},
        {tambor(kOnTheWay, {.drummer = kFriendName}), "tambor.wav", false},
        {caja(1, kOnTheWay), "impact.wav", true}}) {
    definition.objects = {prop};
    begin();
    shoot(kShortPull);
    run(1s);
    // testing::Value turns the match into a bool, so one line can expect the sound or its absence.
    EXPECT_EQ(testing::Value(heard(), Contains(sound)), isHeard);
  }
}

TEST_F(Devices, FreeBladesFollowAMovingHub) {
  place(freeBlades(pivote({600, 100}).moving(shuttleX(600, 700, 2))));
  build();
  run(1s);
  // Shows that the hub has really moved, or blades that stood still beside a still hub would pass
  // the next check.
  EXPECT_GT(named("pivote")->x, 650);
  EXPECT_NEAR(named("aspas")->x, named("pivote")->x, 0.1);
}

}  // namespace
}  // namespace pelko
