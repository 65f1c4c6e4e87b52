// quill: the command-line side of the editor, for scripts and batch checks.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_registry.h"
#include "cli/console_streams.h"
#include "core/document/edit_path.h"
#include "core/version.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: quill COMMAND [ARGS...]\n       quill --version\n\ncommands:\n");
    for (const auto& command : quill::cli::Commands())
        std::fprintf(out, "  quill %-40s %s\n", command.usage.c_str(), command.summary.c_str());
}

// Standard output is a file like any other: what could not be written, to a
// full disk or a closed pipe, fails the command. The final flush and close
// are where buffered output meets the disk.
int FinishStandardOutput(const std::string& name, int status, int troubleStatus = quill::cli::kExitFailed) {
    bool failed = std::ferror(stdout) != 0 || std::fflush(stdout) != 0;
    // A closed descriptor matters only when something was to go through it.
    if (std::fclose(stdout) != 0 && errno != EBADF) failed = true;
    if (!failed) return status;
    std::fprintf(stderr, "quill %s: the output could not be written\n", name.c_str());
    return troubleStatus;
}

// Room kept for what running out of memory still needs: the destructors
// that unwind the command may allocate (a JSON value frees its children
// through a list of them), and an allocation failing in a destructor would
// abort the program. The first failure frees the room and is thrown.
char* g_memoryReserve = nullptr;
constexpr size_t kMemoryReserveBytes = size_t(16) << 20;

void OnOutOfMemory() {
    delete[] g_memoryReserve;
    g_memoryReserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

int Run(const std::string& name, const quill::cli::CommandEntry& command, std::vector<std::string> args) {
    try {
        return command.run(args);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quill %s: there is not enough memory\n", name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quill %s: %s\n", name.c_str(), e.what());
    }
    return command.troubleStatus;
}

int RunTool(const std::vector<std::string>& argv) {
    g_memoryReserve = new (std::nothrow) char[kMemoryReserveBytes];
    if (g_memoryReserve) std::set_new_handler(OnOutOfMemory);
    if (argv.size() < 2) {
        PrintUsage(stderr);
        return quill::cli::kExitUsage;
    }
    const std::string& name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return FinishStandardOutput(name, quill::cli::kExitOk);
    }
    if (name == "--version") {
        std::printf("quill %s\n", quill::kVersionText);
        return FinishStandardOutput(name, quill::cli::kExitOk);
    }
    for (const auto& command : quill::cli::Commands()) {
        if (command.name == name)
            return FinishStandardOutput(
                name, Run(name, command, std::vector<std::string>(argv.begin() + 2, argv.end())),
                command.troubleStatus);
    }
    std::fprintf(stderr, "quill: unknown command '%s'\n", name.c_str());
    PrintUsage(stderr);
    return quill::cli::kExitUsage;
}

}  // namespace

#ifdef _WIN32
// The wide entry point: arguments arrive as UTF-16 and go on as UTF-8, so a
// file name the ANSI code page cannot spell still reaches the tool whole.
int wmain(int argc, wchar_t** argv) {
    quill::SetEditPathBypass(quill::EditPathBypass::Report);
    quill::cli::UseBinaryStandardStreams();
    return RunTool(quill::cli::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    quill::SetEditPathBypass(quill::EditPathBypass::Report);
    return RunTool(std::vector<std::string>(argv, argv + argc));
}
#endif
