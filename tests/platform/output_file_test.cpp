// A command's output file: refused where it would destroy an input or a file of the
// program's own, written in place into a device or FIFO, put in place in one step
// otherwise, and never leaving a temporary file behind.
#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "port_fixture.h"

namespace nytax::platform {
namespace {

// Each test works in the fixture's folder and compares its complete list of names afterwards, so a
// stray temporary file fails the test whatever it is called.
class OutputFileTest : public ::testing::Test {
 protected:
  std::filesystem::path at(const std::string& name) const { return fixture_.folder() / name; }
  void writeFile(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the test goes on.
    std::ofstream(at(name), std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) const { return PortFixture::contents(at(name)); }
  // Every name in the folder, to see that nothing was left beside the output.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(fixture_.folder())) {
      found.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no set order; sorting lets the tests compare against a
    // fixed list.
    std::sort(found.begin(), found.end());
    return found;
  }

  PortFixture fixture_;
};

TEST_F(OutputFileTest, ANewOrExistingFileIsReplacedWhenComplete) {
  writeFile("OUT.LDT", "OLD");
  OutputFile output;
  ASSERT_TRUE(output.open(at("OUT.LDT"), {})) << output.failure();
  EXPECT_FALSE(output.inPlace());
  EXPECT_TRUE(output.write("NEW "));
  EXPECT_TRUE(output.write("BYTES"));
  // Both writes have succeeded by now, yet the old bytes must still be readable under the name;
  // only commit may change them.
  EXPECT_EQ(contents("OUT.LDT"), "OLD") << "the target is untouched until the commit";
  ASSERT_TRUE(output.commit()) << output.failure();
  EXPECT_EQ(contents("OUT.LDT"), "NEW BYTES");
  EXPECT_EQ(names(), std::vector<std::string>{"OUT.LDT"});
}

TEST_F(OutputFileTest, AnOutputGivenUpLeavesTheTargetAndNoTemporaryFile) {
  writeFile("OUT.LDT", "OLD");
  {
    // The block ends without a commit, so the destructor alone has to drop the half-written
    // output.
    OutputFile output;
    ASSERT_TRUE(output.open(at("OUT.LDT"), {}));
    EXPECT_TRUE(output.write("HALF"));
  }
  EXPECT_EQ(contents("OUT.LDT"), "OLD");
  EXPECT_EQ(names(), std::vector<std::string>{"OUT.LDT"});
  {
    // Here discard gives the output up explicitly, and since the target did not exist before, its
    // name must not appear at all.
    OutputFile output;
    ASSERT_TRUE(output.open(at("NEW.LDT"), {}));
    output.discard();
  }
  EXPECT_EQ(names(), std::vector<std::string>{"OUT.LDT"});
}

TEST_F(OutputFileTest, TheProgramsOwnFilesAndTheCommandsInputsAreRefused) {
  writeFile("SAMPLE.NY9", "RETURN");
  writeFile("INPUT.LDT", "STREAM");
  // The link's own name would be acceptable; it is refused for the name of the file it leads to.
  std::filesystem::create_symlink(at("SAMPLE.NY9"), at("link.ldt"));
  // A hard link shares nothing with the input but the file itself, so only a comparison of
  // identities, not of paths, can refuse it.
  std::filesystem::create_hard_link(at("INPUT.LDT"), at("other.txt"));
  const std::vector<FileIdentity> inputs = {*fileIdentity(at("INPUT.LDT"))};
  struct RefusalCase {
    const char* name;
    const char* reason;
  };
  const char* ownKind = "a file of the program's own kind is never written as an output";
  const char* input = "is one of the command's inputs";
  // Most of these names have no file in the folder, so the kind is judged by name alone and in any
  // case of letters. The first element spells out its type so that the type of the whole list can
  // be deduced.
  for (const RefusalCase& c : {RefusalCase{"SAMPLE.NY9", ownKind},
                               {"x.bak", ownKind},
                               {"Rescue.Sav", ownKind},
                               {"FED.R89", ownKind},
                               {"IT201.S89", ownKind},
                               {"HPIT201.P89", ownKind},
                               {"ro89.opt", ownKind},
                               {"link.ldt", ownKind},
                               {"INPUT.LDT", input},
                               {"other.txt", input}}) {
    OutputFile output;
    EXPECT_FALSE(output.open(at(c.name), inputs)) << c.name;
    EXPECT_EQ(output.failure(), at(c.name).string() + ": " + c.reason);
    // A refused open must leave the object unusable: a caller that ignores the result still writes
    // nothing.
    EXPECT_FALSE(output.write("X")) << c.name;
    EXPECT_FALSE(output.commit()) << c.name;
  }
  EXPECT_EQ(contents("SAMPLE.NY9"), "RETURN");
  EXPECT_EQ(contents("INPUT.LDT"), "STREAM");
  EXPECT_EQ(names(),
            (std::vector<std::string>{"INPUT.LDT", "SAMPLE.NY9", "link.ldt", "other.txt"}));
}

TEST_F(OutputFileTest, AFolderIsRefusedAndADeviceWrittenInPlace) {
  std::filesystem::create_directory(at("FOLDER"));
  OutputFile folder;
  EXPECT_FALSE(folder.open(at("FOLDER"), {}));
  EXPECT_EQ(folder.failure(), at("FOLDER").string() + ": Is a directory");
  // A socket is no file to write into either.
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and one byte is held back, so the path stays terminated. Binding is
  // what creates the socket's entry in the folder; nothing needs to listen on it.
  std::strncpy(address.sun_path, at("SOCKET").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  OutputFile socket;
  EXPECT_FALSE(socket.open(at("SOCKET"), {}));
  EXPECT_EQ(socket.failure(),
            at("SOCKET").string() + ": not a regular file, a character device or a FIFO");
  ::close(listening);

  OutputFile null;
  ASSERT_TRUE(null.open("/dev/null", {})) << null.failure();
  EXPECT_TRUE(null.inPlace());
  EXPECT_TRUE(null.write("BYTES"));
  EXPECT_TRUE(null.commit()) << null.failure();
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  // Renaming a finished temporary file over the name would leave a regular file here, so the type
  // is checked as well as the result of the commit.
  EXPECT_TRUE(S_ISCHR(info.st_mode)) << "/dev/null is still the device";

  // A full device fails the write, and the device stays what it is.
  OutputFile full;
  ASSERT_TRUE(full.open("/dev/full", {})) << full.failure();
  // The error has to show at the write itself, and the failed output must then refuse to commit.
  EXPECT_FALSE(full.write("BYTES"));
  EXPECT_EQ(full.failure(), "/dev/full: No space left on device");
  EXPECT_FALSE(full.commit());
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(OutputFileTest, AFifoIsWrittenInPlaceForItsReader) {
  ASSERT_EQ(::mkfifo(at("PIPE").c_str(), 0600), 0);
  std::string read;
  // Opening a FIFO for writing needs a reader at the other end, so the reading runs in a thread of
  // its own, started before the open.
  std::thread reader([&] { read = contents("PIPE"); });
  {
    // The block closes the output before the join: the reader sees the end of the data only when
    // no writer holds the FIFO open, and would otherwise keep the join waiting.
    OutputFile output;
    ASSERT_TRUE(output.open(at("PIPE"), {})) << output.failure();
    EXPECT_TRUE(output.inPlace());
    EXPECT_TRUE(output.write("THROUGH THE PIPE"));
    EXPECT_TRUE(output.commit()) << output.failure();
  }
  reader.join();
  EXPECT_EQ(read, "THROUGH THE PIPE");
  struct stat info {};
  ASSERT_EQ(::stat(at("PIPE").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A signal that ends the run while the output is being written removes its temporary file.
TEST_F(OutputFileTest, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  writeFile("OUT.PDF", "OLD");
  // The signal ends a child process, so the test itself survives to look at the folder. The child
  // leaves through _exit, which skips the fixture's destructor and the test framework's exit work.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With the default action SIGTERM would kill the child outright, and WIFEXITED below would be
    // false.
    installSignalCleanup();
    OutputFile output;
    if (!output.open(at("OUT.PDF"), {}) || !output.write("HALF A DOCUMENT")) _exit(1);
    ::raise(SIGTERM);
    // Reached only if the handler returns. The exit codes tell the outcomes apart: 1 for a failed
    // open or write, 2 for a signal that did not end the run, and 128 + 15 = 143 for the expected
    // end.
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_EQ(contents("OUT.PDF"), "OLD");
  EXPECT_EQ(names(), std::vector<std::string>{"OUT.PDF"});
}

}  // namespace
}  // namespace nytax::platform
