/*
 * Builds Resources from a scratch folder that is filled step by step, and checks that the error
 * names the piece still lacking.
 */
#include "app/resources.h"

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/scratch_directory.h"

namespace pelko {
namespace {

TEST(Resources, AMissingPieceOfTheAssetsIsNamed) {
  const platform::ScratchDirectory folder;
  const auto failureOf = [&] {
    try {
      const Resources resources(folder.path());
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("no failure");
  };
  EXPECT_THAT(failureOf(), testing::HasSubstr("assets are not in"));
  // With this file present the constructor gets past its first complaint and reaches the fonts.
  platform::writeFile(folder.path() / "formas.json", "{}");
  EXPECT_THAT(failureOf(),
              testing::HasSubstr("fonts are not in " + (folder.path() / "fonts").string()));
}

}  // namespace
}  // namespace pelko
