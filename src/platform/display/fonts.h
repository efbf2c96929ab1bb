#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

/// The name under which a font table holds the system's bold face.
inline constexpr std::string_view kSystemFontBold = "system-bold";

struct FontFace {
  std::string name;
  std::filesystem::path file;

  /// Multiplies every size that is asked of this face, for one that runs wide or narrow.
  float sizeFactor = 1;
};

/// How much of each pixel a line of text covers, from 0 to 255, row by row.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// The font table. Several threads may share one.
class Fonts {
 public:
  /// The first face also stands in for any name that the table does not hold.
  explicit Fonts(std::vector<FontFace> faces);
  ~Fonts();

  const FontFace& face(std::string_view name) const;

  /// The files of the faces that do not open as fonts. The others stand in for them.
  std::vector<std::filesystem::path> unopenedFiles() const;

  /// The width of the text and the height of a line, in points. It is the same on every screen.
  Size measure(const std::string& text, std::string_view font, float size) const;

  /// Draws the text over the area that `measure` gives, with one pixel to the point.
  TextMask rasterise(const std::string& text, std::string_view font, float size) const;

 private:
  struct Opened;

  std::vector<FontFace> faces_;
  std::unique_ptr<Opened> opened_;
};

}  // namespace platform
