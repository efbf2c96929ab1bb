/*
 * Runs the library's network calls against small servers on this machine and compares what
 * arrives, what stays untouched and what is reported. The FTP tests share a fixture with one
 * server, one connection and one local file; transferOf() makes transfers whose callbacks fill two
 * lists, and expectFailure() checks and empties the list of errors. Most failure tests then count
 * the entries of a folder, so that a half-written or stray file shows up as well. Two tests call
 * platform::ftpReceive directly to set a patience of their own.
 */
#include <csignal>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "helperlib/fixture.h"
#include "platform/storage/files.h"
#include "support/ftp_server.h"
#include "support/web_server.h"

namespace helper {
namespace {

namespace fs = std::filesystem;
using platform::readFile;
using platform::writeFile;
using support::FtpServer;
using testing::ElementsAre;

using HelperNetworkTest = LibraryTest;

TEST_F(HelperNetworkTest, AnyResponseMeansThatTheNetworkIsThere) {
  const support::WebServer server([](const auto&, auto& response) { response.status = 404; });
  // The server answers 404, which still counts: the question is whether something answers, not
  // whether the page exists. A file URL needs no network and so proves nothing.
  EXPECT_TRUE(library.checkNetworkConnection(server.url()));
  EXPECT_FALSE(library.checkNetworkConnection(support::kDeadEnd));
  EXPECT_FALSE(library.checkNetworkConnection("file://" PELKO_SOURCE_DIR "/packages.txt"));
}

TEST_F(HelperNetworkTest, LinksGoToTheSystem) {
  library.goToUrl("mailto:pelko@valley.example");
  library.goToAppRating("123456789");
  // An id is percent-encoded before it joins the address. Left as it is, "&" would begin another
  // parameter and "#" would cut off the rest.
  library.goToAppRating("1&x=2 #");
  const std::string page = "itms-apps://" + std::string(settings::kAppStoreHost) +
                           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?"
                           "type=Purple+Software&id=";
  EXPECT_THAT(opened, ElementsAre("mailto:pelko@valley.example", page + "123456789",
                                  page + "1%26x%3D2%20%23"));
}

class HelperFtpTest : public LibraryTest {
 protected:
  // Members are initialized before this body runs, so local and bytes are ready although they are
  // declared further down.
  HelperFtpTest() { writeFile(local, bytes); }

  // The callbacks hold this fixture and add to paths or errors, so a test can tell both which
  // callback ran and how often.
  FtpTransfer transferOf(const std::string& remoteFile, const std::string& localFile) {
    return {remoteFile, localFile,
            [this](const FtpTransfer::Success& success) { paths.push_back(success.path); },
            [this](const FtpTransfer::Failure& failure) { errors.push_back(failure.error); }};
  }

  void expectFailure(const FtpResult& result) {
    EXPECT_FALSE(result.hasSucceeded);
    EXPECT_NE(result.error, "");
    EXPECT_THAT(result.error, testing::Not(testing::HasSubstr("car:rot")));
    // Demands one failure callback with the same text as the result, and empties the list for the
    // next call. The list of paths isn't emptied, so a test can't use this after a transfer that
    // reported success.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(result.error));
    EXPECT_TRUE(paths.empty());
  }

