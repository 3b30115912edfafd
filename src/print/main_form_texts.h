#pragma once
// The main form's identification fields as printing uses them: space padded texts,
// trimmed or tested for blankness.
#include <string>
#include <string_view>

namespace nytax {
struct PrintStore;

// Rows of the main forms' identification (the same places in forms 1 and 11).
enum MainFormRow : int {
  TAXPAYER_FIRST_NAME = 0,
  TAXPAYER_LAST_NAME = 1,
  TAXPAYER_SSN = 2,
  SPOUSE_FIRST_NAME = 3,
  SPOUSE_LAST_NAME = 4,
  SPOUSE_SSN = 5,
  ADDRESS = 6,
  CITY = 7,
  STATE = 8,
  ZIP_CODE = 9,
  CITY_OF_RESIDENCE = 10,
  SECOND_ADDRESS = 13,
  SECOND_CITY = 14,
  SECOND_ZIP_CODE = 15,
  FILING_STATUS = 18,
};
constexpr char MARRIED_FILING_JOINTLY = '2';

// The row's text as stored, trailing spaces included.
std::string mainFormText(const PrintStore& print, int row);
std::string trimmed(std::string_view text);
bool isBlank(std::string_view text);
bool filesJointly(const PrintStore& print);
// The spouse's last name, or the taxpayer's when the spouse's is blank.
std::string spouseLastName(const PrintStore& print);

}  // namespace nytax
