/*
 * Makes display objects from records. Each function passes its record to `make` for the fields
 * that the records share, together with the constructor arguments of its own type, then sets what
 * is left. Several build on one another: the natural-size versions call the sized ones and resize
 * the result, and the rounded rectangle starts as a plain one.
 */
#include "helperlib/library.h"
#include "helperlib/making.h"

namespace helper {

using platform::Circle;
using platform::Clip;
using platform::Color;
using platform::Image;
using platform::kWhite;
using platform::Line;
using platform::Rectangle;
using platform::Size;
using platform::Sprite;
using platform::SpriteSequence;
using platform::Text;

Ref<Grouped<Image>> Library::newImage(const ImageParams& params) {
  auto image = newImageRect(params);
  // Replaces the size that came from the record, so `width` and `height` have no effect here.
  image->resize(runtime_.assets.pictureSize(params.image));
  return image;
}

Ref<Grouped<Image>> Library::newImageRect(const ImageParams& params) {
  return make<Grouped<Image>>(params, runtime_, params.image, Size{params.width, params.height});
}

Ref<Grouped<Clip>> Library::newClip(const ClipParams& params) {
  auto clip = newRetinaClip(params);
  // As with `newImage`, the record's size is overridden.
  clip->resize(naturalSize(params.frames, runtime_));
  return clip;
}

Ref<Grouped<Clip>> Library::newRetinaClip(const ClipParams& params) {
  auto clip =
      make<Grouped<Clip>>(params, runtime_, params.frames, Size{params.width, params.height});
  // Without a speed in the record the clip keeps the one it was made with.
  if (params.speed) clip->speed = *params.speed;
  return clip;
}

Ref<Grouped<Sprite>> Library::newSprite(const SpriteParams& params) {
  const platform::SpriteSheet sheet = {params.sheet,
                                       getSpriteSheetData(runtime_.assets, params.set)};
  auto sprite = make<Grouped<Sprite>>(params, runtime_, sheet, params.noOfFrames);
  // The function holds a reference to the sprite, which keeps it alive until the next `newSprite`
  // replaces the function. From then on the earlier sprite can't be reached through `changeAnim`.
  changeAnim = [sprite](const SpriteSequence& sequence) {
    sprite->addSequence(sequence);
    // The sequence must have been added before it can be prepared by name.
    sprite->prepare(sequence.name);
    sprite->play();
  };
  changeAnim(params.sprite);
  return sprite;
}

Ref<Grouped<Text>> Library::newText(const TextParams& params) {
  const platform::TextStyle style = {params.font, params.size, {params.R, params.G, params.B}};
  return make<Grouped<Text>>(params, runtime_, runtime_.fonts, params.text, style);
}

Ref<Grouped<Rectangle>> Library::newRect(const RectParams& params) {
  // White only fills the constructor's argument: `setFillAndStroke` applies the record's colours
  // next.
  auto rectangle = make<Grouped<Rectangle>>(params, runtime_, areaOf(params), kWhite);
  setFillAndStroke(*rectangle, params);
  return rectangle;
}

Ref<Grouped<Rectangle>> Library::newRoundedRect(const RectParams& params) {
  auto rectangle = newRect(params);
  rectangle->cornerRadius = params.cornerRadius;
  return rectangle;
}

Ref<Grouped<Circle>> Library::newCircle(const CircleParams& params) {
  auto circle = make<Grouped<Circle>>(params, runtime_, Vec2{params.xCenter, params.yCenter},
                                      params.radius, kWhite);
  setFillAndStroke(*circle, params);
  return circle;
}

Ref<Grouped<Line>> Library::newLine(const LineParams& params) {
  // The colour goes straight to the constructor, as a line has no separate fill and stroke.
  // `fillA` is part of that colour, apart from the record's `alpha`.
  return make<Grouped<Line>>(
      params, runtime_, Vec2{params.x1, params.y1}, Vec2{params.x2, params.y2},
      Color{params.fillR, params.fillG, params.fillB, params.fillA}, params.width);
}

}  // namespace helper
