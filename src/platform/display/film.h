#pragma once

#include <string>
#include <string_view>

#include "platform/display/node.h"
#include "platform/display/painter.h"
#include "platform/time/clock.h"

namespace platform {

/// One moment of a film of the assets folder, stretched over an area. It is decoded only if drawn.
class Film : public Node {
 public:
  Film() = default;
  Film(std::string_view film, const Rect& area) : file(film), size_(area.size()) {
    moveTo(area.centre());
  }

  std::string file;
  Duration time{};

  Size size() const override { return size_; }

  void paint(Painter& painter, const Placement& placement) const override {
    painter.draw(*this, placement);
  }

 private:
  Size size_;
};

}  // namespace platform
