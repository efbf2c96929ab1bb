/*
 * Bakes a one-second film from a drawing and a sound, and uses the result of bakeFilm to see
 * whether it was encoded again. Each call reads the sources through a new Catalogue, so a test
 * changes a file and films once more. The last test breaks the sound and looks for leftovers.
 */
#include <gmock/gmock.h>

#include "bake/film/bake_film.h"
#include "bake/studio.h"

namespace bake {
namespace {

using namespace std::literals;
using testing::HasSubstr;

class Filming : public Studio {
 protected:
  Filming() {
    draw("parts/ball", "<circle r='3'/>");
    draw("film/gameintro", R"(<bake:film name="intro.mov" seconds="1" fps="4" sound="tune"/>
                              <bake:use part="ball" bake:if="time > 0.6"/>)");
    record('a');
  }

  /// A moment of sound: 256 equal bytes at 8 kHz.
  void record(char sample) const {
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // header fits exactly 256 samples, so both must change together.
    const auto header =
        "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
        "data\0\x01\0\0"s;
    writeFile(folder_.path() / "tune.wav", header + std::string(256, sample));
  }

  bool film() const { return bakeFilm(Catalogue(sources_), folder_.path(), baked_); }
};

TEST_F(Filming, HappensAgainOnlyForANewFrameOrSound) {
  EXPECT_TRUE(film());
  EXPECT_THAT(readFile(baked_ / "intro.mov"),
              testing::AllOf(HasSubstr("ftypqt"), HasSubstr("avc1"), HasSubstr("mp4a")));
  EXPECT_FALSE(film());

  // Neither an unrelated picture nor another way to write the same radius alters a frame.
  draw("pictures/rock", "<circle r='9'/>");
  draw("parts/ball", "<circle r='{{1 + 2}}'/>");
  EXPECT_FALSE(film());

  draw("parts/ball", "<circle r='4'/>");
  EXPECT_TRUE(film());
  record('b');
  EXPECT_TRUE(film());
}

TEST_F(Filming, LeavesNothingBehindWhenTheEncoderFails) {
  writeFile(folder_.path() / "tune.wav", "no sound");
  EXPECT_THROW(film(), Error);
  // Existence is asked first, since is_empty throws for a missing folder.
  EXPECT_TRUE(!std::filesystem::exists(baked_) || std::filesystem::is_empty(baked_));
}

}  // namespace
}  // namespace bake
