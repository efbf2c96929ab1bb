#include "playtest/trials.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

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

nlohmann::json toJson(const Recording& recording) {
  auto shots = nlohmann::json::array();
  for (const Shot& shot : recording.shots) shots.push_back({shot.wait, shot.x, shot.y});
  return {{"level", recording.level}, {"shots", shots}};
}

Recording recordingFrom(const nlohmann::json& asked) {
  Recording recording{.level = asked.at("level")};
  for (const auto& shot : asked.at("shots")) recording.shots.push_back({shot[0], shot[1], shot[2]});
  return recording;
}

nlohmann::json toJson(const Trial& trial) {
  const Report& report = trial.report;
  return {{"result", report.result ? nlohmann::json(*report.result) : nlohmann::json()},
          {"score", report.score},
          {"coins", report.coins},
          {"stars", report.stars},
          {"isGateOpen", trial.isGateOpen},
          {"miss", trial.miss},
          {"route", trial.route}};
}

Trial trialFrom(const nlohmann::json& answer, const Recording& recording) {
  Trial trial = {.recording = recording,
                 .report = {.level = recording.level,
                            .score = answer.at("score"),
                            .coins = answer.at("coins"),
                            .stars = answer.at("stars")},
                 .isGateOpen = answer.at("isGateOpen"),
                 .miss = answer.at("miss"),
                 .route = answer.at("route")};
  if (!answer.at("result").is_null()) trial.report.result = answer["result"].get<pelko::Outcome>();
  return trial;
}

/// A worker's side. It is sent how many recordings a run has and all of them, one to a line, and
/// takes the next that nobody has taken until there are none left, so that it never waits for this
/// process to give it one. Then it says that it is done.
int serve(const pelko::Resources& resources, platform::Channel& parent,
          platform::SharedCount& next) {
  const Rig rig(resources);
  while (const std::optional<std::string> count = parent.readLine()) {
    // All are read before any is played, so that every worker starts as soon as it is sent them.
    std::vector<std::string> recordings(std::stoul(*count));
    for (std::string& recording : recordings) recording = parent.readLine().value();
    for (std::size_t i = next.take(); i < recordings.size(); i = next.take()) {
      nlohmann::json answer;
      try {
        answer = toJson(play(rig, recordingFrom(nlohmann::json::parse(recordings[i]))));
      } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
      }
      answer["index"] = i;
      if (!parent.write(answer.dump() + '\n')) return EXIT_SUCCESS;
    }
    if (!parent.write("{\"done\":true}\n")) break;
  }
  return EXIT_SUCCESS;
}

}  // namespace

Trials::Trials(const pelko::Resources& resources, std::size_t workers)
    : resources_(resources), workerCount_(std::max<std::size_t>(workers, 1)) {}

Trials::~Trials() {
  // Each worker ends once its input does, and leaves nothing behind.
  for (platform::Process& worker : workers_) worker.channel().closeOutput();
  for (platform::Process& worker : workers_) worker.wait();
}

std::vector<Trial> Trials::run(const std::vector<Recording>& recordings) {
  std::vector<std::pair<const Recording, Trial>*> fresh;
  for (const Recording& recording : recordings) {
    if (const auto [entry, isNew] = known_.try_emplace(recording); isNew) fresh.push_back(&*entry);
  }

  // Copies of this process are made while it has a single thread.
  while (workers_.size() < std::min(workerCount_, fresh.size())) {
    workers_.emplace_back(
        [&](platform::Channel& parent) { return serve(resources_, parent, next_); },
        platform::Pipes{.input = true, .output = true});
  }
  const std::size_t busy = std::min(workers_.size(), fresh.size());
  std::mutex failing;
  std::optional<std::string> failure;
  const auto fail = [&](const std::string& error) {
    // The others take no more, and end with the trial that they are playing.
    next_.set(fresh.size());
    const std::scoped_lock lock(failing);
    if (!failure) failure = error;
  };

  next_.set(0);
  std::string asked = std::to_string(fresh.size()) + '\n';
  for (const auto* entry : fresh) asked += toJson(entry->first).dump() + '\n';
  std::size_t told = 0;
  for (; told < busy; ++told) {
    if (!workers_[told].channel().write(asked)) {
      fail("A worker ended before it was sent what to play");
      break;
    }
  }
  // Until a worker says that it is done, for what it says must not be taken for the next run's.
  platform::inParallel(told, told, [&](std::size_t worker) {
    while (const std::optional<std::string> said = workers_[worker].channel().readLine()) {
      try {
        const nlohmann::json answer = nlohmann::json::parse(*said);
        if (answer.contains("done")) return;
        if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
        auto& [recording, trial] = *fresh.at(answer.at("index").get<std::size_t>());
        trial = trialFrom(answer, recording);
      } catch (const std::exception& error) {
        fail(error.what());
      }
    }
    fail("A worker ended before it had played what it took");
  });
  if (failure) {
    for (const auto* entry : fresh) known_.erase(entry->first);
    throw std::runtime_error(*failure);
  }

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
