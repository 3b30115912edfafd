// nytax89-samples: writes the sample files the program ships from their text descriptions.
//
//   nytax89-samples return SOURCE OUTPUT.NY9 DATA-FOLDER   a state return, saved by the
//                                                          program on the forms of DATA-FOLDER
//   nytax89-samples federal SOURCE OUTPUT.R89              a federal return
#include <fstream>
#include <iostream>
#include <string>

#include "samples/federal_source.h"
#include "samples/return_source.h"
#include "samples/sample_return_writer.h"
#include "samples/source_lines.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FAULT = 1;

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw nytax::samples::SampleError(path + ": cannot be written");
}

int usage() {
  std::cerr << "usage: nytax89-samples return SOURCE OUTPUT DATA-FOLDER\n"
               "       nytax89-samples federal SOURCE OUTPUT\n";
  return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nytax::samples;
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "return" && argc == 5) {
      writeSampleReturn(parseReturnSource(readSource(argv[2])), argv[4], argv[3]);
    } else if (command == "federal" && argc == 4) {
      writeBytes(argv[3], federalFileBytes(readSource(argv[2])));
    } else {
      return usage();
    }
  } catch (const SampleError& error) {
    std::cerr << "nytax89-samples: " << error.what() << "\n";
    return EXIT_FAULT;
  }
  return 0;
}
