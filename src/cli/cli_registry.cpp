/*
 * Holds the commands in one table kept sorted by name, filled by RegisterCommand and read through
 * Commands.
 */
#include "cli/cli_registry.h"

#include <algorithm>

namespace quill::cli {

namespace {
std::vector<CommandEntry>& Table() {
    // Built on first use, so registrations made from other files' static initializers find it
    // ready.
    static std::vector<CommandEntry> table;
    return table;
}
}  // namespace

bool RegisterCommand(CommandEntry entry) {
    auto& table = Table();
    auto at = std::lower_bound(table.begin(), table.end(), entry.name,
                               [](const CommandEntry& e, const std::string& name) { return e.name < name; });
    table.insert(at, std::move(entry));
    return true;
}

const std::vector<CommandEntry>& Commands() {
    return Table();
}

}  // namespace quill::cli
