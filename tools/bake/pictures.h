#pragma once

#include <filesystem>
#include <string>

#include "bake/drawing/catalogue.h"

namespace bake {

/// Brings the pictures in `folder` and their bodies up to date. Returns how many had to be drawn.
///
/// With a pattern in `only` (as in "pelko*"), all that does not match is left as it is. Without
/// one, the pictures of an earlier bake that have lost their source are removed.
int bakePictures(const Catalogue& catalogue, const std::filesystem::path& folder,
                 const std::string& only = "");

}  // namespace bake
