// Loading the texture catalogue: every texture of the five fixed jam files
// and of the track's own, in software and hardware form.
#pragma once

#include <string>

#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;

inline constexpr const char* kGp3DirectoryWrongMessage =
    "It seems that GP3 directory is not correct.\nPlease check the path and try again";

// Fills the document's texture cache from its jam slots (file indices -5..-1,
// then 0..m_jamCount-1) and sets m_jamsLoaded. Fails, leaving the cache empty,
// when the first fixed file is not found below the game directory; a missing
// or damaged file is reported and the others still load.
Outcome LoadAllJams(CQuillandrixDoc& doc);

// "Jamfile [i]: " + text, the prefix of every loading message about a file.
std::string JamMessage(int fileIndex, const std::string& text);

}  // namespace quill
