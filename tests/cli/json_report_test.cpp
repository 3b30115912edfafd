// The exact text of `show --json` for a return of one copy: indented for one file, and one
// document a line for several (the second here without a save stamp or copies). Texts are
// converted from the PC's bytes and escaped; amounts and marks are numbers.
#include "cli/json_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "forms/screen_tables.h"

namespace nytax::cli {
namespace {

// Carry values are set at different indexes, payment 0, city code 1 and Yonkers tax 2, so a
// shifted array or swapped field shows up in the expected text; what is left unset must print as 0
// or an empty string. Byte 0x82 is é in code page 437, and the quotes around J must come out
// escaped.
ReturnHeading jointHeading() {
  ReturnHeading heading;
  heading.name = "JOINT";
  heading.description = "SMITH \"J\" CAF\x82";
  heading.saved = SaveStamp{"04/12/90", "19:45"};
  heading.carry.setMinimumTaxState(1250);
  heading.carry.setEstimatedPayment(0, 25000);
  heading.carry.setCityEarningsCode(1, 'R');
  heading.carry.setYonkersEarningsTax(2, -300);
  return heading;
}

CopyReport statementCopy() {
  CopyReport report;
  report.index = 1;
  report.copy.formType = 7;
  report.copy.copyNumber = 2;
  report.copy.parentType = 1;
  report.copy.parentCopyNumber = 1;
  report.copy.parentField = 23;
  report.copy.depth = 1;
  // The lengths count the closing NUL: 3 for "23", and 6 for the copy name, which is five bytes
  // long with 0x9C, the pound sign in code page 437, as its last.
  std::memcpy(report.copy.lineLabel.data(), "23", 3);
  std::memcpy(report.copy.copyName.data(), "W-2 \x9C", 6);
  report.form = "STMT";
  report.title = "STATEMENT";
  // Row, label, name, kind and status keep their defaults here, which the report shows as 0, null,
  // null, "A" and 0. The blanks at the end of the text must survive into the value.
  FieldReport payer;
  payer.caption = "Payer \\ \"name\"";
  payer.text = "ACME \x82  ";
  FieldReport total;
  total.row = 4;
  total.label = "4";
  total.name = "total";
  total.caption = "Total";
  total.calculated = true;
  total.kind = '$';
  total.numeric = true;
  total.number = -150075;
  // One status number feeds three outputs: the expected text shows 130 as the status, so the
  // override flag counts 128, "override" is true, and the remaining 2 appears as "supportCopy".
  // The payer's status of 0 gives false and null instead.
  total.status = STATUS_OVERRIDE | 2;
  report.fields = {payer, total};
  return report;
}

// The balance due stays unset and must appear as null, which differs from an amount of 0.
ResultTotals refundResult() {
  ResultTotals result;
  result.tax = 11125;
  result.refund = 8875;
  return result;
}

// Inside a raw string a backslash stands for itself, so \" here is the two characters the writer
// must put out. The text starts with the brace directly after the opening parenthesis and ends
// with a newline; both count, as the whole string is compared.
const char INDENTED[] = R"json({
  "name": "JOINT",
  "description": "SMITH \"J\" CAFé",
  "saved": {
    "date": "04/12/90",
    "time": "19:45"
  },
  "carry": {
    "minimumTaxState": 1250,
    "minimumTaxCity": 0,
    "form2Line0": 0,
    "form2Line1": 0,
    "form2Line2": 0,
    "form2Line3": 0,
    "form2Line5": 0,
    "otherStateCredit": 0,
    "otherStateExcess": 0,
    "form8Lines": [
      25000,
      0,
      0,
      0,
      0,
      0
    ],
    "reserved": 0,
    "cityEarningsCode": [
      "",
      "R",
      ""
    ],
    "yonkersEarningsCode": [
      "",
      "",
      ""
    ],
    "cityEarningsTax": [
      0,
      0,
      0
    ],
    "yonkersEarningsTax": [
      0,
      0,
      -300
    ]
  },
  "copies": [
    {
      "index": 1,
      "formType": 7,
      "form": "STMT",
      "title": "STATEMENT",
      "copyNumber": 2,
      "parentType": 1,
      "parentCopyNumber": 1,
      "parentField": 23,
      "secondParentField": 0,
      "lineLabel": "23",
      "copyName": "W-2 £",
      "depth": 1,
      "fields": [
        {
          "row": 0,
          "label": null,
          "name": null,
          "caption": "Payer \\ \"name\"",
          "kind": "A",
          "value": "ACME é  ",
          "status": 0,
          "override": false,
          "supportCopy": null
        },
        {
          "row": 4,
          "label": "4",
          "name": "total",
          "caption": "Total",
          "kind": "$",
          "value": -150075,
          "status": 130,
          "override": true,
          "supportCopy": 2
        }
      ]
    }
  ],
  "result": {
    "tax": 11125,
    "refund": 8875,
    "balanceDue": null
  }
}
)json";

