#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/collectibles.h"
#include "engine/hero.h"
#include "engine/outcome.h"
#include "engine/play.h"
#include "engine/workshop.h"
#include "shapes/shape_set.h"

namespace pelko {

/// Things that a level's definition has labelled, so that a device can name the one it acts on.
/// A device may ask for a label before its object is built: it keeps the reference and reads it in
/// play, by when the whole level has been built.
template <typename Made>
class Labelled {
 public:
  void add(std::string_view label, const Made& made) {
    Entry& entry = entries_[std::string(label)];
    if (entry.isBuilt)
      throw std::logic_error("Two objects of a level are labelled " + std::string(label));
    entry = {std::string(label), made, true};
  }

  const Made& get(std::string_view label) {
    Entry& entry = entries_[std::string(label)];
    entry.label = label;
    return entry.made;
  }

  /// For a device that needs the object while it is built itself. Throws if it is not built yet.
  const Made& built(std::string_view label) const {
    const auto entry = entries_.find(label);
    if (entry == entries_.end() || !entry->second.isBuilt) {
      throw std::logic_error("No object built so far is labelled " + std::string(label));
    }
    return entry->second.made;
  }

  /// Throws for a label that was asked for but given to nothing.
  void checkBuilt() const {
    for (const auto& [label, entry] : entries_) {
      if (!entry.isBuilt) throw std::logic_error("No object of the level is labelled " + label);
    }
  }

 private:
  struct Entry {
    std::string label;
    Made made;
    bool isBuilt = false;
  };

  // A map, so that a reference that has been handed out stays good.
  std::map<std::string, Entry, std::less<>> entries_;
};

/// What a level's obstacles and devices may see and do. It lasts for the whole visit.
struct LevelContext {
  Workshop& shop;
  Play& play;
  const ShapeTable shapes;
  const Hero& hero;
  const Collectibles& collectibles;

  /// Ends the level at once. Returns false, having done nothing, if it is over already.
  std::function<bool(Outcome)> showResults;

  Labelled<Placed> props;
  Labelled<platform::Joint> ropes;
};

}  // namespace pelko
