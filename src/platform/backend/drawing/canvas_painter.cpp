#include "platform/backend/drawing/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/backend/drawing/resample.h"
#include "platform/display/film.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace platform {
namespace {

// Room for textures that are not on show, in screenfuls: enough for every frame of the clips that
// loop, as the hero's do. A level's pictures take four or five screenfuls of their own.
constexpr std::size_t kSpareScreens = 1;

// A clip's frames are small. What is larger, like the pictures of a scene that has ended or a frame
// of a film, is not shown again soon, and is dropped as soon as it goes unused.
constexpr std::size_t kLargestSpareShare = 8;

Bitmap stretch(const Bitmap& source, Rect area, const Fit& fit) {
  if (fit.flipsX) std::swap(area.left, area.right);
  if (fit.flipsY) std::swap(area.top, area.bottom);
  return resample(source, area, fit.size);
}

Bitmap tinted(const TextMask& mask, Pixel color) {
  Bitmap bitmap({mask.width, mask.height});
  for (int y = 0; y < mask.height; ++y) {
    const auto row = mask.coverage.begin() + y * mask.width;
    std::transform(row, row + mask.width, bitmap.row(y),
                   [color](std::uint8_t covered) { return scaled(color, covered + 1); });
  }
  return bitmap;
}

}  // namespace

CanvasPainter::CanvasPainter(Canvas& canvas, const AssetFolder& assets, const Fonts& fonts,
                             ImageSuffixes suffixes)
    : canvas_(canvas), assets_(assets), fonts_(fonts), pictures_(assets, suffixes) {}

void CanvasPainter::drawFrame(const Node& root, const Rect& view) {
  const PixelSize size = canvas_.size();
  const PixelGrid grid(view, size);
  // At another scale the pictures may come from other files.
  if (grid.scale() != grid_.scale()) forgetTextures();
  grid_ = grid;

  if (size != opaqueAt_) {
    opaque_.clear();
    opaqueAt_ = size;
  }

  drawings_.clear();
  unmade_.clear();
  found_.clear();
  walked_ = 0;
  cover_.reset();
  largeLooks_.clear();
  std::swap(uprightForAMoment_, uprightNow_);
  uprightNow_.clear();
  const std::size_t screenful = sizeof(Pixel) * size.width * size.height;
  largest_ = screenful / kLargestSpareShare;
  root.paint(*this, {});
  // A menu's background, or a level's sky, hides the canvas with nothing beneath it.
  if (cover_ && cover_->position > 0) putAwayHidden(*cover_);
  // What the frame needs anew is made once the large pictures that it no longer shows are gone,
  // so that a new scene's pictures, or a film's next frame, never pile up on the last ones.
  const auto isSpared = spareOfEachLook();
  textures_.dropUnused(largest_, isSpared);
  for (const Unmade& look : unmade_) {
    const Texture& texture = textures_.get(look.key, [&] {
      Bitmap bitmap = look.make();
      noteIfOpaque(look.key, bitmap);
      return canvas_.prepare(std::move(bitmap));
    });
    if (look.drawing) drawings_[*look.drawing].texture = &texture;
  }
  canvas_.paint(drawings_);
  films_.endRound(0);
  textures_.endRound(kSpareScreens * screenful, largest_, isSpared);
}

bool CanvasPainter::hidesCanvas(const Key& key, const Transform& toScreen, float alpha) const {
  // Only a bitmap that is copied is laid exactly as it is, with no edge blended into the canvas.
  const auto [x, y] = toScreen.origin;
  const bool isCopied = toScreen.xAxis == Vec2{1, 0} && toScreen.yAxis == Vec2{0, 1} &&
                        std::floor(x) == x && std::floor(y) == y;
  const auto [width, height] = std::get<PixelSize>(key);
  const PixelSize canvas = canvas_.size();
  return alpha >= 1 && isCopied && x <= 0 && y <= 0 && x + width >= canvas.width &&
         y + height >= canvas.height && opaque_.contains(key);
}

void CanvasPainter::putAwayHidden(const Cover& cover) {
  const auto isHidden = [&cover](const auto& look) { return look.position < cover.position; };
  std::vector<const Texture*> shown;
  for (const Found& found : found_) {
    if (!isHidden(found)) shown.push_back(found.texture);
  }
  std::ranges::sort(shown);
  textures_.countAsUnused(
      [&](const Texture& texture) { return !std::ranges::binary_search(shown, &texture); });

  drawings_.erase(drawings_.begin(),
                  drawings_.begin() + static_cast<std::ptrdiff_t>(cover.drawing));
  std::erase_if(unmade_, isHidden);
  for (Unmade& look : unmade_) {
    if (look.drawing) *look.drawing -= cover.drawing;
  }
  std::erase_if(largeLooks_, isHidden);
}

