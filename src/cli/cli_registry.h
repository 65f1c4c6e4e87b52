// The commands of `quill`. Each command file registers itself with
// QUILL_REGISTER_COMMAND; main() looks the first argument up here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quill::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// args excludes the program name and the command name.
using CommandFunction = std::function<int(const std::vector<std::string>& args)>;

struct CommandEntry {
    std::string name;
    std::string usage;    // one line, e.g. "dump FILE"
    std::string summary;  // what it does, one line
    CommandFunction run;
    // The status for trouble the command did not foresee (output that cannot
    // be written, no memory): 1, or 2 where 1 has a meaning of its own (diff).
    int troubleStatus = kExitFailed;
};

bool RegisterCommand(CommandEntry entry);
const std::vector<CommandEntry>& Commands();

}  // namespace quill::cli

#define QUILL_CLI_CONCAT2(a, b) a##b
#define QUILL_CLI_CONCAT(a, b) QUILL_CLI_CONCAT2(a, b)
#define QUILL_REGISTER_COMMAND(...)                                       \
    static const bool QUILL_CLI_CONCAT(quill_cli_registered_, __LINE__) = \
        ::quill::cli::RegisterCommand(__VA_ARGS__)
