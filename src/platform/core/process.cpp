/*
 * Starts child processes, either a program or a fork of this one, and talks to them through pipes.
 * A `Process` constructor makes the pipes in a `Plumbing`, puts the child's ends on its standard
 * streams and then turns this side's ends into the `Channel`. `wait` and `stop` drain that channel
 * before they reap the child, and an `id_` of 0 means that there is none to reap. `SharedCount`
 * keeps an atomic in memory that forked copies share.
 */
#include "platform/core/process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// Leaves -1 behind, so that a second call does nothing. Otherwise the number might by then belong
// to another file, which would be closed by mistake.
void closeDescriptor(int& descriptor) {
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

/// A pipe whose ends no program that is started later inherits.
std::array<int, 2> makePipe() {
  std::array<int, 2> ends = {-1, -1};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("Cannot make a pipe: " + std::generic_category().message(errno));
  }
  return ends;
}

/// The child's ends of the pipes that were asked for, and this process's.
struct Plumbing {
  explicit Plumbing(Pipes pipes) {
    // Should the child end early, writing to it must fail and not end this process.
    if (pipes.input) std::signal(SIGPIPE, SIG_IGN);
    if (pipes.input) input = makePipe();
    // Output and errors share one pipe, so a single `Channel` reads both.
    if (pipes.output || pipes.errors) output = makePipe();
  }
  Plumbing(const Plumbing&) = delete;
  Plumbing& operator=(const Plumbing&) = delete;
  ~Plumbing() {
    for (int& end : input) closeDescriptor(end);
    for (int& end : output) closeDescriptor(end);
  }

  /// Closes the child's ends here, and hands this side's to a channel.
  Channel parentSide() {
    // As long as this process held the writing end of the output, reading would not come to an end
    // after the child exits. The ends that are handed over become -1 here, so that the destructor
    // leaves them to the channel.
    closeDescriptor(input[0]);
    closeDescriptor(output[1]);
    return {std::exchange(output[0], -1), std::exchange(input[1], -1)};
  }

  std::array<int, 2> input = {-1, -1};
  std::array<int, 2> output = {-1, -1};
};

}  // namespace

Channel::Channel(Channel&& other) noexcept
    : reading_(std::exchange(other.reading_, -1)),
      writing_(std::exchange(other.writing_, -1)),
      buffered_(std::move(other.buffered_)) {}

Channel& Channel::operator=(Channel&& other) noexcept {
  if (this != &other) {
    closeDescriptor(reading_);
    closeDescriptor(writing_);
    reading_ = std::exchange(other.reading_, -1);
    writing_ = std::exchange(other.writing_, -1);
    buffered_ = std::move(other.buffered_);
  }
  return *this;
}

Channel::~Channel() {
  closeDescriptor(reading_);
  closeDescriptor(writing_);
}

