/*
 * Bakes drawings to PNG files at three sizes and reads back their pixels, or counts how many
 * pictures a bake drew. The count that bake returns is the main evidence: 0 means that all was up
 * to date. The tests change sources, outputs or the manifest between bakes, so the order of their
 * steps matters.
 */
#include "bake/pictures.h"

#include <gmock/gmock.h>

#include "bake/studio.h"
#include "support/png_file.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using support::readPng;
using testing::ElementsAre;

using Pictures = Studio;

TEST_F(Pictures, AreCutFromTheirDrawingAtThreeSizes) {
  draw("pictures/sky", R"(
    <bake:picture name="left" width="20" viewBox="0 0 20 20"/>
    <bake:picture name="right" width="20" viewBox="20 0 20 20"/>
    <rect width="20" height="20" fill="#ff8000"/>
    <rect x="20" width="20" height="10" fill="#00ff00" opacity="0.4"/>)");
  bake();

  for (const auto& [suffix, size] : {std::pair{".png", 20}, {"@2x.png", 40}, {"@4x.png", 80}}) {
    const auto left = readPng(baked_ / (std::string("left") + suffix));
    EXPECT_EQ(left.width, size);
    EXPECT_EQ(left.height, size);
    // An opaque picture that fills its view is stored without an alpha channel.
    EXPECT_FALSE(left.hasAlpha);
    EXPECT_THAT(left.at(size - 1, 0), ElementsAre(255, 128, 0, 255));

    const auto right = readPng(baked_ / (std::string("right") + suffix));
    // Opacity 0.4 gives alpha 102 of 255. Green stays at 255, where premultiplied colour would
    // have 102 as well.
    EXPECT_THAT(right.at(0, 0), ElementsAre(0, 255, 0, 102)) << "straight alpha";
    // The green covers 10 of 20 units, so the row at half height is the first empty one.
    EXPECT_EQ(right.at(0, size / 2)[3], 0);
  }
}

TEST_F(Pictures, AreDrawnAgainOnlyWhenTheyWouldLookDifferent) {
  draw("parts/dot", "<circle r='3'/>");
  draw("pictures/dotted", "<bake:use part='dot'/>");
  draw("pictures/plain", "<circle r='5'/>");
  EXPECT_EQ(bake(), 2);
  EXPECT_EQ(bake(), 0);

  draw("parts/dot", "<!-- The same dot. --> <circle r='{{1 + 2}}'/>");
  EXPECT_EQ(bake(), 0);
  draw("parts/dot", "<circle r='4'/>");
  // The pattern leaves dotted out, and its change must stay pending for the full bake that
  // follows.
  EXPECT_EQ(bake("pl*"), 0);
  EXPECT_EQ(bake(), 1);

  // One missing size is enough to draw the picture again.
  fs::remove(baked_ / "plain@2x.png");
  EXPECT_EQ(bake(), 1);

  for (fs::path* folder : {&sources_, &baked_}) {
    const fs::path original = *folder;
    // The += changes the fixture's own path, so the next bake works in the copies. It draws
    // nothing only if the manifest does not depend on where the folders are.
    fs::copy(original, *folder += "-copy", fs::copy_options::recursive);
  }
  EXPECT_EQ(bake(), 0);

  // A manifest broken off in the middle counts as none: everything is drawn and nothing is thrown.
  writeFile(baked_ / ".pictures-manifest.json", "{\"dot");
  EXPECT_EQ(bake(), 2);
}

TEST_F(Pictures, OfAFailedBakeAreNotTrusted) {
  draw("pictures/a", "<circle r='3'/>");
  bake();
  draw("pictures/a", "<circle r='4'/>");
  draw("pictures/b", "<other:a/>");
  EXPECT_THROW(bake(), SourceError);

  // The source is back to what the last good bake saw, but the failed one may have replaced the
  // image. It therefore has to be drawn again.
  draw("pictures/a", "<circle r='3'/>");
  fs::remove(sources_ / "pictures/b.svg");
  EXPECT_EQ(bake(), 1);
}

TEST_F(Pictures, GoWithTheirSourceAndLeaveOtherFilesAlone) {
  draw("pictures/old", "");
  draw("pictures/kept", "");
  bake();
  writeFile(baked_ / "foreign.png", "not baked here");
  fs::remove(sources_ / "pictures/old.svg");

  // A bake limited to some pictures must not remove the output of the others.
  bake("kept");
  EXPECT_TRUE(fs::exists(baked_ / "old.png"));
  bake();
  for (const char* name : {"old.png", "old@2x.png", "old@4x.png"}) {
    EXPECT_FALSE(fs::exists(baked_ / name));
  }
  EXPECT_TRUE(fs::exists(baked_ / "kept.png"));
  EXPECT_TRUE(fs::exists(baked_ / "foreign.png"));
}

}  // namespace
}  // namespace bake
