/*
 * Converts a track's cameras and 0xC5 commands when its header flags change, so that the data
 * matches the layout the new flags give. ConvertToHeaderFlags reads the new flags from the track
 * header, so the caller must store them there before the call and pass the old ones as
 * flagsBefore. The stored camera word count is compared with the count the new flags give. The
 * 0xC5 argument count under the old flags is compared with the count under the new ones. Each
 * mismatch zeroes the span between the two counts and adds one message to the outcome.
 */
#include "core/document/header_flags_conversion.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Zeroes arguments from to to-1 of every 0xC5 command in the first count sectors and returns how
// many commands it touched. A sector's commandCount is capped at kMaxCommandsPerSector so that the
// loop stays inside the commands array.
int ClearFarViewArgs(TrackSector* sectors, int count, int from, int to) {
    int commands = 0;
    for (int s = 0; s < count; ++s) {
        TrackSector& sector = sectors[s];
        for (int c = 0; c < std::min<int>(sector.commandCount, kMaxCommandsPerSector); ++c) {
            if (sector.commands[c].code != kCmdFarViewSection) continue;
            for (int a = from; a < to; ++a) sector.commands[c].args[a] = 0;
            ++commands;
        }
    }
    return commands;
}

}  // namespace

Outcome ConvertToHeaderFlags(TrackData& doc, uint16_t flagsBefore) {
    Outcome outcome;
    const uint16_t flags = doc.m_trackHeader.flags;

    // The stored count is clamped to 0..kCameraWords, so the clearing loop below starts inside the
    // words array even if the field held a value out of range.
    const int oldWords = std::clamp<int>(doc.m_cameraWordCount, 0, kCameraWords);
    const int newWords = CameraWordCount(flags);
    if (oldWords != newWords) {
        // Clearing from the smaller count to the end of the array serves both directions. Going
        // from 16 to 19 words starts the gained words at 0, and going from 19 to 16 removes the
        // dropped ones instead of keeping them unseen.
        const int cameras = std::min<int>(doc.m_cameraCount, kMaxCameras);
        for (int i = 0; i < cameras; ++i)
            for (int w = std::min(oldWords, newWords); w < kCameraWords; ++w) doc.m_cameras[i].words[w] = 0;
        doc.m_cameraWordCount = uint16_t(newWords);
        if (newWords > oldWords)
            outcome.Add(
                "Flag 0x0040 is now set: the cameras are stored with 19 words each. The new words 17 to "
                "19 of the " +
                std::to_string(cameras) + " cameras are 0.");
        else
            outcome.Add(
                "Flag 0x0040 is now clear: the cameras are stored with 16 words each. Words 17 to 19 "
                "of the " +
                std::to_string(cameras) + " cameras were dropped.");
    }

    const int oldArgs = FarViewArgumentCount(flagsBefore);
    const int newArgs = FarViewArgumentCount(flags);
    if (oldArgs != newArgs) {
        // Example: flagsBefore without 0x0200 and flags with it gives 7 and 8, so from is 7 and to
        // is 8, and only the eighth argument (index 7) is cleared. Clamping keeps both bounds
        // inside the args array.
        const int from = std::clamp(std::min(oldArgs, newArgs), 0, kMaxCommandArgs);
        const int to = std::clamp(std::max(oldArgs, newArgs), 0, kMaxCommandArgs);
        // Track and pit sectors are handled alike, each count capped at its array size, and the
        // message reports the sum of both.
        const int commands =
            ClearFarViewArgs(doc.m_trackSectors, std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors),
                             from, to) +
            ClearFarViewArgs(doc.m_pitSectors, std::min<int>(doc.m_pitSectorCount, kMaxPitSectors), from, to);
        if (newArgs > oldArgs)
            outcome.Add(
                "Flag 0x0200 is now set: command 0xC5 (Define Far-View Section) is stored with 8 "
                "arguments. The new eighth argument of its " +
                std::to_string(commands) + " commands is 0.");
        else
            outcome.Add(
                "Flag 0x0200 is now clear: command 0xC5 (Define Far-View Section) is stored with 7 "
                "arguments. The eighth argument of its " +
                std::to_string(commands) + " commands was dropped.");
    }
    return outcome;
}

}  // namespace quill
