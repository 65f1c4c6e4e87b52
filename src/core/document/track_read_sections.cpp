// The sections between the track list and the jam names: the computer-car
// line with its padding, the magic data with the bumps, and the cameras.
#include <algorithm>

#include "core/document/track_read_context.h"

namespace quill::track_read {

namespace {

// Zero bytes after the CC line's end mark are padding, but never beyond the
// start of the next section: a pit list that starts with zeros keeps them.
size_t PaddingLimit(const Context& c, size_t from) {
    // Takes the nearest of the later section starts at or after `from`. With `from` 500, magic at
    // 480 and pit lane at 520, the limit is 520.
    const SectionOffsets& o = c.track.m_sectionOffsets;
    size_t limit = c.file.size();
    for (uint32_t next : {o.magicOffset, o.pitLaneOffset, o.checksumOffset})
        if (next >= from) limit = std::min(limit, size_t(next));
    return limit;
}

void ReportDropped(Context& c, const char* what, int found, int capacity) {
    if (found > capacity)
        c.Report(FormatText("The file has %d %s; only the first %d were read.", found, what, capacity));
}

}  // namespace

// Has no seek of its own and reads on from where the track item list ended, so it must follow
// ReadTrackItems.
bool ReadCcLine(Context& c) {
    TrackData& t = c.track;
    CcLineHeader& h = t.m_ccLineHeader;
    h.startX = c.in.U8();
    h.startXHigh = c.in.U8();
    h.startY = c.in.S16();
    h.unk1 = c.in.S16();
    h.unk2 = c.in.S16();
    h.unk3 = c.in.S16();
    h.unk4 = c.in.S16();

    int found = 0;
    t.m_ccSectorCount = 0;
    for (;;) {
        uint8_t length = c.in.U8();
        uint8_t type = c.in.U8();
        if (!c.Intact("computer-car line")) return false;
        // The end mark is a zero length with a zero type. A sector of length 0 with another type
        // is still read as a sector.
        if (length == 0 && type == 0) break;
        CcLineSector scratch;
        // Sectors past the capacity are read into scratch, so the reader still moves past their
        // bytes.
        CcLineSector& s = found < kMaxCcSectors ? t.m_ccSectors[found] : scratch;
        s.length = length;
        s.type = type;
        s.tightness = c.in.S16();
        s.sign1 = c.in.S16();
        s.radius1 = c.in.U16();
        // Cleared so a one-curve sector carries no second curve into a save.
        s.sign2 = 0;
        s.radius2 = 0;
        if (type == kCcSectorTwoCurves) {
            s.sign2 = c.in.S16();
            s.radius2 = c.in.U16();
        }
        ++found;
    }
    t.m_ccSectorCount = uint16_t(std::min(found, kMaxCcSectors));
    ReportDropped(c, "computer-car line sectors", found, kMaxCcSectors);

    // Padding: whole zero pairs after the end mark.
    size_t start = c.in.Position(), pos = start, limit = PaddingLimit(c, start);
    while (pos + 2 <= limit && c.file[pos] == 0 && c.file[pos + 1] == 0) pos += 2;
    // Always even, since padding is counted in whole zero pairs; the writer emits exactly this
    // many zero bytes after the end mark.
    t.m_ccLinePadding = uint32_t(pos - start);
    return true;
}

bool ReadMagicData(Context& c) {
    TrackData& t = c.track;
    t.m_hasMagicData = 0;
    t.m_bumpCount = 0;
    c.in.Seek(t.m_sectionOffsets.magicOffset);
    // A missing marker, or fewer than 4 bytes, means the track has no magic data; this is not a
    // failure.
    if (c.in.Remaining() < 4 || c.in.U32() != kMagicMarker) return true;

    MagicData& m = t.m_magic;
    c.in.Bytes(m.bytes, sizeof m.bytes);
    for (uint16_t& v : m.words) v = c.in.U16();
    for (uint32_t& v : m.longs) v = c.in.U32();
    for (uint16_t& v : m.moreWords) v = c.in.U16();
    int found = 0;
    for (;;) {
        uint16_t position = c.in.U16();
        // Checked before the end test, so a value read past the end of the file is never taken as
        // a bump or as the end mark.
        if (!c.Intact("magic data")) return false;
        if (position == 0xFFFF) break;
        uint16_t value = c.in.U16();
        if (found < kMaxBumps) t.m_bumps[found] = {position, value};
        ++found;
    }
    t.m_bumpCount = uint8_t(std::min(found, kMaxBumps));
    // Set only after the list is complete, so a failed read leaves it 0.
    t.m_hasMagicData = 1;
    ReportDropped(c, "bumps", found, kMaxBumps);
    return true;
}

// Reads on from where the pit lane list ended. It needs the word count that ReadTrackHeader set.
bool ReadCameras(Context& c) {
    TrackData& t = c.track;
    int found = 0;
    t.m_cameraCount = 0;
    // The first word of each camera doubles as the end test: 0xFFFF closes the list.
    for (uint16_t word = c.in.U16(); word != 0xFFFF; word = c.in.U16()) {
        if (!c.Intact("camera list")) return false;
        Camera scratch;
        Camera& cam = found < kMaxCameras ? t.m_cameras[found] : scratch;
        cam.words[0] = word;
        for (int i = 1; i < t.m_cameraWordCount; ++i) cam.words[i] = c.in.U16();
        ++found;
    }
    // The loop checks only after reading a camera's first word, so this covers the final read that
    // gave 0xFFFF.
    if (!c.Intact("camera list")) return false;
    t.m_cameraCount = uint16_t(std::min(found, kMaxCameras));
    ReportDropped(c, "cameras", found, kMaxCameras);

    c.in.Bytes(t.m_preJamBytes, sizeof t.m_preJamBytes);
    return c.Intact("bytes before the jam list");
}

}  // namespace quill::track_read
