#pragma once

#include <string>
#include <utility>
#include <vector>

#include "helperlib/vocabulary.h"
#include "platform/display/shapes.h"

// The steps that the library's makers of display objects share. They read any record that has the
// fields.
namespace helper {

/// A record's `x` and `y`. One that is absent means the middle of the stage.
template <typename Params>
Vec2 positionOf(const Params& params, const platform::Runtime& runtime) {
  const Vec2 centre = runtime.stageBounds().centre();
  return {params.x.value_or(centre.x), params.y.value_or(centre.y)};
}

/// A record's `left`, `top`, `width` and `height`.
template <typename Params>
platform::Rect areaOf(const Params& params) {
  return {params.left, params.top, params.left + params.width, params.top + params.height};
}

/// A clip is as large as its first picture.
inline platform::Size naturalSize(const std::vector<std::string>& frames,
                                  const platform::Runtime& runtime) {
  return frames.empty() ? platform::Size{} : runtime.assets.pictureSize(frames.front());
}

/// Makes a `T` of the arguments in the group, or on the stage if none is given.
template <typename T, typename... Args>
Ref<T> makeIn(const Ref<Group>& group, const platform::Runtime& runtime, Args&&... args) {
  // A group that has been removed is still given: what is made for it must not turn up elsewhere.
  auto object =
      (group == Ref<Group>{} ? runtime.stage : group)->add<T>(std::forward<Args>(args)...);
  object->group = group;
  return object;
}

/// The same by the record's `group`, with its position, `alpha` and `isVisible`.
template <typename T, typename Params, typename... Args>
Ref<T> make(const Params& params, const platform::Runtime& runtime, Args&&... args) {
  auto object = makeIn<T>(params.group, runtime, std::forward<Args>(args)...);
  object->moveTo(positionOf(params, runtime));
  object->alpha = params.alpha;
  object->isVisible = params.isVisible;
  return object;
}

template <typename Params>
void setFillAndStroke(platform::Shape& shape, const Params& params) {
  shape.fill = {params.fillR, params.fillG, params.fillB};
  shape.stroke = {params.strokeR, params.strokeG, params.strokeB};
  shape.strokeWidth = params.strokeWidth;
}

}  // namespace helper
