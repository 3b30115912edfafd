#pragma once
// What `check` finds in a whole return before it is filed, copy by copy: fields whose
// check fails, questions left unanswered, a blank name or social security number and a
// number not written 123-45-6789, supporting copies with no value in them, lines too large
// to compute (problems), and computed lines the user overrode (notes).
#include <optional>
#include <string>
#include <vector>

namespace nytax {
struct Session;
}

namespace nytax::cli {
class FieldCaptions;

enum class Severity { Problem, Note };

struct Finding {
  Severity severity = Severity::Problem;
  int copyIndex = 0;
  std::string form;  // the copy's form, by its catalogue name
  int copyNumber = 1;
  std::optional<int> row;  // none for a finding of the whole copy
  std::optional<std::string> label;
  std::optional<std::string> name;
  std::string caption;  // PC bytes, as the screen shows them
  // A finding of a whole supporting copy: the form, copy and line it is attached to.
  std::string parentForm;
  int parentCopyNumber = 0;
  std::string parentLine;
  std::string text;
};

// The findings of the open return, recalculated already, in copy order and within a copy
// by row. CommandFailure (with `path`) when a copy cannot be brought in.
std::vector<Finding> checkReturn(Session& session, FieldCaptions& captions,
                                 const std::string& path);

}  // namespace nytax::cli
