// Reading the sections of a GP2 track file that the import takes over.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/commands/command_catalogue.h"
#include "core/commands/gp2_command_conversion.h"
#include "core/document/byte_reader.h"
#include "core/document/format_text.h"
#include "core/document/gp2_import.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

constexpr uint8_t kEndOfList = 0xFF;
constexpr uint8_t kFirstCommandCode = 0x80;
constexpr uint8_t kFirstCodeOutsideGp2 = 0xE6;
constexpr int kExtraKerbWords = 4;
constexpr int kGp2CameraWords = 16;
constexpr uint16_t kCameraListEnd = 0xFFFF;

struct ItemList {
    TrackSector* sectors;
    uint16_t& count;
    int capacity;
    const char* name;  // "track" or "pit"
};

// Reports of one kind stop after this many per list, so that a damaged file
// cannot raise one for every word it holds; a last message gives the rest.
constexpr int kMaxReports = 50;

// An item list as the GP3 reader reads one: the commands before a sector are
// its commands, a high byte of 0xFF ends the list. Items past a capacity are
// read (to stay in step with the file) but dropped, once reported.
void ReadItemList(ByteReader& in, uint16_t word, ItemList list, const CommandCatalogue& gp2,
                  Outcome& outcome) {
    const std::string where = std::string(" of the GP2 ") + list.name + " list";
    bool sectorsDropped = false, commandsDropped = false;
    int pending = 0, reports = 0;
    auto report = [&](const std::string& message) {
        if (++reports <= kMaxReports) outcome.Add(message);
    };
    list.count = 0;
    while (!in.Failed() && (word >> 8) != kEndOfList) {
        const size_t position = in.Position() - 2;
        const uint8_t high = uint8_t(word >> 8), low = uint8_t(word & 0xFF);
        if (high == 0) {
            TrackSector sector;
            sector.length = low;
            sector.curvature = in.S16();
            sector.height = in.S16();
            sector.roadSignFlags = in.U8();
            sector.kerbSignFlags = in.U8();
            sector.rightVerge = in.U8();
            sector.leftVerge = in.U8();
            if (list.count < list.capacity) {
                // The slot already holds the sector's commands: set the rest.
                TrackSector& slot = list.sectors[list.count++];
                slot.length = sector.length;
                slot.curvature = sector.curvature;
                slot.height = sector.height;
                slot.roadSignFlags = sector.roadSignFlags;
                slot.kerbSignFlags = sector.kerbSignFlags;
                slot.rightVerge = sector.rightVerge;
                slot.leftVerge = sector.leftVerge;
                slot.commandCount = uint8_t(pending);
            } else if (!sectorsDropped) {
                sectorsDropped = true;
                outcome.Add("The GP2 " + std::string(list.name) + " list holds more than " +
                            std::to_string(list.capacity) + " sectors; the rest were dropped.");
            }
            pending = 0;
        } else if (high < kFirstCommandCode) {
            // No item starts this way; skipped as the GP3 reader skips it.
            report("Skipped the unknown word " + HexText(word, 4) + where + " at offset " +
                   std::to_string(position) + ".");
        } else {
            // Codes GP2 does not know (count 0 in its table) keep just their first byte;
            // those GP3 lacks as well go in the import's next step, so the message says so.
            if (high >= kFirstCodeOutsideGp2)
                report("The code " + HexText(high, 2) + where + " at offset " + std::to_string(position) +
                       (IsGp2RemovedCode(high)
                            ? " is no GP2 command; it was read without arguments and removed."
                            : " is no GP2 command; it was kept without arguments."));
            TrackCommand command;
            command.code = high;
            command.args[0] = low;
            const int n = gp2.ArgumentCount(high);
            for (int a = 1; a < n; ++a) {
                uint16_t arg = in.U16();
                if (a < kMaxCommandArgs) command.args[a] = arg;
            }
            if (list.count < list.capacity && pending < kMaxCommandsPerSector) {
                list.sectors[list.count].commands[pending++] = command;
            } else if (list.count < list.capacity && !commandsDropped) {
                commandsDropped = true;
                outcome.Add("A sector" + where + " has more than 100 commands; the rest were dropped.");
            }
        }
        word = in.U16();
    }
    if (reports > kMaxReports)
        outcome.Add(std::to_string(reports - kMaxReports) + " more problems" + where + " were not reported.");
}

