#include "platform/printer_ports.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "port_fixture.h"

namespace nytax::platform {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// More than a pipe holds, so that a reader that stops shows as a stall, not as a full
// pipe buffer that was never read.
std::string largeRun() {
  std::string bytes;
  // Numbered lines make a lost, repeated or misplaced block show up in the comparison.
  for (int i = 0; bytes.size() < 300 * 1024; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  return bytes;
}

// Combines the drive C folder and environment of PortFixture with a one-call print. Limit and
// renderer are plain members, so a test changes them between two prints.
class PrinterPortsTest : public ::testing::Test, public PortFixture {
 protected:
  // A spool holding `bytes`, delivered to LPT `port` of the current settings.
  PortResult print(const std::string& bytes, int port = 1, std::string_view name = "TAX89   ") {
    PrintSpool spool;
    spool.put(bytes);
    // Ports are built for each print, so a variable set just before the call already counts. The
    // limit and the renderer must be handed over before the delivery starts.
    PrinterPorts printers = ports();
    printers.timeLimit = limit;
    printers.usePdfRenderer(renderer);
    return printers.deliver(port, spool, name);
  }

  // Ample for commands that finish by themselves; the tests with stuck commands shorten it.
  milliseconds limit{5000};
  PdfRenderer renderer;
};

// No child may be left running or unreaped by a delivery.
void expectNoChildren() {
  errno = 0;
  // With WNOHANG a child still running gives 0 and an unreaped one its process id. Only -1 with
  // ECHILD means that there is no child.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(PrinterPortsTest, AFilePortAppendsEveryRunThroughTheDriveMapOrAsAHostPath) {
  set("NYTAX89_LPT1", "C:\\out.prn");
  set("NYTAX89_LPT2", (folder() / "host.prn").string());
  // The lower-case name in the setting ends up as OUT.PRN, the name the drive map gives it in the
  // folder.
  EXPECT_TRUE(ports().status(1).ready) << ports().status(1).problem;
  EXPECT_FALSE(fs::exists(folder() / "OUT.PRN"));  // asking creates nothing
  EXPECT_TRUE(print("first\f").ready);
  EXPECT_TRUE(print("second\f").ready);
  EXPECT_EQ(contents(folder() / "OUT.PRN"), "first\fsecond\f");
  const std::string large = largeRun();
  EXPECT_TRUE(print(large, 2).ready);
  EXPECT_EQ(contents(folder() / "host.prn"), large);
}

TEST_F(PrinterPortsTest, TheHeadlessPlatformPrintsToLpt1PrnInDriveC) {
  testing::TestProgram test;
  PrinterPorts& printers = test.platform().printerPorts;
  ASSERT_EQ(printers.count(), 1);
  PrintSpool spool;
  spool.put("\x1b@page\r\n");
  EXPECT_TRUE(printers.deliver(1, spool, "TAX89").ready);
  EXPECT_EQ(test.readFile("LPT1.PRN"), "\x1b@page\r\n");
}

TEST_F(PrinterPortsTest, ACommandPortGetsTheRunOnItsStandardInput) {
  useHostPath();
  set("NYTAX89_LPT1", "|cat > " + (folder() / "piped.prn").string());
  EXPECT_TRUE(ports().status(1).ready);
  const std::string large = largeRun();
  const PortResult result = print(large);
  EXPECT_TRUE(result.ready) << result.problem;
  EXPECT_EQ(contents(folder() / "piped.prn"), large);
  expectNoChildren();
}

TEST_F(PrinterPortsTest, AFailingCommandIsNotReadyAndTheSameSpoolCanBeDeliveredAgain) {
  useHostPath();
  set("NYTAX89_LPT1", "|cat > /dev/null; echo 'lp: printer jammed' >&2; exit 1");
  // One object is used for both deliveries, and only its settings are exchanged, so the retry
  // shows that the failed delivery left the spool intact.
  PrinterPorts printers = ports();
  PrintSpool spool;
  spool.put("the whole return");
  const PortResult failed = printers.deliver(1, spool, "TAX89");
  EXPECT_FALSE(failed.ready);
  // The problem text joins the exit status with what the command wrote to its standard error.
  EXPECT_NE(failed.problem.find("exit status 1: lp: printer jammed"), std::string::npos)
      << failed.problem;
  // The user cleared the jam: the retry sends the same bytes.
  printers.useSettings({{{PortKind::Command, "cat > " + (folder() / "retry.prn").string()}}});
  EXPECT_TRUE(printers.deliver(1, spool, "TAX89").ready);
  EXPECT_EQ(contents(folder() / "retry.prn"), "the whole return");
  expectNoChildren();
}

// A command that never reads costs the time limit, not its own run time, and neither its
// full pipe nor its closed input ends the program with SIGPIPE.
TEST_F(PrinterPortsTest, ACommandThatReadsNothingIsNotReadyWithinTheLimit) {
  useHostPath();
  limit = milliseconds(1000);
  // Three ways to hang: the small run fits into the pipe, so only the wait for the exit runs out;
  // the large run fills the pipe and stalls the writing; with the input closed, writing fails
  // while the command lives on.
  const std::pair<const char*, std::string> cases[] = {
      {"|sleep 5", "small run"}, {"|sleep 5", largeRun()}, {"|exec 0<&-; sleep 5", largeRun()}};
  for (const auto& [command, bytes] : cases) {
    set("NYTAX89_LPT1", command);
    const auto start = steady_clock::now();
    const PortResult result = print(bytes);
    const auto took = steady_clock::now() - start;
    EXPECT_FALSE(result.ready) << command;
    // The bound lies between the limit of one second and the five seconds of sleep, so passing it
    // proves that the command was not waited for.
    EXPECT_LT(took, milliseconds(3000)) << command;
    expectNoChildren();
  }
  struct sigaction pipe {};
  ::sigaction(SIGPIPE, nullptr, &pipe);
  EXPECT_EQ(pipe.sa_handler, SIG_DFL);  // the program's own disposition is back
}

// A command's own output is read as it comes and only its start kept: a command that
// writes much and succeeds is never stopped by a full pipe, and one that floods its output
// without end costs the time limit, no disk and no memory, its first line the reason.
TEST_F(PrinterPortsTest, ACommandsOwnOutputIsReadAsItComesAndOnlyItsStartKept) {
  useHostPath();
  limit = milliseconds(1000);
  set("NYTAX89_LPT1",
      "|yes 'spooler says' | head -c 3000000; cat > " + (folder() / "after.prn").string());
  const std::string large = largeRun();
  PortResult result = print(large);
  EXPECT_TRUE(result.ready) << result.problem;
  EXPECT_EQ(contents(folder() / "after.prn"), large);

  set("NYTAX89_LPT1", "|cat >/dev/null; yes");
  const auto start = steady_clock::now();
  result = print(large);
  EXPECT_LT(steady_clock::now() - start, milliseconds(3000));
  EXPECT_FALSE(result.ready);
  EXPECT_EQ(result.problem, "LPT1: |cat >/dev/null; yes: did not finish within the time limit");

  set("NYTAX89_LPT1", "|cat >/dev/null; yes 'lp: out of paper' | head -c 2000000; exit 2");
  result = print(large);
  EXPECT_FALSE(result.ready);
  EXPECT_EQ(result.problem,
            "LPT1: |cat >/dev/null; yes 'lp: out of paper' | head -c 2000000; "
            "exit 2: exit status 2: lp: out of paper");
  expectNoChildren();
}

// Whatever the stuck command started goes with it: nothing prints behind the user's back
// once the port was reported not ready.
TEST_F(PrinterPortsTest, AStuckCommandIsKilledWithEverythingItStarted) {
  useHostPath();
  limit = milliseconds(300);
  const fs::path late = folder() / "late.prn";
  set("NYTAX89_LPT1", "|(sleep 1; echo late > " + late.string() + ") & sleep 5");
  const PortResult result = print("a page");
  EXPECT_FALSE(result.ready);
  EXPECT_NE(result.problem.find("did not finish within the time limit"), std::string::npos)
      << result.problem;
  // The delivery gives up after about 300 ms. Waiting 1500 ms more passes the one-second mark at
  // which a surviving background shell would have written the file.
  std::this_thread::sleep_for(milliseconds(1500));
  EXPECT_FALSE(fs::exists(late));
}

TEST_F(PrinterPortsTest, AFullDiskIsNotReadyAndSaysSo) {
  set("NYTAX89_LPT1", "/dev/full");
  // The device opens normally and refuses only the writing, so the status has nothing to object to
  // and the failure first shows in the delivery.
  EXPECT_TRUE(ports().status(1).ready);
  const PortResult result = print("a page");
  EXPECT_FALSE(result.ready);
  EXPECT_NE(result.problem.find("No space left on device"), std::string::npos) << result.problem;
}

// A FIFO nobody reads stands for a printer that is switched off.
TEST_F(PrinterPortsTest, ADeviceThatCannotBeOpenedIsNotReadyAtOnce) {
  const fs::path fifo = folder() / "lpt";
  // A plain open for writing blocks on a FIFO until a reader comes, so the port has to open it
  // without blocking to answer within the second allowed below.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  set("NYTAX89_LPT1", fifo.string());
  const auto start = steady_clock::now();
  EXPECT_FALSE(print("a page").ready);
  EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
}

TEST_F(PrinterPortsTest, APdfPortHandsTheSpoolToTheRendererForNamePdfInItsFolder) {
  fs::create_directory(folder() / "PRINTS");
  set("NYTAX89_LPT1", "pdf:C:\\prints\\");
  std::string rendered;
  fs::path renderedInto;
  fs::path named;
  renderer = [&](const fs::path& stream, const fs::path& partial, const fs::path& pdf) {
    rendered = contents(stream);
    renderedInto = partial.parent_path();
    named = pdf;
    std::ofstream(partial) << "%PDF of " << rendered;
    return PortResult::success();
  };
  const PortResult result = print("ESC/P bytes", 1, "smith   ");
  EXPECT_TRUE(result.ready) << result.problem;
  EXPECT_EQ(rendered, "ESC/P bytes");
  EXPECT_TRUE(fs::equivalent(renderedInto, folder() / "PRINTS"));
  EXPECT_EQ(named.filename(), "SMITH.PDF");
  EXPECT_EQ(contents(folder() / "PRINTS" / "SMITH.PDF"), "%PDF of ESC/P bytes");
  // A rendering that fails leaves the earlier file whole and nothing beside it.
  renderer = [](const fs::path&, const fs::path& partial, const fs::path&) {
    std::ofstream(partial) << "half";
    return PortResult::notReady("font missing");
  };
  EXPECT_FALSE(print("more", 1, "smith   ").ready);
  EXPECT_EQ(contents(folder() / "PRINTS" / "SMITH.PDF"), "%PDF of ESC/P bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder() / "PRINTS"), fs::directory_iterator()),
            1);
}

// One value of NYTAX89_LPT1 and whether its status is ready. A refusal must come with a problem
// text, and a ready port must have none.
struct StatusCase {
  const char* setting;
  bool ready;
};

TEST_F(PrinterPortsTest, TheStatusSaysWhetherTheDestinationLooksUsable) {
  fs::create_directory(folder() / "PDF");
  fs::create_directory(folder() / "LOCKED");
  fs::permissions(folder() / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
  set("PATH", program("bin", "lp").string());
  const StatusCase cases[] = {
      {"|lp -o raw", true},
      {"|lpr -o raw", false},
      {"|   ", false},
      {"C:\\NEW.PRN", true},
      {"C:\\MISSING\\OUT.PRN", false},
      {"Q:\\OUT.PRN", false},
      {"LOCKED/OUT.PRN", ::geteuid() == 0},
      {"/dev/full", true},
      {"pdf:C:\\PDF", true},
      {"pdf:C:\\NOPDF", false},
      {"pdf:LOCKED", ::geteuid() == 0},
  };
  for (const StatusCase& test : cases) {
    set("NYTAX89_LPT1", test.setting);
    PrinterPorts printers = ports();
    printers.usePdfRenderer(
        [](const fs::path&, const fs::path&, const fs::path&) { return PortResult::success(); });
    const PortResult status = printers.status(1);
    EXPECT_EQ(status.ready, test.ready) << test.setting << ": " << status.problem;
    EXPECT_EQ(status.problem.empty(), test.ready) << test.setting;
  }
  fs::permissions(folder() / "LOCKED", fs::perms::owner_all);
  set("NYTAX89_LPT1", "pdf:C:\\PDF");
  EXPECT_FALSE(ports().status(1).ready);  // no renderer
}

// A port whose file is one of the program's own would get the run appended to a return or
// the options file: it is not ready, and says why, before and at the delivery.
TEST_F(PrinterPortsTest, APortOnAFileOfTheProgramsOwnIsNeverReady) {
  std::ofstream(folder() / "SMITH.NY9") << "RETURN";
  fs::create_symlink(folder() / "SMITH.NY9", folder() / "printer");
  for (const std::string setting : {"C:\\SMITH.NY9", "C:\\smith.bak", "RO89.OPT", "printer"}) {
    set("NYTAX89_LPT1", setting);
    const PortResult status = ports().status(1);
    EXPECT_FALSE(status.ready) << setting;
    EXPECT_NE(status.problem.find(": a file of the program's own kind is never a printer port"),
              std::string::npos)
        << status.problem;
    const PortResult delivered = print("a page");
    EXPECT_FALSE(delivered.ready) << setting;
    EXPECT_EQ(delivered.problem, status.problem);
  }
  EXPECT_EQ(contents(folder() / "SMITH.NY9"), "RETURN");
  EXPECT_FALSE(fs::exists(folder() / "SMITH.BAK"));
  EXPECT_FALSE(fs::exists(folder() / "RO89.OPT"));
}

TEST_F(PrinterPortsTest, APortThatIsNotInstalledOrHasNothingConnectedIsNeverReady) {
  set("NYTAX89_LPT2", (folder() / "out.prn").string());
  PrinterPorts printers = ports();
  ASSERT_EQ(printers.count(), 2);
  // Setting LPT2 alone makes two ports: 1 exists with nothing connected, while 0 and 3 lie outside
  // the range.
  for (int port : {0, 1, 3}) {
    EXPECT_FALSE(printers.status(port).ready) << port;
    PrintSpool spool;
    spool.put("x");
    EXPECT_FALSE(printers.deliver(port, spool, "TAX89").ready) << port;
  }
  EXPECT_TRUE(printers.status(2).ready);
}

}  // namespace
}  // namespace nytax::platform
