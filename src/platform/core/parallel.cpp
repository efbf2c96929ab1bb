/*
 * Spreads indexes over asynchronous workers that draw from one atomic counter until it reaches the
 * count.
 */
#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace platform {

std::size_t coreCount() {
  // The library may report 0 when it cannot tell.
  return std::max(1U, std::thread::hardware_concurrency());
}

void inParallel(std::size_t count, std::size_t threads,
                const std::function<void(std::size_t index)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    try {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    } catch (...) {
      next = count;
      throw;
    }
  };
  // For 3 indexes and 8 threads there are 3 workers; for no indexes there are none.
  std::vector<std::future<void>> workers(std::min(std::max<std::size_t>(threads, 1), count));
  for (auto& worker : workers) worker = std::async(std::launch::async, takeTurns);
  // If several workers threw, the first in this order is reported, not the earliest in time.
  for (auto& worker : workers) worker.get();
}

void inParallel(std::size_t count, const std::function<void(std::size_t index)>& work) {
  inParallel(count, coreCount(), work);
}

}  // namespace platform