void ReadCcLine(ByteReader& in, TrackData& track, Outcome& outcome) {
    CcLineHeader& h = track.m_ccLineHeader;
    h.startX = in.U8();
    h.startXHigh = in.U8();
    h.startY = in.S16();
    h.unk1 = in.S16();
    h.unk2 = in.S16();
    h.unk3 = in.S16();
    h.unk4 = in.S16();
    track.m_ccSectorCount = 0;
    bool dropped = false;
    while (!in.Failed()) {
        const uint8_t length = in.U8(), type = in.U8();
        if (length == 0 && type == 0) break;
        CcLineSector s;
        s.length = length;
        s.type = type;
        s.tightness = in.S16();
        s.sign1 = in.S16();
        s.radius1 = in.U16();
        if (type == kCcSectorTwoCurves) {
            s.sign2 = in.S16();
            s.radius2 = in.U16();
        } else {
            s.sign2 = 0;
            s.radius2 = 0;
        }
        if (track.m_ccSectorCount < kMaxCcSectors) {
            track.m_ccSectors[track.m_ccSectorCount++] = s;
        } else if (!dropped) {
            dropped = true;
            outcome.Add("The GP2 CC line holds more than 200 sectors; the rest were dropped.");
        }
    }
}

// Cameras of 16 words; words 16 to 18 of each record keep what they held.
void ReadCameras(ByteReader& in, TrackData& track, Outcome& outcome) {
    track.m_cameraCount = 0;
    bool dropped = false;
    for (uint16_t word = in.U16(); !in.Failed() && word != kCameraListEnd; word = in.U16()) {
        uint16_t words[kGp2CameraWords];
        words[0] = word;
        for (int w = 1; w < kGp2CameraWords; ++w) words[w] = in.U16();
        if (track.m_cameraCount < kMaxCameras) {
            Camera& camera = track.m_cameras[track.m_cameraCount++];
            std::copy(words, words + kGp2CameraWords, camera.words);
        } else if (!dropped) {
            dropped = true;
            outcome.Add("The GP2 file holds more than 300 cameras; the rest were dropped.");
        }
    }
}

// The header in TrackHeader order; the four kerb colour words and up to four
// further ones (non-zero low byte, zero high byte) are skipped. Returns the
// first word of the track item list.
uint16_t ReadHeader(ByteReader& in, TrackHeader& header) {
    header.startAngle = in.S16();
    header.startGradient = in.S16();
    header.startY = in.S16();
    header.startZ = in.S16();
    header.startX = in.S16();
    header.startWidth = in.U16();
    header.pole = in.U16();
    header.flags = in.U16();
    header.beginRightVerge = in.U8();
    header.beginLeftVerge = in.U8();
    header.kerbDefinitions = in.U16();
    for (int i = 0; i < 4; ++i) in.U16();
    uint16_t word = in.U16();
    for (int i = 0; i < kExtraKerbWords && (word & 0xFF) != 0 && (word >> 8) == 0; ++i) word = in.U16();
    return word;
}

}  // namespace

Outcome ReadGp2Track(std::span<const uint8_t> bytes, TrackData& track) {
    Outcome outcome;
    ByteReader in(bytes.data(), bytes.size());
    in.Seek(kGp2OffsetTable);
    uint32_t offsets[5];
    for (uint32_t& offset : offsets) offset = in.U32();
    const size_t trackSection = size_t(offsets[2]) + kGp2OffsetBase;
    const size_t pitSection = size_t(offsets[4]) + kGp2OffsetBase;

    // Both lists are read with the counts the header flags of the track section give.
    const CommandCatalogue* gp2Catalogue = &Gp2CommandCatalogue(0);
    if (in.Seek(trackSection)) {
        uint16_t word = ReadHeader(in, track.m_trackHeader);
        gp2Catalogue = &Gp2CommandCatalogue(track.m_trackHeader.flags);
        track.m_cameraWordCount = kGp2CameraWords;
        ReadItemList(in, word, {track.m_trackSectors, track.m_trackSectorCount, kMaxTrackSectors, "track"},
                     *gp2Catalogue, outcome);
        ReadCcLine(in, track, outcome);
    }
    if (in.Seek(pitSection)) {
        ReadItemList(in, in.U16(), {track.m_pitSectors, track.m_pitSectorCount, kMaxPitSectors, "pit"},
                     *gp2Catalogue, outcome);
        ReadCameras(in, track, outcome);
    }
    if (in.Failed())
        outcome.Fail(
            "The GP2 file could not be read completely (it ends or points outside itself at offset " +
            std::to_string(in.FailOffset()) + "); nothing was imported.");
    return outcome;
}

}  // namespace quill
