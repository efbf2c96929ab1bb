#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// Something that cannot be baked. The message is meant for the artist.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An error whose message starts with the place to look at: "file" or "file:line".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& place, const std::string& message)
      : std::runtime_error(place + ": " + message) {}

  /// The same error with one more line of explanation.
  SourceError(const SourceError& error, const std::string& note)
      : std::runtime_error(error.what() + ("\n  " + note)) {}
};

}  // namespace bake
