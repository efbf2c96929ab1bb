/*
 * The command line of the playtest tool: it declares the subcommands, and CLI11 calls the chosen
 * one's callback while it parses. Commands on files read every file first, may play all the needed
 * trials together, and then report file by file. The options are written into local variables of
 * `run`, which the callbacks read by reference, so these must live until parsing is over. Results
 * go to standard output and errors to the log, and a failure gives exit status 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/parallel.h"
#include "platform/storage/files.h"
#include "playtest/hand.h"
#include "playtest/inspect.h"
#include "playtest/project.h"
#include "playtest/solver.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Plays side by side, before the files are reported one by one, all the trials that they need.
using PlayAhead = std::function<void(const std::vector<Recording>& recordings)>;

/// Goes on past a malformed file, and fails at the end.
template <typename Action>
CLI::App* addCommandOnFiles(CLI::App& app, const char* name, const char* description, Action action,
                            const PlayAhead& playAhead = {}) {
  CLI::App* command = app.add_subcommand(name, description);
  const CLI::Option* files =
      command->add_option("FILE")->required()->expected(1, -1)->allow_extra_args();
  // Captures by copy, because the callback runs during parsing, long after this function has
  // returned and its parameters are gone.
  command->callback([=] {
    // The two lists keep the same indices, one entry for each file. If the second of three files
    // is malformed, `errors[1]` holds the message and `recordings[1]` is an empty placeholder that
    // is never played.
    std::vector<Recording> recordings;
    std::vector<std::string> errors;
    for (const std::string& file : files->results()) {
      try {
        recordings.push_back(readRecording(file));
        errors.emplace_back();
      } catch (const std::runtime_error& error) {
        recordings.emplace_back();
        errors.emplace_back(error.what());
      }
    }
    if (playAhead) {
      std::vector<Recording> readable;
      // Leaves out the placeholders of malformed files, which would otherwise be played as if they
      // were recordings.
      for (std::size_t i = 0; i < recordings.size(); ++i) {
        if (errors[i].empty()) readable.push_back(recordings[i]);
      }
      // Should one of them fail, each is played again on its own below, and fails alone.
      try {
        playAhead(readable);
      } catch (const std::runtime_error&) {
      }
    }
    bool hasFailed = false;
    for (std::size_t i = 0; i < recordings.size(); ++i) {
      try {
        // Throws the stored message here, so that a malformed file is logged in its turn and
        // handled just like a failed action.
        if (!errors[i].empty()) throw std::runtime_error(errors[i]);
        fmt::print("{}\n", action(recordings[i]));
      } catch (const std::runtime_error& error) {
        platform::log("{}", error.what());
        hasFailed = true;
      }
    }
    // Waits until every file has been reported. CLI11 turns this exception into the exit status
    // without printing a message of its own.
    if (hasFailed) throw CLI::RuntimeError(1);
  });
  return command;
}

/// How many games play at once.
void addWorkersOption(CLI::App& command, std::size_t& workers) {
  command.add_option("--workers", workers, "How many games play at once; one for each core")
      ->check(CLI::Range(1, 1024));
}

std::string judge(Trials& trials, const Recording& recording) {
  // The recording is one of its neighbours, and is played side by side with them.
  const int neighbours = trials.winningNeighbours(recording);
  const Trial trial = trials.run({recording}).front();
  return nlohmann::ordered_json{{"level", recording.level},
                                {"won", trial.report.isWon()},
                                {"neighbours", neighbours},
                                {"route", trial.route}}
      .dump();
}

// Holds the defaults of the `solve` command; an option that is not given leaves its value as it is
// here.
struct SolveOptions {
  int level = 0;
  int effort = 3000;
  std::string only;
  std::string via;
  fs::path folder = recordingsFolder();
  std::size_t workers = platform::coreCount();
};

// Runs the wanted parts in a fixed order with one solver and prints one summary. A part that was
// not asked for has no key in it.
void solve(const SolveOptions& options) {
  Solver solver(resources(), options.level, options.effort, options.workers);
  nlohmann::ordered_json summary = {{"level", options.level}};
  // Without `--only`, each part is wanted.
  const auto isWanted = [&](const char* part) {
    return options.only.empty() || options.only == part;
  };
  bool hasFailed = false;
  // Saves a solution and notes it in the summary. The entry stays null when there is no solution
  // or when its file cannot be written. Either marks the run as failed, but the parts that follow
  // still run.
  const auto keep = [&](const char* kind, const std::optional<Solution>& solution) {
    const fs::path file = options.folder / recordingName(options.level, kind);
    summary[kind] = nullptr;
    // The file is written as part of the condition, so the shots and neighbours are listed only
    // for a recording that is on disk.
    if (solution && platform::writeFile(file, toText(solution->recording))) {
      summary[kind] = {{"shots", solution->recording.shots.size()},
                       {"neighbours", solution->winningNeighbours}};
    } else {
      hasFailed = true;
    }
  };

  if (isWanted("survey")) {
    // The survey writes no file and has no effect on the exit status.
    const Survey survey = solver.survey();
    summary["firstShots"] = {
        {"tried", survey.shots}, {"won", survey.wins}, {"routes", survey.routes}};
  }
  if (isWanted("win")) keep("win", solver.findWin(options.via));
  if (isWanted("stars")) keep("stars", solver.findThreeStars());
  fmt::print("{}\n", summary.dump());
  // Comes after the summary is printed, so a failed search does not hide what the other parts
  // found.
  if (hasFailed) throw CLI::RuntimeError(1);
}

int run(int argc, char** argv) {
  CLI::App app("Plays and inspects the game without a window.");
  app.require_subcommand(1);

  addCommandOnFiles(
      app, "replay", "Plays recordings and prints how each ended",
      [](const Recording& recording) { return replay(resources(), recording).toJson(); });
  // One for all the files and commands, so that its workers start once.
  std::optional<Trials> trials;
  // Shared by `judge`, `hand` and `pulls`, of which one run can choose only one. `solve` has a
  // count of its own, as its solver does not use these trials.
  std::size_t workers = platform::coreCount();
  const auto trialsOnce = [&]() -> Trials& {
    // Made on first use: by then the options of the command are parsed, so `workers` has its final
    // value. Commands that need no trials never make it.
    if (!trials) trials.emplace(resources(), workers);
    return *trials;
  };
  // Played all together, the trials of many files keep every worker busy up to the last file.
  const auto playingAll = [&](const auto& trialsOf) -> PlayAhead {
    // Copies `trialsOf`, a parameter that is gone once `playingAll` returns, and refers to
    // `trialsOnce`, which lives as long as `run`. Two files given to `hand` make one list of 400
    // recordings.
    return [&, trialsOf](const std::vector<Recording>& recordings) {
      std::vector<Recording> all;
      for (const Recording& recording : recordings) {
        const std::vector<Recording> some = trialsOf(recording);
        all.insert(all.end(), some.begin(), some.end());
      }
      trialsOnce().run(all);
    };
  };
  addWorkersOption(*addCommandOnFiles(
                       app, "judge", "Prints the route of recordings, and how many neighbours win",
                       [&](const Recording& recording) { return judge(trialsOnce(), recording); },
                       playingAll(neighboursOf)),
                   workers);
  addWorkersOption(
      *addCommandOnFiles(
          app, "hand",
          "Repeats recordings 200 times as a hand would: how many win, lose or stay open",
          [&](const Recording& recording) { return handReport(trialsOnce(), recording); },
          playingAll(handTriesOf)),
      workers);

  // Bound to the options below by reference, and read only when the callback runs.
  SolveOptions solving;
  CLI::App* command = app.add_subcommand("solve", "Searches for a steady win and for three stars");
  command->add_option("N", solving.level)->required()->check(CLI::Range(1, pelko::kLevelCount));
  command->add_option("--effort", solving.effort, "Random shots that each search starts from")
      ->check(CLI::Range(100, 10'000'000));
  command->add_option("--only", solving.only)->check(CLI::IsMember({"survey", "win", "stars"}));
  command->add_option("--via", solving.via, "A picture that the win must touch, or \"nothing\"");
  command->add_option("--out", solving.folder, "The folder for the recordings");
  addWorkersOption(*command, solving.workers);
  command->callback([&] { solve(solving); });

  int surveyed = 0;
  // The pointer is used again for each new subcommand, so the options that follow belong to the
  // latest one.
  command =
      app.add_subcommand("pulls", "Tries 2000 first shots: how many win, lose or reach the key");
  command->add_option("N", surveyed)->required()->check(CLI::Range(1, pelko::kLevelCount));
  addWorkersOption(*command, workers);
  command->callback([&] { fmt::print("{}\n", pullsReport(trialsOnce(), surveyed)); });

  LookOptions looking;
  std::string recordingFile;
  fs::path picture;
  command = app.add_subcommand("look", "Draws a scene, or a level's whole world");
  command->add_option("SCENE", looking.scene)->required();
  command->add_option("--out", picture, "The PNG file to write")->required();
  // The optional stays empty when the option is not given, which lets `look` tell that from a
  // given frame 0.
  command->add_option("--frame", looking.frame)->check(CLI::NonNegativeNumber);
  command->add_option("--replay", recordingFile, "A recording to play, with its paths drawn in");
  command->add_flag("--outlines", looking.showsOutlines, "Draw the collision outlines");
  command->add_flag("--stage", looking.showsStage, "Show a level as the player sees it");
  command->add_option("--width", looking.width)->check(CLI::Range(16, 8192));
  command->add_option("--height", looking.height)->check(CLI::Range(16, 8192));
  command->callback([&] {
    // An empty name means that no recording was asked for, and the scene is then built and run by
    // itself.
    if (!recordingFile.empty()) looking.recording = readRecording(recordingFile);
    if (!look(resources(), looking).savePng(picture)) throw CLI::RuntimeError(1);
  });

  std::string scene;
  command = app.add_subcommand("dump", "Prints a scene's pictures as built");
  command->add_option("SCENE", scene)->required();
  command->callback([&] { fmt::print("{}\n", dump(resources(), scene)); });

  // The callbacks run inside this macro, so everything they refer to is declared above it. On a
  // parse error or a request for help it returns from `run` with the matching status.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace playtest

// Catches what the callbacks let through, such as an unknown scene name, which is not one of
// CLI11's own parse errors.
int main(int argc, char** argv) {
  try {
    return playtest::run(argc, argv);
  } catch (const std::exception& error) {
    platform::log("{}", error.what());
    return 1;
  }
}
