#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/node.h"
#include "platform/display/painter.h"

namespace platform {

/// A picture of the assets folder, stretched to a logical size. Which of its resolutions is read
/// is up to whoever draws it.
class Image : public Node {
 public:
  Image() = default;
  Image(std::string_view picture, Size size, Vec2 position = {}) : file(picture), size_(size) {
    moveTo(position);
  }

  std::string file;

  /// The part of the picture that is shown, in pixels of the plain file; all of it if absent.
  std::optional<Rect> source;

  Size size() const override { return size_; }
  void resize(Size size) { size_ = size; }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }

 private:
  Size size_;
};

}  // namespace platform
