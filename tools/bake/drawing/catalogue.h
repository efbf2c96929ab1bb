#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "bake/drawing/picture.h"
#include "bake/drawing/source.h"
#include "bake/language/scope.h"

namespace bake {

/// Every part and picture of an assets folder, read once and then shared by all threads.
class Catalogue {
 public:
  /// Throws `SourceError` for a broken source, and for two pictures of one name.
  explicit Catalogue(const std::filesystem::path& folder);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  const std::map<std::string, Picture>& pictures() const { return pictures_; }

  /// These two throw `Error` for an unknown name.
  const Picture& picture(const std::string& name) const;
  const Source& part(const std::string& name) const;

  /// The part whose variables and `<defs>` every drawing sees.
  const Source& palette() const { return part("palette"); }
  const Scope& paletteVariables() const { return paletteVariables_; }

 private:
  void add(const Picture& picture);

  std::filesystem::path folder_;
  std::map<std::string, Source> parts_;
  std::deque<Source> pictureSources_;
  std::map<std::string, Picture> pictures_;
  Scope paletteVariables_;
};

}  // namespace bake
