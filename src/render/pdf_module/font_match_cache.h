#pragma once
// fontconfig's answer kept in a file between runs (in the user's cache folder), so that a
// run need not read fontconfig's whole configuration again. The file holds the answer with
// what it was made from: fontconfig's version, the environment variables fontconfig reads,
// and the state (device, inode, size, modification and change times) of every source of
// the answer (fontconfig_match.h), or that it is not there. The answer is taken from the
// file only while all of them are as they were; a file that is damaged, cut short or of
// another layout is no answer, nor is one that is not the user's own or that others may
// change (or that lies in such a folder): the answer names the font files to open.
#include <optional>
#include <string>

#include "fontconfig_match.h"

namespace nytax::render::module {

std::optional<FontFiles> cachedFontMatch(const std::string& cacheFile);

// Writes the answer in one step (a file beside it, renamed), the cache folder made when
// it is not there. Nothing is written when a source changed too shortly before fontconfig
// read it for its time stamps to tell a later change, nor when the answer cannot be
// written as lines; a cache that cannot be written is no failure.
void keepFontMatch(const std::string& cacheFile, const FontMatch& match);

}  // namespace nytax::render::module
