/*
 * Checks the values and tables that the library keeps as files in the documents folder: what comes
 * back, what a failed write leaves behind, and which names are refused. Names may not lead out of
 * the folder through "..", links or a link swapped in during the call, and this is tried both with
 * and without the kernel's openat2. Tests that give up rights or limits do so in a child process,
 * which reports back through its exit code alone. Files it writes stay visible to the parent.
 */
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "helperlib/fixture.h"
#include "platform/storage/files.h"

namespace helper {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::readFile;
using platform::writeFile;

using HelperValueFilesTest = LibraryTest;

TEST_F(HelperValueFilesTest, AMissingValueIsCreatedAsOneAndCanBeRemovedOnce) {
  EXPECT_FALSE(library.doesFileExist("lives"));
  // Loading a missing value writes the file as well, which the next two lines rely on.
  EXPECT_EQ(library.loadValue("lives"), "1");
  EXPECT_EQ(readFile(runtime.documents / "lives"), "1");
  EXPECT_TRUE(library.doesFileExist("lives"));
  EXPECT_EQ(consoleOf([&] { EXPECT_TRUE(library.removeFile("lives")); }), "");
  EXPECT_EQ(consoleOf([&] { EXPECT_FALSE(library.removeFile("lives")); }),
            "ERROR : File not found\n");
}

TEST_F(HelperValueFilesTest, AValueReplacesTheWholeFile) {
  // Numbers are written with 14 significant digits, so 0.1 + 0.2 becomes 0.3, and 1000000 appears
  // without an exponent. All go to one name: "42" after the longer number shows that nothing of
  // the old text remains.
  for (const auto& [number, text] :
       {std::pair{1.0 / 3, "0.33333333333333"}, {42, "42"}, {0.1 + 0.2, "0.3"}, {1e6, "1000000"}}) {
    library.saveValue("value", number);
    EXPECT_EQ(library.loadValue("value"), text);
  }
  // The length of 12 keeps the zero byte and the "!" after it. An empty value must come back empty
  // and not as the "1" of a missing one.
  for (const std::string& text : {std::string("two\r\nlines\0!", 12), std::string()}) {
    library.saveValue("value", text);
    EXPECT_EQ(library.loadValue("value"), text);
  }
}

TEST_F(HelperValueFilesTest, ATableComesBackEqualAndAnythingElseAsAbsent) {
  const json table = {{"name", "Dörna"}, {"stars", {3, 0.5, {{"best", true}}}}};
  library.saveTable("table", table);
  EXPECT_EQ(library.readTable("table").value_or(json()), table);

  writeFile(assets.root() / "table", "[1]");
  EXPECT_EQ(library.readTable("table", assets.root()).value_or(json()), json::array({1}));

  library.saveValue("torn", "{\"name\": ");
  EXPECT_FALSE(library.readTable("torn"));
  EXPECT_FALSE(library.readTable("missing"));
  // Unlike loadValue(), reading a table creates nothing.
  EXPECT_FALSE(library.doesFileExist("missing"));
}

/// Checks in a process of its own, which is free to give up its rights and its disk space.
void expectInChild(const std::function<bool()>& check) {
  // A failed expectation inside the child doesn't reach the parent, so the check has to return its
  // verdict. Changes to variables are lost with the child.
  EXPECT_EXIT(_exit(check() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(HelperValueFilesTest, EveryNameThatTheSystemTakesWorks) {
  // 255 is the longest file name here. Close to it there is no room for a suffix, so a temporary
  // file can't simply extend the name.
  for (const std::size_t length : {245, 250, 255}) {
    const std::string name(length, 'v');
    EXPECT_EQ(library.loadValue(name), "1");
    EXPECT_TRUE(library.doesFileExist(name));
    library.saveValue(name, "saved");
    EXPECT_EQ(library.loadValue(name), "saved");
    library.saveTable("sub/" + name, {length});
    EXPECT_EQ(library.readTable("sub/" + name), json{length});
  }

  const std::string tooLong(256, 'v');
  library.saveValue(tooLong, "saved");
  library.saveTable(tooLong, {1});
  EXPECT_FALSE(library.doesFileExist(tooLong));
  EXPECT_EQ(library.loadValue(tooLong), "1");
  EXPECT_FALSE(library.readTable(tooLong));
  // Three long names and "sub". The name that is too long has added nothing, even though loading
  // it gave the usual "1".
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime.documents), {}), 4);
}

/// Lists and records, one in the other, `depth` deep.
json nested(std::size_t depth) {
  json table = "Pelko";
  // Builds from the inside out, with lists on even levels and records on odd ones: a depth of 2
  // gives {"in": ["Pelko"]}, and 0 just the text. Moving the table outward spares a copy of the
  // whole nest at each level.
  for (std::size_t level = 0; level < depth; ++level) {
    json outer = level % 2 == 0 ? json::array() : json::object();
    if (outer.is_array()) {
      outer.push_back(std::move(table));
    } else {
      outer["in"] = std::move(table);
    }
    table = std::move(outer);
  }
  return table;
}

TEST_F(HelperValueFilesTest, TablesNestNoDeeperThanTheHeaderSays) {
  library.saveTable("table", nested(kDeepestTable));
  EXPECT_EQ(library.readTable("table"), nested(kDeepestTable));
  for (const std::size_t depth : {kDeepestTable + 1, std::size_t{100'000}}) {
    SCOPED_TRACE(depth);
    library.saveTable("table", nested(depth));
    // Written by hand because saveTable() refuses such a depth. At 100,000 levels, code that calls
    // itself for each one could run out of stack.
    writeFile(runtime.documents / "deep", std::string(depth, '[') + std::string(depth, ']'));
    EXPECT_FALSE(library.readTable("deep"));
  }
  EXPECT_EQ(library.readTable("table"), nested(kDeepestTable));
}

/// A documents folder with links that lead out of it, and links that lead elsewhere in it.
class HelperValueFilesFolderTest : public LibraryTest {
 protected:
  HelperValueFilesFolderTest() {
    writeFile(outside, "[7]");
    // Comes before the links because it also makes the folders that they are put in. A relative
    // target counts from the folder of the link, so "../sub/inside" stays within the documents.
    library.saveValue("sub/inside", "kept");
    const fs::path& documents = runtime.documents;
    fs::create_directory_symlink(scratch.path(), documents / "out");
    fs::create_directory_symlink("..", documents / "up");
    fs::create_symlink(outside, documents / "file");
    fs::create_symlink(scratch.path() / "missing", documents / "nowhere");
    fs::create_symlink("../../outside", documents / "sub/back");
    fs::create_directory_symlink("sub", documents / "alias");
    fs::create_symlink("../sub/inside", documents / "sub/again");
  }

  void expectNoNameLeadsOut() {
    // Absolute and climbing names, a zero byte that would shorten the name to an existing file,
    // names for the folder itself, and links to folders, to a file and to nothing. Each must
    // behave like a missing file in every call.
    for (const std::string& name :
         {outside.string(), std::string("../outside"), std::string("sub/../../outside"),
          std::string("../new"), std::string("sub/inside\0x", 12), std::string(),
          std::string("sub/.."), std::string("out/outside"), std::string("out/new"),
          std::string("up/outside"), std::string("up/new"), std::string("file"),
          std::string("nowhere"), std::string("sub/back")}) {
      library.saveValue(name, "overwritten");
      library.saveTable(name, json::array());
      EXPECT_FALSE(library.doesFileExist(name)) << name;
      EXPECT_EQ(library.loadValue(name), "1") << name;
      EXPECT_FALSE(library.readTable(name)) << name;
      EXPECT_FALSE(library.readTable(name, runtime.documents / "sub")) << name;
      const auto remove = [&] { EXPECT_FALSE(library.removeFile(name)) << name; };
      // A process of its own may not take the console from the one that watches it.
      isInChild ? remove() : void(consoleOf(remove));
    }
    EXPECT_EQ(readFile(outside), "[7]");
    EXPECT_FALSE(fs::exists(scratch.path() / "new"));
    // Writing through the link "nowhere" would have created its target.
    EXPECT_FALSE(fs::exists(scratch.path() / "missing"));

    // Steps up and links are fine as long as they end inside the folder; a save through "alias"
    // changes the real file.
    EXPECT_EQ(library.loadValue("sub/../sub/inside"), "kept");
    EXPECT_EQ(library.loadValue("sub/again"), "kept");
    library.saveValue("alias/inside", "moved");
    EXPECT_EQ(readFile(runtime.documents / "sub/inside"), "moved");
  }

  /// While the name is swapped for a link to the outside file.
  void expectNoSwapLeadsOut();

  const fs::path outside = scratch.path() / "outside";
  bool isInChild = false;
};

TEST_F(HelperValueFilesFolderTest, NoNameLeadsOutOfTheFolder) {
  expectNoNameLeadsOut();
}

/// Over and over, renames a link that leads out of the folder, and then a plain file, over one
/// name, as another program beside the game could.
class NameSwapper {
 public:
  // The paths are copied into the thread, which goes on after the constructor's arguments may be
  // gone.
  NameSwapper(const fs::path& folder, const fs::path& outside)
      : thread_([folder, outside](const std::stop_token& stop) {
          const fs::path link = folder / "link";
          const fs::path plain = folder / "plain";
          const fs::path name = folder / kName;
          while (!stop.stop_requested()) {
            symlink(outside.c_str(), link.c_str());
            // Renaming replaces the name in one step, so from here on it is either the link or the
            // plain file and never absent. It also frees "link" and "plain" for the next round.
            std::rename(link.c_str(), name.c_str());
            std::ofstream(plain) << "inside";
            std::rename(plain.c_str(), name.c_str());
          }
        }) {}

  static constexpr const char* kName = "swapped";

 private:
  // Its destructor asks the loop to stop and waits for it, so the swapping ends with the object.
  std::jthread thread_;
};

void HelperValueFilesFolderTest::expectNoSwapLeadsOut() {
  int outsideReads = 0;
  {
    const NameSwapper swapper(runtime.documents, outside);
    // Makes 1000 saves and 10,000 reads against the swapping. Any result but the content of the
    // outside file is fine, since the name may hold "saved" or "inside" at the time. The inner
    // scope ends the swapper before the file is checked.
    for (int save = 0; save < 1000; ++save) {
      library.saveValue(NameSwapper::kName, "saved");
      for (int read = 0; read < 5; ++read) {
        outsideReads += library.loadValue(NameSwapper::kName) == "[7]";
        outsideReads += library.readTable(NameSwapper::kName) == json::array({7});
      }
    }
  }
  EXPECT_EQ(readFile(outside), "[7]");
  EXPECT_EQ(outsideReads, 0);
}

TEST_F(HelperValueFilesFolderTest, ALinkRenamedOverTheNameMeanwhileLeadsNowhereOut) {
  expectNoSwapLeadsOut();
}

/// Makes the kernel answer as one that cannot resolve a name beneath a folder.
bool forgetResolvingBeneath() {
  // Loads the number of the system call. For openat2 it goes on to the next line and answers
  // ENOSYS; anything else skips that line and is allowed.
  std::array filter = {
      sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
      sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program = {filter.size(), filter.data()};
  // The first call is what lets a process without privileges set a filter. The last one tries
  // openat2 to confirm that the filter works. It can't be taken off again, so this belongs in a
  // child process.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0 &&
         syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0) < 0 && errno == ENOSYS;
}

TEST_F(HelperValueFilesFolderTest, NoNameLeadsOutOfTheFolderOnAnOlderKernel) {
  expectInChild([&] {
    // Has to come before the library opens a file, or the checks would run on the ordinary path.
    if (!forgetResolvingBeneath()) return false;
    isInChild = true;
    expectNoNameLeadsOut();
    expectNoSwapLeadsOut();
    // Turns the expectations that failed in this child into its exit code.
    return !HasFailure();
  });
}

TEST_F(HelperValueFilesTest, AFullDiskLeavesTheOldValue) {
  library.saveValue("value", "old");
  expectInChild([&] {
    const rlimit fourBytes = {4, 4};
    // Going over the size limit would otherwise kill the process. With the signal ignored the
    // write just fails, as on a full disk: "old" fits into 4 bytes, the new values don't.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    library.saveValue("value", "new and longer");
    library.saveTable("value", {1, 2, 3});
    return library.loadValue("value") == "old";
  });
}

TEST_F(HelperValueFilesTest, ProtectedFilesAreLeftAlone) {
  for (const char* name : {"unreadable", "read-only", "locked/value"})
    library.saveValue(name, "old");
  // The folder and its parent are opened to everyone first, so that the child can still get in as
  // another user.
  for (const auto& [name, mode] : {std::pair{"..", 0777},
                                   {".", 0777},
                                   {"unreadable", 0222},
                                   {"read-only", 0444},
                                   {"locked/value", 0666},
                                   {"locked", 0555}}) {
    fs::permissions(runtime.documents / name, static_cast<fs::perms>(mode));
  }
  expectInChild([&] {
    constexpr uid_t kNobody = 65534;
    // Permissions don't hold root back, so the test would mean nothing without the change of user.
    if (getuid() == 0 && setuid(kNobody) != 0) return false;
    // The folder is writable, so a new version could be renamed over the file. The file's own mode
    // has to be respected nonetheless.
    library.saveValue("read-only", "new");
    // A file that can't be read counts as absent, but must not be replaced with "1". Removal
    // depends on the folder's mode, so the writable file in "locked" exists and still can't be
    // removed.
    return library.loadValue("unreadable") == "1" && !library.doesFileExist("unreadable") &&
           library.doesFileExist("locked/value") && !library.removeFile("locked/value");
  });
  for (const char* name : {"unreadable", "read-only", "locked", "locked/value"}) {
    // Gives the owner access again, without which the values below might not be readable.
    fs::permissions(runtime.documents / name, fs::perms::owner_all);
  }
  EXPECT_EQ(library.loadValue("unreadable"), "old");
  EXPECT_EQ(library.loadValue("read-only"), "old");
}

}  // namespace
}  // namespace helper
