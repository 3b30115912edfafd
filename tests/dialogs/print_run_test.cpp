/*
 * Drives printing from the options page to the bytes that reach a file or a port, with the user's
 * keys queued before each call. The print functions take those keys in order as their screens come
 * up, so a test has to queue them in the order of the screens; a screen that finds the queue empty
 * throws. Results are read back from the files written, the status row and the message kept for
 * the next redraw. The delivery tests at the end skip the screens before a print and hand a spool
 * straight to the port.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/port_delivery.h"
#include "dialogs/print_current_return.h"
#include "dialogs/print_from_menu.h"
#include "dialogs/printer_ready.h"
#include "forms/form_copies.h"
#include "print_dialog_fixture.h"
#include "returns/return_loader.h"
#include "ui/messages.h"

namespace nytax {
namespace {

// Handed to printFromMenu by the batch tests; it ignores both arguments and returns 1.
int workFileOpened(FormStore&, char) { return 1; }

// The fixture starts with no printer ports, so a test has to print into a file or call usePorts
// first.
class PrintRunTest : public testing::PrintDialogFixture {
 protected:
  // Saves the return in memory under `name` and marks every listed return in turn.
  void saveReturns(std::initializer_list<const char*> names) {
    for (const char* name : names) saveAs(name, std::string("Return ") + name);
  }
  // One letter marks one row and the next letter falls on the row after it, so the count should
  // match the number of returns listed.
  void markAll(int count) {
    for (int i = 0; i < count; ++i) console().pushText("y");
  }
  // A return file cut short: the loader refuses it partway, with message 28.
  void damage(const std::string& name) {
    const std::string whole = readTax(name + ".NY9");
    // Two thirds of the bytes remain: a file of 900 bytes is cut to 600.
    putFile(name + ".NY9", whole.substr(0, whole.size() * 2 / 3));
  }
  // The bytes of the return printed into its file, for comparing with what a port got.
  std::string filePrint() {
    // Works only while the return is unnamed, since the print is read back from TAX89.LDT. It
    // queues its own F2 and leaves printing into a file switched off, whatever the setting was
    // before.
    printToFile(true);
    keys({keys::F2});
    printCurrentReturn(program());
    printToFile(false);
    return readTax("TAX89.LDT");
  }
};

TEST_F(PrintRunTest, F7PrintsAnUnnamedReturnIntoTax89AndLeavesItUnnamed) {
  printToFile(true);
  keys({keys::F2});
  printCurrentReturn(program());
  EXPECT_FALSE(readTax("TAX89.LDT").empty());
  EXPECT_EQ(std::string(program().returnName.data()), "        ");
}

// What a print into a file wrote is told on the screen the user goes back to, until the
// next key.
TEST_F(PrintRunTest, APrintIntoAFileSaysWhatItWrote) {
  printToFile(true);
  keys({keys::F2});
  printCurrentReturn(program());
  EXPECT_EQ(program().ui.messageAfterRedraw, "0Printed TAX89.LDT");
  showMessageAfterRedraw(program());
  EXPECT_NE(statusRow().find("Printed TAX89.LDT"), std::string::npos) << statusRow();
  // Showing the message also clears it, so it appears once.
  EXPECT_TRUE(program().ui.messageAfterRedraw.empty());
  // A run stopped with Esc says nothing of a file.
  keys({keys::F2, keys::ESC});
  // F2 leaves the options page and Esc stops the run itself.
  printCurrentReturn(program());
  EXPECT_TRUE(program().ui.messageAfterRedraw.empty());
}

TEST_F(PrintRunTest, APageFileGoesIntoTheFileAndLeavesTheSettingsAsTheUserHadThem) {
  printFlag(BUILD_PAGE_FILE) = 'Y';
  printFlag(COPIES_TO_PRINT) = '3';
  // Copied before the run, so that a setting changed for the page file and not put back shows up
  // below.
  const Options before = program().options;
  keys({keys::F2});  // no port is needed: nothing goes to the printer
  printCurrentReturn(program());
  // One copy, whatever the number of copies says: page 1 is marked once.
  const std::string pages = readTax("TAX89.LDT");
  const std::string firstPage = "\\\\1\r\n";
  EXPECT_EQ(pages.substr(0, firstPage.size()), firstPage);
  // Searching from offset 1 passes over the marker at the start, so a match would mean a second
  // copy. Page 10 cannot match, because its 1 is not followed by the line end.
  EXPECT_EQ(pages.find(firstPage, 1), std::string::npos);
  EXPECT_EQ(std::string(program().options.printFlags.data() + 1, 13),
            std::string(before.printFlags.data() + 1, 13));
}

TEST_F(PrintRunTest, F7PrintsOnlyTheFormsMarkedOnTheList) {
  printToFile(true);
  printFlag(PRINT_ALL_FORMS) = 'N';
  const int supporting = fixture_.addCopy(testing::SUPPORT_TYPE, 0, 30, "1");
  // Options, then the list: the main form marked, the supporting form left unmarked.
  keys({keys::F2});
  console().pushText("y");
  keys({keys::F2});
  printCurrentReturn(program());
  EXPECT_EQ(program().run.selectedByCopy[0], 'Y');
  EXPECT_EQ(program().run.selectedByCopy[supporting], '_');
  EXPECT_FALSE(readTax("TAX89.LDT").empty());
}

TEST_F(PrintRunTest, TheHundredthCopyCanBeMarkedOnTheFormsList) {
  printToFile(true);
  printFlag(PRINT_ALL_FORMS) = 'N';
  // The limit has to allow 99 statements; with the main form as copy 0, the last one gets index
  // 99.
  program().formTypes[testing::STATEMENT_TYPE].maxCopies = 99;
  int last = 0;
  for (int i = 0; i < 99; ++i) last = fixture_.addCopy(testing::STATEMENT_TYPE, 0, 31, "2");
  ASSERT_EQ(last, 99);
  keys({keys::F2});
  for (int page = 0; page < 7; ++page) keys({keys::PGDN});  // the last screen: rows 98, 99
  keys({keys::DOWN});
  console().pushText("y");
  keys({keys::F2});
  printCurrentReturn(program());
  EXPECT_EQ(program().run.selectedByCopy[99], 'Y');
  EXPECT_EQ(program().run.selectedByCopy[98], '_');
}

TEST_F(PrintRunTest, EscOnTheFormsListPrintsNothing) {
  printToFile(true);
  // Without this setting no forms list comes up, and the Esc would reach the run instead.
  printFlag(PRINT_ALL_FORMS) = 'N';
  keys({keys::F2, keys::ESC});
  printCurrentReturn(program());
  EXPECT_FALSE(exists("TAX89.LDT"));
}

TEST_F(PrintRunTest, EscDuringAPrinterRunDeliversNothing) {
  usePorts({inFolder("LPT1.OUT").string()});
  keys({keys::F2, keys::ESC});  // the options, then Esc while the run prints
  printCurrentReturn(program());
  EXPECT_FALSE(std::filesystem::exists(inFolder("LPT1.OUT")));

  keys({keys::F2});
  printCurrentReturn(program());
  ASSERT_TRUE(std::filesystem::exists(inFolder("LPT1.OUT")));
  // The port has to receive the same bytes as a print of the same return into a file.
  EXPECT_EQ(fixture_.test().readFile("LPT1.OUT"), filePrint());
}

TEST_F(PrintRunTest, ACommandPortGetsTheWholeRun) {
  usePorts({"|cat > " + inFolder("PIPED.OUT").string()});
  keys({keys::F2});
  printCurrentReturn(program());
  EXPECT_EQ(fixture_.test().readFile("PIPED.OUT"), filePrint());
}

TEST_F(PrintRunTest, ABatchSkipsADamagedReturnAndPrintsEachOtherIntoItsOwnFile) {
  saveReturns({"AAA", "BBB", "CCC"});
  damage("BBB");
  printToFile(true);
  markAll(3);
  // The first F2 confirms the list of returns, the second the settings page.
  keys({keys::F2, keys::F2});
  EXPECT_EQ(printFromMenu(program(), workFileOpened), 1);
  EXPECT_FALSE(readTax("AAA.LDT").empty());
  EXPECT_FALSE(exists("BBB.LDT"));
  // Both names were saved from the same return in memory, so their prints must be identical.
  EXPECT_EQ(readTax("CCC.LDT"), readTax("AAA.LDT"));
  EXPECT_GT(console().bells, 0);  // message 28 for BBB
}

TEST_F(PrintRunTest, AReturnThatDoesNotLoadLeavesNoReturnInMemory) {
  saveReturns({"BBB"});
  damage("BBB");
  printToFile(true);
  markAll(1);
  keys({keys::F2, keys::F2});
  EXPECT_EQ(printFromMenu(program(), workFileOpened), 1);
  // A load refused partway must not leave the copies or the name it had already read.
  EXPECT_EQ(program().copies[0].formType, 0);
  EXPECT_EQ(std::string(program().returnName.data()), "        ");
}

TEST_F(PrintRunTest, NoMarkedReturnSkipsTheSettingsAndNoReturnGivesZero) {
  EXPECT_EQ(printFromMenu(program(), workFileOpened), 0);
  saveReturns({"AAA"});
  // Makes the menu list the returns again, so that AAA, saved since the first call, is found.
  program().returnListStale = true;
  keys({keys::F2});  // the list confirmed with nothing marked; no settings page follows
  EXPECT_EQ(printFromMenu(program(), workFileOpened), 1);
  EXPECT_FALSE(exists("AAA.LDT"));
}

TEST_F(PrintRunTest, AFullDiskStopsTheBatchWithMessage5) {
  saveReturns({"AAA", "CCC"});
  printToFile(true);
  markAll(2);
  keys({keys::F2, keys::F2});
  // Set only after the returns are saved, since saving them writes files too. Ten bytes run out
  // during the print of AAA, and the batch must end there without starting CCC.
  program().files().writeBudget = 10;
  EXPECT_EQ(printFromMenu(program(), workFileOpened), 1);
  EXPECT_NE(statusRow().find("Diskette error (probably full)"), std::string::npos);
  EXPECT_FALSE(exists("CCC.LDT"));
}

class PortDeliveryTest : public PrintRunTest {
 protected:
  bool deliver(const std::string& setting, std::initializer_list<int> answers,
               std::chrono::milliseconds timeLimit = platform::DELIVERY_TIME_LIMIT) {
    usePorts({setting});
    // Has to follow usePorts, which puts a new PrinterPorts object in place and would discard a
    // limit set earlier.
    program().platform.printerPorts.timeLimit = timeLimit;
    keys(answers);
    // Added to whatever the test has already spooled.
    spool.put("RUN BYTES\r\n");
    return deliverToPrinter(program(), spool, "AAA");
  }
  platform::PrintSpool spool;
};

TEST_F(PortDeliveryTest, ACommandThatFailsShowsMessage14AndEscGivesUp) {
  // The command reads all its input before it fails, so the refusal comes from its exit status and
  // not from a broken pipe.
  EXPECT_FALSE(deliver("|cat > /dev/null; exit 1", {keys::ESC}));
  EXPECT_NE(statusRow().find("Printer not ready"), std::string::npos);
}

// The port's own reason stands on the message line, cut to the message area.
TEST_F(PortDeliveryTest, NotReadyShowsThePortsReason) {
  usePorts({"|cat > /dev/null; exit 3"});
  spool.put("RUN BYTES\r\n");
  // With no key queued, the wait for an answer throws and leaves the message on the status row to
  // be read.
  EXPECT_THROW(deliverToPrinter(program(), spool, "AAA"), platform::KeyQueueExhausted);
  EXPECT_EQ(statusRow().substr(2, 51), "Printer not ready: LPT1: |cat > /dev/null; exit 3: ");
  usePorts({"C:\\SMITH.NY9"});
  keys({keys::ESC});
  EXPECT_EQ(checkPrinterReady(program()), 0);
  EXPECT_NE(statusRow().find("Printer not ready: LPT1: "), std::string::npos);
}

TEST_F(PortDeliveryTest, APdfPortSaysWhichFileItWroteAndWhetherItReplacedOne) {
  std::filesystem::create_directory(inFolder("PDF"));
  usePorts({"pdf:C:\\PDF"});
  program().platform.printerPorts.usePdfRenderer([](const std::filesystem::path&,
                                                    const std::filesystem::path& partial,
                                                    const std::filesystem::path&) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // success is reported.
    std::ofstream(partial) << "%PDF";
    return platform::PortResult::success();
  });
  spool.put("RUN BYTES\r\n");
  EXPECT_TRUE(deliverToPrinter(program(), spool, "AAA"));
  EXPECT_EQ(program().ui.messageAfterRedraw, "0Printed AAA.PDF");
  // The same spool is delivered again, and the file left by the first delivery makes this one a
  // replacement.
  EXPECT_TRUE(deliverToPrinter(program(), spool, "AAA"));
  EXPECT_EQ(program().ui.messageAfterRedraw, "0Printed AAA.PDF (replaced)");
  program().ui.messageAfterRedraw.clear();
  usePorts({"/dev/null"});
  EXPECT_TRUE(deliverToPrinter(program(), spool, "AAA"));
  EXPECT_TRUE(program().ui.messageAfterRedraw.empty()) << "a printer writes no file";
}

TEST_F(PortDeliveryTest, AnyOtherKeyDeliversTheSameRunAgain) {
  const std::string flag = inFolder("TRIED").string();
  const std::string out = inFolder("AGAIN.OUT").string();
  // The first try drains its input, leaves the TRIED file and fails; the second finds that file
  // and keeps the bytes. The output must hold the run once.
  const std::string command = "|if [ -e " + flag + " ]; then cat > " + out +
                              "; else cat >/dev/null; touch " + flag + "; exit 1; fi";
  EXPECT_TRUE(deliver(command, {'x'}));
  EXPECT_EQ(fixture_.test().readFile("AGAIN.OUT"), "RUN BYTES\r\n");
}

TEST_F(PortDeliveryTest, APipeThatReadsNothingIsNotReadyWithinTheTimeLimit) {
  // 100 blocks of 4096 bytes make 409,600, so the write stalls on a command that never reads.
  for (int i = 0; i < 100; ++i) spool.put(std::string(4096, 'x'));  // more than a pipe holds
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(deliver("|sleep 20", {keys::ESC}, std::chrono::milliseconds(300)));
  // Ten seconds lies well above the limit of 300 milliseconds and well below the 20 of the sleep,
  // so passing shows that the limit ended the wait, even on a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_NE(statusRow().find("Printer not ready"), std::string::npos);
}

}  // namespace
}  // namespace nytax
