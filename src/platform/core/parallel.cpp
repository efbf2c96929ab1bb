#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace platform {

std::size_t coreCount() {
  return std::max(1U, std::thread::hardware_concurrency());
}

void inParallel(std::size_t count, std::size_t workers,
                const std::function<void(std::size_t index, std::size_t worker)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&](std::size_t worker) {
    try {
      for (std::size_t index = next++; index < count; index = next++) work(index, worker);
    } catch (...) {
      next = count;
      throw;
    }
  };
  std::vector<std::future<void>> threads(std::min(std::max<std::size_t>(workers, 1), count));
  for (std::size_t worker = 0; worker < threads.size(); ++worker) {
    threads[worker] = std::async(std::launch::async, takeTurns, worker);
  }
  for (auto& thread : threads) thread.get();
}

void inParallel(std::size_t count, const std::function<void(std::size_t index)>& work) {
  inParallel(count, coreCount(), [&](std::size_t index, std::size_t) { work(index); });
}

}  // namespace platform
