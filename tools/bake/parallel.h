#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to `count` - 1 on every core, starting them in order. After an exception no
/// more are started, and it is thrown here once the others have ended.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
