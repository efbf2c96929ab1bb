/*
 * Checks how files are replaced, how a store reads and saves its values, and how a folder is
 * locked. The tests work on real files in scratch folders and provoke real failures: killed
 * processes, a limit on file size, links, pipes and refused folders. Two rules run through them: a
 * failed or interrupted save leaves the old content readable, and content that cannot be
 * understood is set aside or left alone, not overwritten. Many tests also count the files in a
 * folder, since a stray temporary file or an unexpected copy shows up there.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/stage_test.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// While it lasts, writing fails after a few bytes, as on a full disk. It stops root too.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which ends the process by default. It is ignored before
  // the limit is set, so that the write returns an error instead.
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    // Only the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again afterwards.
    const rlimit limit = {4, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The reverse of the constructor: the limit goes back up before the signal regains its old
    // effect. Both apply to the whole process, so an object of this class should last no longer
    // than the save under test.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

/// A save that is killed before it commits, as by a power cut.
void killDuringSave(const fs::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    FileReplacement replacement(file);
    replacement.append("half a save");
    // SIGKILL cannot be caught, so no destructor runs and the temporary file stays behind.
    std::raise(SIGKILL);
  }
  int status = 0;
  // Waits until the child is dead, so the leftover is in place when this returns.
  waitpid(child, &status, 0);
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t modeOf(const fs::path& file) {
  struct stat status {};
  stat(file.c_str(), &status);
  // Drops the file type and keeps the permission bits. As stat follows links, the mode is that of
  // the file a link leads to.
  return status.st_mode & 07777;
}

class StorageTest : public testing::Test {
 protected:
  // Counts every entry beside the file; 1 means that there is neither a temporary file nor a copy
  // set aside.
  long filesInFolder() const {
    return std::distance(fs::directory_iterator(file.parent_path()), {});
  }

  ScratchDirectory scratch;
  // The folder does not exist at first, so the first write has to create it.
  fs::path file = scratch.path() / "new folder" / "store.json";
};

TEST_F(StorageTest, AFileKeepsItsOldContentUntilTheNewIsCommitted) {
  ASSERT_TRUE(writeFile(file, "old"));
  {
    // Goes out of scope without a commit, which must remove its temporary file and leave the old
    // content.
    FileReplacement dropped(file);
    EXPECT_TRUE(dropped.append("new"));
    EXPECT_EQ(readFile(file), "old");
  }
  EXPECT_EQ(readFile(file), "old");
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(StorageTest, ASaveThroughLinksReplacesTheLinkedFileAndKeepsItsPermissions) {
  const fs::path kept = scratch.path() / "kept" / "store.json";
  writeFile(kept, "old");
  fs::permissions(kept, fs::perms(0640));
  fs::create_directories(file.parent_path());
  // Makes a chain of two links, each relative to the folder it lies in: the store leads to hop,
  // and hop to the kept file.
  fs::create_symlink("kept/store.json", scratch.path() / "hop");
  fs::create_symlink("../hop", file);

  EXPECT_TRUE(writeFile(file, "new"));
  // The link itself must survive; a plain rename over its path would have put a file in its place.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(readFile(kept), "new");
  EXPECT_EQ(modeOf(kept), 0640);
  EXPECT_EQ(namesIn(kept.parent_path()), std::set<std::string>{"store.json"});
  EXPECT_EQ(filesInFolder(), 1);

  // A new file gets the usual rights less the mask: 0666 without 027 is 0640. The mask belongs to
  // the whole process and is put back at once.
  const mode_t oldMask = umask(027);
  EXPECT_TRUE(writeFile(scratch.path() / "fresh", "new"));
  umask(oldMask);
  EXPECT_EQ(modeOf(scratch.path() / "fresh"), 0640);

  // A link to itself, so following it has to end in an error and not go on for ever.
  fs::create_symlink("loop", scratch.path() / "loop");
  EXPECT_THAT(support::consoleOf([&] { EXPECT_FALSE(writeFile(scratch.path() / "loop", "x")); }),
              testing::HasSubstr("Too many levels of symbolic links"));
}

TEST_F(StorageTest, EveryNameThatTheSystemTakesCanBeReplacedAndALongerOneFails) {
  // A temporary name adds 11 characters, as in ".new-XXXXXX". A name of 244 still fits into 255
  // that way, but from 245 on it has to be shortened.
  for (const std::size_t length : {1, 244, 245, 250, 255}) {
    ScratchDirectory folder;
    const fs::path named = folder.path() / std::string(length, 'n');
    EXPECT_TRUE(writeFile(named, "first")) << length;
    // The first write creates the file and the second replaces it; both need a temporary name that
    // fits.
    EXPECT_TRUE(writeFile(named, "second")) << length;
    EXPECT_EQ(readFile(named), "second") << length;
    EXPECT_EQ(namesIn(folder.path()).size(), 1) << length;
  }
  const fs::path tooLong = scratch.path() / std::string(256, 'n');
  EXPECT_THAT(support::consoleOf([&] { EXPECT_FALSE(writeFile(tooLong, "x")); }),
              testing::HasSubstr("File name too long"));
  EXPECT_TRUE(namesIn(scratch.path()).empty());
}

TEST_F(StorageTest, ASaveRemovesWhatKilledSavesOfItsNameLeftAndNothingElse) {
  fs::create_directories(file.parent_path());
  const fs::path folder = file.parent_path();
  // Two long names that are shortened alike for their temporary files.
  const fs::path longName = folder / (std::string(250, 'n') + "a");
  const fs::path longSibling = folder / (std::string(250, 'n') + "b");
  for (const fs::path& name : {file, longName, longSibling}) {
    writeFile(name, "saved");
    killDuringSave(name);
  }
  // Three saved files and one leftover of each. Saving the sibling has not removed the leftover of
  // the other long name, although their temporary names begin alike.
  ASSERT_EQ(namesIn(folder).size(), 6);
  std::ofstream(folder / "store.json.new-Ab12Cd") << "left by an earlier version";

  // Near misses: five or seven characters at the end instead of six, a hyphen among them, another
  // beginning, another middle part, and finally a folder and a link whose names would fit.
  const std::set<std::string> strangers = {"store.json.new-abc12",  "store.json.new-abc1234",
                                           "store.json.new-abc-ef", "xstore.json.new-abcdef",
                                           "store.json.old-abcdef", "store.json.new-folder",
                                           "store.json.new-linked"};
  for (const std::string& name : strangers) std::ofstream(folder / name) << "not ours";
  fs::remove(folder / "store.json.new-folder");
  fs::create_directory(folder / "store.json.new-folder");
  fs::remove(folder / "store.json.new-linked");
  fs::create_symlink("store.json", folder / "store.json.new-linked");
  // Belongs to a process that is still alive, so a save of the same name must not take it for a
  // leftover.
  FileReplacement underWay(file);
  ASSERT_TRUE(underWay.append("under way"));

  std::set<std::string> expected = strangers;
  expected.insert({"store.json", longName.filename(), longSibling.filename()});
  // Left over: one of each long name, and the save under way.
  EXPECT_TRUE(writeFile(file, "new"));
  // Both leftovers of store.json are gone, the killed save and the older one. Ten expected names
  // and three more make 13.
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 3);
  // Removes only the leftover of this name, although the sibling's looks alike: 12 remain.
  EXPECT_TRUE(writeFile(longName, "new"));
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 2);
  removeLeftovers(longSibling);
  EXPECT_EQ(namesIn(folder).size(), expected.size() + 1);
  // The commit renames its temporary file onto store.json, so the last extra name disappears and
  // the later commit wins.
  EXPECT_TRUE(underWay.commit());
  EXPECT_EQ(namesIn(folder), expected);
  EXPECT_EQ(readFile(file), "under way");
  EXPECT_EQ(readFile(longSibling), "saved");
}

TEST_F(StorageTest, LeftoversBesideALinkAndBesideItsFileAreRemoved) {
  const fs::path kept = scratch.path() / "kept" / "niveles.json";
  writeFile(kept, "saved");
  fs::create_directories(file.parent_path());
  fs::create_symlink(kept, file);
  killDuringSave(file);
  std::ofstream(file.string() + ".new-Ab12Cd") << "left by an earlier version";
  // The killed save left its file beside the linked file, while the older kind lies beside the
  // link. Cleaning up therefore has to visit both folders.
  ASSERT_EQ(namesIn(kept.parent_path()).size(), 2);
  ASSERT_EQ(filesInFolder(), 2);

  removeLeftovers(file);
  EXPECT_EQ(namesIn(kept.parent_path()), std::set<std::string>{"niveles.json"});
  EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"store.json"});
}

TEST_F(StorageTest, AFailedSaveLeavesTheOldFileAndTheNextOneMakesUpForIt) {
  Store store(file);
  store.store("stars", 1);
  store.save();
  store.store("stars", 2);
  {
    const FullDisk fullDisk;
    // Four bytes are too few for the store, so the write breaks off partway.
    EXPECT_FALSE(store.save());
  }
  // A new Store reads from disk, and so shows what was really saved and not what the first one has
  // in memory.
  EXPECT_EQ(Store(file).number("stars"), 1);
  EXPECT_EQ(filesInFolder(), 1);
  // Nothing was stored since the failure, so the store must remember that its change is still
  // unsaved.
  EXPECT_TRUE(store.save());
  EXPECT_EQ(Store(file).number("stars"), 2);
}

TEST_F(StorageTest, AFileInThePlaceOfTheFolderFailsTheSaveAndIsKept) {
  // An ordinary file now has the name of the folder that the save needs.
  writeFile(file.parent_path(), "in the way");
  EXPECT_THAT(support::consoleOf([&] { EXPECT_FALSE(Store(file).save()); }),
              testing::HasSubstr("store.json"));
  EXPECT_EQ(readFile(file.parent_path()), "in the way");
}

TEST_F(StorageTest, AReplacementInAnOpenFolderStaysThereWhateverTakesItsNames) {
  const fs::path folder = file.parent_path();
  const fs::path moved = scratch.path() / "moved";
  const fs::path outside = scratch.path() / "outside";
  writeFile(outside / "store.json", "outside");
  fs::create_directories(folder);
  fs::create_symlink(outside / "store.json", file);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  FileReplacement replacement(descriptor, "store.json");
  // The replacement has to keep the folder open by itself, as the caller's descriptor is gone
  // before anything is written.
  close(descriptor);
  ASSERT_TRUE(replacement.append("new"));

  fs::rename(folder, moved);
  // The old path now leads to another folder. A commit that looked the path up again would replace
  // the file in there.
  fs::create_directory_symlink(outside, folder);
  EXPECT_TRUE(replacement.commit());
  EXPECT_EQ(readFile(moved / "store.json"), "new");
  // Unlike a save by path, one in an open folder replaces a link and does not follow it.
  EXPECT_FALSE(fs::is_symlink(moved / "store.json"));
  EXPECT_EQ(namesIn(moved), std::set<std::string>{"store.json"});
  EXPECT_EQ(readFile(outside / "store.json"), "outside");
  EXPECT_EQ(namesIn(outside), std::set<std::string>{"store.json"});

  const int held = open(moved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // None of these names a file directly in the folder. The length of 3 keeps the zero byte inside
  // the last one, which would otherwise end after "a".
  for (const std::string& name : {std::string(), std::string("."), std::string(".."),
                                  std::string("a/b"), std::string("a\0b", 3)}) {
    FileReplacement refused(held, name);
    // The commit is tried only if the append was refused, and it has to fail as well.
    EXPECT_FALSE(refused.append("x") || refused.commit()) << name;
  }
  close(held);
  EXPECT_EQ(namesIn(moved), std::set<std::string>{"store.json"});
}

TEST_F(StorageTest, AStoreKeepsTypesApartAndKeysThatItDoesNotUnderstand) {
  writeFile(file, R"({"flag": true, "number": 1, "text": "x", "half": 0.5, "huge": 9999999999})");
  Store store(file);
  EXPECT_EQ(store.flag("flag"), true);
  EXPECT_EQ(store.flag("number"), std::nullopt);
  // A number must be whole and fit: 0.5 is not whole, and 9999999999 is beyond 32 bits. Values of
  // another type count as absent too.
  for (const char* key : {"flag", "text", "half", "huge", "absent"}) {
    EXPECT_EQ(store.number(key), std::nullopt) << key;
  }
  // The key is taken, even though its value is of another type.
  EXPECT_FALSE(store.storeIfNew("text", 1));
  EXPECT_TRUE(store.storeIfNew("new", false));
  // Equal is not higher, so 1 does not replace 1.
  EXPECT_FALSE(store.storeIfHigher("number", 1));
  EXPECT_TRUE(store.storeIfHigher("number", 2));
  // Storing changes only the memory; the file follows with save.
  EXPECT_EQ(Store(file).number("number"), 1);

  store.save();
  EXPECT_EQ(Store(file).number("number"), 2);
  EXPECT_EQ(Store(file).flag("new"), false);
  EXPECT_THAT(readFile(file), testing::Optional(testing::HasSubstr(R"("text": "x")")));
}

TEST_F(StorageTest, ANumberTooLargeToHoldIsReadAsAbsentAndTheOtherKeysStay) {
  // 1e400 lies beyond the largest double, about 1.8e308. The same characters inside quotes are
  // plain text and must not be touched, and the tiny number must not spoil the file either.
  writeFile(file, R"({"stars": 1e400, "low": -1E+400, "text": "1e400", "kept": 3, "tiny": 1e-400,
                      "list": [2e999]})");
  const Store store(file);
  EXPECT_EQ(store.number("stars"), std::nullopt);
  EXPECT_EQ(store.number("low"), std::nullopt);
  EXPECT_EQ(store.number("kept"), 3);
  // No copy was set aside, so the file as a whole did not count as damaged.
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_TRUE(store.save());
  EXPECT_THAT(readFile(file), testing::Optional(testing::HasSubstr(R"("text": "1e400")")));
}

TEST_F(StorageTest, AStringThatIsNotWellFormedIsReadAsAbsentAndTheOtherKeysStay) {
  // In turn: half a surrogate pair, the halves' second part alone, bytes that are not UTF-8, a
  // surrogate written as UTF-8, a bare control character, a bad byte in a key, and a code point
  // above U+10FFFF. The pair and the number that follow are valid.
  writeFile(file,
            "{\"lone\": \"\\ud800\", \"low\": \"\\udc00\\u0041\", \"bytes\": \"\xff\xc0\xaf\","
            " \"encoded\": \"\xed\xa0\x80\", \"bell\": \"\x07\", \"\xffkey\": 1,"
            " \"list\": [\"\xf4\x90\x80\x80\"], \"pair\": \"\\ud83d\\ude00\xc3\xa9\","
            " \"kept\": 3}");
  Store store(file);
  EXPECT_EQ(store.number("kept"), 3);
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_TRUE(store.save());
  const auto saved = nlohmann::json::parse(readFile(file).value());
  for (const char* key : {"lone", "low", "bytes", "encoded", "bell"}) {
    EXPECT_EQ(saved.at(key), nullptr) << key;
  }
  // The bad element becomes null in its place, so the list keeps its length.
  EXPECT_EQ(saved.at("list"), nlohmann::json::array({nullptr}));
  EXPECT_EQ(saved.at("pair"), "\xf0\x9f\x98\x80\xc3\xa9");
  // A key cannot be null, so its bad byte is replaced by U+FFFD.
  EXPECT_EQ(saved.at("\xef\xbf\xbdkey"), 1);
}

TEST_F(StorageTest, ReadingAStoreTakesOnePassHoweverManyValuesCannotBeRead) {
  // Each round adds 15 characters with two unreadable values, which makes over 130,000 of them in
  // a million characters.
  std::string text = R"({"stars": 2, "list": [)";
  while (text.size() < 1000000) text += "1e400,\"\\ud800\",";
  // The zero follows the last comma and so completes the list.
  writeFile(file, text + "0]}");
  const auto started = std::chrono::steady_clock::now();
  const Store store(file);
  // Read a value at a time, it takes a fraction of a second; shifting the rest of the text for
  // each one took over ten under the sanitizers. The bound leaves room for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(store.number("stars"), 2);
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(StorageTest, AStoreFarLargerThanTheGameWritesIsSetAsideUnread) {
  constexpr std::size_t kLargest = 1 << 20;
  const std::string padding = R"({"stars": 2, "padding": ")";
  for (const std::size_t size : {kLargest, kLargest + 1}) {
    // The two characters that close the text are taken off the padding, so the file has exactly
    // the given size.
    writeFile(file, padding + std::string(size - padding.size() - 2, ' ') + "\"}");
    const Store store(file);
    // The limit itself is still read; one byte more is not.
    EXPECT_EQ(store.number("stars"), size == kLargest ? std::optional(2) : std::nullopt) << size;
  }
  EXPECT_EQ(readFile(file.string() + ".damaged-1")->size(), kLargest + 1);
  // Only one copy exists, so the file of exactly the largest size was not set aside.
  EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
}

TEST_F(StorageTest, AStoreThatCannotBeReadIsKeptAsItIsAndNeverSavedOver) {
  for (const bool isFolder : {true, false}) {
    const ScratchDirectory folder;
    const fs::path unreadable = folder.path() / "store.json";
    // A pipe that nothing writes to would hold up a reader for ever.
    if (isFolder) {
      fs::create_directory(unreadable);
    } else {
      mkfifo(unreadable.c_str(), 0600);
    }
    const std::string console = support::consoleOf([&] {
      Store store(unreadable);
      EXPECT_EQ(store.number("stars"), std::nullopt);
      store.store("stars", 1);
      EXPECT_FALSE(store.save());
      // A second attempt must be refused like the first, and without another message.
      EXPECT_FALSE(store.save());
    });
    EXPECT_EQ(fs::status(unreadable).type(),
              isFolder ? fs::file_type::directory : fs::file_type::fifo);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"store.json"});
    // The pattern has to match the whole output, so there is exactly one line for one failed read
    // and two refused saves.
    EXPECT_THAT(console, testing::MatchesRegex("Cannot read [^\n]*store.json[^\n]*\n"));
  }
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsNamedAsTheCause) {
  // Even for root, the system's own folder takes no new folders: root is told that it may not, and
  // anyone else that they lack the permission.
  const fs::path refused = "/sys/pelko-murra";
  std::error_code cause;
  // Asks the system for the reason first, so the messages below are compared with the actual
  // cause.
  ASSERT_FALSE(fs::create_directory(refused, cause));
  ASSERT_TRUE(cause == std::errc::operation_not_permitted || cause == std::errc::permission_denied)
      << cause.message();
  const std::string console = support::consoleOf([&] {
    EXPECT_FALSE(writeFile(refused / "store.json", "x"));
    EXPECT_FALSE(FolderLock(refused).isHeld());
  });
  // This would be the error from opening a file in the missing folder, which hides why the folder
  // is missing.
  EXPECT_THAT(console, testing::Not(testing::HasSubstr("No such file")));
  EXPECT_EQ(FolderLock(refused).error(), cause.message());
}

TEST_F(StorageTest, AFolderIsHeldByOneLockAtATimeAndADeadHolderLetsGo) {
  std::optional<FolderLock> first(file.parent_path());
  EXPECT_TRUE(first->isHeld());
  const FolderLock second(file.parent_path());
  EXPECT_FALSE(second.isHeld());
  // Tells a folder held by another lock from one that could not be locked at all.
  EXPECT_TRUE(second.isTaken());
  first.reset();
  EXPECT_TRUE(FolderLock(file.parent_path()).isHeld());

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const FolderLock lock(file.parent_path());
    // Sent once the lock is made; the parent's read blocks until then, so it cannot look too
    // early.
    write(ready[1], "!", 1);
    // Keeps the child, with its lock, here until it is killed, so it does not run on into the rest
    // of the test.
    pause();
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  EXPECT_TRUE(FolderLock(file.parent_path()).isTaken());
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The killed child ran no destructor, so the lock must end with its process.
  EXPECT_TRUE(FolderLock(file.parent_path()).isHeld());
  close(ready[0]);
  close(ready[1]);
}

TEST_F(StorageTest, NoFileInTheFolderCanLetASecondHolderIn) {
  // What an earlier version locked, and what a tester might make of it while a copy runs.
  const std::vector<std::function<void(const fs::path&)>> oddities = {
      [](const fs::path& lock) { fs::remove(lock); },
      [](const fs::path& lock) { fs::remove(lock), fs::create_directory(lock); },
      [](const fs::path& lock) { fs::remove(lock), fs::create_symlink("nowhere", lock); },
      [](const fs::path& lock) { fs::permissions(lock, fs::perms::owner_read); },
  };
  for (std::size_t i = 0; i < oddities.size(); ++i) {
    const ScratchDirectory folder;
    const fs::path lock = folder.path() / ".lock";
    writeFile(lock, "");
    std::optional<FolderLock> first(folder.path());
    // The file is changed while the folder is held, and the hold must not depend on it.
    oddities[i](lock);
    const std::set<std::string> names = namesIn(folder.path());
    EXPECT_TRUE(FolderLock(folder.path()).isTaken()) << i;
    first.reset();
    EXPECT_TRUE(FolderLock(folder.path()).isHeld()) << i;
    // Locking neither restores the file nor adds one of its own.
    EXPECT_EQ(namesIn(folder.path()), names) << i;
  }
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAsideUnderANameOfItsOwn) {
  // An empty file, one cut short, JSON that is not an object, bytes that are not text, and lists
  // nested 100,000 deep, which could exhaust the stack of a parser that calls itself for each
  // level.
  const std::vector<std::string> damaged = {
      "", R"({"stars": 3)", "[3]", std::string("\0\xff", 2),
      R"({"stars": )" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& content : damaged) {
    writeFile(file, content);
    const Store store(file);
    EXPECT_EQ(store.number("stars"), std::nullopt);
    // Saving is allowed again, because the damaged file has already moved to its spare name.
    EXPECT_TRUE(store.save());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // The copies are numbered from 1 in the order of damage and hold the original bytes.
    EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
  }
}

TEST_F(StorageTest, ADamagedStoreThatCannotBeSetAsideIsNeverSavedOver) {
  // With a name this long, the hundredth spare name is more than a file may have.
  file = scratch.path() / std::string(255 - std::string(".new-XXXXXX").size(), 'n');
  writeFile(file, "damaged");
  for (int i = 1; i < 100; ++i) {
    std::ofstream(file.string() + ".damaged-" + std::to_string(i)) << "earlier";
  }
  // No spare name is left, so saving would destroy the only copy and has to fail.
  EXPECT_FALSE(Store(file).save());
  EXPECT_EQ(readFile(file), "damaged");
}

TEST(UserDataDirectory, HonoursAnAbsoluteDataHomeAndOtherwiseLiesUnderHome) {
  // EXPECT_EXIT runs this in a child process, so the changed environment does not reach other
  // tests. The path goes to stderr because that is the output it compares.
  const auto printWith = [](const char* dataHome) {
    setenv("HOME", "/home/pelko", 1);
    setenv("XDG_DATA_HOME", dataHome, 1);
    std::fputs(userDataDirectory("game").c_str(), stderr);
    std::_Exit(0);
  };
  EXPECT_EXIT(printWith("/data"), testing::ExitedWithCode(0), "/data/game$");
  // A data home that is not absolute is ignored, and the folder under HOME is used.
  EXPECT_EXIT(printWith("data"), testing::ExitedWithCode(0), "/home/pelko/.local/share/game$");
}

}  // namespace
}  // namespace platform
