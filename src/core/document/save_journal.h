// The copy of the old file that a save written in place keeps beside the
// target until the new contents are on disk, so that a save killed halfway
// leaves a file that the next open or save puts back whole.
//
// ".<name>.quill-restore" holds a header (the old and the new contents'
// sizes and hashes), the old bytes and a hash of all that. A journal that is
// not whole was being written when the save died, before the target was
// touched, and is removed; a target that is neither the old nor the new
// file is given its old bytes back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/document/file_system.h"

namespace quill {

// "." and the target's file name, cut at a character boundary so that any
// legal name leaves room for what the hidden files of a save append.
std::string HiddenNameStem(const std::filesystem::path& target);

std::filesystem::path SaveJournalPath(const std::filesystem::path& target);

// Writes and flushes the journal for replacing oldBytes by newBytes, readable
// by the owner alone (facts: the target's). False, with ec, when it cannot be
// made; ec is file_exists when an earlier journal is still there.
bool WriteSaveJournal(const std::filesystem::path& target, const fsys::FileFacts& facts,
                      const std::vector<uint8_t>& oldBytes, const std::vector<uint8_t>& newBytes,
                      std::error_code& ec);
void RemoveSaveJournal(const std::filesystem::path& target);

// Settles the journal of an interrupted save of target (no link): the target
// is left as it is when it is the old or the new file, else given its old
// bytes back; the journal is then removed. A message for the user when the
// file was put back or could not be, else "". RestoreInterruptedSave
// (file_io.h) is the entry for a path that may be a link.
std::string SettleSaveJournal(const std::filesystem::path& target);

}  // namespace quill
