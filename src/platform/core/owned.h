#pragma once

#include <memory>
#include <type_traits>

namespace platform {

/// Calls a C library's function for freeing, whether it takes the pointer or its address.
template <auto kFree>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    if constexpr (std::is_invocable_v<decltype(kFree), T*>) {
      kFree(object);
    } else {
      kFree(&object);
    }
  }
};

/// Owns an object of a C library.
template <typename T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace platform
