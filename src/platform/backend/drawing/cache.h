#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

/// Keeps what this round of work uses, and as much of what earlier ones used as a budget allows. A
/// value tells its size through `bytes()`, which may grow while it is kept.
template <typename Key, typename Value>
class Cache {
 public:
  /// `make` returns a `unique_ptr` to the value. The reference holds until the round ends.
  template <typename Maker>
  Value& get(const Key& key, Maker make) {
    Entry& entry = entries_[key];
    if (!entry.value) entry.value = make();
    entry.lastRound = round_;
    return *entry.value;
  }

  /// The value, if there is one that has gone unused for no more than `age` rounds, which this
  /// round then counts as used.
  Value* find(const Key& key, std::uint64_t age = UINT64_MAX) {
    const auto found = entries_.find(key);
    if (found == entries_.end() || ageOf(found->second) > age) return nullptr;
    found->second.lastRound = round_;
    return found->second.value.get();
  }

  /// Counts each value that this round has used, and for which `isUnused(value)` holds, as last
  /// used by the round before, so that this round may drop it after all.
  template <typename Unused>
  void countAsUnused(Unused isUnused) {
    if (round_ == 0) return;
    for (auto& [key, entry] : entries_) {
      if (ageOf(entry) == 0 && isUnused(*entry.value)) entry.lastRound = round_ - 1;
    }
  }

  /// Says whether a value that has gone unused for `age` rounds is kept all the same.
  using Spared = std::function<bool(const Key&, std::uint64_t age)>;

  /// Calls `visit(key, value, age)` for every value: age 0 for one that this round has used, 1 for
  /// one that the last round used, and so on.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const auto& [key, entry] : entries_) visit(key, *entry.value, ageOf(entry));
  }

  /// Drops at once whatever this round has not used that is larger than `largestSpare`, but for
  /// what `isSpared` keeps.
  void dropUnused(std::size_t largestSpare, const Spared& isSpared = {}) {
    dropWhere([&](const Key& key, const Entry& entry) {
      const std::uint64_t age = ageOf(entry);
      return age > 0 && entry.value->bytes() > largestSpare && !(isSpared && isSpared(key, age));
    });
  }

  /// Drops what has gone unused for longest, until the unused rest fits into `spareBytes`, and
  /// at once whatever has gone unused that is larger than `largestSpare`, as `dropUnused` does.
  void endRound(std::size_t spareBytes, std::size_t largestSpare = SIZE_MAX,
                const Spared& isSpared = {}) {
    dropUnused(largestSpare, isSpared);
    std::map<std::uint64_t, std::size_t> bytesByAge;
    for (const auto& [key, entry] : entries_) {
      if (ageOf(entry) > 0) bytesByAge[ageOf(entry)] += entry.value->bytes();
    }
    std::size_t spare = 0;
    for (const auto& [age, bytes] : bytesByAge) {
      spare += bytes;
      if (spare > spareBytes) {
        dropFromAge(age);
        break;
      }
    }
    ++round_;
  }

  /// Drops whatever is larger than `largest`, used or not.
  void dropLarger(std::size_t largest) {
    dropWhere([&](const Key&, const Entry& entry) { return entry.value->bytes() > largest; });
  }

  void clear() { dropFromAge(0); }

  /// What the values hold now; one that is still being made holds nothing yet.
  std::size_t bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) bytes += entry.value ? entry.value->bytes() : 0;
    return bytes;
  }

 private:
  struct Entry {
    std::unique_ptr<Value> value;
    std::uint64_t lastRound = 0;
  };

  std::uint64_t ageOf(const Entry& entry) const { return round_ - entry.lastRound; }

  void dropFromAge(std::uint64_t age) {
    dropWhere([&](const Key&, const Entry& entry) { return ageOf(entry) >= age; });
  }

  /// Drops each entry for which `isDropped(key, entry)` holds.
  template <typename Dropped>
  void dropWhere(Dropped isDropped) {
    std::erase_if(entries_, [&](const auto& item) { return isDropped(item.first, item.second); });
  }

  std::map<Key, Entry> entries_;
  std::uint64_t round_ = 0;
};

}  // namespace platform
