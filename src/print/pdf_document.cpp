/*
 * Draws rendered pages into a PDF held in memory and returns its bytes or a reason for failure.
 * The fonts are loaded first, then each page gets its text and after that its underlines, and the
 * finished document is read back from the library's stream. Drawing calls are not checked one by
 * one: recordFault keeps the first error, and buildPdfDocument looks at it once after saving.
 * Positions arrive in render units from the top left and are turned into points from the bottom
 * left.
 */
#include "print/pdf_document.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>
#include <type_traits>

#include "render/pdf_text_runs.h"
#include "render/pdf_utf8.h"

namespace nytax::print {
namespace {

// Render units are divided by this to get points, of which an inch has 72.
constexpr double UNITS_PER_POINT = render::UNITS_PER_INCH / 72.0;
constexpr double FONT_SIZE = 12;
constexpr double SCRIPT_FONT_SIZE = 8;
// Baselines and the underline below the top of a line of 1/6 inch (12 points).
constexpr double BASELINE = 9;
// These distances are measured downward, so the smaller value puts a superscript higher on the
// line.
constexpr double SUPERSCRIPT_BASELINE = 5.5;
constexpr double SUBSCRIPT_BASELINE = 11;
constexpr double UNDERLINE = 10.5;
constexpr double UNDERLINE_THICKNESS = 0.6;

// The first fault the library reports; it keeps its own state, so one is enough to tell.
struct LibraryFault {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = 0;
};

// Returning normally lets the library call come back with its error, so later calls may fail as
// well. Only the first error is kept, since those after it may be mere consequences.
void recordFault(HPDF_STATUS error, HPDF_STATUS detail, void* userData) {
  auto* fault = static_cast<LibraryFault*>(userData);
  if (fault->error != HPDF_OK) return;
  fault->error = error;
  fault->detail = detail;
}

// Lets the unique_ptr free the document on every way out of buildPdfDocument, the early returns
// included.
struct DocumentRelease {
  void operator()(HPDF_Doc document) const { HPDF_Free(document); }
};
using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocumentRelease>;

struct Fonts {
  HPDF_Font regular = nullptr;
  HPDF_Font bold = nullptr;
  double advance = 0.6;  // of one character, in ems
};

std::string utf8(const std::u32string& text) {
  std::string bytes;
  for (char32_t glyph : text) render::appendUtf8(bytes, glyph);
  return bytes;
}

// HPDF_TRUE embeds the font in the document. Null means that the font could not be loaded, and the
// caller must check for it before drawing.
HPDF_Font loadFont(HPDF_Doc document, const std::filesystem::path& file) {
  const char* name = HPDF_LoadTTFontFromFile(document, file.c_str(), HPDF_TRUE);
  return name == nullptr ? nullptr : HPDF_GetFont(document, name, "UTF-8");
}

// The UTF-8 encoder has to be registered before a font is requested with it, so the order of these
// calls matters.
Fonts loadFonts(HPDF_Doc document, const PdfFontFiles& files) {
  HPDF_UseUTFEncodings(document);
  HPDF_SetCurrentEncoder(document, "UTF-8");
  Fonts fonts;
  fonts.regular = loadFont(document, files.regular);
  fonts.bold = loadFont(document, files.bold);
  if (fonts.regular != nullptr) {
    // The library gives widths in thousandths of an em, so 602 becomes 0.602. One digit can stand
    // for every character because the typeface has a fixed pitch.
    fonts.advance = HPDF_Font_GetUnicodeWidth(fonts.regular, U'0') / 1000.0;
  }
  return fonts;
}

// The tm fields count years from 1900 and months from 0, so time 0 turns from 70 and 0 into 1970
// and 1. The 'Z' marks the time as UTC, matching gmtime_r.
HPDF_Date pdfDate(std::time_t seconds) {
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  HPDF_Date date{};
  date.year = utc.tm_year + 1900;
  date.month = utc.tm_mon + 1;
  date.day = utc.tm_mday;
  date.hour = utc.tm_hour;
  date.minutes = utc.tm_min;
  date.seconds = utc.tm_sec;
  date.ind = 'Z';
  return date;
}

void describe(HPDF_Doc document, const PdfDocumentInfo& info) {
  HPDF_SetInfoAttr(document, HPDF_INFO_TITLE, info.title.c_str());
  HPDF_SetInfoAttr(document, HPDF_INFO_CREATOR, "nytax89");
  const HPDF_Date date = pdfDate(info.creationTime);
  // Both dates come from the caller's creation time and not from the clock, so they do not vary
  // between runs given the same time.
  HPDF_SetInfoDateAttr(document, HPDF_INFO_CREATION_DATE, date);
  HPDF_SetInfoDateAttr(document, HPDF_INFO_MOD_DATE, date);
}

// Distances from the top of the sheet become the PDF's, from its foot.
double pdfX(int32_t x) { return PDF_LEFT_MARGIN + x / UNITS_PER_POINT; }
// PDF heights grow upward, hence the subtractions. For a line one inch down with the normal
// baseline, 792 - 0 - 72 - 9 gives 711 points.
double pdfY(int32_t y, double belowLineTop) {
  return PDF_PAGE_HEIGHT - PDF_TOP_MARGIN - y / UNITS_PER_POINT - belowLineTop;
}

double baseline(render::ScriptPosition script) {
  switch (script) {
    case render::ScriptPosition::SUPERSCRIPT:
      return SUPERSCRIPT_BASELINE;
    case render::ScriptPosition::SUBSCRIPT:
      return SUBSCRIPT_BASELINE;
    case render::ScriptPosition::NONE:
      break;
  }
  return BASELINE;
}

// The text state is set only when it changes, which keeps the content streams small.
class TextWriter {
 public:
  TextWriter(HPDF_Page page, const Fonts& fonts) : page_(page), fonts_(fonts) {}

