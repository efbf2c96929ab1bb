#include "platform/storage/store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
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

/// The game writes a few kilobytes. A store far larger than that is not its own, and is neither
/// held in memory nor parsed.
constexpr std::size_t kLargestStore = std::size_t{1} << 20;

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kNumberLetters = "0123456789+-.eE";
constexpr std::string_view kReplacementCharacter = "\\ufffd";

bool isBetween(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

/// How many bytes the well-formed character at the start of the text takes, or 0. Control
/// characters must be escaped in a JSON string, and no character may be a surrogate or lie beyond
/// U+10FFFF.
std::size_t characterLength(std::string_view text) {
  const auto byte = [&](std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
  };
  const unsigned char lead = byte(0);
  const auto followedBy = [&](unsigned char low, unsigned char high, std::size_t length) {
    if (!isBetween(byte(1), low, high)) return std::size_t{0};
    for (std::size_t at = 2; at < length; ++at) {
      if (!isBetween(byte(at), 0x80, 0xBF)) return std::size_t{0};
    }
    return length;
  };
  if (isBetween(lead, 0x20, 0x7F)) return 1;
  if (isBetween(lead, 0xC2, 0xDF)) return followedBy(0x80, 0xBF, 2);
  if (lead == 0xE0) return followedBy(0xA0, 0xBF, 3);
  if (lead == 0xED) return followedBy(0x80, 0x9F, 3);
  if (isBetween(lead, 0xE1, 0xEF)) return followedBy(0x80, 0xBF, 3);
  if (lead == 0xF0) return followedBy(0x90, 0xBF, 4);
  if (isBetween(lead, 0xF1, 0xF3)) return followedBy(0x80, 0xBF, 4);
  if (lead == 0xF4) return followedBy(0x80, 0x8F, 4);
  return 0;
}

/// The code unit of a `\uXXXX` escape at the start of the text, if there is one.
std::optional<unsigned> escapedUnit(std::string_view text) {
  unsigned unit = 0;
  if (text.size() < 6 || !text.starts_with("\\u")) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  return unit;
}

/// How many bytes the escape at the start of the text takes, or 0: one that JSON knows, with a
/// surrogate only as the first half of a pair that is whole.
std::size_t escapeLength(std::string_view text) {
  if (text.size() >= 2 && std::string_view("\"\\/bfnrt").find(text[1]) != std::string_view::npos) {
    return 2;
  }
  const auto unit = escapedUnit(text);
  if (!unit || isBetween(*unit >> 8, 0xDC, 0xDF)) return 0;
  if (!isBetween(*unit >> 8, 0xD8, 0xDB)) return 6;
  const auto second = escapedUnit(text.substr(6));
  return second && isBetween(*second >> 8, 0xDC, 0xDF) ? 12 : 0;
}

/// Appends the inside of a string, with the replacement character for every piece that a JSON
/// reader would refuse. Reports whether there was none.
bool appendSound(std::string_view inside, std::string& out) {
  bool isSound = true;
  while (!inside.empty()) {
    const std::size_t length =
        inside.front() == '\\' ? escapeLength(inside) : characterLength(inside);
    if (length == 0) {
      out += kReplacementCharacter;
      isSound = false;
      // A broken escape is passed over whole, a broken character a byte at a time, as its next
      // byte may start a sound one.
      std::size_t skipped = 1;
      if (inside.front() == '\\') {
        skipped = escapedUnit(inside) ? 6 : std::min<std::size_t>(2, inside.size());
      }
      inside.remove_prefix(skipped);
    } else {
      out += inside.substr(0, length);
      inside.remove_prefix(length);
    }
  }
  return isSound;
}

/// Where the string that opens at `start` closes, or npos if it never does.
std::size_t closingQuote(std::string_view text, std::size_t start) {
  for (std::size_t at = start + 1; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      return at;
    }
  }
  return std::string_view::npos;
}

/// The text with every value that the reader would refuse the whole file for written as null: a
/// number that no double holds, and a string that is not well-formed. So only its key is read as
/// missing, and the others stay. A key that is not well-formed is one the game never reads, and
/// keeps its sound parts. All in one pass, however many there are.
std::string withoutRefusedValues(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char letter = text[at];
    if (letter == '"') {
      const std::size_t end = closingQuote(text, at);
      if (end == std::string_view::npos) {
        // A string that never closes is for the reader to refuse.
        out += text.substr(at);
        break;
      }
      const std::size_t after = text.find_first_not_of(kSpaces, end + 1);
      const bool isKey = after != std::string_view::npos && text[after] == ':';
      const std::size_t start = out.size();
      out += '"';
      if (appendSound(text.substr(at + 1, end - at - 1), out) || isKey) {
        out += '"';
      } else {
        out.replace(start, std::string::npos, "null");
      }
      at = end + 1;
    } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
      const std::string number(text.substr(at, text.find_first_not_of(kNumberLetters, at) - at));
      out += std::isinf(std::strtod(number.c_str(), nullptr)) ? "null" : number;
      at += number.size();
    } else {
      out += letter;
      ++at;
    }
  }
  return out;
}

std::optional<json> readObject(std::string_view text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    isTooDeep = isTooDeep || depth > kDeepestNesting;
    return !isTooDeep;
  };
  json values = json::parse(withoutRefusedValues(text), watchDepth, /*allow_exceptions=*/false);
  if (isTooDeep || !values.is_object()) return std::nullopt;
  return values;
}

}  // namespace

Store::Store(fs::path file)
    : file_(std::move(file)), values_(std::make_unique<json>(json::object())) {
  if (isMissing(file_)) return;
  const auto text = readFile(file_, kLargestStore);
  std::error_code error;
  if (!text && fs::status(file_, error).type() != fs::file_type::not_found) {
    // Unlike a damaged store, one that cannot be read may still hold the player's progress, which
    // comes back once it can be read again: so it is kept as it is, and played without.
    log("Cannot read {}; it is left as it is, and nothing is saved over it", file_.string());
    mayOverwrite_ = false;
    return;
  }
  if (auto values = text && text->size() <= kLargestStore ? readObject(*text) : std::nullopt) {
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
  // Why was said once, when it was opened.
  if (!mayOverwrite_) return false;
  return writeFile(file_, values_->dump(2) + '\n');
}

}  // namespace platform
