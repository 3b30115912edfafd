/*
 * Adopts the environment's character-type locale and checks the codeset it really gives, because
 * setlocale also accepts locales that are not UTF-8; failing that, it tries fixed names in order.
 */
#include "platform/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <initializer_list>

namespace nytax::platform {

namespace {

bool codesetIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

bool ensureUtf8Locale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && codesetIsUtf8()) return false;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && codesetIsUtf8()) return true;
  }
  return true;
}

}  // namespace nytax::platform
