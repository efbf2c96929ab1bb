/*
 * Reads the settings of the intro and turns a time into a document or an image. Each call sets
 * `time` in its own copy of the still picture, so that frames can be worked out on several
 * threads.
 */
#include "bake/film/film.h"

#include <cmath>

namespace bake {
namespace {

constexpr int kPixelsPerPoint = 2;

}  // namespace

// `still_` points to `source_`, which is declared first and so exists by then.
Film::Film(const Catalogue& catalogue)
    : catalogue_(catalogue),
      source_(catalogue.folder() / "film" / "gameintro.svg"),
      still_(listPictures(source_, catalogue.paletteVariables()).at(0)) {
  const auto film = source_.root().child("bake:film");
  if (!film) throw SourceError(source_.file(), "the film has no <bake:film>");
  source_.at(film, [&] {
    const auto attribute = [&](const char* name) {
      return requiredAttribute(film, name, catalogue.paletteVariables());
    };
    name_ = attribute("name").text();
    sound_ = attribute("sound").text();
    fps_ = attribute("fps").number();
    // Rounding matters: 0.29 * 100 comes out just below 29 and would be cut to 28.
    frameCount_ = static_cast<int>(std::lround(attribute("seconds").number() * fps_));
    if (fps_ <= 0 || frameCount_ <= 0) throw Error("the film has no frames");
  });
}

Expansion Film::expandAt(double seconds) const {
  Picture frame = still_;
  frame.variables.define("time", seconds);
  return expand(frame, catalogue_);
}

Image Film::drawAt(double seconds) const {
  return source_.at(source_.root(), [&] {
    return draw(expandAt(seconds).svg(), still_.width, still_.height, kPixelsPerPoint);
  });
}

}  // namespace bake
