#pragma once
// The PDF writer module, lib/nytax89/nytax89-pdf.so under the installation's prefix: cairo's
// PDF surface with FreeType faces found by fontconfig. The program links none of those
// libraries (each would cost every start of the program); it opens the module when it
// makes its first PDF document and reaches it through this table of C functions only.
//
// Coordinates are PDF points from the top left corner of the page. Texts are Unicode code
// points. A call that fails fills the failure it is given; a document that failed draws
// nothing more.
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever the table below changes.
#define NYTAX89_PDF_INTERFACE_VERSION 2
// The module's one exported function: `const Nytax89PdfModule* nytax89PdfModule(void)`.
#define NYTAX89_PDF_MODULE_ENTRY "nytax89PdfModule"

typedef struct Nytax89PdfDocument Nytax89PdfDocument;

// Takes the next bytes of the document; 0 when they were written.
typedef int (*Nytax89PdfWrite)(void* closure, const unsigned char* bytes, size_t length);

enum Nytax89PdfFailureKind {
  NYTAX89_PDF_NO_FAILURE = 0,
  NYTAX89_PDF_FONT_FAILURE = 1,      // `subject` is the font file, or the face asked for
  NYTAX89_PDF_DOCUMENT_FAILURE = 2,  // cairo's status; a failed write included
};

typedef struct {
  int kind;
  char subject[4096];
  char reason[512];
} Nytax89PdfFailure;

typedef struct {
  // The folder of DejaVuSansMono.ttf and DejaVuSansMono-Bold.ttf; NULL to ask fontconfig
  // for "DejaVu Sans Mono" and its bold face, as fc-match does.
  const char* fontFolder;
  // The file that keeps fontconfig's answer between runs, and what it depends on; NULL for
  // none.
  const char* fontCacheFile;
  // Characters both faces must have a glyph for.
  const uint32_t* requiredGlyphs;
  size_t requiredGlyphCount;
  double pageWidth;
  double pageHeight;
  double lineWidth;  // of every stroked line
  // UTF-8 texts of the document information; the date as "YYYY-MM-DDThh:mm:ssZ".
  const char* title;
  const char* subject;
  const char* creator;
  const char* creationDate;
  Nytax89PdfWrite write;
  void* closure;
} Nytax89PdfSetup;

// How far the faces' glyphs reach, in ems: the larger of the two faces each.
typedef struct {
  double ascent;   // above the baseline
  double descent;  // below the baseline
} Nytax89PdfFontExtent;

typedef struct {
  double x;        // the first glyph's origin, on the baseline
  double y;        // the baseline
  double size;     // the font size: its height in points
  double advance;  // from one glyph's origin to the next: each glyph is as wide
  int bold;
  const uint32_t* characters;
  size_t count;
} Nytax89PdfText;

typedef struct {
  uint32_t interfaceVersion;
  // The fonts are loaded and checked before the document is begun; NULL on a failure.
  Nytax89PdfDocument* (*open)(const Nytax89PdfSetup* setup, Nytax89PdfFontExtent* extent,
                              Nytax89PdfFailure* failure);
  void (*showText)(Nytax89PdfDocument* document, const Nytax89PdfText* text);
  // A line across the page at `y`, from `x0` to `x1`.
  void (*strokeLine)(Nytax89PdfDocument* document, double x0, double x1, double y);
  // Ends the page; 0 when the document is still good.
  int (*endPage)(Nytax89PdfDocument* document, Nytax89PdfFailure* failure);
  // Writes the rest of the document; 0 when all of it was written.
  int (*finish)(Nytax89PdfDocument* document, Nytax89PdfFailure* failure);
  void (*close)(Nytax89PdfDocument* document);
} Nytax89PdfModule;

typedef const Nytax89PdfModule* (*Nytax89PdfModuleEntry)(void);

#ifdef __cplusplus
}
#endif
