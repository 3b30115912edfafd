// Every page of every shipped screen, drawn as form entry draws it for a new copy: nothing
// may cover anything else, a form's page stays in the work area and leaves the marks their
// cells, and the labels of all forms fit the label pool together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/screen_tables.h"
#include "screens/field_reference.h"
#include "screens/page_render.h"
#include "screens/page_zones.h"
#include "screens/screen_checks.h"
#include "screens/screen_file_codec.h"

namespace nytax::screens {
namespace {

std::string builtFile(const std::string& name) {
  std::ifstream in(std::string(NYTAX_BUILD_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ShippedScreen {
  CatalogueEntry form;
  ScreenSource source;
};

// The screens the build compiled, one per catalogue line that has a screen file.
std::vector<ShippedScreen> shippedScreens() {
  std::vector<ShippedScreen> screens;
  for (const CatalogueEntry& entry : parseCatalogueEntries(builtFile("NYFORMS.S89"))) {
    const std::string file = entry.baseName + ".S89";
    if (entry.baseName.empty() ||
        !std::filesystem::exists(std::string(NYTAX_BUILD_DATA_DIR) + "/" + file)) {
      continue;
    }
    std::vector<Diagnostic> errors;
    ScreenSource source = decodeScreenFile(builtFile(file), file, entry.type, errors);
    EXPECT_TRUE(errors.empty()) << file;
    screens.push_back({entry, std::move(source)});
  }
  return screens;
}

std::string faultsOf(const std::vector<Diagnostic>& faults) {
  std::string out;
  for (const Diagnostic& d : faults) out += formatDiagnostic(d) + "\n";
  return out;
}

// Each text and each empty field must still show whole where it stands once the page is
// drawn: nothing drawn later covered it.
void expectDrawnWhole(const RenderedScreen& screen, const SourcePage& page,
                      const std::string& where) {
  for (const SourceText& text : page.texts) {
    EXPECT_EQ(screen[text.row - 1].substr(text.column - 1, text.text.size()), text.text)
        << where << ": the text at row " << text.row << " column " << text.column;
  }
  for (const SourceField& field : page.fields) {
    const std::string shown = screen[field.row - 1].substr(field.column - 1, field.width);
    if (field.kind == 'A') {
      EXPECT_EQ(shown, std::string(field.width, '_')) << where << ": field " << field.index;
    }
    if (field.column > MARK_CELLS) {
      const std::string marks = screen[field.row - 1].substr(field.column - 1 - MARK_CELLS, 3);
      EXPECT_TRUE(marks == "   " || marks == "C  ")
          << where << ": field " << field.index << " has \"" << marks << "\" on its left";
    }
  }
}

TEST(ShippedFormsRender, EveryPageDrawsCleanlyInItsZone) {
  const std::vector<ShippedScreen> screens = shippedScreens();
  ASSERT_FALSE(screens.empty());
  ASSERT_EQ(screens.front().form.type, 0) << "the main screen frames the forms";
  const ScreenSource& frame = screens.front().source;
  std::vector<ScreenSource> sources;
  for (const ShippedScreen& shipped : screens) {
    const ScreenSource& source = shipped.source;
    sources.push_back(source);
    RenderOptions options;
    options.title = shipped.form.title;
    options.frame = &frame;
    // The same pages without their texts and fields: what form entry draws around them
    // (frame, title, page counter and key bar).
    ScreenSource bare = source;
    for (SourcePage& page : bare.pages) {
      page.texts.clear();
      page.fields.clear();
    }
    for (size_t i = 0; i < source.pages.size(); ++i) {
      const SourcePage& page = source.pages[i];
      const std::string where = shipped.form.baseName + " page " + std::to_string(page.number);
      EXPECT_EQ(faultsOf(checkPageZones(source, page)), "") << where;
      if (source.formType == 0) continue;  // its pages are dialogs, not framed form pages
      const RenderedScreen screen = renderFormPage(source, i, options);
      const RenderedScreen around = renderFormPage(bare, i, options);
      expectDrawnWhole(screen, page, where);
      for (int row : {1, 2, WORK_AREA_BOTTOM + 1, 24, 25}) {
        EXPECT_EQ(screen[row - 1], around[row - 1]) << where << ": row " << row;
      }
    }
  }
  EXPECT_EQ(faultsOf(checkLabelPool(sources)), "");
}

// A terminal of 24 rows shows every screen without the separator under the title, so no
// page but the frame may put anything on that row, and the frame only its rule.
TEST(ShippedFormsRender, OnlyTheFrameDrawsOnTheSeparatorRow) {
  constexpr int SEPARATOR_ROW = 2;
  constexpr int FRAME_PAGE = 1;
  const std::vector<ShippedScreen> screens = shippedScreens();
  ASSERT_FALSE(screens.empty());
  bool ruleSeen = false;
  for (const ShippedScreen& shipped : screens) {
    for (const SourcePage& page : shipped.source.pages) {
      const std::string where = shipped.form.baseName + " page " + std::to_string(page.number);
      const bool frame = shipped.form.type == 0 && page.number == FRAME_PAGE;
      for (const SourceText& text : page.texts) {
        if (text.row != SEPARATOR_ROW) continue;
        EXPECT_TRUE(frame) << where << ": a text on the separator row";
        EXPECT_EQ(text.text.find_first_not_of('\xCD'), std::string::npos) << where;
        ruleSeen = ruleSeen || frame;
      }
      for (const SourceField& field : page.fields) {
        EXPECT_FALSE(field.row == SEPARATOR_ROW && field.width > 0)
            << where << ": field " << field.index << " on the separator row";
      }
    }
  }
  EXPECT_TRUE(ruleSeen) << "the frame draws the separator";
}

}  // namespace
}  // namespace nytax::screens
