#include "cli/edit_tool_support.h"

#include <cstdio>

#include "cli/cli_registry.h"

namespace quill::cli {

void PrintMessages(const std::string& command, const Outcome& outcome) {
    for (const std::string& message : outcome.messages)
        std::fprintf(stderr, "quill %s: %s\n", command.c_str(), message.c_str());
}

std::unique_ptr<ToolDocument> OpenForEditing(const std::string& command, const std::string& path) {
    auto tool = std::make_unique<ToolDocument>();
    tool->doc = std::make_unique<CQuillandrixDoc>(tool->settings);
    tool->doc->OnNewDocument();
    Outcome opened = tool->doc->OnOpenDocument(path);
    PrintMessages(command, opened);
    if (!opened.ok) return nullptr;
    return tool;
}

bool SaveEdited(const std::string& command, ToolDocument& tool, const std::string& path) {
    Outcome saved = tool.doc->OnSaveDocument(path);
    PrintMessages(command, saved);
    return saved.ok;
}

std::optional<std::string> TakeOutputOption(std::vector<std::string>& args) {
    std::optional<std::string> output;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "-o") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size()) return std::nullopt;
        output = args[++i];
    }
    args = std::move(rest);
    return output;
}

int UsageError(const std::string& usage, const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "quill: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: quill %s\n", usage.c_str());
    return kExitUsage;
}

}  // namespace quill::cli
