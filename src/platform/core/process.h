#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

/// This side of the pipes between two processes: what is written here, the other reads, and what
/// the other writes is read here. Either pipe may be missing.
class Channel {
 public:
  Channel() = default;
  /// Takes over both descriptors; -1 for one that is missing.
  Channel(int reading, int writing) : reading_(reading), writing_(writing) {}
  Channel(Channel&& other) noexcept;
  Channel& operator=(Channel&& other) noexcept;
  ~Channel();

  /// False if the other side has ended or closed its input. Writing never raises a signal.
  bool write(std::string_view bytes);

  /// Says that nothing more will be written.
  void closeOutput();

  /// A line without its end. Absent once the other side has closed its output.
  std::optional<std::string> readLine();

  /// All that is left, up to the end.
  std::string readAll();

 private:
  bool fill();

  int reading_ = -1;
  int writing_ = -1;
  std::string buffered_;
};

/// Which of the child's standard streams reach this process through its `Channel`. Those that do
/// not are the ones of this process.
struct Pipes {
  bool input = false;
  bool output = false;

  /// Its errors are read with its output.
  bool errors = false;
};

/// A child process, which is stopped at the latest with this object.
class Process {
 public:
  /// Starts a program, found on the PATH, without a shell: the words are passed as they are.
  /// Throws `std::runtime_error` if it cannot be started.
  explicit Process(const std::vector<std::string>& command, Pipes pipes = {});

  /// Runs `main` in a copy of this process, which ends with the number it returns and runs no
  /// destructor of what it was copied with. `main` talks to this process through its standard
  /// streams, which are the channel that it is given. Only the calling thread is copied, so no
  /// other thread may be running. Throws `std::runtime_error` if it cannot be started.
  Process(const std::function<int(Channel&)>& main, Pipes pipes);

  Process(Process&& other) noexcept;
  Process& operator=(Process&&) = delete;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { stop(); }

  Channel& channel() { return channel_; }

  /// Both return the exit status, or -1 if the program was killed. `stop` asks it to quit first.
  /// Both end the program's input, drop what it writes until its output ends, and close the
  /// channel.
  int wait();
  int stop();

  /// Lets the program go on after this object, for as long as it likes, and reaps it when it ends.
  void release();

 private:
  pid_t id_ = 0;
  int status_ = -1;
  Channel channel_;
};

/// A count that this process shares with the copies of itself that it starts after making the
/// count, so that they can take turns without asking it.
class SharedCount {
 public:
  /// Starts at 0. Throws `std::runtime_error` if there is no memory that copies can share.
  SharedCount();
  SharedCount(const SharedCount&) = delete;
  SharedCount& operator=(const SharedCount&) = delete;
  ~SharedCount();

  /// What the count was before one is added, in a single step that no other process can split.
  std::size_t take() { return count_->fetch_add(1); }
  void set(std::size_t count) { count_->store(count); }

 private:
  // Only an atomic that needs no lock works the same in every process that sees it.
  static_assert(std::atomic<std::size_t>::is_always_lock_free);
  std::atomic<std::size_t>* count_;
};

}  // namespace platform
