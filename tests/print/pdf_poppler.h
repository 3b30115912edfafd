#pragma once
// Reading a written PDF back with the poppler tools: its information (pdfinfo), its words
// with their boxes (pdftotext -bbox), its fonts (pdffonts) and a page's pixels (pdftoppm),
// and where a word stands on the printed page, in the columns and lines of the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "print/pdf_document.h"

namespace nytax::testing {

inline std::string quotedPath(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Standard output of the command; its standard error is dropped (pdftotext warns about
// the shape of the font's character map, which is no fault of the document).
inline std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"),
                                             pclose);
  std::string output;
  if (!pipe) return output;
  char block[4096];
  size_t count = 0;
  while ((count = std::fread(block, 1, sizeof block, pipe.get())) > 0) output.append(block, count);
  return output;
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
    return static_cast<int>(std::lround((xMin - print::PDF_LEFT_MARGIN) / 7.2)) + 1;
  }
  int line() const {
    return static_cast<int>(std::floor(((yMin + yMax) / 2 - print::PDF_TOP_MARGIN) / 12)) + 1;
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

inline std::string pdfFonts(const std::filesystem::path& pdf) {
  return commandOutput("pdffonts " + quotedPath(pdf));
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
