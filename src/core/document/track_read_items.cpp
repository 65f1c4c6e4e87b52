// The track header and the two item lists (track and pit lane): 16-bit words
// that are sectors, commands or the end mark.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/document/header_flags.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_read_context.h"

namespace quill::track_read {

namespace {

const char* const kLengthZeroReport = "ERROR, length=0";
const char* const kMoreLengthZero = " more sectors of length 0 in the ";

struct ListRules {
    TrackSector* sectors;
    int capacity;
    uint16_t& count;
    const char* listName;    // for messages
    const char* sectorNoun;  // "Track sector", "Pit lane sector"
    bool reportLengthZero;   // only the track list checks it
    bool reportTrackStyle;   // "%i, %i, %i" (track) or "%i" (pit lane)
};

void ReadSector(Context& c, uint8_t length, TrackSector& s) {
    s.length = length;
    s.curvature = c.in.S16();
    s.height = c.in.S16();
    // The file stores the sign flags first, then the verges right before left.
    s.roadSignFlags = c.in.U8();
    s.kerbSignFlags = c.in.U8();
    s.rightVerge = c.in.U8();
    s.leftVerge = c.in.U8();
}

void ReadCommand(Context& c, uint16_t word, TrackCommand* into) {
    uint8_t code = uint8_t(word >> 8);
    int n = c.catalogue->ArgumentCount(code);
    TrackCommand scratch;
    TrackCommand& cmd = into ? *into : scratch;
    cmd.code = code;
    std::fill(std::begin(cmd.args), std::end(cmd.args), uint16_t(0));
    cmd.args[0] = uint16_t(word & 0xFF);
    for (int i = 1; i < n; ++i) {
        uint16_t arg = c.in.U16();
        if (i < kMaxCommandArgs) cmd.args[i] = arg;
    }
}

// Reads words from `word` on until the end mark. Sectors and commands past
// a capacity are read over and dropped, and reported once at the end.
bool ReadList(Context& c, uint16_t word, const ListRules& rules) {
    int parsedSectors = 0, pending = 0, lengthZero = 0, unknown = 0;
    std::vector<std::pair<int, int>> overfull;  // (sector, commands) that did not fit
    rules.count = 0;
    while ((word >> 8) != 0xFF) {
        size_t wordPos = c.in.Position() - 2;
        uint8_t high = uint8_t(word >> 8);
        bool stored = rules.count < rules.capacity;
        TrackSector* slot = stored ? &rules.sectors[rules.count] : nullptr;
        if (high == 0) {
            TrackSector scratch;
            ReadSector(c, uint8_t(word & 0xFF), slot ? *slot : scratch);
            if (rules.reportLengthZero && (word & 0xFF) == 0 && ++lengthZero <= kMaxRepeatedReports)
                c.Report(kLengthZeroReport);
            if (pending > kMaxCommandsPerSector && stored) overfull.emplace_back(parsedSectors, pending);
            if (slot) {
                slot->commandCount = uint8_t(std::min(pending, kMaxCommandsPerSector));
                ++rules.count;
            }
            ++parsedSectors;
            pending = 0;
        } else if (high >= 0x80) {
            TrackCommand* into = slot && pending < kMaxCommandsPerSector ? &slot->commands[pending] : nullptr;
            ReadCommand(c, word, into);
            ++pending;
        } else if (++unknown <= kMaxRepeatedReports) {
            c.Report(rules.reportTrackStyle ? FormatText("%d, %d, %d", parsedSectors, pending, int(wordPos))
                                            : FormatText("%d", int(wordPos)));
        }
        word = c.in.U16();
        if (!c.Intact(rules.listName)) return false;
    }
    if (lengthZero > kMaxRepeatedReports)
        c.Report(FormatText("%d%s%s were not reported.", lengthZero - kMaxRepeatedReports, kMoreLengthZero,
                            rules.listName));
    if (unknown > kMaxRepeatedReports)
        c.Report(FormatText("%d more unknown words in the %s were skipped.", unknown - kMaxRepeatedReports,
                            rules.listName));
    for (auto [sector, commands] : overfull)
        c.Report(FormatText("%s %d has %d commands; only the first %d were kept.", rules.sectorNoun, sector,
                            commands, kMaxCommandsPerSector));
    if (parsedSectors > rules.capacity)
        c.Report(FormatText("The %s holds %d sectors; only the first %d were read.", rules.listName,
                            parsedSectors, rules.capacity));
    return true;
}

}  // namespace

bool ReadTrackHeader(Context& c, uint16_t& firstItemWord) {
    TrackHeader& h = c.track.m_trackHeader;
    c.in.Seek(c.track.m_sectionOffsets.trackOffset);
    h.startAngle = c.in.S16();
    h.startGradient = c.in.S16();
    h.startY = c.in.S16();
    h.startZ = c.in.S16();
    h.startX = c.in.S16();
    h.startWidth = c.in.U16();
    h.pole = c.in.U16();
    h.flags = c.in.U16();
    h.beginRightVerge = c.in.U8();
    h.beginLeftVerge = c.in.U8();
    h.kerbDefinitions = c.in.U16();
    for (int i = 0; i < 8; ++i) h.kerbColours[i] = i < 4 ? c.in.U16() : 0;
    // Up to four more kerb colours: words with a non-zero low byte and a zero
    // high byte. The first word that is not one starts the track item list
    // (so a list that starts with a sector of four kerb colours loses it).
    h.kerbColourCount = 4;
    uint16_t word = c.in.U16();
    while (h.kerbColourCount < 8 && (word & 0xFF) != 0 && (word >> 8) == 0) {
        h.kerbColours[h.kerbColourCount++] = word & 0xFF;
        word = c.in.U16();
    }
    firstItemWord = word;

    c.catalogue = &TrackCommandCatalogue(h.flags);
    c.track.m_cameraWordCount = CameraWordCount(h.flags);
    return c.Intact("track header");
}

bool ReadTrackItems(Context& c, uint16_t firstWord) {
    return ReadList(c, firstWord,
                    {c.track.m_trackSectors, kMaxTrackSectors, c.track.m_trackSectorCount, "track item list",
                     "Track sector", true, true});
}

bool ReadPitItems(Context& c) {
    c.in.Seek(c.track.m_sectionOffsets.pitLaneOffset);
    uint16_t first = c.in.U16();
    if (!c.Intact("pit lane item list")) return false;
    return ReadList(c, first,
                    {c.track.m_pitSectors, kMaxPitSectors, c.track.m_pitSectorCount, "pit lane item list",
                     "Pit lane sector", false, false});
}

}  // namespace quill::track_read

namespace quill {

bool IsLengthZeroReport(const std::string& message) {
    return message == track_read::kLengthZeroReport ||
           message.find(track_read::kMoreLengthZero) != std::string::npos;
}

}  // namespace quill
