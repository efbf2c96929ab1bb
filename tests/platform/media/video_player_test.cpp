/*
 * Films are played on a simulated clock, and their sound, time, pictures and report of the end are
 * checked. The player lives in an optional of the fixture, so a test can start it, replace it or
 * destroy it at a chosen frame. Stepping the runtime moves the film on, and onEnd may report only
 * once, whether the film runs out, is tapped away, is finished by its controls or cannot be
 * played.
 */
#include "platform/media/video_player.h"

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "platform/backend/snapshot.h"
#include "platform/core/process.h"
#include "platform/stage_test.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr Vec2 kPicture = {240, 100};
constexpr Vec2 kPlayButton = {38, 295};
constexpr Vec2 kSliderMiddle = {192, 295};
constexpr Vec2 kDoneButton = {430, 295};

class VideoPlayerTest : public StageTest {
 protected:
  VideoPlayerTest() { borrow("gameintro.mov"); }

  // emplace() destroys a player left from an earlier call before it makes the new one.
  VideoPlayer& play(std::string_view file, bool showControls = false) {
    return player.emplace(runtime, VideoOptions{file, showControls, note("end")});
  }

  std::optional<VideoPlayer> player;
};

TEST_F(VideoPlayerTest, PlaysWithItsSoundAndReportsTheEndOnceAfterItsLength) {
  const Duration length = play("gameintro.mov").length();
  // Stops one frame short of the end, so that the single step after it must bring the report.
  run(length - Frames(1));
  EXPECT_THAT(runtime.audio.playing(), testing::SizeIs(1));
  EXPECT_THAT(happened, IsEmpty());
  runtime.step();
  EXPECT_THAT(happened, ElementsAre("end"));
  tap(kPicture);
  EXPECT_THAT(happened, ElementsAre("end"));
}

TEST_F(VideoPlayerTest, MovesOnFromTheFrameAfterItsStartAndChangesTheSceneOnItsLastPicture) {
  // The number of whole frames on the runtime's clock, to compare moments without rounding errors.
  const auto frame = [&] { return std::chrono::floor<Frames>(runtime.clock.now()).count(); };
  runtime.scenes.setFactory([&](std::string_view) { return std::make_unique<Scene>(runtime); });
  // As the story is started from a timer, and the film in the game from a tap; and from a listener.
  using Start = std::function<void(Scope&, Callback)>;
  const Start fromTimer = [](Scope& starter, Callback start) {
    starter.after(0ms, std::move(start));
  };
  // The finger goes down when the runtime delivers this touch and stays down while the film plays,
  // which must not end it. It is lifted after the checks of this round.
  const Start fromTap = [&](Scope& starter, Callback start) {
    starter.on(runtime.touches.unhandled,
               [start = std::move(start)](const TouchEvent&) { start(); });
    runtime.post(TouchPhase::began, kPicture);
  };
  const Start fromListener = [&](Scope& starter, Callback start) {
    starter.on(runtime.enterFrame, std::move(start));
  };
  for (const auto& [way, startFrom] : std::initializer_list<std::pair<const char*, Start>>{
           {"timer", fromTimer}, {"tap", fromTap}, {"listener", fromListener}}) {
    std::int64_t made = 0, first = 0, last = 0, changed = 0;
    {
      Scope starter(runtime);
      startFrom(starter, [&] {
        // The frame listener calls this again in later frames, so only the first call may make a
        // player.
        if (made) return;
        made = frame();
        player.emplace(runtime, VideoOptions{.file = "gameintro.mov", .onEnd = [&] {
                                               changed = frame();
                                               runtime.scenes.changeScene("next", {});
                                             }});
      });
      // The limit makes a film that never ends fail the checks below instead of looping for ever.
      for (int frames = 0; !changed && frames < 3000; ++frames) {
        // The time is read on both sides of the step. A player made during the step still stands
        // at zero after it, so that step does not count as the first movement.
        const Duration before = player ? player->time() : Duration{};
        runtime.step();
        if (player && player->time() != before && !first) first = frame();
        if (player && player->time() == player->length() && !last) last = frame();
      }
    }
    const auto length = std::chrono::ceil<Frames>(player->length()).count();
    EXPECT_GT(length, 100);
    // The film moves one frame after it was made, and reaches its last picture and asks for the
    // next scene in the same frame, `length` frames after the start. A film of 100.2 frames would
    // need 101, hence the rounding up.
    EXPECT_EQ(std::tuple(first - made, last - made, changed - made), std::tuple(1, length, length))
        << way;
    // onEnd refers to variables of this round, so the player must be gone before they are.
    player.reset();
    runtime.scenes.clear();
    touch(TouchPhase::ended, kPicture);
  }
}