void CanvasPainter::noteIfOpaque(const Key& key, const Bitmap& bitmap) {
  // A film is not shown the same twice, and would only fill the notes.
  const PixelSize canvas = canvas_.size();
  if (std::holds_alternative<FilmLook>(std::get<Look>(key)) || bitmap.width() < canvas.width ||
      bitmap.height() < canvas.height) {
    return;
  }
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* row = bitmap.row(y);
    if (!std::all_of(row, row + bitmap.width(), [](Pixel pixel) { return pixel >= kOpaque; })) {
      return;
    }
  }
  opaque_.insert(key);
}

Cache<CanvasPainter::Key, Texture>::Spared CanvasPainter::spareOfEachLook() const {
  // A large picture that is still shown, but fitted otherwise for a while, as the wobbling title
  // is when it stands upright, keeps the bitmap that it had last, for it will be back. Only that
  // one, or a picture that keeps growing would pile up one bitmap a frame.
  std::map<Look, std::uint64_t> newest;
  textures_.forEach([&](const Key& key, const Texture& texture, std::uint64_t age) {
    const Look& look = std::get<Look>(key);
    if (age == 0 || texture.bytes() <= largest_ ||
        std::ranges::find(largeLooks_, look, &LargeLook::look) == largeLooks_.end()) {
      return;
    }
    const auto [found, isNew] = newest.try_emplace(look, age);
    if (!isNew) found->second = std::min(found->second, age);
  });
  return [newest = std::move(newest)](const Key& key, std::uint64_t age) {
    const auto found = newest.find(std::get<Look>(key));
    return found != newest.end() && found->second == age;
  };
}

template <typename Maker>
void CanvasPainter::drawLook(Look look, const Rect& bounds, const Placement& placement,
                             Maker makeBitmap, bool isMagnifiedAsDrawn) {
  auto fit = grid_.fit(bounds, placement.transform);
  if (!fit) return;
  if (isMagnifiedAsDrawn) {
    if (auto magnified = grid_.fitMagnified(bounds, placement.transform)) fit = magnified;
  }
  const std::size_t position = walked_++;
  if (sizeof(Pixel) * fit->size.width * fit->size.height > largest_) {
    largeLooks_.push_back({look, position});
  }
  const bool isShown = grid_.isOnScreen(bounds, placement.transform);
  const auto drawn = [&](const Texture* texture, const Transform& toScreen) {
    found_.push_back({texture, position});
    if (isShown) drawings_.push_back({texture, toScreen, placement.alpha});
  };
  Key key = {fit->size, fit->flipsX, fit->flipsY, std::move(look)};
  // Only the bitmap of this very fit can hide the canvas: the one turned, below, may not.
  const bool hides = isShown && hidesCanvas(key, fit->toScreen, placement.alpha);
  if (const Texture* texture = textures_.find(key)) {
    if (hides) cover_ = {position, drawings_.size()};
    return drawn(texture, fit->toScreen);
  }
  const Look& shown = std::get<Look>(key);
  // A picture that stands upright for a moment, as the wobbling title does, is drawn for that
  // frame from the bitmap that it had while turned, which serves as well: making a bitmap of its
  // own would make the frame a long one. If it stays upright, it gets its own on the next.
  const bool isUpright = fit->toScreen.xAxis == Vec2{1, 0} && fit->toScreen.yAxis == Vec2{0, 1};
  if (isUpright && std::ranges::find(uprightForAMoment_, shown) == uprightForAMoment_.end()) {
    const Fit turned = grid_.fitTurned(bounds, placement.transform);
    if (const Texture* texture = textures_.find({turned.size, false, false, shown}, 1)) {
      uprightNow_.push_back(shown);
      return drawn(texture, turned.toScreen);
    }
  }
  // What is off the screen is made ready too, or the camera would stumble on reaching it; but for
  // a figure, which is drawn in no time once it comes on. The bars that frame a level, which a
  // screen that shows the stage whole never shows, would take a screenful between them.
  if (!isShown && std::holds_alternative<Figure>(shown)) return;
  std::optional<std::size_t> drawing;
  if (hides) cover_ = {position, drawings_.size()};
  if (isShown) {
    drawing = drawings_.size();
    drawings_.push_back({nullptr, fit->toScreen, placement.alpha});
  }
  unmade_.push_back(
      {std::move(key), [fit = *fit, makeBitmap] { return makeBitmap(fit); }, drawing, position});
}