  // Has to stay above connection, whose initializer asks the server for its port.
  FtpServer server;
  FtpConnection connection = library.newFtpConnection(
      {"127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()});

  /// Larger than any buffer, and not text.
  const std::string bytes = std::string("a\r\nb\n\0\xff", 7) + std::string(300'000, 'x');
  const fs::path local = scratch.path() / "local.bin";
  std::vector<std::string> paths;
  std::vector<std::string> errors;
};

TEST_F(HelperFtpTest, UploadReplacesAndAppendAdds) {
  // Each odd part would change the meaning of a URL: "%41" would turn into "A", ";type=a" would
  // ask for a text transfer, and "?" and "#" would end the path. The file has to turn up under
  // exactly this name.
  const std::string name = "saves/best 100%41;type=a?#.bin";
  writeFile(server.root() / name, "old");
  EXPECT_TRUE(connection.upload(transferOf("/" + name, local)).hasSucceeded);
  EXPECT_TRUE(readFile(server.root() / name) == bytes);
  // The local side of an upload may be relative to the working directory, whereas a relative name
  // in a download belongs to the documents folder.
  EXPECT_TRUE(connection.append(transferOf(name, fs::relative(local))).hasSucceeded);
  EXPECT_TRUE(readFile(server.root() / name) == bytes + bytes);
  // The reported path is the host followed by the remote name as it was given, so the slash
  // appears only where the caller wrote one.
  EXPECT_THAT(paths, ElementsAre("127.0.0.1/" + name, "127.0.0.1" + name));

  // An empty file is a valid upload and must cut the old content to nothing. The transfer has no
  // callbacks, which are optional.
  writeFile(local, "");
  EXPECT_TRUE(connection.upload({name, local}).hasSucceeded);
  EXPECT_EQ(readFile(server.root() / name), "");
}

TEST_F(HelperFtpTest, DownloadsIntoTheDocumentsAnonymouslyByDefault) {
  writeFile(server.root() / "news.bin", bytes);
  FtpConnection anonymous = library.newFtpConnection({});
  EXPECT_EQ(anonymous.port, 21);
  anonymous.host = "127.0.0.1";
  anonymous.port = server.port();

  // Kept in a variable because the download leaves the full local path in it, the same one that
  // the success callback receives.
  FtpTransfer transfer = transferOf("news.bin", "copy.bin");
  EXPECT_TRUE(anonymous.download(transfer).hasSucceeded);
  EXPECT_EQ(transfer.localPath, runtime.documents / "copy.bin");
  EXPECT_THAT(paths, ElementsAre(transfer.localPath));
  EXPECT_TRUE(readFile(transfer.localPath) == bytes);
}

TEST_F(HelperFtpTest, AFailedDownloadLeavesTheLocalFileAsItWas) {
  writeFile(server.root() / "news.bin", "news");
  writeFile(server.root() / "news.worn", bytes);
  library.saveValue("copy", "old");
  // Besides a missing file, these are a file that exists but whose transfer must not succeed, and
  // three names that stand for no file.
  for (const char* remoteFile : {"missing", "news.worn", "/", "", ".."}) {
    SCOPED_TRACE(remoteFile);
    expectFailure(connection.download(transferOf(remoteFile, "copy")));
  }
  fs::create_directory_symlink(scratch.path(), runtime.documents / "out");
  // An absolute path, a step up, a name below a plain file, a way out through a link, and a name
  // one character over the limit of 255.
  for (const std::string& localFile :
       {local.string(), std::string("../local.bin"), std::string("copy/below"),
        std::string("out/local.bin"), std::string(256, 'c')}) {
    expectFailure(connection.download(transferOf("news.bin", localFile)));
  }
  EXPECT_EQ(library.loadValue("copy"), "old");
  // The two entries are "copy" and the link "out"; a third would be the remains of a failed
  // download.
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime.documents), {}), 2);
  EXPECT_TRUE(readFile(local) == bytes);
}

TEST_F(HelperFtpTest, ADownloadKeepsTheModeOfTheFileThatItReplaces) {
  writeFile(server.root() / "news.bin", "news");
  // With the common umask 022 a new file gets 0644, so it is the modes 0640 and 0604 that show the
  // old mode being carried over. The name of 255 characters leaves no room for a suffix on a
  // temporary file beside it.
  for (const auto& [localFile, mode] : {std::pair{std::string("copy"), 0644},
                                        {std::string("copy"), 0640},
                                        {std::string(255, 'c'), 0604}}) {
    library.saveValue(localFile, "old");
    const fs::path file = runtime.documents / localFile;
    const auto modeOf = [&] { return static_cast<int>(fs::status(file).permissions()); };
    fs::permissions(file, static_cast<fs::perms>(mode));
    EXPECT_TRUE(connection.download(transferOf("news.bin", localFile)).hasSucceeded);
    EXPECT_EQ(readFile(file), "news");
    EXPECT_EQ(modeOf(), mode);
    library.saveValue(localFile, "new");
    EXPECT_EQ(modeOf(), mode);
  }
}

TEST_F(HelperFtpTest, ADownloadThatTricklesGivesUpAndLeavesTheLocalFileAsItWas) {
  writeFile(server.root() / "news.slow", std::string(40, 'n'));
  library.saveValue("copy", "old");

  // Under 1 KB a second for the whole of its patience, shortened here from 30 s.
  const FtpResult slow = platform::ftpReceive({.host = "127.0.0.1",
                                               .port = server.port(),
                                               .user = FtpServer::kUser,
                                               .password = FtpServer::kPassword,
                                               .patience = 1s},
                                              "news.slow", runtime.documents / "copy");
  EXPECT_THAT(slow.error, testing::HasSubstr("Timeout"));

  FtpConnection hurried = connection;
  hurried.timeLimit = 1500ms;
  // The time limit covers the transfer as a whole. The bound of 5 s leaves room for a busy machine
  // and is still far below the usual patience of 30 s.
  const auto start = std::chrono::steady_clock::now();
  expectFailure(hurried.download(transferOf("news.slow", "copy")));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

  EXPECT_EQ(library.loadValue("copy"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime.documents), {}), 1);
}

TEST_F(HelperFtpTest, TheLeftoverOfAKilledDownloadGoesWithTheNextWriteOfItsName) {
  writeFile(server.root() / "news.slow", std::string(400, 'n'));
  // With 250 characters only 5 remain up to the limit for a file name, so the unfinished version
  // can't just be called by the same name plus a long suffix.
  for (const std::string& localFile : {std::string("copy"), std::string(250, 'c')}) {
    library.saveValue(localFile, "old");
    const pid_t download = fork();
    if (download == 0) {
      connection.download(transferOf("news.slow", localFile));
      // Ends the child here even if the download returns. Otherwise it would carry on with the
      // parent's test, and a normal exit would run cleanup that belongs to the parent.
      _exit(0);
    }
    // The download makes its new version at once, and then waits on the server.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::distance(fs::directory_iterator(runtime.documents), {}) < 2 &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
    // SIGKILL can't be caught, so no cleanup of the download runs and its unfinished file stays
    // behind, as the count of 2 confirms. Waiting for the child makes sure that it is gone before
    // the folder is counted.
    kill(download, SIGKILL);
    waitpid(download, nullptr, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(runtime.documents), {}), 2);

    EXPECT_EQ(library.loadValue(localFile), "old");
    library.saveValue(localFile, "new");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(runtime.documents)) {
      names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, ElementsAre(localFile));
    // The next round waits for a second entry, which the file of this round would already be.
    fs::remove_all(runtime.documents);
  }
}

