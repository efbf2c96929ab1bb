#include "playtest/trials.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <thread>
#include <utility>

#include "app/stores.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

/// The picture's name, without its ending or the frame number of an animation.
std::string nameOnRoute(const pelko::Node& node) {
  const auto* image = dynamic_cast<const pelko::Image*>(&node);
  if (!image || dynamic_cast<const pelko::Clip*>(image)) return node.myName;
  return image->file.substr(0, image->file.rfind('.'));
}

void noteOnRoute(std::string& route, const pelko::Node& traveller, const pelko::Node& other) {
  const bool isFriend = traveller.myName == pelko::kFriendName;
  if (!isFriend && traveller.myName != pelko::kHeroName) return;
  if (other.myName.starts_with("ball") || other.myName == pelko::kPieceName) return;
  if (other.myName == pelko::kHeroName) return;

  const std::string stop = (isFriend ? "amigo:" : "") + nameOnRoute(other);
  if (!route.ends_with(stop)) route += (route.empty() ? "" : " > ") + stop;
}

Trial play(const Rig& rig, const Recording& recording) {
  // The instructions hold the physics for a frame, so every trial must meet them as a replay does.
  rig.game().niveles.store(pelko::instructionsKey(recording.level), false);
  rig.enterLevel(recording.level);
  pelko::LevelScene& level = *rig.level();
  const auto& hero = level.hero().node();
  const auto collector = rig.named(level.shop().definition.piece.collector);
  const auto piece = rig.named(pelko::kPieceName);
  const auto key = rig.named("llave");

  Trial trial = {.recording = recording, .miss = std::numeric_limits<float>::max()};
  pelko::Scope scope(rig.runtime());
  scope.on(level.shop().physics.collisions, [&](const pelko::Collision& contact) {
    if (contact.phase != pelko::ContactPhase::began || level.collectibles().isPieceTaken()) return;
    noteOnRoute(trial.route, contact.self, contact.other);
    noteOnRoute(trial.route, contact.other, contact.self);
  });

  Playthrough playthrough(rig, recording);
  platform::Frames idle{};
  Vec2 lastPlace;
  while (playthrough.step()) {
    if (!trial.isGateOpen && (!key || key->alpha == 0)) {
      trial.isGateOpen = true;
      trial.miss = std::numeric_limits<float>::max();
    }
    const Vec2 place = collector->position();
    trial.miss = std::min(trial.miss, length(place - (trial.isGateOpen ? piece : key)->position()));

    const bool isIdle = length(place - std::exchange(lastPlace, place)) < 0.2F || place.y > 400;
    idle = isIdle ? idle + platform::Frames(1) : platform::Frames(0);
    const bool isLastShotOver =
        playthrough.hasFiredLastShot() && (!hero->isVisible || level.isReadyToAim());
    if (isLastShotOver && idle >= 300ms && !level.collectibles().isPieceTaken()) break;
  }
  trial.report = playthrough.report();
  return trial;
}

}  // namespace

Trials::Trials(const pelko::Resources& resources) {
  rigs_.resize(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& rig : rigs_) rig = std::make_unique<Rig>(resources);
}

std::vector<Trial> Trials::run(const std::vector<Recording>& recordings) {
  std::vector<std::pair<const Recording, Trial>*> fresh;
  for (const Recording& recording : recordings) {
    if (const auto [entry, isNew] = known_.try_emplace(recording); isNew) fresh.push_back(&*entry);
  }

  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  workers.reserve(rigs_.size());
  for (const auto& rig : rigs_) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < fresh.size(); i = next++) {
        fresh[i]->second = play(*rig, fresh[i]->first);
      }
    }));
  }
  for (auto& worker : workers) worker.get();

  std::vector<Trial> trials;
  trials.reserve(recordings.size());
  for (const Recording& recording : recordings) trials.push_back(known_.at(recording));
  return trials;
}

int Trials::winningNeighbours(const Recording& recording, int stars) {
  return static_cast<int>(std::ranges::count_if(run(neighboursOf(recording)), [=](const Trial& t) {
    return t.report.isWon() && t.report.stars >= stars;
  }));
}

}  // namespace playtest
