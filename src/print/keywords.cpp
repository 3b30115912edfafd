/*
 * Turns a layout's keyword into the text printed in its place. expandKeyword checks the copy index
 * and hands the keyword to one helper by its group: what a copy supports, the chosen filer, the
 * percentage, the preparer or the main form's names and addresses. The helpers build their text
 * from the print store's main form texts, options, copy table and form catalogue. Keywords match
 * exactly, capitals included.
 */
#include "print/keywords.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "forms/data_areas.h"
#include "forms/form_fields.h"
#include "forms/form_lines.h"
#include "forms/formatting.h"
#include "print/line_siblings.h"
#include "print/main_form_texts.h"
#include "print/print_store.h"

namespace nytax {
namespace {

// Also the answer when a known keyword does not apply, as STMT on a main form. D214 and P1 give an
// empty text instead when they have nothing to show.
const std::string UNKNOWN_KEYWORD(8, ' ');

// The percentage of forms 2, 4 and 9 lives in one place of the paged area (2:11, 4:62 and
// 9:23), so it is read for whichever of them is paged in.
constexpr int PERCENTAGE_FORM_TYPE = formType(FormKind::IT201_ATT);
constexpr int PERCENTAGE_ROW = 11;

template <size_t N>
std::string optionText(const std::array<char, N>& text) {
  // The length runs to the first NUL, so the option's array must hold one.
  return std::string(text.data(), std::char_traits<char>::length(text.data()));
}

std::string shortText(int value, int width) {
  // The buffer has a fixed size, unlike one sized from the width, so widths must stay small; the
  // callers here pass 2 and 3.
  std::array<char, AMOUNT_TEXT_SIZE + 1> buffer{};
  formatShort(static_cast<int16_t>(value), buffer.data(), width);
  return buffer.data();
}

std::string zeroPadded(int value, int width) {
  std::string text = shortText(value, width);
  blanksToZeros(text.data());
  return text;
}

std::string lastNameFirst(const PrintStore& print) {
  return trimmed(trimmed(mainFormText(print, TAXPAYER_LAST_NAME)) + ", " +
                 mainFormText(print, TAXPAYER_FIRST_NAME));
}

// "SMITH, JOHN & MARY", or "SMITH, JOHN & JONES , MARY" when the spouse's last name differs.
std::string coupleName(const PrintStore& print) {
  std::string name = lastNameFirst(print);
  const std::string spouseFirst = mainFormText(print, SPOUSE_FIRST_NAME);
  // Without a spouse's first name the taxpayer stands alone, even if a spouse's last name is
  // filled in.
  if (isBlank(spouseFirst)) return name;
  name += " & ";
  const std::string spouseLast = mainFormText(print, SPOUSE_LAST_NAME);
  const std::string lastName = mainFormText(print, TAXPAYER_LAST_NAME);
  // Both names are trimmed for the comparison, so padding alone does not make them differ. A blank
  // last name counts as the same name.
  if (!isBlank(spouseLast) && trimmed(spouseLast) != trimmed(lastName)) {
    name += trimmed(spouseLast) + " , ";
  }
  return trimmed(name + spouseFirst);
}

std::string spouseLastNameFirst(const PrintStore& print) {
  return trimmed(trimmed(spouseLastName(print)) + ", " + mainFormText(print, SPOUSE_FIRST_NAME));
}

std::string cityLine(const PrintStore& print) {
  // Only the city loses its padding; state and ZIP code go in as mainFormText returns them.
  return trimmed(mainFormText(print, CITY)) + ", " + mainFormText(print, STATE) + "   " +
         mainFormText(print, ZIP_CODE);
}

std::string secondCityLine(const PrintStore& print) {
  return trimmed(mainFormText(print, SECOND_CITY)) + "      " +
         mainFormText(print, SECOND_ZIP_CODE);
}

bool holdsPercentage(int type) {
  return type == formType(FormKind::IT201_ATT) || type == formType(FormKind::IT214) ||
         type == formType(FormKind::IT112R);
}

// The percentage as a decimal fraction to three places, its last digit dropped: 12.34
// gives .123, 100.00 gives 1.000. Zero gives nothing, and so does every form that has no
// percentage: what the paged area holds there belongs to another form.
std::string percentageFraction(const PrintStore& print, int copyIndex) {
  if (!holdsPercentage(print.copies[copyIndex].formType)) return {};
  const int32_t hundredths = readMoney(print, PERCENTAGE_FORM_TYPE, PERCENTAGE_ROW);
  if (hundredths == 0) return {};
  // Widened to 64 bits before the sign is dropped, since the lowest 32-bit value has no positive
  // counterpart in 32 bits. The division cuts and never rounds: 1239 hundredths give 123.
  const int64_t thousandths = std::llabs(static_cast<int64_t>(hundredths)) / 10;
  std::string text = hundredths < 0 ? "-" : "";
  if (thousandths >= 1000) text += std::to_string(thousandths / 1000);
  // Adding 1000 and cutting off the leading "1" keeps the zeros after the point: 50 hundredths are
  // 5 thousandths, 1005 becomes "005", and the result is ".005".
  const std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  return text + "." + decimals;
}

std::string lineLabelOf(const FormCopy& copy) {
  const auto& label = copy.lineLabel;
  // The length is bounded by the array, so a label that fills it needs no NUL at its end.
  return std::string(label.data(), strnlen(label.data(), label.size()));
}

// The copy's reference: "STATEMENT 007-01-12a" for line 12a of the first copy of the form
// with sequence number 7.
std::string statementReference(const PrintStore& print, const FormCopy& copy) {
  return "STATEMENT " + zeroPadded(print.formTypes[copy.parentType].sequenceNumber, 3) + "-" +
         zeroPadded(copy.parentCopyNumber, 2) + "-" + lineLabelOf(copy);
}

std::string itemNumber(PrintStore& print, int copyIndex) {
  // Position and count come from the same call, so the two halves of "of" agree.
  const LineSiblings siblings = countLineSiblings(print, copyIndex);
  return shortText(siblings.position, 2) + " of " + shortText(siblings.count, 2);
}

std::string supportedLine(const PrintStore& print, const FormCopy& copy) {
  const char* title = print.formTypes[copy.parentType].title;
  return std::string(title ? title : "") + ", LINE " + lineLabelOf(copy);
}

// C1 and C2 print the taxpayer's or the spouse's details by the form's first field.
std::string chosenFiler(PrintStore& print, int copyIndex, std::string_view keyword) {
  // The read is given the copy's form type, not its index. Row 0 holds '1' for the taxpayer or '2'
  // for the spouse; any other character gives the 8 blanks.
  const char filer = readChar(print, print.copies[copyIndex].formType, 0);
  const bool names = keyword == "C1";
  const PrintRun& run = print.run;
  if (filer == '1') return names ? run.taxpayerFullName : mainFormText(print, TAXPAYER_SSN);
  if (filer == '2') return names ? run.spouseFullName : mainFormText(print, SPOUSE_SSN);
  return UNKNOWN_KEYWORD;
}

std::string preparerText(const PrintStore& print, std::string_view keyword) {
  const Options& options = print.options;
  const bool preparer = options.preparerFlag == 'Y';
  if (keyword == "P1") return preparer ? "X" : "";
  if (keyword == "P2") return optionText(options.preparerK);
  // P3 is the one keyword that swaps its source with the preparer flag; P2 and P4 to P8 print
  // their option whatever the flag says.
  if (keyword == "P3") return optionText(preparer ? options.preparerL : options.preparerU);
  if (keyword == "P4") return optionText(options.preparerM);
  if (keyword == "P5") return optionText(options.preparerN);
  if (keyword == "P6") return optionText(options.preparerO);
  if (keyword == "P7") return optionText(options.preparerP);
  if (keyword == "P8") return optionText(options.preparerT);
  return UNKNOWN_KEYWORD;
}

// The keywords of a supporting copy name what it supports; a main form supports nothing.
std::string copyReference(PrintStore& print, std::string_view keyword, int copyIndex) {
  const FormCopy& copy = print.copies[copyIndex];
  // Copy 0 is refused along with the main forms, before its parent fields are used.
  if (copyIndex <= 0 || isMainForm(copy.formType)) return UNKNOWN_KEYWORD;
  if (keyword == "STMT") return statementReference(print, copy);
  if (keyword == "ITEM") return itemNumber(print, copyIndex);
  return supportedLine(print, copy);
}

std::string mainFormKeyword(const PrintStore& print, std::string_view keyword) {
  static const std::array<std::pair<std::string_view, int>, 5> copied = {{
      {"SSN", TAXPAYER_SSN},
      {"SS2", SPOUSE_SSN},
      {"ADDR", ADDRESS},
      {"ADR2", SECOND_ADDRESS},
      {"CTY", CITY_OF_RESIDENCE},
  }};
  // These keywords print one main form text unchanged; those that join or trim several are handled
  // after the loop.
  for (const auto& [name, row] : copied) {
    if (keyword == name) return mainFormText(print, row);
  }
  if (keyword == "NAME") return coupleName(print);
  if (keyword == "YNAME") return lastNameFirst(print);
  if (keyword == "SNAME") return spouseLastNameFirst(print);
  if (keyword == "CITY") return cityLine(print);
  if (keyword == "CITY2") return secondCityLine(print);
  return UNKNOWN_KEYWORD;
}

}  // namespace

std::string expandKeyword(PrintStore& print, std::string_view keyword, int copyIndex) {
  // This check comes before everything else because the helpers index the copy table without
  // checking again.
  if (copyIndex < 0 || copyIndex >= MAX_COPIES) return UNKNOWN_KEYWORD;
  if (keyword == "STMT" || keyword == "ITEM" || keyword == "SUPP") {
    return copyReference(print, keyword, copyIndex);
  }
  if (keyword == "C1" || keyword == "C2") return chosenFiler(print, copyIndex, keyword);
  if (keyword == "D214") return percentageFraction(print, copyIndex);
  // Every two-character keyword starting with P ends here, so an unlisted one such as "P9" gives
  // blanks without reaching the main form's keywords.
  if (keyword.size() == 2 && keyword[0] == 'P') return preparerText(print, keyword);
  return mainFormKeyword(print, keyword);
}

}  // namespace nytax
