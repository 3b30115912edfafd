#include "screens/screen_compiler.h"

#include <gtest/gtest.h>

#include <string>

namespace nytax::screens {
namespace {

std::string errorsOf(const CompiledScreen& compiled) {
  std::string out;
  for (const Diagnostic& d : compiled.errors) out += formatDiagnostic(d) + "\n";
  return out;
}

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

constexpr char kTwoPages[] = R"(# a question page and a result page
form 0

page 16
12!|  Delete the return?  _
field 0 Y 1

page 17 display
 3*|Line 5 ==> ________    ----------
 4 |a<b \_ \\
field 1 $ 8 calc skip label 5 support 2
field 2 A 3 skip label "L 1" at 20,70
)";

TEST(ScreenCompiler, CompilesPagesTextsAndFieldsToTheirRecords) {
  const CompiledScreen compiled = compileScreenSource(kTwoPages, "two.src");
  ASSERT_EQ(errorsOf(compiled), "");
  const std::string expected =
      bytes({'-', 16, 12, 3, 2, 'T'}) + "Delete the return?" +
      bytes({0xFF, 12, 23, '0', 'Y', 'N', 1, 0xFF, '-', 17, 3, 1, 1, 'T'}) + "Line 5 ^" +
      bytes({0xFF, 3, 24, 1, 'T', '<', 10, '-', 0xFF, 4, 1, 0, 'T', 'a', '<', 1, '<'}) + "b _ \\" +
      bytes({0xFF, 3, 12, '1', '$', 'Y', 8, 2, '5', 0xFF}) + bytes({20, 70, '0', 'A', 'Y', 3, 0}) +
      "L 1" + bytes({0xFF});
  EXPECT_EQ(compiled.bytes, expected);
}

TEST(ScreenCompiler, FieldsSideBySideShareOneMarkerAndTakeTheirRowsInOrder) {
  const CompiledScreen compiled = compileScreenSource(R"(form 0
page 2
 5 |Name ______  __
field 1 A 4
field 0 B 1
field 2 B 1
field 3 I 2
)",
                                                      "side.src");
  ASSERT_EQ(errorsOf(compiled), "");
  // Field rows 0..3 in row order; the run of six marks holds rows 1, 0 and 2 as written.
  const std::string expected =
      bytes({'-', 2, 5, 1, 0, 'T'}) + "Name" + bytes({0xFF, 5, 10, '0', 'B', 'N', 1, 0xFF}) +
      bytes({5, 6, '0', 'A', 'N', 4, 0xFF}) + bytes({5, 11, '0', 'B', 'N', 1, 0xFF}) +
      bytes({5, 14, '0', 'I', 'N', 2, 0xFF});
  EXPECT_EQ(compiled.bytes, expected);
}

TEST(ScreenCompiler, DecompiledFileReadsLikeTheScreenAndCompilesToTheSameBytes) {
  const CompiledScreen compiled = compileScreenSource(kTwoPages, "two.src");
  ASSERT_EQ(errorsOf(compiled), "");
  std::vector<Diagnostic> errors;
  const std::string text = decompileScreenFile(compiled.bytes, "two.S89", 0, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(text, R"(form 0

page 16
12 |                      _
12!|  Delete the return?
field 0 Y 1

page 17 display
 3 |           ________
 3*|Line 5 ==>
 3*|                       ----------
 4 |a<b \_ \\
20 |                                                                     ___
field 1 $ 8 calc skip label 5 support 2
field 2 A 3 skip label "L 1"
)");
  const CompiledScreen again = compileScreenSource(text, "again.src");
  ASSERT_EQ(errorsOf(again), "");
  EXPECT_EQ(again.bytes, compiled.bytes);
}

TEST(ScreenCompiler, BoxDrawingGlyphsBecomePcBytesAndComeBackAsGlyphs) {
  const std::string source = "form 0\n\npage 1\n 2 |╔══╗ é½ _\nfield 0 B 1\n";
  const CompiledScreen compiled = compileScreenSource(source, "box.src");
  ASSERT_EQ(errorsOf(compiled), "");
  EXPECT_EQ(compiled.bytes.substr(0, 13),
            bytes({'-', 1, 2, 1, 0, 'T', 0xC9, 0xCD, 0xCD, 0xBB, ' ', 0x82, 0xAB}));
  std::vector<Diagnostic> errors;
  const std::string text = decompileScreenFile(compiled.bytes, "box.S89", 0, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_NE(text.find(" 2 |╔══╗ é½"), std::string::npos) << text;
  EXPECT_EQ(compileScreenSource(text, "again.src").bytes, compiled.bytes);
}

TEST(ScreenCompiler, DecompileReportsARecordCutShort) {
  std::vector<Diagnostic> errors;
  decompileScreenFile(bytes({'-', 1, 3, 4, '0', 'A', 'N', 5}), "cut.S89", 0, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(formatDiagnostic(errors[0]), "cut.S89:2: the file ends inside a record at byte 2");
}

TEST(ScreenCompiler, DecompileKeepsASupportOfZeroWithoutLabel) {
  const std::string file =
      bytes({'-', 1, 3, 1, 0, 'T', 'x', 0xFF, 3, 4, '0', 'N', 'N', 5, 0, 0xFF});
  std::vector<Diagnostic> errors;
  const std::string text = decompileScreenFile(file, "zero.S89", 0, errors);
  EXPECT_NE(text.find("field 0 N 5 support 0\n"), std::string::npos) << text;
  EXPECT_EQ(compileScreenSource(text, "zero.src").bytes, file);
}

}  // namespace
}  // namespace nytax::screens
