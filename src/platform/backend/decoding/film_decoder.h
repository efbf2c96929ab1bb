#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/drawing/bitmap.h"
#include "platform/time/clock.h"

namespace platform {

/// Decodes the pictures of a film. It is quickest when they are asked for in order.
class FilmDecoder {
 public:
  explicit FilmDecoder(const std::filesystem::path& file);
  ~FilmDecoder();

  /// The picture that shows at that time, or the last one after the end. It is transparent if the
  /// film has none.
  Bitmap pictureAt(Duration time, PixelSize size);

  /// What one open film counts for in a cache: about the pictures that its decoder holds.
  static constexpr std::size_t bytes() { return 16 << 20; }

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace platform
