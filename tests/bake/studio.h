#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "bake/drawing/catalogue.h"
#include "bake/output/files.h"
#include "bake/pictures.h"
#include "platform/storage/scratch_directory.h"

namespace bake {

/// A small assets folder to draw in, and a folder to bake it to.
class Studio : public testing::Test {
 protected:
  Studio() { draw("parts/palette", R"(<bake:let ink="#3a2430"/>)"); }

  /// Writes "<name>.svg". Its content starts on the second line.
  void draw(const std::string& name, const std::string& content,
            const std::string& rootAttributes = R"(width="40" height="20")") const {
    writeFile(sources_ / (name + ".svg"), "<svg " + rootAttributes + ">\n" + content + "</svg>");
  }

  int bake(const std::string& only = "") const {
    return bakePictures(Catalogue(sources_), baked_, only);
  }

  /// The message that stops the bake.
  std::string complaint() const {
    try {
      bake();
    } catch (const SourceError& error) {
      return error.what();
    }
    return "(none)";
  }

  platform::ScratchDirectory folder_;
  std::filesystem::path sources_ = folder_.path() / "assets";
  std::filesystem::path baked_ = folder_.path() / "baked";
};

}  // namespace bake
