// quill: the command-line side of the editor, for scripts and batch checks.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_registry.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: quill COMMAND [ARGS...]\n\ncommands:\n");
    for (const auto& command : quill::cli::Commands())
        std::fprintf(out, "  quill %-40s %s\n", command.usage.c_str(), command.summary.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return quill::cli::kExitUsage;
    }
    std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return quill::cli::kExitOk;
    }
    for (const auto& command : quill::cli::Commands()) {
        if (command.name == name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "quill: unknown command '%s'\n", name.c_str());
    PrintUsage(stderr);
    return quill::cli::kExitUsage;
}
