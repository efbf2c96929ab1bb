#include "platform/storage/store.h"

#include <cmath>
#include <cstdlib>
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

/// The text with every number that no double can hold written as null. The reader would refuse the
/// whole file for one such number; this way only its key is read as its default.
std::string withoutOverflows(std::string text) {
  bool isInString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (isInString) {
      if (letter == '\\') ++at;
      isInString = letter != '"';
    } else if (letter == '"') {
      isInString = true;
    } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
      const std::size_t end = text.find_first_not_of("0123456789+-.eE", at);
      std::size_t length = (end == std::string::npos ? text.size() : end) - at;
      if (std::isinf(std::strtod(text.substr(at, length).c_str(), nullptr))) {
        text.replace(at, length, "null");
        length = 4;
      }
      at += length - 1;
    }
  }
  return text;
}

std::optional<json> readObject(const fs::path& file) {
  auto text = readFile(file);
  if (!text) return std::nullopt;
  text = withoutOverflows(std::move(*text));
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