TEST_F(HelperFtpTest, AFailedUploadLeavesTheServerAsItWas) {
  writeFile(server.root() / "kept", "old");
  expectFailure(connection.upload(transferOf("kept", scratch.path() / "missing")));
  expectFailure(connection.upload(transferOf("kept", scratch.path())));
  // FTP commands end at a line break, so the rest of this name would reach the server as a command
  // that deletes the file.
  expectFailure(connection.upload(transferOf("new\r\nDELE kept", local)));

  const std::function<void(FtpParams&)> mistakes[] = {
      [](FtpParams& to) { to.password += "!"; },
      [](FtpParams& to) { to.password += "\r\nDELE kept"; },
      [](FtpParams& to) { to.user += "\nPASS " + to.password + "\r\nDELE kept"; },
      [](FtpParams& to) { to.host = "elsewhere@127.0.0.1"; }, [](FtpParams& to) { to.port = 1; }};
  for (const auto& mistake : mistakes) {
    FtpConnection mistaken = connection;
    mistake(mistaken);
    expectFailure(mistaken.upload(transferOf("kept", local)));
    EXPECT_FALSE(mistaken.append({"kept", local}).hasSucceeded);
  }
  EXPECT_EQ(readFile(server.root() / "kept"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(server.root()), {}), 1);
}

