#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Named flags and whole numbers that outlast the program, in a JSON file. What is stored is seen
/// at once by every reader, and reaches the file with the next `save`.
class Store {
 public:
  using Value = std::variant<bool, int>;

  /// A missing file opens empty. So does a damaged one, which is first set aside under another
  /// name, and one that cannot be read at all, which is left as it is; the store is never saved
  /// over either. A value that cannot be read reads as missing, and the other keys stay.
  explicit Store(std::filesystem::path file);
  ~Store();

  /// Absent if the key holds nothing, or something of another type.
  std::optional<bool> flag(const std::string& key) const;
  std::optional<int> number(const std::string& key) const;

  void store(const std::string& key, Value value);

  /// Both report whether they stored. A key that holds no number is lower than any.
  bool storeIfNew(const std::string& key, Value value);
  bool storeIfHigher(const std::string& key, int value);

  /// Writes every key, also those that this program does not know. A failure is logged and leaves
  /// the file as it was.
  bool save() const;

 private:
  std::filesystem::path file_;
  std::unique_ptr<nlohmann::json> values_;
  bool mayOverwrite_ = true;
};

}  // namespace platform
