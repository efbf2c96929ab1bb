#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// The number of workers that keeps every core busy.
std::size_t coreCount();

/// Calls `work` for every index from 0 to `count` - 1 on up to `threads` threads. Each takes the
/// next index as soon as it is free, so they are started in order. After an exception no more are
/// started, and it is thrown here once the others have ended.
void inParallel(std::size_t count, std::size_t threads,
                const std::function<void(std::size_t index)>& work);

/// The same with a thread for each core.
void inParallel(std::size_t count, const std::function<void(std::size_t index)>& work);

}  // namespace platform
