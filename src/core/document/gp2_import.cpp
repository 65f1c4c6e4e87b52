#include "core/document/gp2_import.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/commands/command_removal.h"
#include "core/commands/gp2_command_conversion.h"
#include "core/document/document_editor.h"
#include "core/document/edit_path.h"
#include "core/document/file_io.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

void ConvertList(TrackSector* sectors, int count, const char* name, Outcome& outcome) {
    for (int s = 0; s < count; ++s) {
        for (int c = 0; c < sectors[s].commandCount; ++c) {
            if (ConvertGp2Command(sectors[s].commands[c]) != Gp2Conversion::BadRibbonSlot) continue;
            outcome.Add("The ribbon structure (0xB8) of " + std::string(name) + " sector " +
                        std::to_string(s) + " names slot " + std::to_string(sectors[s].commands[c].args[1]) +
                        " (0 to 4 exist); it was removed.");
        }
    }
}

Outcome TakeOverGp2(TrackData& data, std::span<const uint8_t> bytes) {
    // Read into a copy, so that a file that cannot be read leaves the document as it was.
    auto track = std::make_unique<TrackData>(data);
    Outcome outcome = ReadGp2Track(bytes, *track);
    if (!outcome.ok) return outcome;

    // GP2 cameras have 16 words: clear the header's 19-word flag so that a
    // saved file is read back with the cameras it was written with.
    track->m_trackHeader.flags &= uint16_t(~kFlagCameras19Words);
    // The writer lays 0xC5 out with the GP3 count, which the header now decides.
    data = *track;

    ConvertList(data.m_trackSectors, data.m_trackSectorCount, "track", outcome);
    ConvertList(data.m_pitSectors, data.m_pitSectorCount, "pit lane", outcome);
    const uint8_t marked[] = {kRemovedCommandMark};
    RemoveCommandsFromList(data, SectorList::Track, marked);
    RemoveCommandsFromList(data, SectorList::Pit, marked);
    return outcome;
}

}  // namespace

Outcome ImportGp2Bytes(DocumentEditor& editor, std::span<const uint8_t> bytes) {
    return editor.Apply(PendingEdit{"Import from GP2file", EditFocus{},
                                    [bytes](TrackData& track) { return TakeOverGp2(track, bytes); }});
}

Outcome ImportGp2File(DocumentEditor& editor, const std::string& path) {
    FileRead read = ReadInputFile(path, kMaxGp2FileBytes);
    if (!read.Ok()) return Outcome{}.Fail(ReadFailureMessage(read, "a GP2 track file", kMaxGp2FileBytes));
    return ImportGp2Bytes(editor, read.bytes);
}

}  // namespace quill
