#pragma once

#include <filesystem>
#include <string>

#include "bake/drawing/catalogue.h"
#include "bake/drawing/expansion.h"
#include "bake/drawing/picture.h"
#include "bake/drawing/source.h"
#include "bake/output/image.h"

namespace bake {

/// The intro: one drawing with a `bake:film`, seen at every value of `time`.
class Film {
 public:
  /// Reads "film/gameintro.svg" in the catalogue's folder. Throws `SourceError`.
  explicit Film(const Catalogue& catalogue);
  Film(const Film&) = delete;
  Film& operator=(const Film&) = delete;

  /// The name of the file that it is baked to.
  const std::string& name() const { return name_; }
  /// The name of its sound, without an extension.
  const std::string& sound() const { return sound_; }
  double fps() const { return fps_; }
  int frameCount() const { return frameCount_; }

  Expansion expandAt(double seconds) const;
  Image drawAt(double seconds) const;

 private:
  const Catalogue& catalogue_;
  Source source_;
  Picture still_;
  std::string name_;
  std::string sound_;
  double fps_ = 0;
  int frameCount_ = 0;
};

}  // namespace bake
