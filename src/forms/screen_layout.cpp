/*
 * Places the title, page counter and key bar around a form's page, passing each text to the
 * ScreenWriter with its position and ScreenPart; no state is kept between calls.
 */
#include "forms/screen_layout.h"

#include <cstring>
#include <string>

#include "forms/formatting.h"
#include "forms/key_labels.h"
#include "platform/video.h"

namespace nytax {
namespace {

// "PAGE  1 of  7": the words and the two right-aligned numbers.
constexpr int PAGE_WORD_COLUMN = 67;
// The pieces abut: "PAGE " fills columns 67 to 71, the number 72 and 73, " of " 74 to 77, the last
// page 78 and 79.
constexpr int PAGE_NUMBER_COLUMN = 72;
constexpr int PAGE_OF_COLUMN = 74;
constexpr int PAGE_COUNT_COLUMN = 78;
constexpr int PAGE_NUMBER_WIDTH = 2;

std::string pageNumber(int number) {
  char text[AMOUNT_TEXT_SIZE];
  formatShort(static_cast<int16_t>(number), text, PAGE_NUMBER_WIDTH);
  return text;
}

}  // namespace

void writeFormHeader(ScreenWriter& screen, const char* title, int page, int lastPage) {
  if (title != nullptr) {
    const int length = static_cast<int>(std::strlen(title));
    screen.write(TITLE_ROW, (platform::SCREEN_COLUMNS - length) / 2, title, ScreenPart::FORM_TITLE);
  }
  screen.write(STATUS_ROW, PAGE_WORD_COLUMN, "PAGE ", ScreenPart::PAGE_COUNTER);
  screen.write(STATUS_ROW, PAGE_NUMBER_COLUMN, pageNumber(page), ScreenPart::PAGE_COUNTER);
  screen.write(STATUS_ROW, PAGE_OF_COLUMN, " of ", ScreenPart::PAGE_COUNTER);
  screen.write(STATUS_ROW, PAGE_COUNT_COLUMN, pageNumber(lastPage), ScreenPart::PAGE_COUNTER);
}

void writeKeyBar(ScreenWriter& screen, const std::array<uint8_t, 10>& labels) {
  for (int k = 1; k <= 10; ++k) {
    const int column = KEY_BAR_KEY_WIDTH * (k - 1) + 1;
    // The remainder keeps every name two characters wide, so F10 appears as "F0" and the label can
    // start at column + 2.
    const char name[] = {'F', static_cast<char>('0' + k % 10), '\0'};
    screen.write(KEY_BAR_ROW, column, name, ScreenPart::KEY_NAME);
    // An index outside the table falls back to entry 0, so keyLabel gets only indexes below
    // KEY_LABEL_COUNT.
    const int label = labels[k - 1] < KEY_LABEL_COUNT ? labels[k - 1] : 0;
    screen.write(KEY_BAR_ROW, column + 2, keyLabel(label), ScreenPart::KEY_LABEL);
  }
}

}  // namespace nytax
