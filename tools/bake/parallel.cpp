/*
 * Shares out the indices through one atomic counter, from which each worker takes the next when it
 * is free.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    try {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    } catch (...) {
      // Makes the other workers find no index left.
      next = count;
      throw;
    }
  };
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers(std::min(cores, count));
  for (auto& worker : workers) worker = std::async(std::launch::async, takeTurns);
  // `get` waits, and rethrows what its worker threw.
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
