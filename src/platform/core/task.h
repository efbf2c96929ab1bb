#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Something that runs until it is done or cancelled: a timer, a tween, a listener.
struct Task {
  bool isActive = true;
};

/// Refers to a task without keeping it alive. An empty handle, or one whose task is over, is
/// inactive, and cancelling it does nothing.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool isActive() const;
  void cancel() const;

 private:
  std::weak_ptr<Task> task_;
};

/// Tasks that end together, at the latest with the set.
class TaskSet {
 public:
  TaskSet() = default;
  TaskSet(const TaskSet&) = delete;
  TaskSet& operator=(const TaskSet&) = delete;
  ~TaskSet() { cancelAll(); }

  Handle add(Handle task);
  void cancelAll();

 private:
  std::vector<Handle> tasks_;
};

/// The tasks that a service runs, in the order in which they were started.
template <typename T>
class TaskList {
 public:
  Handle add(T task) {
    tasks_.push_back(std::make_shared<T>(std::move(task)));
    return Handle(tasks_.back());
  }

  /// Visits the active tasks. The visitor may start and cancel any task; one that it starts is
  /// left for the next round.
  template <typename Visitor>
  void forEach(Visitor visit) {
    ++depth_;
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
      T& task = *tasks_[i];
      if (task.isActive) visit(task);
    }
    if (--depth_ == 0) std::erase_if(tasks_, [](const auto& task) { return !task->isActive; });
  }

 private:
  std::vector<std::shared_ptr<T>> tasks_;
  int depth_ = 0;
};

}  // namespace platform
