#pragma once

#include "app/vocabulary.h"

namespace pelko {

/// Watches a live shot for the ends that no contact announces, so that every shot does end.
class FlightWatch {
 public:
  enum class Verdict {
    flying,

    /// Out at either side, or long gone below the stage.
    leftTheWorld,

    /// At rest on something that does not end a shot, or bouncing for ever.
    stuck,
  };

  /// Called once for every frame of the flight.
  Verdict check(Vec2 position);

 private:
  platform::Frames inFlight_{};
  platform::Frames belowStage_{};
  platform::Frames atRest_{};
  Vec2 restingPlace_;
};

}  // namespace pelko
