// What the editing commands of quill share: opening the input track,
// printing a core Outcome's messages, and saving the result to "-o OUT".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/document/document_editor.h"
#include "core/document/outcome.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

namespace quill::cli {

// A document with the in-memory settings the tool runs with.
// The commands read it through `doc` and change it through Editor().
struct ToolDocument {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc;
    DocumentEditor Editor() { return DocumentEditor(*doc); }
};

// Prints every message of outcome to stderr, one per line, prefixed "quill <command>: ".
void PrintMessages(const std::string& command, const Outcome& outcome);

// Opens path into a fresh document; nullptr (messages printed) when it fails.
std::unique_ptr<ToolDocument> OpenForEditing(const std::string& command, const std::string& path);

// Saves the document to path; false (messages printed) when it fails. A
// read-only file is saved over only when force is set (the option --force).
bool SaveEdited(const std::string& command, ToolDocument& tool, const std::string& path, bool force = false);

// For a track about to be saved over the file it was read from: true when
// the file reads back as stored; else false, with what a save would lose or
// change printed (the reader dropped or cut something, or bytes it did not
// understand would go).
bool SavesOverWithoutLoss(const std::string& command, const std::string& path);

// Writes an output file (a shape, an image, a map) as saving does: all or
// nothing, keeping what the target is; false (message printed) when it fails.
bool WriteOutputFile(const std::string& command, const std::string& path, const std::vector<uint8_t>& bytes,
                     bool force);

// False, with a message, when output names one of inputs (also through a
// link; "-" the file the standard input reads): an output never replaces
// what the command reads. The track a
// command opens counts with its companion ".inf" file (TrackInputs).
bool OutputIsNoInput(const std::string& command, const std::string& output,
                     const std::vector<std::string>& inputs);
std::vector<std::string> TrackInputs(const std::string& trackPath);

// Splits a flag off the arguments; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);

// Splits "-o OUT" off the arguments, the rest left in args; nothing when
// "-o" is missing, has no value or is given twice (said on stderr).
std::optional<std::string> TakeOutputOption(std::vector<std::string>& args);

// Prints "usage: quill <usage>" to stderr and returns the usage exit code.
int UsageError(const std::string& usage, const std::string& problem = "");

}  // namespace quill::cli
