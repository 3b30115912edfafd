// nytax89-fuzz-seeds OUT: writes the first corpus of every fuzz target into OUT/<target>,
// made from the files the build has just made (the shipped forms, the catalogue, the
// sample return and federal return) and from files the program's own writers make.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/form_catalogue.h"
#include "forms/form_copies.h"
#include "forms/form_type.h"
#include "forms/formatting.h"
#include "returns/return_writer.h"
#include "robustness/robustness_fixture.h"
#include "session/new_return.h"
#include "session/options_file.h"
#include "session/work_file_check.h"
#include "support/federal_file_builder.h"
#include "support/key_script.h"
#include "ui/keyboard.h"

namespace {

namespace fs = std::filesystem;
using nytax::testing::shippedFile;

fs::path outputFolder;

void writeSeed(const std::string& target, const std::string& name, const std::string& bytes) {
  if (bytes.empty()) throw std::runtime_error("no bytes for the seed " + target + "/" + name);
  const fs::path folder = outputFolder / target;
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

// A new, empty return of the main form type saved by the program's writer.
std::string newReturnFile(int mainType) {
  nytax::testing::ShippedProgram shipped;
  nytax::Program& program = shipped.program();
  if (nytax::openWorkFile(program, '1') != 1) return {};
  nytax::clearReturn(program);
  if (nytax::startNewReturn(program, mainType) != 1) return {};
  if (nytax::writeReturnFile(program, "C:NEW.NY9") != 1) return {};
  return shipped.test().readFile("NEW.NY9");
}

void writeReturnSeeds() {
  const std::string sample = shippedFile("samples/SAMPLE.NY9");
  for (const char* target : {"return_file", "show_json"}) {
    writeSeed(target, "sample", sample);
    writeSeed(target, "new-resident", newReturnFile(nytax::FORM_RESIDENT));
    writeSeed(target, "new-nonresident", newReturnFile(nytax::FORM_NONRESIDENT));
  }
}

// The sample federal return, and the same with a federal form 14 after it, whose lines go
// to state form 3: priming it creates form 3 and the form above it.
void writeFederalSeeds() {
  const std::string sample = shippedFile("samples/SAMPLE.R89");
  nytax::testing::FederalFileBuilder minimumTax;
  minimumTax.form(14).amount(24, 150000).amount(25, 2500).amount(31, -700);
  writeSeed("federal_file", "resident", std::string(1, '\0') + sample);
  writeSeed("federal_file", "nonresident", std::string(1, '\1') + sample);
  writeSeed("federal_file", "resident-minimum-tax",
            std::string(1, '\0') + sample + minimumTax.bytes());
}

void writeScreenSeeds() {
  nytax::testing::ShippedProgram shipped;
  for (int formType = 0; formType <= 13; ++formType) {
    const char* name = shipped.program().formTypes[formType].fileName;
    if (name == nullptr) continue;
    writeSeed(
        "screen_file", "type-" + std::to_string(formType),
        std::string(1, static_cast<char>(formType)) + shippedFile(std::string(name) + ".S89"));
  }
  writeSeed("catalogue", "shipped", shippedFile(nytax::CATALOGUE_FILE_NAME));
}

// The options as a new user's first run writes them, and with settings of every kind
// away from their defaults.
void writeOptionSeeds() {
  nytax::testing::TestProgram test;
  nytax::Program& program = test.program();
  nytax::setDefaultOptions(program);
  nytax::saveOptions(program);
  writeSeed("options_file", "defaults", test.readFile(nytax::OPTIONS_FILE_NAME));
  std::memcpy(program.options.returnsPath.data(), "C:\\TAX", 7);
  std::memcpy(program.options.preparerL.data(), "SMITH & JONES TAX SERVICE     ", 31);
  std::memcpy(program.options.printColumnOffsetText.data(), " 12", 4);
  program.options.roundToDollars = 'Y';
  program.options.colours = {0x1E, 0x1F, 0x17, 0x1C, 0x1A, 0x1B};
  program.options.backgroundAttribute = 0x10;
  program.options.blankAttribute = 0x11;
  nytax::saveOptions(program);
  writeSeed("options_file", "settings", test.readFile(nytax::OPTIONS_FILE_NAME));
}

// Amounts as the program formats them, each with a flag byte choosing kind and rounding
// and the value's four bytes.
void writeAmountSeeds() {
  const int32_t values[] = {1250, -5, 123456, 99950, -950, 2147483647, -2147483647 - 1};
  int index = 0;
  for (const int32_t value : values) {
    char text[nytax::AMOUNT_TEXT_SIZE];
    nytax::formatAmount(value, text, 0, 2);
    std::string seed(1, static_cast<char>(index * 5));
    seed.append(reinterpret_cast<const char*>(&value), 4);
    writeSeed("amount_text", "formatted-" + std::to_string(index++), seed + text);
  }
}

void writeKeySeed(const std::string& name, const std::vector<int>& keys) {
  writeSeed("key_sequence", name, nytax::fuzzing::bytesOfKeys(keys));
}

void writeKeySeeds() {
  namespace k = nytax::keys;
  writeKeySeed("new-return",
               {'1',     k::ENTER, 'R', 'O',      'B',    k::TAB, 'M',    'O',   k::TAB,
                k::PGDN, '5',      '2', '3',      '4',    '0',    k::TAB, k::F4, k::F2,
                'F',     'U',      'Z', k::ENTER, k::ESC, k::ESC, 'Y',    'Q',   k::ENTER});
  writeKeySeed("load-sample", {'2', k::ENTER, 'Y', k::ENTER, k::F8, k::PGDN, k::ESC, k::END, k::F6,
                               k::ESC, k::F4, k::F2, k::ENTER, 'Y', k::ESC, 'Y', 'Q', k::ENTER});
  writeKeySeed("prime-sample", {'1', k::ENTER, k::F3, 'Y', k::ENTER, k::F4, k::PGDN, k::F9, k::F10,
                                'Y', 'Q', k::ENTER});
  writeKeySeed("nonresident", {'N', k::ENTER, k::PGDN, k::F5, '1', '2', '+', '3', k::ENTER, k::F9,
                               k::ESC, k::F1, k::ESC, k::F10, 'Y', 'Q', k::ENTER});
  writeKeySeed("setup", {'4', k::ENTER, 'C', ':', '\\', k::TAB, k::TAB, 'Y', k::PGDN, k::F10, 'Q',
                         k::ENTER});
  writeKeySeed("delete-and-restore", {'3', k::ENTER, '6', k::ENTER, 'Y', k::ENTER, 'Y', '7',
                                      k::ENTER, 'Y', k::ENTER, 'Q', k::ENTER});
}

// Every golden print run, its format to be told from the stream, in one block and byte by
// byte.
void writeStreamSeeds() {
  const fs::path golden(NYTAX_GOLDEN_PRINT_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(golden)) {
    if (entry.path().extension() != ".LDT") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string stream{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string name = fs::relative(entry.path(), golden).replace_extension().string();
    std::string seedName = name;
    for (char& c : seedName) c = c == '/' ? '-' : c;
    writeSeed("print_stream", seedName, std::string(1, '\0') + stream);
  }
  writeSeed("print_stream", "escp-bytewise",
            std::string(1, '\x15') + "\x1b@\r\n  TAX \x1b-1DUE\x1b-0\x0fNOTE\x12\f");
  writeSeed("print_stream", "pcl-bytewise",
            std::string(1, '\x16') +
                "\x1b"
                "E\x1b&l6d3e66p66f0L\x1b&a2r5CTAX\x1b&k7HNOTE\f");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nytax89-fuzz-seeds OUT\n");
    return 2;
  }
  outputFolder = argv[1];
  try {
    writeReturnSeeds();
    writeFederalSeeds();
    writeScreenSeeds();
    writeOptionSeeds();
    writeAmountSeeds();
    writeKeySeeds();
    writeStreamSeeds();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nytax89-fuzz-seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
