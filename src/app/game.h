#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/build_settings.h"
#include "app/resources.h"
#include "platform/net/social_client.h"
#include "platform/runtime.h"
#include "platform/storage/store.h"

namespace pelko {

/// What a run takes from the machine, and a test from wherever it likes.
struct GameOptions {
  std::filesystem::path documents;
  platform::Device device;
  std::uint32_t seed = 0;
  platform::Duration startTime{};
  platform::Speaker* speaker = nullptr;
  std::string socialHost{settings::kSocialHost};
};

/// One launch of the game: everything that its scenes share. Making it opens both stores and seeds
/// them with their defaults.
class Game {
 public:
  Game(const Resources& gameResources, GameOptions options);
  ~Game();

  const Resources& resources;
  platform::Runtime runtime;

  /// Progress, and settings. app/stores.h has their keys.
  platform::Store niveles;
  platform::Store opciones;

  /// The social network, and the game's identifier with it.
  platform::SocialClient social;
  const std::string fbAppID{settings::kFbAppID};
};

}  // namespace pelko
