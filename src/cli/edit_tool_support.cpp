/*
 * Shared steps of the editing commands, in the order a command uses them. Arguments are split with
 * TakeFlag and TakeOutputOption, and OutputIsNoInput guards the target before OpenForEditing loads
 * the track into a fresh document. Changes go through ToolDocument::Editor, and SaveEdited or
 * WriteOutputFile put the result on disk. Each failure is printed on stderr prefixed "quill
 * <command>:" and returned as false or nullptr, so the exit code is left to the caller.
 */
#include "cli/edit_tool_support.h"

#include <cstdio>

#include "cli/cli_registry.h"
#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/track_file_check.h"
#include "core/document/track_file_reader.h"

namespace quill::cli {

void PrintMessages(const std::string& command, const Outcome& outcome) {
    for (const std::string& message : outcome.messages)
        std::fprintf(stderr, "quill %s: %s\n", command.c_str(), message.c_str());
}

namespace {

void HintForce(const std::string& command, const std::string& path, bool force) {
    // The hint is printed only when the save failed, force was not given and the target is
    // read-only.
    if (!force && IsReadOnlyFile(path))
        std::fprintf(stderr, "quill %s: add --force to save over a read-only file\n", command.c_str());
}

}  // namespace

std::unique_ptr<ToolDocument> OpenForEditing(const std::string& command, const std::string& path) {
    auto tool = std::make_unique<ToolDocument>();
    // The document is built on tool->settings. Because settings is declared before doc in
    // ToolDocument, doc is destroyed first and never outlives the settings it uses.
    tool->doc = std::make_unique<CQuillandrixDoc>(tool->settings);
    tool->doc->OnNewDocument();
    Outcome opened = tool->doc->OnOpenDocument(path);
    PrintMessages(command, opened);
    // On failure the partly opened tool is destroyed here, and the caller only sees nullptr.
    if (!opened.ok) return nullptr;
    return tool;
}

bool SaveEdited(const std::string& command, ToolDocument& tool, const std::string& path, bool force) {
    Outcome saved = tool.doc->OnSaveDocument(path, force);
    PrintMessages(command, saved);
    if (!saved.ok) HintForce(command, path, force);
    return saved.ok;
}

bool SavesOverWithoutLoss(const std::string& command, const std::string& path) {
    // The file is read again from disk, capped at kMaxTrackFileBytes, and judged apart from the
    // opened document. A file that cannot be read counts as a loss.
    const FileRead read = ReadInputFile(path, kMaxTrackFileBytes);
    std::vector<std::string> lost;
    if (read.Ok())
        lost = WhatASaveWouldLose(CheckTrackFile(read.bytes));
    else
        lost.push_back(ReadFailureMessage(read, "a track file", kMaxTrackFileBytes));
    if (lost.empty()) return true;
    std::fprintf(stderr,
                 "quill %s: \"%s\" was not saved over: it does not read back as stored, so a save would lose "
                 "or change what it holds:\n",
                 command.c_str(), EscapeControlBytes(path).c_str());
    for (const std::string& line : lost)
        std::fprintf(stderr, "quill %s:   %s\n", command.c_str(), line.c_str());
    std::fprintf(stderr,
                 "quill %s: add --force to save over it all the same, or write another file with -o\n",
                 command.c_str());
    return false;
}

bool WriteOutputFile(const std::string& command, const std::string& path, const std::vector<uint8_t>& bytes,
                     bool force) {
    // force goes through WriteOptions, so a read-only target is written over only with --force.
    WriteReport written = WriteFileAtomically(path, bytes, WriteOptions{force});
    if (written.Ok()) return true;
    std::fprintf(stderr, "quill %s: %s\n", command.c_str(), written.message.c_str());
    HintForce(command, path, force);
    return false;
}

bool OutputIsNoInput(const std::string& command, const std::string& output,
                     const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        // "-" is the standard input, which may be a file too.
        if (input == "-" ? !IsStandardInput(output) : !IsSameFile(output, input)) continue;
        std::fprintf(stderr, "quill %s: \"%s\" is one of the command's inputs; it was not written over\n",
                     command.c_str(), EscapeControlBytes(output).c_str());
        return false;
    }
    return true;
}

std::vector<std::string> TrackInputs(const std::string& trackPath) {
    std::vector<std::string> inputs{trackPath};
    // The companion is added only when CompanionInfoPath returns a non-empty path.
    if (std::string companion = CompanionInfoPath(trackPath); !companion.empty()) inputs.push_back(companion);
    return inputs;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    size_t before = args.size();
    // Every copy is erased, so "--force --force" counts as one flag.
    std::erase(args, name);
    return args.size() != before;
}

// {"a","-o","b","c"} gives "b" and leaves {"a","c"}. On a dangling or repeated -o, nullopt is
// returned before args is reassigned, so args stays as given.
std::optional<std::string> TakeOutputOption(std::vector<std::string>& args) {
    std::optional<std::string> output;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "-o") {
            rest.push_back(args[i]);
            continue;
        }
        // A dangling -o prints nothing here, and the caller sees it exactly as if -o were missing.
        if (i + 1 == args.size()) return std::nullopt;
        // Which of two outputs was meant cannot be guessed.
        if (output) {
            std::fprintf(stderr, "quill: -o is given twice\n");
            return std::nullopt;
        }
        output = args[++i];
    }
    args = std::move(rest);
    return output;
}

int UsageError(const std::string& usage, const std::string& problem) {
    // With an empty problem, only the usage line is printed.
    if (!problem.empty()) std::fprintf(stderr, "quill: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: quill %s\n", usage.c_str());
    return kExitUsage;
}

}  // namespace quill::cli
