#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace platform {

/// An open file or folder of the system, closed when it goes; or, where the opening failed, why.
/// Whatever is done through it reaches the very file that was opened, however its name changes.
class Descriptor {
 public:
  Descriptor() = default;

  /// Takes what a call that opens something returned: the number, or -1 with the cause in errno.
  static Descriptor opened(long result) {
    return Descriptor(result >= 0 ? static_cast<int>(result) : -errno);
  }
  static Descriptor failed(int error) { return Descriptor(-error); }

  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -EBADF)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }

  /// The number to hand to the system; negative if nothing is open.
  int get() const { return number_; }

  /// The errno value that kept it from opening; 0 if it is open.
  int error() const { return number_ < 0 ? -number_ : 0; }

 private:
  explicit Descriptor(int number) : number_(number) {}

  int number_ = -EBADF;
};

}  // namespace platform
