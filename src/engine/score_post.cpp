/*
 * Composes a feed post about a score and sends it once a login has succeeded. The post is built
 * only in the login's callback, so a failed or cancelled login sends nothing.
 */
#include "engine/score_post.h"

#include <fmt/core.h>

#include "app/build_settings.h"
#include "app/lettering.h"

namespace pelko {
namespace {

platform::FormFields postAbout(const LevelDefinition& level, int score) {
  return {
      {"message", fmt::format("Hey I've just scored a {} on {}{}Level {}", formatThousands(score),
                              kGameTitle, level.postSeparator, level.number)},
      {"name", fmt::format("Download {} to Compete with Me!", kGameTitle)},
      {"caption",
       fmt::format("'{}' Developed by Brisk Otter Games for Lantern Toons.", kGameTitle)},
      {"link", std::string(settings::kMakerSite)},
      {"picture", fmt::format("{}/pelko/lgfacebook.png", settings::kMakerSite)},
  };
}

}  // namespace

void postScore(platform::SocialClient& social, const std::string& appId, Scope& scope,
               const LevelDefinition& level, int score) {
  using platform::SocialEvent;
  // `social` and `level` are held by reference and must still exist when the login answers; the
  // score is copied. Events other than a session's login phase are ignored.
  social.login(scope, appId, "publish_stream", [&social, &level, score](const SocialEvent& event) {
    if (event.type == SocialEvent::Type::session && event.phase == SocialEvent::Phase::login) {
      social.request("me/feed", "POST", postAbout(level, score));
    }
  });
}

}  // namespace pelko
