#pragma once
// Print runs of whole returns on the shipped forms and layouts, compared with the golden
// files under tests/print/golden. With NYTAX_UPDATE_GOLDEN=1 in the environment a run
// writes its golden file anew instead, so that the files change only when asked to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "print/print_return.h"
#include "print/printer_codes.h"
#include "print_fixture.h"
#include "returns/return_loader.h"
#include "session/work_file_check.h"
#include "startup/startup.h"
#include "support/test_program.h"

namespace nytax::testing {

inline std::filesystem::path goldenFolder() {
  return std::filesystem::path(NYTAX_SOURCE_DIR) / "tests" / "print" / "golden";
}

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool updatingGoldenFiles() {
  const char* update = std::getenv("NYTAX_UPDATE_GOLDEN");
  return update != nullptr && std::strcmp(update, "1") == 0;
}

// The stream against its golden file (a path below tests/print/golden), both shown as
// escaped text when they differ.
inline void expectGolden(const std::string& stream, const std::filesystem::path& relative) {
  const std::filesystem::path path = goldenFolder() / relative;
  if (updatingGoldenFiles()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << stream;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path))
      << relative << " is missing: run the test with NYTAX_UPDATE_GOLDEN=1 to write it";
  EXPECT_EQ(escaped(stream), escaped(fileBytes(path))) << relative;
}

// The program started on the shipped forms in a fresh folder, with a saved return loaded
// and recalculated, printing into memory.
class ShippedReturn {
 public:
  explicit ShippedReturn(const std::filesystem::path& returnFile)
      : test_(std::map<std::string, std::string>{{"NYTAX89_DATA", NYTAX_BUILD_DATA_DIR}}) {
    Program& program = test_.program();
    startUp(program);
    const std::string name = returnFile.stem().string();
    std::filesystem::copy_file(returnFile, test_.folder() / (name + ".NY9"));
    EXPECT_EQ(openWorkFile(program, '2'), 1);
    clearReturn(program);
    program.returnName.fill('\0');
    std::memcpy(program.returnName.data(), name.data(), std::min<size_t>(name.size(), 8));
    EXPECT_EQ(loadReturnFile(program, "C:\\" + name + ".NY9"), 1) << returnFile;
    recalculateAll(program);
    program.run.sink = &sink_;
    program.run.screen = &screen_;
  }

  Program& program() { return test_.program(); }
  char& printFlag(int position) { return program().options.printFlags[position]; }
  void setPrinterType(char type) {
    program().options.printerType = type;
    program().run.printerCodes = buildPrinterCodes(type);
  }
  // What the runs could not print as asked (a missing layout, a missing section).
  const std::vector<std::string>& reports() const { return screen_.reports; }
  // One print run, as F7 into a file gives it.
  std::string printRun() {
    sink_.bytes.clear();
    screen_.reports.clear();
    printFlag(PRINT_TO_FILE) = 'Y';
    EXPECT_EQ(printReturn(program()), PRINT_DONE);
    return sink_.bytes;
  }

 private:
  TestProgram test_;
  MemorySink sink_;
  FakePrintScreen screen_;
};

}  // namespace nytax::testing
