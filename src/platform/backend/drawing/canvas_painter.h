#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/backend/decoding/film_decoder.h"
#include "platform/backend/drawing/cache.h"
#include "platform/backend/drawing/canvas.h"
#include "platform/backend/drawing/figure.h"
#include "platform/backend/drawing/picture_files.h"
#include "platform/backend/drawing/pixel_grid.h"
#include "platform/display/fonts.h"
#include "platform/display/node.h"
#include "platform/display/painter.h"
#include "platform/display/shapes.h"

namespace platform {

/// Draws the display list on a canvas. Each node becomes a bitmap of the size at which it is seen,
/// which is kept for as long as the node looks the same, so a frame is little more than copying. A
/// picture shown larger than its own size keeps a bitmap of its own size, magnified as it is drawn.
class CanvasPainter : private Painter {
 public:
  /// All that is given must outlive the painter.
  CanvasPainter(Canvas& canvas, const AssetFolder& assets, const Fonts& fonts,
                ImageSuffixes suffixes);

  /// Draws a whole frame, with `view`, in the root's own coordinates, stretched over the canvas.
  void drawFrame(const Node& root, const Rect& view);

  /// In bytes.
  std::size_t textureMemoryUsed() const { return textures_.bytes(); }

  /// For when the canvas has lost them.
  void forgetTextures() {
    textures_.clear();
    opaque_.clear();
  }

 private:
  /// A file and the part of it; a text with its font and colour; a film and the moment.
  using PictureLook = std::tuple<std::string, std::optional<std::array<float, 4>>>;
  using TextLook = std::tuple<std::string, std::string, Pixel>;
  using FilmLook = std::tuple<std::string, Duration>;
  using Look = std::variant<PictureLook, TextLook, FilmLook, Figure>;

  /// With the bitmap's size and its two flips.
  using Key = std::tuple<PixelSize, bool, bool, Look>;

  void draw(const Image& image, const Placement& placement) override;
  void draw(const Text& text, const Placement& placement) override;
  void draw(const Rectangle& rectangle, const Placement& placement) override;
  void draw(const Circle& circle, const Placement& placement) override;
  void draw(const Line& line, const Placement& placement) override;
  void draw(const Film& film, const Placement& placement) override;

  /// Whether a drawing of this bitmap, laid so, hides the whole canvas, as a loading screen hides
  /// the scene that it is about to replace.
  bool hidesCanvas(const Key& key, const Transform& toScreen, float alpha) const;

  /// The drawing nearest the front that hides the whole canvas: where it was walked, and where it
  /// lies among the frame's drawings.
  struct Cover {
    std::size_t position;
    std::size_t drawing;
  };

  /// Leaves out of the frame what its cover hides, and counts the bitmaps that only those showed
  /// as unused, so that the large ones go before the frame makes anything.
  void putAwayHidden(const Cover& cover);

  /// Notes a bitmap that will hide the canvas wherever it is laid upright by whole pixels over it.
  void noteIfOpaque(const Key& key, const Bitmap& bitmap);

  /// Which of the large bitmaps that this frame has not used are kept all the same.
  Cache<Key, Texture>::Spared spareOfEachLook() const;

  void drawShape(const Shape& shape, float cornerRadius, const Placement& placement);
  void drawFigure(const Figure& figure, Vec2 centre, const Placement& placement);

  /// A look that `isMagnifiedAsDrawn` is kept at its own size when it is shown larger.
  template <typename Maker>
  void drawLook(Look look, const Rect& bounds, const Placement& placement, Maker makeBitmap,
                bool isMagnifiedAsDrawn = false);

  Canvas& canvas_;
  const AssetFolder& assets_;
  const Fonts& fonts_;
  PictureFiles pictures_;
  PixelGrid grid_;
  Cache<std::string, FilmDecoder> films_;
  Cache<Key, Texture> textures_;

  /// A texture that this frame needs and does not have yet, and which of its drawings shows it.
  /// A position counts the looks walked before it, shown or not.
  struct Unmade {
    Key key;
    std::function<Bitmap()> make;
    std::optional<std::size_t> drawing;
    std::size_t position;
  };

  /// A texture that this frame has, and where it was walked.
  struct Found {
    const Texture* texture;
    std::size_t position;
  };

  struct LargeLook {
    Look look;
    std::size_t position;
  };

  /// This frame's, laid on the canvas once the whole display list has been walked.
  std::vector<Drawing> drawings_;
  std::vector<Unmade> unmade_;
  std::vector<Found> found_;
  std::size_t walked_ = 0;
  std::optional<Cover> cover_;
  /// The bitmaps as large as the canvas that have been made and are opaque, at its present size.
  /// Only a bitmap known to be opaque before it is made lets a frame drop what it will hide first.
  std::set<Key> opaque_;
  PixelSize opaqueAt_;
  /// The looks of the frame that are drawn larger than `largest_` bytes, which is the largest that
  /// is kept unused.
  std::vector<LargeLook> largeLooks_;
  std::size_t largest_ = 0;
  /// The looks that stood upright in the last frame, and in this one, drawn from their bitmaps
  /// turned.
  std::vector<Look> uprightForAMoment_;
  std::vector<Look> uprightNow_;
};

}  // namespace platform