bool Channel::write(std::string_view bytes) {
  // A pipe may take only part of the bytes: if 4 of 10 are written, the next round sends the other
  // 6. A call that a signal interrupts is simply repeated.
  while (writing_ >= 0 && !bytes.empty()) {
    const ssize_t written = ::write(writing_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  // Without a pipe the loop is skipped, and even an empty write reports false.
  return writing_ >= 0;
}

void Channel::closeOutput() {
  closeDescriptor(writing_);
}

// Waits for one read and appends it to `buffered_`. The end of the stream, a read error and a
// missing pipe all give false, and the callers treat them alike.
bool Channel::fill() {
  std::array<char, 4096> buffer{};
  while (reading_ >= 0) {
    const ssize_t count = read(reading_, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    buffered_.append(buffer.data(), count);
    return true;
  }
  return false;
}

std::optional<std::string> Channel::readLine() {
  std::size_t end = 0;
  // One read may bring half a line or several, so whatever follows the line end stays in
  // `buffered_` for the next call. An unfinished last line is still returned once, and an empty
  // line comes back as an empty string, not as absent.
  while ((end = buffered_.find('\n')) == std::string::npos) {
    if (!fill()) {
      if (buffered_.empty()) return std::nullopt;
      return std::exchange(buffered_, {});
    }
  }
  std::string line = buffered_.substr(0, end);
  buffered_.erase(0, end + 1);
  return line;
}

std::string Channel::readAll() {
  while (fill()) {
  }
  return std::exchange(buffered_, {});
}

Process::Process(const std::vector<std::string>& command, Pipes pipes) {
  Plumbing plumbing(pipes);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's ends close on exec, but the duplicates made here do not, so the program keeps the
  // pipes only as its standard streams.
  if (pipes.input) posix_spawn_file_actions_adddup2(&actions, plumbing.input[0], STDIN_FILENO);
  if (pipes.output) posix_spawn_file_actions_adddup2(&actions, plumbing.output[1], STDOUT_FILENO);
  if (pipes.errors) posix_spawn_file_actions_adddup2(&actions, plumbing.output[1], STDERR_FILENO);

  // The argument array needs writable strings and a null at its end. It points into `words`, which
  // must therefore stay unchanged until the program has been started.
  std::vector<std::string> words = command;
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // A program that is started gets back the default for a broken pipe, which may be ignored here.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // `posix_spawnp` returns its error and does not report it through errno. For an empty command,
  // `arguments[0]` would be null, so EINVAL stands in for the call.
  const int error = words.empty() ? EINVAL
                                  : posix_spawnp(&id_, arguments[0], &actions, &attributes,
                                                 arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    id_ = 0;
    throw std::runtime_error("Cannot start " + (words.empty() ? "nothing" : words[0]) + ": " +
                             std::generic_category().message(error));
  }
  channel_ = plumbing.parentSide();
}

Process::Process(const std::function<int(Channel&)>& main, Pipes pipes) {
  Plumbing plumbing(pipes);
  id_ = fork();
  if (id_ < 0) {
    id_ = 0;
    throw std::runtime_error("Cannot start a copy of this process: " +
                             std::generic_category().message(errno));
  }
  if (id_ == 0) {
    // The copy keeps no other descriptor, so that nothing that it holds open by chance keeps the
    // pipes of its brothers from ending.
    if (pipes.input) dup2(plumbing.input[0], STDIN_FILENO);
    if (pipes.output) dup2(plumbing.output[1], STDOUT_FILENO);
    if (pipes.errors) dup2(plumbing.output[1], STDERR_FILENO);
    // This closes the original pipe ends too, so the duplicates must be made before it.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    Channel parent(pipes.input ? STDIN_FILENO : -1, pipes.output ? STDOUT_FILENO : -1);
    int status = EXIT_FAILURE;
    try {
      status = main(parent);
    } catch (...) {
    }
    // Leaves without returning into the caller's code, running exit handlers or flushing stream
    // buffers copied from the parent. If `main` throws, the status is still EXIT_FAILURE.
    _exit(status);
  }
  channel_ = plumbing.parentSide();
}

// The object moved from keeps an id of 0, so its destructor stops no child.
Process::Process(Process&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      status_(other.status_),
      channel_(std::move(other.channel_)) {}

int Process::wait() {
  // Whatever is left to read is dropped, for a program that is kept from writing may never end.
  channel_.closeOutput();
  channel_.readAll();
  channel_ = {};
  int status = 0;
  pid_t ended = 0;
  // An id of 0 must not reach `waitpid`, which would then wait for any child in the process group.
  while (id_ != 0 && (ended = waitpid(id_, &status, 0)) < 0 && errno == EINTR) {
  }
  // Only a normal exit replaces the initial -1. A second call finds `id_` at 0 and returns the
  // same status.
  if (std::exchange(id_, 0) != 0 && ended > 0 && WIFEXITED(status)) status_ = WEXITSTATUS(status);
  return status_;
}

int Process::stop() {
  // With an id of 0, `kill` would signal this process's whole group.
  if (id_ != 0) kill(id_, SIGTERM);
  return wait();
}

void Process::release() {
  channel_ = {};
  if (id_ == 0) return;
  // An ended child stays a zombie until it is waited for, so a detached thread does that. It holds
  // the id by value because this object may be gone by then, and the 0 left behind gives the
  // destructor nothing to stop.
  std::thread([child = std::exchange(id_, 0)] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

SharedCount::SharedCount() {
  // A shared mapping remains the same memory after a fork; ordinary memory would leave each copy
  // with a count of its own.
  void* memory = mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    throw std::runtime_error("Cannot share a count with copies of this process: " +
                             std::generic_category().message(errno));
  }
  count_ = new (memory) std::atomic<std::size_t>(0);
}

SharedCount::~SharedCount() {
  // This removes only the calling process's mapping; a copy that is still running keeps its own.
  munmap(count_, sizeof(std::atomic<std::size_t>));
}

}  // namespace platform
