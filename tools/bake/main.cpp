/*
 * Reads the command line and runs one of three jobs: drawing a single film frame, baking the film
 * or baking the pictures. An exception from the job ends up on the error stream, with exit code 1.
 */
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/drawing/catalogue.h"
#include "bake/film/bake_film.h"
#include "bake/film/film.h"
#include "bake/output/image.h"
#include "bake/pictures.h"

int main(int argc, char** argv) {
  std::string sources;
  std::string baked;
  std::string only;
  std::string soundFolder;
  std::string still;
  double seconds = 0;

  CLI::App app("Bakes the game's drawings, as assets/README.md describes.");
  app.add_option("sources", sources, "The assets folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("baked", baked, "The folder to bake into");
  app.add_option("--only", only, "Bake only the pictures whose names match this pattern");
  auto* film =
      app.add_option("--film", soundFolder, "Bake the film, with its sound from this folder");
  auto* out = app.add_option("--out", still, "The PNG file for --film-frame");
  auto* frame = app.add_option("--film-frame", seconds, "Draw the film at this second")->needs(out);
  CLI11_PARSE(app, argc, argv);
  // `baked` cannot be marked as required above, because a single frame goes to `--out` and needs
  // no folder.
  if (!*frame && baked.empty()) return app.exit(CLI::RequiredError("baked"));

  try {
    const bake::Catalogue catalogue(sources);
    // Asks whether the option was given rather than looking at `seconds`, since 0 is a valid time.
    // A frame takes precedence over the film, and the film over the pictures.
    if (*frame) {
      bake::writePng(bake::Film(catalogue).drawAt(seconds), still);
    } else if (*film) {
      if (bake::bakeFilm(catalogue, soundFolder, baked)) fmt::print("Film baked\n");
    } else if (const int drawn = bake::bakePictures(catalogue, baked, only); drawn > 0) {
      // Stays silent if every picture was up to date.
      fmt::print("Pictures baked: {}\n", drawn);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
