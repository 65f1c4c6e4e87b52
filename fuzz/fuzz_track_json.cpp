// `quill build` on arbitrary text: the JSON form parsed, checked and read into
// a track. A form read without problems must write a file that reads back as
// the same track: the same form again, apart from what a save computes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "core/document/track_take_over.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"

namespace {

// What a save computes, and the reader's messages; shapes in their table order,
// which the writer lays them out in.
quill::cli::Json Comparable(quill::cli::Json form) {
    for (const char* key : {"sectionOffsets", "fileChecksum", "history", "messages"}) form.erase(key);
    for (auto& shape : form["objectShapes"]) shape.erase("fileOffset");
    std::sort(form["objectShapes"].begin(), form["objectShapes"].end(),
              [](const auto& a, const auto& b) { return a["originalIndex"] < b["originalIndex"]; });
    for (auto& entry : form["info"])
        if (entry["key"] == "Created") entry["value"] = "";
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Documents and scratch space reused across inputs (each is several MB).
    static quill::MemorySettingsStore settings;
    static auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    static auto track = std::make_unique<quill::TrackData>();
    static auto reread = std::make_unique<quill::TrackData>();
    static auto check = std::make_unique<quill::CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    // quill build reads over a fresh document's track. Every key but the
    // history is required, so a form read without problems set everything the
    // dump shows: the track is reused, and only the history starts empty.
    track->m_historyCount = 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!quill::cli::ReadTrackJsonText(text, *track).Empty()) return 0;
    doc->ReplaceTrack(*track);
    const std::vector<uint8_t> bytes = quill::BuildTrackFile(*doc, {1, 8, 0, 64});
    if (!quill::ReadTrackFile(bytes, std::nullopt, *reread).ok) __builtin_trap();
    check->OnNewDocument();
    quill::TakeOverTrack(*check, *reread);
    if (Comparable(quill::cli::TrackDumpJson(*check, quill::Outcome{})) !=
        Comparable(quill::cli::TrackDumpJson(*doc, quill::Outcome{})))
        __builtin_trap();
    return 0;
}
