/*
 * Windows only: turns the UTF-16 arguments of wmain into UTF-8 strings and switches the three
 * standard streams to binary mode.
 */
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/console_streams.h"

namespace quill::cli {

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i) {
        std::string utf8;
        // With length -1 and no buffer, the call returns the needed size counting the terminating
        // NUL. A size of 1 means an empty argument and 0 a failed conversion; both leave an empty
        // string.
        int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        if (size > 1) {
            utf8.resize(size_t(size));
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), size, nullptr, nullptr);
            utf8.resize(size_t(size - 1));  // the terminating NUL
        }
        args.push_back(std::move(utf8));
    }
    return args;
}

void UseBinaryStandardStreams() {
    // All three streams are switched before any command runs, so no text-mode translation applies
    // to anything written.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace quill::cli

#endif  // _WIN32
