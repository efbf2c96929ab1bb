#pragma once

#include <string_view>

#include "objects/prop.h"

namespace pelko {

struct DrumBeat {
  /// Whose touch sounds the drum.
  std::string_view drummer = kHeroName;

  /// Sounds just before the next step instead of at the contact.
  bool isDeferred = false;
};

/// A drum, in either of its two looks. It gives no push of its own: how hard it throws is the
/// bounce of its outline.
Prop tambor(Vec2 at, DrumBeat beat = {});
Prop tambor1(Vec2 at);

/// The red drum with an outline that follows its rounded rims. It looks and bounces like the
/// others of its level; only what meets a rim goes otherwise.
Prop tamborRedondo(Vec2 at, DrumBeat beat = {});

}  // namespace pelko
