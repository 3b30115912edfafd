/*
 * Compiles short layout sources to bytes, prints bytes back to source, and compares both with
 * results written out by hand. Sources go through compile and printed files through
 * printLayoutFile, both with the form SMALL that finderOf supplies, so no form file is read.
 * Faults are compared as formatted text with their file and position. Where exact bytes would hide
 * the point, two small readers walk the compiled file as the printer would and tell which markers
 * and characters come out.
 */
#include "layouts/layout_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nytax::layouts {
namespace {

// A small form: an amount, a check box, a yes/no answer and a text.
LayoutForm smallForm(int formType) {
  // The tests below lean on these rows: the 12 of row 0 makes "at 70 field 0" end at column 82,
  // rows 1 and 2 have kinds a box may mark, and the last key gives "its rows are 0 to 3".
  LayoutForm form;
  form.formType = formType;
  form.rows[0] = {'$', 12, "1"};
  form.rows[1] = {'B', 1, "X"};
  form.rows[2] = {'Y', 1, std::nullopt};
  form.rows[3] = {'A', 10, std::nullopt};
  return form;
}

FormFinder finderOf(int formType) {
  // The form type is captured by value, so the finder stays usable after this function returns.
  // For another name the error text is set along with the empty result, and the compiler reports
  // it at the form line: "small.layout:1: no form OTHER".
  return [formType](const std::string& name, std::string& error) -> std::optional<LayoutForm> {
    if (name != "SMALL") {
      error = "no form " + name;
      return std::nullopt;
    }
    return smallForm(formType);
  };
}

std::string errorsOf(const CompiledLayout& compiled) {
  // An empty result means no fault; otherwise the first fault stands first, which the refusal test
  // relies on.
  std::string out;
  for (const Diagnostic& d : compiled.errors) out += screens::formatDiagnostic(d) + "\n";
  return out;
}

std::string bytes(std::initializer_list<int> values) {
  // Built byte by byte so that zeros and values over 127 can be written as plain numbers; a string
  // literal taken as a C string would end at the first zero.
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

CompiledLayout compile(const std::string& text, int formType = 8) {
  return compileLayoutSource(text, "small.layout", finderOf(formType));
}

// Reads a layout as the printer does for a variant no section has: every byte is skipped,
// and only the section markers are seen. A "/" takes the byte after it; two make a marker,
// which takes its variant and the byte after that.
std::string markersSeenWhileSkipping(const std::string& file) {
  std::string seen;
  size_t i = 0;
  while (i < file.size()) {
    if (file[i] == '/' && i + 1 < file.size()) {
      if (file[i + 1] == '/' && i + 2 < file.size()) {
        seen += file[i + 2];
        // The step of 4 also takes the byte after the variant. In "//4//1" that is the first slash
        // of the second marker, leaving "/1" to pass as a lone slash and its byte, so the 1 would
        // never be seen.
        i += 4;
        continue;
      }
      i += 2;
      continue;
    }
    ++i;
  }
  return seen;
}

// The characters the printer gets from a layout for a variant, read as it reads: a "/" takes
// the byte after it, two make a marker; commands are passed over with their arguments, and
// repeats give their characters.
std::string textPrintedFor(const std::string& file, char variant) {
  char section = 0;
  std::string out;
  size_t i = 0;
  // Bytes are widened unsigned so that the commands compare as 220 and up, and -1 marks the end of
  // the file without clashing with a byte.
  auto next = [&]() -> int { return i < file.size() ? static_cast<uint8_t>(file[i++]) : -1; };
  while (i < file.size()) {
    int b = next();
    if (b == '/') {
      b = next();
      if (b == '/') {
        section = static_cast<char>(next());
        // The byte after the variant is handled below as the first byte of the new section; in
        // "//1" and 228 it is the page command.
        b = next();
      } else if (section == variant) {
        // A lone slash is printed, then the byte it took is handled below as usual. So "a", "/",
        // 255, "/", "b" gives "a//b": 255 prints nothing and only keeps the slashes apart.
        out += '/';
      }
      if (b < 0) break;
    }
    // In other sections arguments are not stepped over, so a column or a count of 47 is read here
    // as a slash. That is why the compiler must part such bytes from a slash that follows.
    if (section != variant) continue;
    if (b < 220) {
      out += static_cast<char>(b);
    } else if (b == 223 || b == 225 || b == 243 || b == 228) {
      // The argument is dropped, so a column 47 in the wanted section is not taken for a printed
      // slash.
      next();
    } else if (b == 226) {
      i += 3;  // the field row, the byte the printer skips and the box's character
    } else if (b == 227) {
      for (int c = next(); c >= 0 && c != '*'; c = next()) {
      }
    } else if (b == 242) {
      // The character is read in its own statement because the order in which call arguments are
      // evaluated is not fixed. The stored count is one less than the characters printed: 2 gives
      // three.
      const int character = next();
      out += std::string(static_cast<size_t>(next() + 1), static_cast<char>(character));
    }
  }
  return out;
}

TEST(LayoutCompiler, CompilesSectionsPagesLinesAndItemsToTheirCommands) {
  const CompiledLayout compiled = compile(R"(# a comment
form SMALL
section 1
page 1
line 1 at 3 "Total é" field 0   # the total
line 3 box 1 "X" keyword SSN repeat "-" 3 condensed end-condensed
section 4
page A
line 2 at 5 field 3
)");
  ASSERT_EQ(errorsOf(compiled), "");
  const std::string expected = "//1" + bytes({228, '1', 223, 3}) + "Total " + bytes({0x82}) +
                               bytes({225, 0, 221, 221, 226, 1, ' ', 'X', 227}) + "SSN*" +
                               bytes({242, '-', 2, 229, 230, 240}) + "//4" + bytes({228, 'A', 27}) +
                               "&a1R" + bytes({27}) + "&a4C" + bytes({225, 3, 240});
  EXPECT_EQ(compiled.bytes, expected);
}

TEST(LayoutCompiler, RepeatedLineContinuesTheSameLineAndAnEmptyLastLineIsKept) {
  const CompiledLayout compiled = compile(R"(form SMALL
section 2
page 1
line 2 "a"
line 2 "b"
line 4
)");
  ASSERT_EQ(errorsOf(compiled), "");
  EXPECT_EQ(compiled.bytes, "//2" + bytes({228, '1', 221, 'a', 'b', 221, 221, 240}));
}

TEST(LayoutCompiler, SlashesThatWouldMeetAreKeptApartSoOnlyTheMarkersReadAsSections) {
  const CompiledLayout compiled = compile(R"(form SMALL
section 1
page 1
line 1 "a//b" at 47 "/x"
line 2 repeat "/" 48 "/" field 3 "/"
section 2
page 1
line 1 at 47
section 3
page 1
line 1 "x/"
section 4
section 1
)");
  ASSERT_EQ(errorsOf(compiled), "");
  // Section 4 is empty and section 1 comes again right after it, so this also proves that the skip
  // after the 4 does not swallow the next marker.
  EXPECT_EQ(markersSeenWhileSkipping(compiled.bytes), "12341");
  // The 50 slashes are 48 from the repeat, one from the text after it and one after the field. A
  // repeat of 48 would store the count 47, which is itself a slash and would form a marker with
  // the character before it.
  EXPECT_EQ(textPrintedFor(compiled.bytes, '1'), "a//b/x" + std::string(50, '/'));
  EXPECT_EQ(textPrintedFor(compiled.bytes, '2'), "");
  EXPECT_EQ(textPrintedFor(compiled.bytes, '3'), "x/");
  // The "//" of the text is a slash, nothing, a slash; the column 47 and the text's slash
  // are kept apart; 48 slashes are 47 repeated and one written.
  const std::string lines = bytes({'a', '/', 255, '/', 'b', 223, 47,  255, '/', 'x', 221,
                                   242, '/', 46,  '/', 255, '/', 225, 3,   '/', 240});
  EXPECT_NE(compiled.bytes.find(lines), std::string::npos);
}

TEST(LayoutCompiler, PrintedFileCompilesBackToTheSameBytes) {
  const CompiledLayout compiled = compile(R"(form SMALL
section 1
page 1
line 1 at 3 "Ünit \"q\" \\ a//b" field 0 at 47 "/"
line 4 box 1 "X" box 2 "Y" keyword SSN underline repeat "/" 48 end-underline reset
line 9
page 2
line 66 at 70 keyword SS2
section 3
page 1
line 2 "\e(s3B" double-strike "x" raw 248 "°" subscript end-script superscript
section 4
page 1
line 63 at 80 "!"
)");
  ASSERT_EQ(errorsOf(compiled), "");
  std::vector<Diagnostic> errors;
  const std::string printed =
      printLayoutFile(compiled.bytes, "SMALL.P89", "SMALL", finderOf(8), errors);
  // The message is built only when the check fails, so front() is never called on an empty list.
  ASSERT_TRUE(errors.empty()) << screens::formatDiagnostic(errors.front());
  const CompiledLayout again = compile(printed);
  ASSERT_EQ(errorsOf(again), "") << printed;
  // Bytes are compared and not source texts, since blank lines and comments leave no trace in the
  // file.
  EXPECT_EQ(again.bytes, compiled.bytes) << printed;
  EXPECT_NE(printed.find("line 4 box 1 \"X\" box 2 \"Y\" keyword SSN underline"), std::string::npos)
      << printed;
}

// The expected error is only the beginning of the message, so a case may stop early, as the one
// for byte 255 does.
struct Refusal {
  const char* what;
  int formType;
  const char* source;
  const char* error;  // the first fault, as "file:line: message"
};

const Refusal kRefusals[] = {
    {"a field row the form lacks", 8, "form SMALL\nsection 1\npage 1\nline 1 field 4\n",
     "small.layout:4: form SMALL has no field row 4 (its rows are 0 to 3)"},
    {"a box on a row the form lacks", 8, "form SMALL\nsection 1\npage 1\nline 1 box 9 \"X\"\n",
     "small.layout:4: form SMALL has no field row 9"},
    {"a field named by a word", 8, "form SMALL\nsection 1\npage 1\nline 1 field wages\n",
     "small.layout:4: \"wages\" names no field of form SMALL"},
    {"a text character that reads as a command", 8,
     "form SMALL\nsection 3\npage 1\nline 1 \"a▄b\"\n",
     "small.layout:4: the character \"▄\" (byte 220) would read as a layout command"},
    {"the command 255 in text", 8, "form SMALL\nsection 1\npage 1\n\nline 2 \"\\xFF\"\n",
     "small.layout:5: the character"},
    {"a zero byte in text", 8, "form SMALL\nsection 1\npage 1\nline 1 \"a\\x00\"\n",
     "small.layout:4: a zero byte in a text"},
    {"a raw code in a line-composed section", 8, "form SMALL\nsection 2\npage 1\nline 1 raw 244\n",
     "small.layout:4: raw 244 is sent at once in section 2"},
    {"a character sent raw in a line-composed section", 8,
     "form SMALL\nsection 1\npage 1\nline 1 \"90°\"\n",
     "small.layout:4: the character \"°\" (byte 248) is sent at once in section 1"},
    {"raw of a byte that is no raw code", 8, "form SMALL\nsection 3\npage 1\nline 1 raw 225\n",
     "small.layout:4: raw takes 222, 224 or 244 to 254"},
    {"an unknown keyword", 8, "form SMALL\nsection 1\npage 1\nline 1 keyword NAMES\n",
     "small.layout:4: unknown keyword NAMES"},
    {"a keyword over 5 characters", 8, "form SMALL\nsection 1\npage 1\nline 1 keyword ADDRESS\n",
     "small.layout:4: keyword ADDRESS is longer than 5 characters"},
    {"D214 on a form without its amount", 8, "form SMALL\nsection 1\npage 1\nline 1 keyword D214\n",
     "small.layout:4: keyword D214 prints an amount of forms 2, 4 and 9 only, not of form 8"},
    {"a line past column 80", 8, "form SMALL\nsection 1\npage 1\nline 1 at 70 field 0\n",
     "small.layout:4: line 1 is printed to column 82, past column 80"},
    {"a column past 80", 8, "form SMALL\nsection 3\npage 1\nline 1 at 81\n",
     "small.layout:4: at 81 is past column 80"},
    {"printer codes beyond the line buffer", 8,
     "form SMALL\nsection 1\npage 1\nline 1 at 80 \"x\" reset reset reset reset reset reset "
     "reset reset reset reset\n",
     "small.layout:4: line 1 holds 120 bytes of printer codes, more than its line buffer"},
    {"a page of 67 lines", 8, "form SMALL\nsection 1\npage 1\nline 67 \"x\"\n",
     "small.layout:4: line 67: a page of section 1 has at most 66 lines"},
    {"a PCL page past its 63 lines", 8, "form SMALL\nsection 4\npage 1\nline 64 \"x\"\n",
     "small.layout:4: line 64: a page of section 4 has at most 63 lines"},
    {"a page before the first section", 8, "form SMALL\npage 1\nsection 1\n",
     "small.layout:2: a page before the first section: a layout opens with its section"},
    {"a layout without a section", 8, "form SMALL\n\n",
     "small.layout:2: the layout has no section"},
    {"a box on an amount", 8, "form SMALL\nsection 1\npage 1\nline 1 box 0 \"X\"\n",
     "small.layout:4: box on field row 0 of kind $: a box marks a B or Y field"},
    {"lines going up the page", 8, "form SMALL\nsection 1\npage 1\nline 5\nline 4\n",
     "small.layout:5: line 4 comes after line 5 of its page"},
    {"an unknown form", 8, "form OTHER\nsection 1\n", "small.layout:1: no form OTHER"},
    {"a character the PC lacks", 8, "form SMALL\nsection 1\npage 1\nline 1 \"€\"\n",
     "small.layout:4: the character \"€\" has no place in the PC character set"},
};

TEST(LayoutCompiler, RefusesFaultsWithTheirFileAndLine) {
  for (const Refusal& refusal : kRefusals) {
    const CompiledLayout compiled = compile(refusal.source, refusal.formType);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(errorsOf(compiled).rfind(refusal.error, 0), 0u) << refusal.what << ":\n"
                                                              << errorsOf(compiled);
    // A faulty source must give no bytes at all, not the part compiled before the fault.
    EXPECT_TRUE(compiled.bytes.empty()) << refusal.what;
  }
}

TEST(LayoutCompiler, D214IsAcceptedOnTheFormsThatHoldItsAmount) {
  // The rows are the same as for the refused form 8, so the form type alone decides.
  for (int formType : {2, 4, 9}) {
    const CompiledLayout compiled =
        compile("form SMALL\nsection 1\npage 1\nline 1 keyword D214\n", formType);
    EXPECT_EQ(errorsOf(compiled), "") << formType;
  }
}

TEST(LayoutCompiler, PrintRefusesBytesNoSourceWrites) {
  const struct {
    const char* what;
    // A std::string and not a C string, since the case for command 243 holds a zero byte.
    std::string file;
    const char* error;
  } cases[] = {
      {"no opening marker", bytes({228, '1', 240}),
       "F.P89:0: byte 0: the file does not open with a section marker"},
      {"a page left open", "//1" + bytes({228, '1', 'a'}),
       "F.P89:6: byte 6: the file ends inside a page"},
      {"command 243", "//1" + bytes({228, '1', 243, 0, 240}),
       "F.P89:5: byte 5: command 243 is not written by the layout sources"},
  };
  for (const auto& c : cases) {
    std::vector<Diagnostic> errors;
    printLayoutFile(c.file, "F.P89", "SMALL", finderOf(8), errors);
    // The position in these messages is a byte offset, not a line. An unclosed page is reported at
    // the file's length: three marker bytes, the page command, its "1" and the "a" make 6.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(screens::formatDiagnostic(errors.front()), c.error) << c.what;
  }
}

// Bytes the decoder reads but whose printed source would not compile, or would compile to
// other bytes, are refused at the byte they come from: print never shows a source that is
// not the file.
TEST(LayoutCompiler, PrintRefusesWhatItCannotPrintBackToTheSameBytes) {
  // The sequence counts columns from zero, so 99 is "at 100" in a source. It starts at byte 10,
  // after the marker, the page and the five bytes of the row sequence.
  const std::string pclColumn = "\x1b&a99C";
  const struct {
    const char* what;
    std::string file;
    const char* error;
  } cases[] = {
      {"a PCL column past 80",
       "//4" + bytes({228, '1'}) + "\x1b&a0R" + pclColumn + "x" + bytes({240}),
       "F.P89:10: byte 10: cannot be printed as a source: at 100 is past column 80"},
      {"a raw byte in a composed line", "//1" + bytes({228, '1', 'a', 250, 240}),
       "F.P89:6: byte 6: cannot be printed as a source: raw 250 is sent at once in section 1, "
       "ahead of the line it stands in"},
      {"a field row the form lacks", "//1" + bytes({228, '1', 225, 9, 240}),
       "F.P89:5: byte 5: cannot be printed as a source: form SMALL has no field row 9 (its "
       "rows are 0 to 3)"},
      {"an unknown keyword", "//1" + bytes({228, '1', 227, 'N', 'O', '*', 240}),
       "F.P89:5: byte 5: cannot be printed as a source: unknown keyword NO"},
      {"a repeat whose count meets its slash", "//1" + bytes({228, '1', 242, '/', 47, 240}),
       "F.P89:7: byte 7: cannot be printed as a source: the byte 47 would be compiled from it "
       "otherwise"},
  };
  for (const auto& c : cases) {
    std::vector<Diagnostic> errors;
    // In the repeat case the bytes 242, "/", 47 mean 48 slashes, which the compiler writes as 47
    // repeated and one more. The count would come back as 46, so byte 7 is named, the first that
    // differs.
    EXPECT_EQ(printLayoutFile(c.file, "F.P89", "SMALL", finderOf(8), errors), "") << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(screens::formatDiagnostic(errors.front()), c.error) << c.what;
  }
}

TEST(LayoutCompiler, LayoutFileNamesGiveTheirForm) {
  // The folder and extension are dropped, a leading "DOT" or "HP" is cut off, and lower case is
  // raised, so "hpi201a.p89" gives I201A.
  EXPECT_EQ(formOfLayoutFile("data/IT201.P89"), "IT201");
  EXPECT_EQ(formOfLayoutFile("DOTIT201.P89"), "IT201");
  EXPECT_EQ(formOfLayoutFile("/x/hpi201a.p89"), "I201A");
}

}  // namespace
}  // namespace nytax::layouts