void CanvasPainter::draw(const Image& image, const Placement& placement) {
  if (image.file.empty()) return;
  std::optional<std::array<float, 4>> part;
  if (const auto& source = image.source) {
    part = {source->left, source->top, source->right, source->bottom};
  }
  // A picture shown larger than its own size, like the orb that grows with the pull, gains nothing
  // from a bitmap of the size on the screen: it is magnified as it is drawn.
  drawLook(
      PictureLook{image.file, part}, image.localBounds(), placement,
      [this, &image](const Fit& fit) {
        const Bitmap& picture = pictures_.read(image.file, grid_.scale());
        if (!image.source) {
          Bitmap stretched = stretch(picture, picture.bounds(), fit);
          // The file is not needed while its texture is made, and a large one would be held
          // twice over beside it.
          pictures_.dropLarge();
          return stretched;
        }
        const float density =
            picture.width() / std::max(assets_.pictureSize(image.file).width, 1.0F);
        return stretch(picture, Transform::of({}, 0, {density, density}).apply(*image.source), fit);
      },
      true);
}

void CanvasPainter::draw(const Text& text, const Placement& placement) {
  const Pixel color = toPixel(text.style.color);
  const TextLook look = {text.text, text.style.font, color};
  drawLook(look, text.localBounds(), placement, [this, &text, color](const Fit& fit) {
    // Glyphs are set on whole pixels. Shrinking them from twice the size evens out their spacing.
    const float density = 2 * fit.size.height / text.size().height;
    const Bitmap glyphs =
        tinted(fonts_.rasterise(text.text, text.style.font, text.style.size * density), color);
    return stretch(glyphs, glyphs.bounds(), fit);
  });
}

void CanvasPainter::draw(const Rectangle& rectangle, const Placement& placement) {
  drawShape(rectangle, rectangle.cornerRadius, placement);
}

void CanvasPainter::draw(const Circle& circle, const Placement& placement) {
  drawShape(circle, circle.radius, placement);
}

void CanvasPainter::draw(const Line& line, const Placement& placement) {
  const float angle = toDegrees(std::atan2(line.end.y, line.end.x));
  const Figure figure = {.width = length(line.end) + line.width,
                         .height = line.width,
                         .cornerRadius = line.width / 2,
                         .fill = toPixel(line.color)};
  drawFigure(
      figure, {},
      {placement.transform * Transform::of(line.end * 0.5F, angle, {1, 1}), placement.alpha});
}

void CanvasPainter::draw(const Film& film, const Placement& placement) {
  if (!assets_.playingTime(film.file)) return;
  FilmDecoder& decoder = films_.get(
      film.file, [&] { return std::make_unique<FilmDecoder>(assets_.root() / film.file); });
  drawLook(FilmLook{film.file, film.time}, film.localBounds(), placement,
           [&decoder, &film](const Fit& fit) {
             Bitmap picture = decoder.pictureAt(film.time, fit.size);
             return fit.flipsX || fit.flipsY ? stretch(picture, picture.bounds(), fit)
                                             : std::move(picture);
           });
}

void CanvasPainter::drawShape(const Shape& shape, float cornerRadius, const Placement& placement) {
  const Figure figure = {
      .width = shape.size().width + shape.strokeWidth,
      .height = shape.size().height + shape.strokeWidth,
      .cornerRadius = cornerRadius > 0 ? cornerRadius + shape.strokeWidth / 2 : 0,
      .strokeWidth = shape.strokeWidth,
      .fill = toPixel(shape.fill),
      .stroke = toPixel(shape.stroke)};
  drawFigure(figure, shape.localBounds().centre(), placement);
}

void CanvasPainter::drawFigure(const Figure& figure, Vec2 centre, const Placement& placement) {
  const Rect bounds = {centre.x - figure.width / 2, centre.y - figure.height / 2,
                       centre.x + figure.width / 2, centre.y + figure.height / 2};
  drawLook(figure, bounds, placement,
           [figure](const Fit& fit) { return rasterise(figure, fit.size); });
}

}  // namespace platform
