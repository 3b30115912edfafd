#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace nytax::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string writtenString(std::string_view text) {
  std::ostringstream out;
  JsonOutput(out, true).string(text);
  return out.str();
}

// The quote, the backslash and the control characters are escaped, in the short form where
// JSON has one; everything else, UTF-8 and DEL included, is written as it is. The texts of
// more than eight bytes have their escapes at the edges of a piece of eight.
TEST(JsonOutputTest, StringsEscapeOnlyWhatJsonRequires) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\TEMP!.S89", R"("C:\\TEMP!.S89")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string_view("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"/\x7f", "\"/\x7f\""},
      {"CAF\u00C9 \u2500\u2502 \u00A3", "\"CAF\u00C9 \u2500\u2502 \u00A3\""},
      {"0123456\"", R"("0123456\"")"},
      {"01234567\"", R"("01234567\"")"},
      {"\x1b"
       "234567890123456\\",
       R"("\u001b234567890123456\\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(writtenString(c.text), c.json) << c.json;
}

// Every ASCII byte, alone and within a longer text, as the JSON library that `import` reads
// documents with writes it.
TEST(JsonOutputTest, EveryAsciiByteIsWrittenAsTheJsonLibraryWritesIt) {
  for (int byte = 0; byte < 0x80; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    const std::string within = "line " + alone + " of the form";
    EXPECT_EQ(writtenString(alone), Json(alone).dump()) << "byte " << byte;
    EXPECT_EQ(writtenString(within), Json(within).dump()) << "byte " << byte;
  }
}

void writeEveryKindOfValue(JsonOutput& json) {
  json.beginObject();
  json.key("lowest");
  json.number(std::numeric_limits<int64_t>::min());
  json.key("values");
  json.beginArray();
  json.number(0);
  json.boolean(true);
  json.boolean(false);
  json.null();
  json.beginArray();
  json.endArray();
  json.beginObject();
  json.key("text");
  json.string("x");
  json.endObject();
  json.endArray();
  json.key("none");
  json.beginObject();
  json.endObject();
  json.key("highest");
  json.number(std::numeric_limits<int64_t>::max());
  json.endObject();
  json.finishDocument();
}

// Nested and empty containers in each form, which is what the JSON library's own dump of
// the parsed document gives, with two blanks of indent or none.
TEST(JsonOutputTest, DocumentsAreLaidOutIndentedOrOnOneLine) {
  const struct {
    bool oneLine;
    std::string_view text;
  } cases[] = {
      {false, R"({
  "lowest": -9223372036854775808,
  "values": [
    0,
    true,
    false,
    null,
    [],
    {
      "text": "x"
    }
  ],
  "none": {},
  "highest": 9223372036854775807
}
)"},
      {true,
       R"({"lowest":-9223372036854775808,"values":[0,true,false,null,[],{"text":"x"}],"none":{},"highest":9223372036854775807})"
       "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    JsonOutput json(out, c.oneLine);
    writeEveryKindOfValue(json);
    EXPECT_EQ(out.str(), c.text);
    EXPECT_EQ(Json::parse(out.str()).dump(c.oneLine ? -1 : 2) + "\n", out.str());
  }
}

// A document and a text each larger than the buffer reach the stream whole and in order.
TEST(JsonOutputTest, WhatExceedsTheBufferIsWrittenWhole) {
  Json expected = Json::array();
  for (int i = 0; i < 20000; ++i) expected.push_back("line " + std::to_string(i));
  expected.push_back(std::string(100000, '"'));
  std::ostringstream out;
  {
    JsonOutput json(out, false);
    json.beginArray();
    for (const Json& item : expected) json.string(item.get<std::string>());
    json.endArray();
  }
  EXPECT_EQ(out.str(), expected.dump(2));
}

// A document left unfinished, as when a copy of a return cannot be read, stays as far as it
// was written, unclosed, on a line of its own; the next starts afresh at the top level.
TEST(JsonOutputTest, TheNextDocumentStartsAfreshAfterAnUnfinishedOne) {
  std::ostringstream out;
  JsonOutput json(out, true);
  json.startDocument();
  json.beginObject();
  json.key("copies");
  json.beginArray();
  json.number(1);
  json.abandonDocument();
  json.startDocument();
  json.beginObject();
  json.key("name");
  json.string("LAST");
  json.endObject();
  json.finishDocument();
  EXPECT_EQ(out.str(), "{\"copies\":[1\n{\"name\":\"LAST\"}\n");
}

}  // namespace
}  // namespace nytax::cli
