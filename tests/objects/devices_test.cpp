#include <cmath>
#include <tuple>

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
    definition.objects = {[this](LevelContext& level) { context = &level; }};
  }

  void place(LevelObject object) { definition.objects.push_back(std::move(object)); }

  LevelContext* context = nullptr;
};

TEST_F(Devices, AHornWakesTheSleeperAndLosesOnce) {
  const Horn horn = {kOnTheWay, shuttleY(195, 195, 0)};
  definition.shapes = ShapeSetName::formas_guiss;
  place(Sleeper{"yetih2.png",
                "yetih.png",
                "yetih",
                {350, 200},
                {785, 220},
                "yeti",
                {900, 150},
                "growl.wav",
                {horn, horn}});
  begin();
  press("PauseButton");
  EXPECT_FALSE(context->levelClip->isPlaying());
  press("ResumeButton");
  EXPECT_TRUE(context->levelClip->isPlaying() && shows("yetih2.png"));

  shoot(kShortPull);
  heard();
  run(3s);
  EXPECT_THAT(heard(), ElementsAre("youlose.wav", "growl.wav"));
  EXPECT_TRUE(shows("youlose.png") && shows("yetih.png") && shows("zz05.png"));
  EXPECT_EQ(placesOf("corno.png").size(), 1U);
  EXPECT_EQ(lives(), 3);
}

TEST_F(Devices, TheKeyOpensTheGateForGood) {
  definition.shapes = ShapeSetName::formas_guiss;
  definition.shot.ignored = {"llave"};
  definition.shot.quickEnd = {"palo"};
  place(KeyAndGate{.gateAt = {260, 200}, .keyAt = {40, 178}});
  begin();
  for (const auto& [pull, passes] :
       {std::pair{kShortPull, false}, {{170, 250}, false}, {kShortPull, true}}) {
    awaitHero();
    shoot(pull);
    awaitEndOfShot();
    EXPECT_EQ(hero().position().x > 260, passes);
    if (hero().node()->isVisible) tapOn();
  }
  EXPECT_FALSE(shows("llave.png") || shows("pared.png"));
}

TEST_F(Devices, TheSwitchCutsTheFriendLooseAndOnlySheTakesThePiece) {
  definition.piece = {.image = "objeto1.png", .at = {700, 200}, .collector = kFriendName};
  place(caja(1, {700, 0}));
  place(actionSwitch(kOnTheWay).with(releasesFriend));
  place(FriendOnRope{.anchor = "caja1",
                     .top = {700, 20},
                     .links = 3,
                     .linkDensity = 15,
                     .hanging = amigo().with(losesOnGround)});
  begin();
  EXPECT_NEAR(named(kFriendName)->y, 65, 1);
  shoot(kShortPull);
  timeUntil([&] { return level()->collectibles().isPieceTaken(); });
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
  EXPECT_EQ(level()->score(), 60000);
}

TEST_F(Devices, TheSwitchKicksByTheHerosRebound) {
  definition.hasGround = false;
  place(actionSwitch({140, 300}).withBody({.bounce = 1}).with(kicksFriendDown));
  place(amigo({700, 0}));
  begin();
  tap({140, 210});
  awaitEndOfShot();
  context->amigo.setLinearVelocity({});
  const float impulse = std::round(0.3F * std::abs(hero().body().linearVelocity().y));
  runtime().step();

  // She weighs 3.584 kg, and gravity adds 7 points a second in that step.
  EXPECT_GT(impulse, 30);
  EXPECT_NEAR(context->amigo.linearVelocity().y, impulse / 3.584F * 30 + 7, 1);
  EXPECT_THAT(heard(), Contains("Dorna.wav").Times(1));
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
    EXPECT_EQ(testing::Value(heard(), Contains(sound)), isHeard);
  }
}

TEST_F(Devices, FreeBladesFollowAMovingHub) {
  place(freeBlades(pivote({600, 100}).moving(shuttleX(600, 700, 2))));
  build();
  run(1s);
  EXPECT_GT(named("pivote")->x, 650);
  EXPECT_NEAR(named("aspas")->x, named("pivote")->x, 0.1);
}

}  // namespace
}  // namespace pelko
