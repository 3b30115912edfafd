#include "module_failure.h"

#include <algorithm>

namespace nytax::render::module {
namespace {

// The text, cut to what the field holds, ended by NUL.
template <size_t N>
void copyText(char (&field)[N], std::string_view text) {
  const size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.data(), length, field);
  field[length] = '\0';
}

}  // namespace

void fail(Nytax89PdfFailure* failure, int kind, std::string_view subject, std::string_view reason) {
  failure->kind = kind;
  copyText(failure->subject, subject);
  copyText(failure->reason, reason);
}

}  // namespace nytax::render::module
