#include "app/resources.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/config.h"

namespace pelko {
namespace {

std::vector<platform::FontFace> fontTable(const std::filesystem::path& folder) {
  return {
      // This face runs wide: at its nominal size the longest level title would leave the stage.
      {std::string(kGameFont), folder / "CherryBomb-Regular.otf", 0.75F},
      {std::string(kFallbackFont), folder / "DejaVuSans.ttf", 0.75F},
      {std::string(platform::kSystemFontBold), folder / "DejaVuSans-Bold.ttf"},
  };
}

const std::filesystem::path& checked(const std::filesystem::path& folder) {
  using std::filesystem::exists;
  using std::filesystem::is_directory;
  // The shapes are baked with every picture, so without them nothing was baked here.
  if (!exists(folder / "formas.json")) {
    throw std::runtime_error("The game's assets are not in " + folder.string());
  }
  if (!is_directory(folder / "fonts")) {
    throw std::runtime_error("The game's fonts are not in " + (folder / "fonts").string());
  }
  return folder;
}

}  // namespace

Resources::Resources(const std::filesystem::path& folder)
    : assets(checked(folder)),
      fonts(fontTable(folder / "fonts")),
      formas(ShapeSet::load(folder / "formas.json")),
      formas_guiss(ShapeSet::load(folder / "formas_guiss.json")) {
  // Any face that opens stands in for the others, but with none every score and result would be
  // blank.
  const std::vector<std::filesystem::path> unopened = fonts.unopenedFiles();
  if (unopened.size() == fontTable(folder / "fonts").size()) {
    std::vector<std::string> names;
    names.reserve(unopened.size());
    for (const auto& file : unopened) names.push_back(file.filename().string());
    throw std::runtime_error(fmt::format("None of the game's fonts in {} can be opened: {}",
                                         (folder / "fonts").string(), fmt::join(names, ", ")));
  }
}

}  // namespace pelko
