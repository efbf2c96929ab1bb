#include "platform/storage/store.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Writing JSON takes stack for every level of nesting, and a store has only one.
constexpr int kDeepestNesting = 64;

std::optional<json> readObject(const fs::path& file) {
  const auto text = readFile(file);
  if (!text) return std::nullopt;
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    isTooDeep = isTooDeep || depth > kDeepestNesting;
    return !isTooDeep;
  };
  json values = json::parse(*text, watchDepth, /*allow_exceptions=*/false);
  if (isTooDeep || !values.is_object()) return std::nullopt;
  return values;
}

}  // namespace

Store::Store(fs::path file)
    : file_(std::move(file)), values_(std::make_unique<json>(json::object())) {
  if (isMissing(file_)) return;
  if (auto values = readObject(file_)) {
    *values_ = std::move(*values);
  } else {
    mayOverwrite_ = setAside(file_);
  }
}

Store::~Store() = default;

std::optional<bool> Store::flag(const std::string& key) const {
  const auto found = values_->find(key);
  if (found == values_->end() || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

std::optional<int> Store::number(const std::string& key) const {
  const auto found = values_->find(key);
  if (found == values_->end() || !found->is_number_integer() ||
      std::abs(found->get<double>()) > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return found->get<int>();
}

void Store::store(const std::string& key, Value value) {
  std::visit([&](auto plain) { (*values_)[key] = plain; }, value);
}

bool Store::storeIfNew(const std::string& key, Value value) {
  if (values_->contains(key)) return false;
  store(key, value);
  return true;
}

bool Store::storeIfHigher(const std::string& key, int value) {
  if (number(key) >= value) return false;
  store(key, value);
  return true;
}

bool Store::save() const {
  if (!mayOverwrite_) {
    log("Not saving over {}, which could not be read", file_.string());
    return false;
  }
  return writeFile(file_, values_->dump(2) + '\n');
}

}  // namespace platform
