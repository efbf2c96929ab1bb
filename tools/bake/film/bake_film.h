#pragma once

#include <filesystem>

#include "bake/drawing/catalogue.h"

namespace bake {

/// Brings the film in `folder` up to date, with its sound from a WAV file in `soundFolder`.
/// Returns whether it had to be made again, which only a change to a frame or the sound calls for.
bool bakeFilm(const Catalogue& catalogue, const std::filesystem::path& soundFolder,
              const std::filesystem::path& folder);

}  // namespace bake
