// The name lines and the texts of the layout keywords.
#include "print/keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "print/name_lines.h"
#include "print_fixture.h"

namespace nytax::testing {
namespace {

// The constructor fills the main form, copy 0: the taxpayer's first name, last name and number in
// rows 0 to 2, the spouse's first name in row 3 and number in row 5. Row 4, the spouse's last
// name, is left to setSpouse().
class KeywordTest : public PrintTest {
 protected:
  KeywordTest() {
    setText(0, 0, "JOHN");
    setText(0, 1, "SMITH");
    setText(0, 2, "123-45-6789");
    setText(0, 3, "MARY");
    setText(0, 5, "987-65-4321");
  }
  // Changes the fields only. The name lines in program().run are worked out by buildNameLines(),
  // so a test that reads them calls it after this.
  void setSpouse(const char* first, const char* last, char filingStatus) {
    setText(0, 3, first);
    setText(0, 4, last);
    setChar(0, FILING_ROW, filingStatus);
  }
  std::string expand(const char* keyword, int copyIndex = 0) {
    return expandKeyword(program(), keyword, copyIndex);
  }
  // Gives the text at the full width of its field, as the address keywords print it; a text longer
  // than the width would be cut.
  static std::string padded(const char* text, size_t width) {
    std::string padded(text);
    padded.resize(width, ' ');
    return padded;
  }
};

TEST_F(KeywordTest, NameLines) {
  struct NameCase {
    const char* spouseFirst;
    const char* spouseLast;
    char filingStatus;
    const char* joint;
    const char* spouse;
  };
  // An empty last name counts as the taxpayer's own, so the first two cases give the same lines. A
  // different last name makes both names print in full. With status '1' the spouse is dropped
  // although the fields are filled, and the spouse's full name becomes a single space, not an
  // empty string.
  const NameCase cases[] = {
      {"MARY", "SMITH", '2', "JOHN & MARY SMITH", "MARY SMITH"},
      {"MARY", "", '2', "JOHN & MARY SMITH", "MARY SMITH"},
      {"MARY", "JONES", '2', "JOHN SMITH & MARY JONES", "MARY JONES"},
      {"MARY", "JONES", '1', "JOHN SMITH", " "},
  };
  for (const NameCase& c : cases) {
    setSpouse(c.spouseFirst, c.spouseLast, c.filingStatus);
    buildNameLines(program());
    EXPECT_EQ(program().run.jointNameLine, c.joint) << c.spouseLast << " " << c.filingStatus;
    EXPECT_EQ(program().run.taxpayerFullName, "JOHN SMITH");
    EXPECT_EQ(program().run.spouseFullName, c.spouse);
  }
}

TEST_F(KeywordTest, TheJointNameLineIsCutTo52Characters) {
  setText(0, 0, "JOHNATHAN ALEXANDER");
  setText(0, 1, "SMITHERSON-WILLIAMS");
  setSpouse("MARYANNE ELIZABETH", "JONES-FITZGERALD", '2');
  // The taxpayer's full name takes 39 characters and " & " brings it to 42, so the cut at 52
  // leaves "MARYANNE E". The spouse's last name lies wholly beyond the cut, which is why the
  // expected text can omit it.
  buildNameLines(program());
  EXPECT_EQ(
      program().run.jointNameLine,
      std::string("JOHNATHAN ALEXANDER SMITHERSON-WILLIAMS & MARYANNE ELIZABETH").substr(0, 52));
}

TEST_F(KeywordTest, NameKeywords) {
  struct NameCase {
    const char* spouseFirst;
    const char* spouseLast;
    const char* name;
    const char* spouseName;
  };
  // The spacing is part of what is checked: NAME puts a blank before the comma of a differing last
  // name ("JONES , MARY"), SNAME does not ("JONES, MARY"). Without a spouse SNAME still gives the
  // taxpayer's last name and its comma.
  const NameCase cases[] = {
      {"", "", "SMITH, JOHN", "SMITH,"},
      {"MARY", "SMITH", "SMITH, JOHN & MARY", "SMITH, MARY"},
      {"MARY", "", "SMITH, JOHN & MARY", "SMITH, MARY"},
      {"MARY", "JONES", "SMITH, JOHN & JONES , MARY", "JONES, MARY"},
  };
  for (const NameCase& c : cases) {
    setSpouse(c.spouseFirst, c.spouseLast, '2');
    EXPECT_EQ(expand("NAME"), c.name) << c.spouseFirst << " " << c.spouseLast;
    EXPECT_EQ(expand("YNAME"), "SMITH, JOHN");
    EXPECT_EQ(expand("SNAME"), c.spouseName);
  }
}

TEST_F(KeywordTest, AddressKeywordsKeepTheFieldsAsStored) {
  setText(0, 6, "1 MAIN ST");
  setText(0, 7, "ALBANY");
  setText(0, 8, "NY");
  setText(0, 9, "12207");
  setText(0, 10, "NEW YORK");
  setText(0, 13, "APT 4");
  setText(0, 14, "TROY");
  setText(0, 15, "12180");
  // The city is not padded in CITY but filled to 10 characters in CITY2, and both fill the ZIP
  // code to 10. The numbers come back without padding.
  EXPECT_EQ(expand("CITY"), "ALBANY, NY   " + padded("12207", 10));
  EXPECT_EQ(expand("CITY2"), "TROY      " + padded("12180", 10));
  EXPECT_EQ(expand("SSN"), "123-45-6789");
  EXPECT_EQ(expand("SS2"), "987-65-4321");
  EXPECT_EQ(expand("ADDR"), padded("1 MAIN ST", 35));
  EXPECT_EQ(expand("ADR2"), padded("APT 4", 35));
  EXPECT_EQ(expand("CTY"), padded("NEW YORK", 20));
}

TEST_F(KeywordTest, StatementReferencesNameTheLineTheyAttachTo) {
  const int credits = addCopy(CREDITS, 0, MONEY_ROW, "23");
  const int first = addCopy(STATEMENT, credits, 5, "12a");
  // This statement hangs on another row of the same form and is added between the others. ITEM
  // counts only statements that share both form and row, so it is 1 of 1, and the next one added
  // for row 5 is still 2 of 3.
  const int other = addCopy(STATEMENT, credits, 7, "13");
  const int second = addCopy(STATEMENT, credits, 5, "12a");
  const int third = addCopy(STATEMENT, credits, 5, "12a");
  EXPECT_EQ(expand("STMT", second), "STATEMENT 007-01-12a");
  EXPECT_EQ(expand("SUPP", second), "CREDITS FORM, LINE 12a");
  EXPECT_EQ(expand("ITEM", first), " 1 of  3");
  EXPECT_EQ(expand("ITEM", second), " 2 of  3");
  EXPECT_EQ(expand("ITEM", third), " 3 of  3");
  EXPECT_EQ(expand("ITEM", other), " 1 of  1");
  EXPECT_EQ(expand("STMT", credits), "STATEMENT 000-01-23");
  // The main form supports no line.
  for (const char* keyword : {"STMT", "ITEM", "SUPP"}) EXPECT_EQ(expand(keyword, 0), "        ");
}

// The first field of the city tax form picks the person: '1' the taxpayer, '2' the spouse, and a
// blank gives eight spaces. The names need buildNameLines() to have run.
TEST_F(KeywordTest, FilerKeywordsFollowTheFormsFirstField) {
  setSpouse("MARY", "JONES", '2');
  buildNameLines(program());
  const int city = addCopy(CITY_TAX, 0, MONEY_ROW, "23");
  setChar(city, 0, '1');
  EXPECT_EQ(expand("C1", city), "JOHN SMITH");
  EXPECT_EQ(expand("C2", city), "123-45-6789");
  setChar(city, 0, '2');
  EXPECT_EQ(expand("C1", city), "MARY JONES");
  EXPECT_EQ(expand("C2", city), "987-65-4321");
  setChar(city, 0, ' ');
  EXPECT_EQ(expand("C1", city), "        ");
  EXPECT_EQ(expand("C2", city), "        ");
}

TEST_F(KeywordTest, PercentageAsADecimalFraction) {
  const int credits = addCopy(CREDITS, 0, MONEY_ROW, "23");
  struct FractionCase {
    int32_t percentage;
    const char* text;
  };
  // The stored number is ten thousandths of the whole: 350 is .035 and 10000 is 1.000. Digits past
  // the third decimal are cut, not rounded, so 123456 gives 12.345. Zero prints nothing, and a
  // value below one has no leading 0.
  for (const FractionCase& c :
       {FractionCase{350, ".035"}, FractionCase{1234, ".123"}, FractionCase{10000, "1.000"},
        FractionCase{50, ".005"}, FractionCase{-350, "-.035"}, FractionCase{0, ""},
        FractionCase{123456, "12.345"}}) {
    setAmount(credits, 11, c.percentage);
    EXPECT_EQ(expand("D214", credits), c.text) << c.percentage;
  }
}

// The main form and the other supporting forms have no percentage: what the paged area
// holds where the percentage would be belongs to the form paged in last.
TEST_F(KeywordTest, OnlyFormsWithThePercentagePrintIt) {
  const int credits = addCopy(CREDITS, 0, MONEY_ROW, "23");
  setAmount(credits, 11, 1234);
  const int cityTax = addCopy(CITY_TAX, 0, MONEY_ROW, "23");
  makeCurrent(credits);
  EXPECT_EQ(expand("D214", credits), ".123");
  // The amount 1234 was paged in just before, so an expansion that looked only at the paged area
  // would give .123 here.
  makeCurrent(0);
  EXPECT_EQ(expand("D214", 0), "");
  makeCurrent(cityTax);
  EXPECT_EQ(expand("D214", cityTax), "");
}

TEST_F(KeywordTest, PreparerKeywords) {
  Options& options = program().options;
  std::strcpy(options.preparerK.data(), "K TEXT");
  std::strcpy(options.preparerL.data(), "FIRM NAME");
  std::strcpy(options.preparerM.data(), "M TEXT");
  std::strcpy(options.preparerN.data(), "N TEXT");
  std::strcpy(options.preparerO.data(), "O TEXT");
  std::strcpy(options.preparerP.data(), "P TEXT");
  std::strcpy(options.preparerT.data(), "T");
  std::strcpy(options.preparerU.data(), "SELF-PREPARED");
  options.preparerFlag = 'Y';
  EXPECT_EQ(expand("P1"), "X");
  EXPECT_EQ(expand("P3"), "FIRM NAME");
  // Each text carries the letter of its option, so a keyword tied to the wrong field shows up at
  // once: P2 reads K, P4 reads M, and so on to P8, which reads T. P1 and P3 are checked apart
  // because they follow the preparer flag.
  const char* texts[] = {"K TEXT", "M TEXT", "N TEXT", "O TEXT", "P TEXT", "T"};
  const char* keywords[] = {"P2", "P4", "P5", "P6", "P7", "P8"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(expand(keywords[i]), texts[i]) << keywords[i];
  options.preparerFlag = 'N';
  EXPECT_EQ(expand("P1"), "");
  EXPECT_EQ(expand("P3"), "SELF-PREPARED");
}

// Keywords match whole and in upper case, so "name" and "NAMES" are both unknown. The eight spaces
// differ from the empty string that a known keyword such as D214 gives when it has no value.
TEST_F(KeywordTest, UnknownKeywordsAreEightSpaces) {
  for (const char* keyword : {"", "name", "NAMES", "P9", "SSN2", "XYZ"}) {
    EXPECT_EQ(expand(keyword), "        ") << "[" << keyword << "]";
  }
}

}  // namespace
}  // namespace nytax::testing
