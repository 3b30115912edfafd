#pragma once
// Drawing a page of the current form type: its fixed texts (with the run and arrow codes),
// its field values by kind with the markers of supported and overridden fields, and the
// form title with the page counter.
#include <cstdint>

namespace nytax {
struct Program;
struct ScreenText;

// The caller has made the form type current and, for a new page, cleared the work area.
void drawPage(Program& program, int formType, int page, bool withTexts);
void drawPageTexts(Program& program, int formType, int page);
// The value of one field as a page shows it (without its marker).
void drawFieldValue(Program& program, int field);
void drawFormHeader(Program& program, int formType, int page);

// The attribute a text item is drawn with, by its row and style.
uint8_t textAttribute(const Program& program, const ScreenText& text);

}  // namespace nytax
