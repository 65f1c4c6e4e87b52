// `quill check` on arbitrary bytes: the reader, a rewrite of whatever it
// read, and the section-by-section comparison with the file's bytes. A file
// found sound must have a matching checksum field inside the file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One document reused across inputs (it is several MB).
    static quill::MemorySettingsStore settings;
    static auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::TrackFileCheck check = quill::CheckTrackFile(std::span<const uint8_t>(data, size), *doc);
    if (check.Sound() && !(check.checksum.Matches() && check.checksum.offset + 4 <= size)) __builtin_trap();
    return 0;
}
