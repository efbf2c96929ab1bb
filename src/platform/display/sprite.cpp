/*
 * Reads frame rectangles from a sheet's JSON and plays runs of them. A sequence is added, then
 * prepared, then played; from there each advance turns elapsed time into whole steps for
 * FrameSteps, and show copies the resulting frame into the image's source and size.
 */
#include "platform/display/sprite.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {

std::vector<Rect> getSpriteSheetData(const AssetFolder& assets, std::string_view name) {
  const auto file = assets.find(fmt::format("{}.json", name));
  if (!file) return {};
  try {
    const auto data = nlohmann::json::parse(readFile(*file).value_or(""));
    std::vector<Rect> frames;
    for (const auto& frame : data.at("frames")) {
      const auto number = [&](const char* key) { return frame.at(key).get<float>(); };
      const Vec2 corner = {number("x"), number("y")};
      frames.push_back(
          {corner.x, corner.y, corner.x + number("width"), corner.y + number("height")});
    }
    return frames;
  } catch (const nlohmann::json::exception& error) {
    log("Cannot read the frames of {}: {}", name, error.what());
    return {};
  }
}

Sprite::Sprite(SpriteSheet sheet, int frameCount)
    : Image(sheet.file, {}), frames_(std::move(sheet.frames)) {
  // The clamp lets the count cut the sheet's list but not lengthen it with empty rectangles.
  frames_.resize(std::clamp(frameCount, 0, static_cast<int>(frames_.size())));
  steps_ = FrameSteps(static_cast<int>(frames_.size()));
  show();
}

void Sprite::addSequence(SpriteSequence sequence) {
  std::erase_if(sequences_, [&](const SpriteSequence& old) { return old.name == sequence.name; });
  sequence.startFrame = clampToSet(sequence.startFrame);
  // An end before the start is raised to it, so a sequence has at least one frame and the length
  // in advance is 1 or more.
  sequence.endFrame = std::max(sequence.startFrame, clampToSet(sequence.endFrame));
  sequences_.push_back(std::move(sequence));
}

void Sprite::prepare(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
  if (found == sequences_.end()) return;
  // This is a copy: adding another sequence of the same name takes effect only when it is prepared
  // again.
  prepared_ = *found;
  steps_.stopAt(prepared_.startFrame);
  show();
}

void Sprite::play() {
  // Time left from an earlier run would put the first step at the wrong moment.
  elapsed_ = {};
  steps_.play(prepared_.startFrame, prepared_.endFrame, prepared_.loops);
  show();
}

void Sprite::advance() {
  if (!isPlaying()) return;
  const int length = prepared_.endFrame - prepared_.startFrame + 1;
  const Duration pass = prepared_.time > Duration::zero() ? prepared_.time : Frames(length);
  // A frame of the sequence lasts its share of a pass, so the steps that are due are those that
  // the time since the start has newly reached.
  const auto reached = [&] { return elapsed_ * length / pass; };
  // Taking the difference of two totals keeps rounding from piling up. With four frames in a pass
  // of two game frames, the total goes from 0 to 2 in the first call, so two steps are due.
  const auto before = reached();
  elapsed_ += Frames(1);
  steps_.step(reached() - before);
  show();
}

int Sprite::clampToSet(int frame) const {
  return std::max(1, std::min(frame, static_cast<int>(frames_.size())));
}

void Sprite::show() {
  if (frames_.empty()) return;
  // Frame numbers start at 1 and the vector at 0. An empty set has returned above, as FrameSteps
  // would still answer 1.
  const Rect& frame = frames_[steps_.frame() - 1];
  source = frame;
  resize(frame.size());
}

}  // namespace platform
