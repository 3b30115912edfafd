#pragma once
// Print runs whose every line is printed, for the PDF benchmarks: form texts, amounts,
// underlined captions, bold headings, condensed notes and box-drawing rules on all 66 lines
// of each page, as an ESC/P printer gets them.
#include <string>
#include <vector>

#include "render/pdf_sample_streams.h"

namespace nytax::bench {

inline std::vector<testing::Placement> densePages(int pages) {
  using testing::Mark;
  std::vector<testing::Placement> placements;
  for (int page = 1; page <= pages; ++page) {
    placements.push_back({page, 1, 1, "IT-201  RESIDENT INCOME TAX RETURN  1989", Mark::BOLD});
    for (int line = 2; line <= 66; ++line) {
      const std::string number = std::to_string(line);
      if (line % 11 == 0) {
        placements.push_back({page, line, 1, std::string(80, '\xc4')});
        continue;
      }
      placements.push_back(
          {page, line, 1, number + " WAGES, SALARIES, TIPS, ETC.", Mark::UNDERLINE});
      placements.push_back({page, line, 40, "\xb3 SEE INSTRUCTIONS", Mark::CONDENSED});
      placements.push_back({page, line, 66, "  12,345,6" + number.substr(0, 1) + ".00"});
    }
  }
  return placements;
}

inline std::string denseStream(int pages) { return testing::escPStream(densePages(pages)); }

}  // namespace nytax::bench
