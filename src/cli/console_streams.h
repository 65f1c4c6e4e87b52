// What the tool needs from Windows' console layer: its arguments as UTF-8
// and standard streams that pass bytes through.
#pragma once

#ifdef _WIN32

#include <string>
#include <vector>

namespace quill::cli {

// The wide arguments of wmain as UTF-8 (an unpaired surrogate becomes U+FFFD).
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);

// Standard input, output and error in binary mode: output is byte for byte
// what the tool writes on Linux, lines end in "\n" alone, and a 0x1A byte in
// piped input is no end of file.
void UseBinaryStandardStreams();

}  // namespace quill::cli

#endif  // _WIN32
