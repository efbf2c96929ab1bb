/*
 * Real child processes are started, as programs or as copies of this one, and checked through
 * their pipes and exit codes; threads of this process are checked through inParallel. A reader
 * sees the end of its input only once the writing side is closed, so the order of writing,
 * closing, reading and waiting matters.
 */
#include "platform/core/process.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/parallel.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Process, FeedsAProgramAndReadsItsLines) {
  Process program({"sort"}, {.input = true, .output = true});
  ASSERT_TRUE(program.channel().write("pear\napple\n\nfig"));
  // sort prints nothing until its input ends, so without this the loop below would wait for ever.
  program.channel().closeOutput();
  std::vector<std::string> lines;
  while (auto line = program.channel().readLine()) lines.push_back(*line);
  EXPECT_THAT(lines, ElementsAre("", "apple", "fig", "pear"));
  EXPECT_EQ(program.wait(), 0);

  EXPECT_EQ(Process({"sh", "-c", "exit 3"}).wait(), 3);
  // The semicolon reaches echo as plain text because no shell comes between; otherwise "exit 4"
  // would be run.
  EXPECT_EQ(Process({"echo", "a b; exit 4"}, {.output = true}).channel().readAll(),
            "a b; exit 4\n");
  EXPECT_THROW(Process({"no-such-program-here"}), std::runtime_error);
}

TEST(Process, StopsAProgramThatWouldGoOn) {
  Process program({"sleep", "60"});
  EXPECT_EQ(program.stop(), -1);
  // The result of stop() is kept, so waiting again gives the same -1.
  EXPECT_EQ(program.wait(), -1);
}

TEST(Process, RunsACopyThatAnswersUntilItsInputEnds) {
  int copied = 5;
  Process copy(
      [&](Channel& parent) {
        while (auto line = parent.readLine())
          parent.write(std::to_string(copied * 2) + *line + '\n');
        return 7;
      },
      {.input = true, .output = true});
  copied = 0;  // The copy does not see what happens here after it was made.
  for (const char* word : {"a", "b"}) {
    ASSERT_TRUE(copy.channel().write(std::string(word) + '\n'));
    EXPECT_EQ(copy.channel().readLine(), "10" + std::string(word));
  }
  // The copy's input is still open here, and its loop returns 7 only at the end of that input, so
  // wait() has to close it first.
  EXPECT_EQ(copy.wait(), 7);

  Process failing([](Channel&) -> int { throw std::runtime_error("no"); }, {});
  // An exception that leaves the copy's function becomes its exit code and does not reach the
  // parent.
  EXPECT_EQ(failing.wait(), EXIT_FAILURE);
}

TEST(SharedCount, IsTheSameInTheCopiesMadeAfterIt) {
  SharedCount count;
  EXPECT_EQ(count.take(), 0U);
  std::vector<Process> copies;
  copies.reserve(3);
  for (int i = 0; i < 3; ++i) {
    copies.emplace_back(
        [&](Channel&) {
          for (int turn = 0; turn < 1000; ++turn) count.take();
          return 0;
        },
        Pipes{});
  }
  for (Process& copy : copies) EXPECT_EQ(copy.wait(), 0);
  // take() returns the count before adding to it: one take above and 3 times 1000 in the copies
  // make 3001, provided that no two copies took the same number.
  EXPECT_EQ(count.take(), 3001U);
  count.set(7);
  EXPECT_EQ(count.take(), 7U);
}

TEST(Process, FailsToWriteToACopyThatHasEnded) {
  Process copy([](Channel&) { return 0; }, {.input = true, .output = true});
  // The end of the output shows that the copy has closed its side before the write below is tried.
  EXPECT_EQ(copy.channel().readLine(), std::nullopt);
  // More than a pipe holds, so that the write cannot just vanish into it.
  EXPECT_FALSE(copy.channel().write(std::string(1 << 20, 'x')));
  EXPECT_EQ(copy.wait(), 0);
}

TEST(InParallel, DoesEachIndexOnceOnTheThreadsAsked) {
  std::vector<std::atomic<int>> done(100);
  std::set<std::thread::id> threads;
  std::mutex guard;
  inParallel(done.size(), 3, [&](std::size_t index) {
    ++done[index];
    // Keeps a thread busy long enough for the others to get a share of the indices.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    const std::scoped_lock lock(guard);
    threads.insert(std::this_thread::get_id());
  });
  for (const auto& count : done) EXPECT_EQ(count, 1);
  // Only an upper bound, as a quick thread may do the work of a late one.
  EXPECT_LE(threads.size(), 3U);

  int calls = 0;
  inParallel(0, [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(InParallel, StartsNoMoreAfterAnExceptionAndThrowsIt) {
  std::atomic<int> started = 0;
  EXPECT_THROW(inParallel(1000, 4,
                          [&](std::size_t index) {
                            ++started;
                            if (index == 10) throw std::runtime_error("no");
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                          }),
               std::runtime_error);
  // Four threads at about 1 ms an index have begun few more than ten when index 10 throws; 100
  // leaves room for a slow machine.
  EXPECT_LT(started, 100);
}

}  // namespace
}  // namespace platform
