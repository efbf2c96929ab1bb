#pragma once

#include <string>

#include "engine/level_definition.h"
#include "platform/net/social_client.h"

namespace pelko {

/// Logs in to the social network and, if that succeeds, posts the score to the player's feed.
/// Nothing is shown either way.
void postScore(platform::SocialClient& social, const std::string& appId, Scope& scope,
               const LevelDefinition& level, int score);

}  // namespace pelko
