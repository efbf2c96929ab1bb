#pragma once

#include <functional>
#include <utility>

#include "platform/core/task.h"

namespace platform {

using Callback = std::function<void()>;

/// An event and its listeners, which are called in the order in which they came.
/// Listen through `Scope::on`, so that the listener ends with its owner.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Handle connect(Listener listener) { return connections_.add({{}, std::move(listener)}); }

  void emit(Args... args) {
    connections_.forEach([&](Connection& connection) { connection.listener(args...); });
  }

 private:
  struct Connection : Task {
    Listener listener;
  };

  TaskList<Connection> connections_;
};

}  // namespace platform
