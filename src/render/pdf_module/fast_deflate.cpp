// cairo compresses every stream of a document at zlib's default level, a third of its work
// on a page of text, and has no setting for it. The module gives cairo zlib's fastest
// level instead, for documents a few per cent larger: it defines deflateInit_, the function
// zlib's deflateInit macro calls, and cairo's calls reach the module's definition before
// zlib's, the module being the first of the libraries it brings in their own scope.
#include <zlib.h>

extern "C" __attribute__((visibility("default"))) int deflateInit_(z_streamp stream, int,
                                                                   const char* version, int size) {
  constexpr int MEMORY_LEVEL = 8;  // zlib's default
  return deflateInit2_(stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, MEMORY_LEVEL,
                       Z_DEFAULT_STRATEGY, version, size);
}
