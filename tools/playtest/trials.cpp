#include "playtest/trials.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <stdexcept>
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

/// A worker's side: it plays each recording that it is sent, until there are no more.
int serve(const pelko::Resources& resources, platform::Channel& parent) {
  const Rig rig(resources);
  while (const std::optional<std::string> line = parent.readLine()) {
    nlohmann::json answer;
    try {
      const nlohmann::json asked = nlohmann::json::parse(*line);
      Recording recording{.level = asked.at("level")};
      for (const auto& shot : asked.at("shots")) {
        recording.shots.push_back({shot[0], shot[1], shot[2]});
      }
      const Trial trial = play(rig, recording);
      const Report& report = trial.report;
      answer = {{"result", report.result ? nlohmann::json(*report.result) : nlohmann::json()},
                {"score", report.score},
                {"coins", report.coins},
                {"stars", report.stars},
                {"isGateOpen", trial.isGateOpen},
                {"miss", trial.miss},
                {"route", trial.route}};
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
    }
    if (!parent.write(answer.dump() + '\n')) break;
  }
  return EXIT_SUCCESS;
}

/// Sends the worker a recording to play.
void tell(platform::Process& worker, const Recording& recording) {
  auto shots = nlohmann::json::array();
  for (const Shot& shot : recording.shots) shots.push_back({shot.wait, shot.x, shot.y});
  const nlohmann::json asked = {{"level", recording.level}, {"shots", shots}};
  if (!worker.channel().write(asked.dump() + '\n')) {
    throw std::runtime_error("A worker ended before it was sent " + toText(recording));
  }
}

/// Waits for how the first recording that the worker has not answered yet went.
Trial hear(platform::Process& worker, const Recording& recording) {
  const std::optional<std::string> line = worker.channel().readLine();
  if (!line) throw std::runtime_error("A worker ended before it had played " + toText(recording));

  const nlohmann::json answer = nlohmann::json::parse(*line);
  if (answer.contains("error")) throw std::runtime_error(answer["error"].get<std::string>());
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
    workers_.emplace_back([&](platform::Channel& parent) { return serve(resources_, parent); },
                          platform::Pipes{.input = true, .output = true});
  }
  // Each worker is sent its next recording before it answers the last, so that it never waits for
  // this process to take its answer. Trials are short, and on a busy machine that wait is not. Near
  // the end each is sent one at a time, so that the last go to whichever worker is free first
  // rather than wait behind another's.
  const std::size_t busy = std::min(workers_.size(), fresh.size());
  std::vector<std::deque<std::size_t>> sent(busy);
  std::atomic<std::size_t> next = 0;
  const auto isPlentyLeft = [&] { return next + busy <= fresh.size(); };
  const auto sendNext = [&](std::size_t worker) {
    if (const std::size_t i = next++; i < fresh.size()) {
      sent[worker].push_back(i);
      tell(workers_[worker], fresh[i]->first);
    }
  };
  const auto keepBusy = [&](std::size_t worker) {
    std::deque<std::size_t>& queue = sent[worker];
    while (!queue.empty()) {
      if (queue.size() < 2 && isPlentyLeft()) sendNext(worker);
      const std::size_t i = queue.front();
      queue.pop_front();
      fresh[i]->second = hear(workers_[worker], fresh[i]->first);
      if (queue.empty()) sendNext(worker);
    }
  };
  // What a worker was sent is still answered, and the next run must not take that for its own.
  const auto hearOut = [&](std::size_t worker) {
    for (; !sent[worker].empty(); sent[worker].pop_front()) {
      if (!workers_[worker].channel().readLine()) break;
    }
  };
  try {
    // The workers start on their first trials at once: starting the threads that hear them takes
    // about as long as a trial, one after another.
    for (std::size_t worker = 0; worker < busy; ++worker) sendNext(worker);
    for (std::size_t worker = 0; worker < busy && isPlentyLeft(); ++worker) sendNext(worker);
    platform::inParallel(busy, busy, [&](std::size_t worker) {
      try {
        keepBusy(worker);
      } catch (...) {
        next = fresh.size();
        hearOut(worker);
        throw;
      }
    });
  } catch (...) {
    next = fresh.size();
    for (std::size_t worker = 0; worker < busy; ++worker) hearOut(worker);
    for (const auto* entry : fresh) known_.erase(entry->first);
    throw;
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