TEST_F(HelperFtpTest, APipeIsNotSent) {
  writeFile(server.root() / "kept", "old");
  const fs::path pipe = scratch.path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Should the upload wait for a writer to the pipe, one comes in the end, and ends the wait.
  std::promise<void> testIsOver;
  // Declared after the promise, so it is joined before the promise goes. Opening with O_NONBLOCK
  // fails at once when nobody reads the pipe, which keeps this thread from hanging in its turn.
  const std::jthread writer([&pipe, over = testIsOver.get_future()] {
    if (over.wait_for(5s) == std::future_status::ready) return;
    const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_EQ(write(end, "piped", 5), 5);
    close(end);
  });
  expectFailure(connection.upload(transferOf("kept", pipe)));
  // Without this the join at the end of the test would last until the 5 s are over, and the late
  // writer would then find no reader and fail its check.
  testIsOver.set_value();
  EXPECT_EQ(readFile(server.root() / "kept"), "old");
}

TEST_F(HelperFtpTest, ATextThatWouldBreakACommandIsNamed) {
  // Needs the explicit length: a string made from the bare literal would be empty.
  const std::string zero("\0", 1);
  const struct {
    std::string remoteFile, user, password, error;
  } cases[] = {
      {"new" + zero + "x", FtpServer::kUser, FtpServer::kPassword,
       "The remote file's name holds a zero byte"},
      {"new\r\nDELE kept", FtpServer::kUser, FtpServer::kPassword,
       "The remote file's name holds a line break"},
      {"new", "dorna\nPASS x", FtpServer::kPassword, "The user name holds a line break"},
      {"new", FtpServer::kUser, zero + "x", "The password holds a zero byte"},
  };
  // Upload and download must give the same message, which names the text at fault. A lone "\n"
  // counts as a line break too.
  for (const auto& [remoteFile, user, password, error] : cases) {
    FtpConnection mistaken = connection;
    mistaken.user = user;
    mistaken.password = password;
    EXPECT_EQ(mistaken.upload(transferOf(remoteFile, local)).error, error);
    EXPECT_EQ(mistaken.download(transferOf(remoteFile, "copy")).error, error);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(server.root()), {}), 0);
}

TEST_F(HelperFtpTest, APassiveReplyThatNamesAnotherHostIsNotFollowed) {
  // In passive mode the server's reply tells the client where to open the data connection. Here it
  // names another host, yet both transfers must go through, which means staying with the host of
  // the connection.
  const FtpServer elsewhere(FtpServer::DataAddress::elsewhere);
  FtpConnection misled = connection;
  misled.port = elsewhere.port();
  writeFile(elsewhere.root() / "news.bin", bytes);
  EXPECT_TRUE(misled.upload(transferOf("sent.bin", local)).hasSucceeded);
  EXPECT_TRUE(misled.download(transferOf("news.bin", "copy.bin")).hasSucceeded);
  EXPECT_TRUE(readFile(elsewhere.root() / "sent.bin") == bytes);
  EXPECT_TRUE(readFile(runtime.documents / "copy.bin") == bytes);
}

TEST(HelperFtp, GivesUpOnAServerThatNeverGreetsAndNeedsATimeOut) {
  // A web server takes the connection and waits for the client to speak first.
  const support::WebServer silent([](const auto&, auto&) {});
  const platform::ScratchDirectory scratch;
  // A patience of zero or less is refused with an error of its own instead of being taken as no
  // limit. With 1 s the silent server runs into the time-out, well within the 4 s allowed.
  for (const auto& [patience, error] :
       {std::pair{1s, "Timeout"}, {0s, "No time-out"}, {-1s, "No time-out"}}) {
    const auto start = std::chrono::steady_clock::now();
    const FtpResult result =
        platform::ftpReceive({.host = "127.0.0.1", .port = silent.port(), .patience = patience},
                             "news", scratch.path() / "copy");
    EXPECT_THAT(result.error, testing::HasSubstr(error));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  }
}

}  // namespace
}  // namespace helper