TEST_F(VideoPlayerTest, ATapEndsItButNotAFingerThatWasAlreadyDown) {
  touch(TouchPhase::began, kPicture);
  play("gameintro.mov");
  // This finger was down before the film began, so lifting it is no tap on the film.
  touch(TouchPhase::ended, kPicture);
  EXPECT_THAT(happened, IsEmpty());
  tap(kPicture);
  EXPECT_THAT(runtime.audio.playing(), IsEmpty());
  // Gives a second report the time to show itself.
  run(30s);
  EXPECT_THAT(happened, ElementsAre("end"));
}

TEST_F(VideoPlayerTest, DestroyingItSilencesItWithoutAReport) {
  play("gameintro.mov");
  player.reset();
  EXPECT_THAT(runtime.audio.playing(), IsEmpty());
  run(30s);
  EXPECT_THAT(happened, IsEmpty());
}

TEST_F(VideoPlayerTest, AFilmThatCannotBePlayedEndsAsSoonAsTheSceneCanBeChanged) {
  writeFile(assets.root() / "damaged.mov", "not a film");
  runtime.scenes.setFactory([&](std::string_view) { return std::make_unique<Scene>(runtime); });
  for (const char* file : {"missing.mov", "damaged.mov"}) {
    happened.clear();
    // The scene is still fading when the film fails, so the end has to be held back: nothing is
    // reported after 400 ms, and it has come by 500 ms.
    runtime.scenes.changeScene(file, SceneEffect::crossfade);
    play(file, /*showControls=*/true);
    OffscreenDisplay(assets, fonts, 48, 32).draw(*runtime.stage, runtime.stageBounds());
    run(400ms);
    EXPECT_THAT(happened, IsEmpty());
    run(100ms);
    EXPECT_THAT(happened, ElementsAre("end"));
  }
}

TEST_F(VideoPlayerTest, ControlsPauseSeekAndFinish) {
  const VideoPlayer& film = play("gameintro.mov", /*showControls=*/true);
  run(5s);
  // The bar has faded, so this tap only brings it back.
  tap(kDoneButton);
  tap(kPlayButton);
  EXPECT_THAT(runtime.audio.playing(), IsEmpty());
  // Seeking while paused must not start the film: after 30 s it still stands at the middle, give
  // or take a frame.
  tap(kSliderMiddle);
  run(30s);
  EXPECT_LE(std::chrono::abs(film.time() - film.length() / 2), Frames(1));

  const Duration pausedAt = film.time();
  tap(kPlayButton);
  // The sound has to start again at the film's own moment, or the two would drift apart.
  EXPECT_EQ(runtime.audio.playing().at(0).playback.startAt, pausedAt);
  EXPECT_THAT(happened, IsEmpty());
  tap(kDoneButton);
  EXPECT_THAT(happened, ElementsAre("end"));
}

TEST_F(VideoPlayerTest, ShowsThePictureOfTheMomentWhicheverWayItIsReached) {
  // Ten pictures a second, each four levels of red above the one before.
  ASSERT_EQ(Process({"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                     "color=s=32x32:r=10:d=6,format=gbrp,geq=r=N*4:g=0:b=0", "-pix_fmt", "yuv420p",
                     "-g", "15", "-crf", "1", assets.root() / "ramp.mov"})
                .wait(),
            0);
  const auto film = group->add<Film>("ramp.mov", runtime.stageBounds());
  OffscreenDisplay display(assets, fonts, 45, 31);
  // The order goes on by one, skips ahead, jumps back from 50 to 7 and asks for 99, past the end,
  // where the last picture, 59, stays with a red of 236.
  for (const int picture : {0, 1, 2, 10, 50, 7, 59, 99, 31}) {
    film->time = picture * 100ms;
    display.draw(*group, runtime.stageBounds());
    // The far corner shows that the picture fills the whole odd-sized display. A tolerance of 3 is
    // less than the 4 levels between neighbouring pictures.
    EXPECT_NEAR(display.snapshot().at(44, 30).r, std::min(picture, 59) * 4, 3) << picture;
  }
}

}  // namespace
}  // namespace platform
