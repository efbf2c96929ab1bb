#include "platform/core/task.h"

namespace platform {

bool Handle::isActive() const {
  const auto task = task_.lock();
  return task && task->isActive;
}

void Handle::cancel() const {
  if (const auto task = task_.lock()) task->isActive = false;
}

Handle TaskSet::add(Handle task) {
  // Forget finished tasks before growing, so that an endless chain of tweens takes no more room.
  if (tasks_.size() == tasks_.capacity()) {
    std::erase_if(tasks_, [](const Handle& handle) { return !handle.isActive(); });
  }
  return tasks_.emplace_back(std::move(task));
}

void TaskSet::cancelAll() {
  for (const Handle& task : tasks_) task.cancel();
  tasks_.clear();
}

}  // namespace platform
