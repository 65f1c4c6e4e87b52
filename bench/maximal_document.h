// The largest track file the document holds (every capacity of the file),
// read into a document: what the save and autosave benchmarks work on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/track_file_builder.h"

namespace quill::bench {

struct MaximalDocument {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);
    bool ok = false;

    MaximalDocument() {
        doc->OnNewDocument();
        const std::vector<uint8_t> bytes = fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec());
        ok = ReadTrackFile(bytes, std::nullopt, *doc).ok && doc->m_trackSectorCount == kMaxTrackSectors;
    }
};

}  // namespace quill::bench