  // The scaling stretches or squeezes the glyphs to the run's pitch. At 1/10 inch a character
  // takes 7.2 points; with an advance of 0.6 em, size 12 is already 7.2 wide and gives 100
  // percent, while size 8 is 4.8 wide and gives 150.
  void show(const render::TextRun& run) {
    HPDF_Font font = run.bold ? fonts_.bold : fonts_.regular;
    const double size = run.script == render::ScriptPosition::NONE ? FONT_SIZE : SCRIPT_FONT_SIZE;
    if (font != font_ || size != size_) {
      HPDF_Page_SetFontAndSize(page_, font, static_cast<HPDF_REAL>(size));
      font_ = font;
      size_ = size;
    }
    // Characters advance by the pitch they were printed at, whatever the font size.
    const double scaling = run.width / UNITS_PER_POINT / (size * fonts_.advance) * 100;
    if (scaling != scaling_) {
      HPDF_Page_SetHorizontalScalling(page_, static_cast<HPDF_REAL>(scaling));
      scaling_ = scaling;
    }
    HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(pdfX(run.x)),
                      static_cast<HPDF_REAL>(pdfY(run.y, baseline(run.script))),
                      utf8(run.text).c_str());
  }

 private:
  HPDF_Page page_;
  // Held by reference, so the fonts must outlive the writer.
  const Fonts& fonts_;
  // No real run matches a null font and size 0, so the first run sets both.
  HPDF_Font font_ = nullptr;
  double size_ = 0;
  // A PDF page starts at 100 percent, so a first run at that scaling needs no command.
  double scaling_ = 100;
};

// The library accepts text output only between BeginText and EndText. A page without runs gets no
// text object at all.
void drawText(HPDF_Page page, const Fonts& fonts, const render::RenderedPage& rendered) {
  const std::vector<render::TextRun> runs = render::textRuns(rendered);
  if (runs.empty()) return;
  HPDF_Page_BeginText(page);
  TextWriter writer(page, fonts);
  for (const render::TextRun& run : runs) writer.show(run);
  HPDF_Page_EndText(page);
}

void drawUnderlines(HPDF_Page page, const render::RenderedPage& rendered) {
  const std::vector<render::UnderlineStroke> strokes = render::underlineStrokes(rendered);
  if (strokes.empty()) return;
  // The width must be set before the first MoveTo, because the library refuses it once a path is
  // begun.
  HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(UNDERLINE_THICKNESS));
  for (const render::UnderlineStroke& stroke : strokes) {
    const auto y = static_cast<HPDF_REAL>(pdfY(stroke.y, UNDERLINE));
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(pdfX(stroke.x)), y);
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(pdfX(stroke.endX)), y);
  }
  // All the strokes form one path, which is painted here in one go.
  HPDF_Page_Stroke(page);
}

void addPage(HPDF_Doc document, const Fonts& fonts, const render::RenderedPage& rendered) {
  HPDF_Page page = HPDF_AddPage(document);
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(PDF_PAGE_WIDTH));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(PDF_PAGE_HEIGHT));
  drawText(page, fonts, rendered);
  // Underlines are paths and cannot be drawn inside a text object, so they wait until drawText has
  // closed its own.
  drawUnderlines(page, rendered);
}

// An empty result means that saving failed; the caller treats it as a failure.
std::string savedBytes(HPDF_Doc document) {
  if (HPDF_SaveToStream(document) != HPDF_OK) return "";
  std::string bytes(HPDF_GetStreamSize(document), '\0');
  HPDF_UINT32 length = static_cast<HPDF_UINT32>(bytes.size());
  // Moves the reading position to the start of the saved stream.
  HPDF_ResetStream(document);
  // Reading the whole stream reports its end as well as success.
  HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &length);
  // The call has replaced length with the number of bytes it delivered.
  bytes.resize(length);
  return bytes;
}

std::string faultText(const LibraryFault& fault) {
  // The longest text is 20 + 8 + 9 + 10 + 1 = 48 characters for 32-bit values, so 64 leaves room
  // for the terminator.
  char text[64];
  std::snprintf(text, sizeof text, "PDF library error 0x%04X (detail %u)",
                static_cast<unsigned>(fault.error), static_cast<unsigned>(fault.detail));
  return text;
}

}  // namespace

PdfDocument buildPdfDocument(const std::vector<render::RenderedPage>& pages,
                             const PdfDocumentInfo& info) {
  PdfDocument result;
  // Declared before the document so that it is destroyed after it: the library holds a pointer to
  // it for its error handler.
  LibraryFault fault;
  Document document(HPDF_New(recordFault, &fault));
  if (!document) {
    result.failure = "PDF library: cannot start a document";
    return result;
  }
  HPDF_SetCompressionMode(document.get(), HPDF_COMP_ALL);
  const Fonts fonts = loadFonts(document.get(), info.fonts);
  // Both fonts are required. When both fail, the regular one is named.
  if (fonts.regular == nullptr || fonts.bold == nullptr) {
    result.failedFile = fonts.regular ? info.fonts.bold : info.fonts.regular;
    result.failure = "not a TrueType font the PDF library can embed";
    return result;
  }
  describe(document.get(), info);
  if (pages.empty()) addPage(document.get(), fonts, render::RenderedPage{});
  for (const render::RenderedPage& page : pages) addPage(document.get(), fonts, page);
  result.bytes = savedBytes(document.get());
  // Errors from any earlier step surface here, and the bytes are dropped so that a failure never
  // comes with a partial document.
  if (fault.error != HPDF_OK || result.bytes.empty()) {
    result.bytes.clear();
    result.failure = faultText(fault);
  }
  return result;
}

}  // namespace nytax::print
