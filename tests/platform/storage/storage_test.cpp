#include <csignal>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>

#include "platform/stage_test.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// While it lasts, writing fails after a few bytes, as on a full disk. It stops root too.
class FullDisk {
 public:
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    const rlimit limit = {4, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

class StorageTest : public testing::Test {
 protected:
  long filesInFolder() const {
    return std::distance(fs::directory_iterator(file.parent_path()), {});
  }

  ScratchDirectory scratch;
  fs::path file = scratch.path() / "new folder" / "store.json";
};

TEST_F(StorageTest, AFileKeepsItsOldContentUntilTheNewIsCommitted) {
  ASSERT_TRUE(writeFile(file, "old"));
  {
    FileReplacement dropped(file);
    EXPECT_TRUE(dropped.append("new"));
    EXPECT_EQ(readFile(file), "old");
  }
  EXPECT_EQ(readFile(file), "old");
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(StorageTest, AFailedSaveLeavesTheOldFileAndTheNextOneMakesUpForIt) {
  Store store(file);
  store.store("stars", 1);
  store.save();
  store.store("stars", 2);
  {
    const FullDisk fullDisk;
    EXPECT_FALSE(store.save());
  }
  EXPECT_EQ(Store(file).number("stars"), 1);
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(Store(file).number("stars"), 2);
}

TEST_F(StorageTest, AFileInThePlaceOfTheFolderFailsTheSaveAndIsKept) {
  writeFile(file.parent_path(), "in the way");
  EXPECT_THAT(support::consoleOf([&] { EXPECT_FALSE(Store(file).save()); }),
              testing::HasSubstr("store.json"));
  EXPECT_EQ(readFile(file.parent_path()), "in the way");
}

TEST_F(StorageTest, AStoreKeepsTypesApartAndKeysThatItDoesNotUnderstand) {
  writeFile(file, R"({"flag": true, "number": 1, "text": "x", "half": 0.5, "huge": 9999999999})");
  Store store(file);
  EXPECT_EQ(store.flag("flag"), true);
  EXPECT_EQ(store.flag("number"), std::nullopt);
  for (const char* key : {"flag", "text", "half", "huge", "absent"}) {
    EXPECT_EQ(store.number(key), std::nullopt) << key;
  }
  EXPECT_FALSE(store.storeIfNew("text", 1));
  EXPECT_TRUE(store.storeIfNew("new", false));
  EXPECT_FALSE(store.storeIfHigher("number", 1));
  EXPECT_TRUE(store.storeIfHigher("number", 2));
  EXPECT_EQ(Store(file).number("number"), 1);

  store.save();
  EXPECT_EQ(Store(file).number("number"), 2);
  EXPECT_EQ(Store(file).flag("new"), false);
  EXPECT_THAT(readFile(file), testing::Optional(testing::HasSubstr(R"("text": "x")")));
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAsideUnderANameOfItsOwn) {
  const std::vector<std::string> damaged = {
      "", R"({"stars": 3)", "[3]", std::string("\0\xff", 2),
      R"({"stars": )" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& content : damaged) {
    writeFile(file, content);
    const Store store(file);
    EXPECT_EQ(store.number("stars"), std::nullopt);
    EXPECT_TRUE(store.save());
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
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
  EXPECT_FALSE(Store(file).save());
  EXPECT_EQ(readFile(file), "damaged");
}

TEST(UserDataDirectory, HonoursAnAbsoluteDataHomeAndOtherwiseLiesUnderHome) {
  const auto printWith = [](const char* dataHome) {
    setenv("HOME", "/home/pelko", 1);
    setenv("XDG_DATA_HOME", dataHome, 1);
    std::fputs(userDataDirectory("game").c_str(), stderr);
    std::_Exit(0);
  };
  EXPECT_EXIT(printWith("/data"), testing::ExitedWithCode(0), "/data/game$");
  EXPECT_EXIT(printWith("data"), testing::ExitedWithCode(0), "/home/pelko/.local/share/game$");
}

}  // namespace
}  // namespace platform