// Each document takes one line with no blanks after colons or commas, and the newline ends the
// last one too. The second shows the defaults: a null stamp, an empty list of copies, a tax of 0
// but a null refund.
const char JSON_LINES[] =
    R"json({"name":"JOINT","description":"SMITH \"J\" CAFé","saved":{"date":"04/12/90","time":"19:45"},"carry":{"minimumTaxState":1250,"minimumTaxCity":0,"form2Line0":0,"form2Line1":0,"form2Line2":0,"form2Line3":0,"form2Line5":0,"otherStateCredit":0,"otherStateExcess":0,"form8Lines":[25000,0,0,0,0,0],"reserved":0,"cityEarningsCode":["","R",""],"yonkersEarningsCode":["","",""],"cityEarningsTax":[0,0,0],"yonkersEarningsTax":[0,0,-300]},"copies":[{"index":1,"formType":7,"form":"STMT","title":"STATEMENT","copyNumber":2,"parentType":1,"parentCopyNumber":1,"parentField":23,"secondParentField":0,"lineLabel":"23","copyName":"W-2 £","depth":1,"fields":[{"row":0,"label":null,"name":null,"caption":"Payer \\ \"name\"","kind":"A","value":"ACME é  ","status":0,"override":false,"supportCopy":null},{"row":4,"label":"4","name":"total","caption":"Total","kind":"$","value":-150075,"status":130,"override":true,"supportCopy":2}]}],"result":{"tax":11125,"refund":8875,"balanceDue":null}}
{"name":"","description":"","saved":null,"carry":{"minimumTaxState":0,"minimumTaxCity":0,"form2Line0":0,"form2Line1":0,"form2Line2":0,"form2Line3":0,"form2Line5":0,"otherStateCredit":0,"otherStateExcess":0,"form8Lines":[0,0,0,0,0,0],"reserved":0,"cityEarningsCode":["","",""],"yonkersEarningsCode":["","",""],"cityEarningsTax":[0,0,0],"yonkersEarningsTax":[0,0,0]},"copies":[],"result":{"tax":0,"refund":null,"balanceDue":null}}
)json";

TEST(JsonReportTest, OneFileIsShownIndented) {
  std::ostringstream out;
  {
    // False asks for the indented form. The calls go in the order of the document: the heading,
    // then the copies, then the result, which closes it.
    JsonReportWriter writer(out, false);
    writer.begin(jointHeading());
    writer.copy(statementCopy());
    writer.end(refundResult());
  }
  // The writer is gone by now, so the comparison covers anything it might still put out when it is
  // destroyed.
  EXPECT_EQ(out.str(), INDENTED);
}

TEST(JsonReportTest, SeveralFilesAreShownOneDocumentALine) {
  std::ostringstream out;
  {
    JsonReportWriter writer(out, true);
    writer.begin(jointHeading());
    writer.copy(statementCopy());
    writer.end(refundResult());
    // The same writer starts a second document once the first has been ended. With no copy between
    // begin and end, the list must still be opened and closed as [].
    writer.begin(ReturnHeading{});
    writer.end(ResultTotals{});
  }
  EXPECT_EQ(out.str(), JSON_LINES);
}

}  // namespace
}  // namespace nytax::cli
