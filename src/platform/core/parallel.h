#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// The number of workers that keeps every core busy.
std::size_t coreCount();

/// Calls `work(index, worker)` for every index from 0 to `count` - 1 on up to `workers` threads,
/// which are numbered from 0. Each takes the next index as soon as it is free, so they are started
/// in order. After an exception no more are started, and it is thrown here once the others have
/// ended.
void inParallel(std::size_t count, std::size_t workers,
                const std::function<void(std::size_t index, std::size_t worker)>& work);

/// The same on every core, for work that does not care which thread does it.
void inParallel(std::size_t count, const std::function<void(std::size_t index)>& work);

}  // namespace platform
