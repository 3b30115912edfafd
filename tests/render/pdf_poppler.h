#pragma once
// Reading a written PDF back with the poppler tools: its information (pdfinfo), its words
// with their boxes (pdftotext -bbox), its fonts (pdffonts) and a page's pixels (pdftoppm),
// and where a word stands on the printed page, in the columns and lines of the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "render/pdf_page_layout.h"

namespace nytax::testing {

inline std::string quotedPath(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What the shell command writes on its standard output.
inline std::string shellOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  if (!pipe) return output;
  char block[4096];
  size_t count = 0;
  while ((count = std::fread(block, 1, sizeof block, pipe.get())) > 0) output.append(block, count);
  return output;
}

// Standard output of the command, without its standard error.
inline std::string commandOutput(const std::string& command) {
  return shellOutput(command + " 2>/dev/null");
}

// Standard error of the command, without its standard output.
inline std::string commandErrors(const std::string& command) {
  return shellOutput(command + " 2>&1 >/dev/null");
}

inline std::map<std::string, std::string> pdfInfo(const std::filesystem::path& pdf) {
  std::map<std::string, std::string> info;
  std::istringstream lines(commandOutput("pdfinfo " + quotedPath(pdf)));
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return info;
}

struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;  // UTF-8

  // The column (from 1) of the word's first character and the line it stands on.
  int column() const {
    return static_cast<int>(std::lround((xMin - render::PDF_GRID_LEFT) /
                                        (render::GRID_COLUMN * render::PDF_SCALE))) +
           1;
  }
  int line() const {
    const double middle = (yMin + yMax) / 2;
    return static_cast<int>(std::floor((middle - render::PDF_GRID_TOP) /
                                       (render::GRID_LINE * render::PDF_SCALE))) +
           1;
  }
};

inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
  const std::string html = commandOutput("pdftotext -bbox " + quotedPath(pdf) + " -");
  static const std::regex element(
      "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
      "yMax=\"([-0-9.]+)\">([^<]*)</word>");
  std::vector<PdfWord> words;
  int page = 0;
  for (std::sregex_iterator it(html.begin(), html.end(), element), end; it != end; ++it) {
    const std::smatch& match = *it;
    if (!match[1].matched) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                     std::stod(match[4]), match[5]});
  }
  return words;
}

struct PdfFont {
  std::string name;
  bool embedded = false;
  bool subset = false;
  bool unicodeMap = false;
};

// The fonts pdffonts lists: a name, a type of one or two words, an encoding, then "yes" or
// "no" for embedded, subset and a Unicode map, and the object number.
inline std::vector<PdfFont> pdfFonts(const std::filesystem::path& pdf) {
  std::istringstream lines(commandOutput("pdffonts " + quotedPath(pdf)));
  std::vector<PdfFont> fonts;
  std::string line;
  for (int header = 0; header < 2 && std::getline(lines, line); ++header) {
  }
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> columns{std::istream_iterator<std::string>(words),
                                     std::istream_iterator<std::string>()};
    if (columns.size() < 7) continue;
    const size_t n = columns.size();
    fonts.push_back(
        {columns[0], columns[n - 5] == "yes", columns[n - 4] == "yes", columns[n - 3] == "yes"});
  }
  return fonts;
}

// Page 1 in grey at 72 pixels an inch, one pixel a point: rows of pixels, 0 black.
inline std::vector<std::vector<uint8_t>> firstPagePixels(const std::filesystem::path& pdf) {
  const std::filesystem::path root = pdf.parent_path() / (pdf.stem().string() + "-page1");
  commandOutput("pdftoppm -gray -r 72 -singlefile " + quotedPath(pdf) + " " + quotedPath(root));
  std::filesystem::path image = root;
  image += ".pgm";
  std::ifstream in(image, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  std::vector<std::vector<uint8_t>> rows;
  if (magic != "P5") return rows;
  for (int y = 0; y < height; ++y) {
    std::vector<uint8_t> row(static_cast<size_t>(width));
    in.read(reinterpret_cast<char*>(row.data()), width);
    rows.push_back(std::move(row));
  }
  std::filesystem::remove(image);
  return rows;
}

}  // namespace nytax::testing
