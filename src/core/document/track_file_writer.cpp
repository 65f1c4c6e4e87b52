/*
 * Builds a track file in memory in the order the reader expects: two header words, five section
 * offsets left as zeros, the shape count, table and bytes, then the object setups, track header,
 * track item list, computer-car line, magic data, pit lane list, cameras and jam names,
 * information text and history block. Each section's start position is recorded in the document's
 * offsets as it is written, then patched into the header, stored 32 less. The header patch comes
 * before the two checksum fields so the checksums cover the final header. The kerb colour
 * functions apply the reader's colour rule to tell whether a save reads back as written.
 */
#include "core/document/track_file_writer.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/document/byte_writer.h"
#include "core/document/checksum.h"
#include "core/document/info_text_writer.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Stored offsets count from the end of the 32-byte header's first part.
constexpr uint32_t kOffsetBase = 32;
// The two header words take 8 bytes, so the five offsets start here.
constexpr size_t kHeaderOffsetsAt = 8;

// Negative counts write nothing, and counts over capacity write only the capacity: a count of -3
// gives 0.
int Capped(int count, int capacity) {
    return std::clamp(count, 0, capacity);
}

// Commands first, then the sector itself; the game stores sign flags before
// verges and the right verge before the left one.
void WriteItemList(ByteWriter& out, const TrackSector* sectors, int count,
                   const CommandCatalogue& catalogue) {
    for (int s = 0; s < count; ++s) {
        const TrackSector& sector = sectors[s];
        for (int c = 0; c < Capped(sector.commandCount, kMaxCommandsPerSector); ++c) {
            const TrackCommand& command = sector.commands[c];
            // The code and args[0]'s low byte form the command's first word, the code in the high
            // byte, where the reader takes it from to tell a command from a sector.
            out.U8(uint8_t(command.args[0] & 0xFF));
            out.U8(command.code);
            // The count includes args[0], which travels in the first word, so only words 1 to n-1
            // follow it.
            const int n = Capped(catalogue.ArgumentCount(command.code), kMaxCommandArgs);
            for (int a = 1; a < n; ++a) out.U16(command.args[a]);
        }
        // A zero high byte is what makes the reader take this word as a sector, with the length in
        // the low byte.
        out.U8(sector.length);
        out.U8(0);
        out.S16(sector.curvature);
        out.S16(sector.height);
        out.U8(sector.roadSignFlags);
        out.U8(sector.kerbSignFlags);
        out.U8(sector.rightVerge);
        out.U8(sector.leftVerge);
    }
    // The end mark: the reader stops at any word whose high byte is 0xFF.
    out.U8(0xFF);
    out.U8(0xFF);
}

// Shape offset table, the four-byte gap and the shape bytes, in the order of
// the shapes' original table positions (ties keep their array order).
void WriteShapes(ByteWriter& out, CQuillandrixDoc& doc) {
    const int n = Capped(doc.m_objectShapeCount, kMaxObjectShapes);
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&doc](int a, int b) {
        return doc.m_objectShapes[a].originalIndex < doc.m_objectShapes[b].originalIndex;
    });
    // The header's first 32 bytes and the count word come first, then 4 bytes per table entry and
    // the 4-byte gap. With 2 shapes the first one starts at 36 + 8 = 44 and is stored as 12.
    uint32_t p = 36 + 4 * uint32_t(n);
    for (int k : order) {
        ObjectShape& shape = doc.m_objectShapes[k];
        shape.fileOffset = p;
        out.U32(p - kOffsetBase);
        // Capped the same way as the bytes written below, so each offset matches where its shape's
        // data lands.
        p += std::min<uint32_t>(shape.byteLength, kMaxShapeBytes);
    }
    // With no shapes there is neither a table nor a gap.
    if (n > 0) out.Zeros(4);
    for (int k : order) {
        const ObjectShape& shape = doc.m_objectShapes[k];
        out.Bytes(shape.data, std::min<size_t>(shape.byteLength, kMaxShapeBytes));
    }
}

// No count is written: each setup takes 16 bytes (2 bytes plus 7 words), and the reader derives
// the count from the gap up to the track offset.
void WriteObjectSetups(ByteWriter& out, const TrackData& data) {
    for (int i = 0; i < Capped(data.m_objectSetupCount, kMaxObjectSetups); ++i) {
        const ObjectSetup& s = data.m_objectSetups[i];
        out.U8(s.id1);
        out.U8(s.detail);
        for (int16_t v : {s.unk1, s.y, s.angleX, s.id2, s.unk2, s.height, s.angleY}) out.S16(v);
    }
}

void WriteTrackHeader(ByteWriter& out, const TrackHeader& h) {
    for (int16_t v : {h.startAngle, h.startGradient, h.startY, h.startZ, h.startX}) out.S16(v);
    for (uint16_t v : {h.startWidth, h.pole, h.flags}) out.U16(v);
    out.U8(h.beginRightVerge);
    out.U8(h.beginLeftVerge);
    out.U16(h.kerbDefinitions);
    // Exactly kerbColourCount colours: the first four always.
    const int colours = std::clamp(int(h.kerbColourCount), 4, 8);
    for (int i = 0; i < colours; ++i) out.U16(h.kerbColours[i]);
}

void WriteCcLine(ByteWriter& out, const TrackData& data) {
    const CcLineHeader& h = data.m_ccLineHeader;
    out.U8(h.startX);
    out.U8(h.startXHigh);
    for (int16_t v : {h.startY, h.unk1, h.unk2, h.unk3, h.unk4}) out.S16(v);
    for (int i = 0; i < Capped(data.m_ccSectorCount, kMaxCcSectors); ++i) {
        const CcLineSector& s = data.m_ccSectors[i];
        out.U8(s.length);
        out.U8(s.type);
        out.S16(s.tightness);
        out.S16(s.sign1);
        out.U16(s.radius1);
        // Only this type carries the second curve, matching the reader, which reads those 4 bytes
        // only for it.
        if (s.type == kCcSectorTwoCurves) {
            out.S16(s.sign2);
            out.U16(s.radius2);
        }
    }
    // The end mark is the zero length and type pair the reader stops at; the padding is the
    // zero-byte count the reader measured after it.
    out.Zeros(2 + size_t(data.m_ccLinePadding));  // the end mark, then the padding
}

void WriteMagicData(ByteWriter& out, const TrackData& data) {
    // Without magic data nothing is written, so the magic offset and the pit lane offset coincide.
    if (!data.m_hasMagicData) return;
    const MagicData& m = data.m_magic;
    out.U32(kMagicMarker);
    out.Bytes(m.bytes, sizeof m.bytes);
    for (uint16_t v : m.words) out.U16(v);
    for (uint32_t v : m.longs) out.U32(v);
    for (uint16_t v : m.moreWords) out.U16(v);
    for (int i = 0; i < data.m_bumpCount; ++i) {
        out.U16(data.m_bumps[i].position);
        out.U16(data.m_bumps[i].value);
    }
    // The reader ends the bump list when a position reads 0xFFFF.
    out.U16(0xFFFF);
}

void WriteCamerasAndJams(ByteWriter& out, const TrackData& data) {
    // The word count per camera is set from the header flags when the file is read.
    const int words = Capped(data.m_cameraWordCount, kCameraWords);
    for (int i = 0; i < Capped(data.m_cameraCount, kMaxCameras); ++i)
        for (int w = 0; w < words; ++w) out.U16(data.m_cameras[i].words[w]);
    out.U16(0xFFFF);
    out.Bytes(data.m_preJamBytes, sizeof data.m_preJamBytes);

    const int jams = Capped(data.m_jamCount, kMaxJamFiles);
    out.U16(uint16_t(jams));
    for (int i = 0; i < jams; ++i) {
        const char* name = data.m_jamFiles[i];
        // strnlen bounds each name to kJamNameTextSize - 1 bytes even when the array holds no
        // terminator; the zero byte after it ends the name.
        out.Bytes(reinterpret_cast<const uint8_t*>(name), strnlen(name, kJamNameTextSize - 1));
        out.U8(0);
    }
}

}  // namespace

std::vector<uint8_t> BuildTrackFile(CQuillandrixDoc& doc, const HistoryKey& key, TrackFileLayout* layout) {
    ByteWriter out;
    SectionOffsets& offsets = doc.m_sectionOffsets;
    out.U32(doc.m_fileHeaderWord0);
    out.U32(doc.m_fileHeaderWord1);
    out.Zeros(5 * 4);  // the section offsets, filled in at the end
    out.U32(Capped(doc.m_objectShapeCount, kMaxObjectShapes));
    WriteShapes(out, doc);

    // Each position is taken before its section is written, so it points at the section's first
    // byte.
    offsets.objectSetupsOffset = uint32_t(out.Position());
    WriteObjectSetups(out, doc);

    offsets.trackOffset = uint32_t(out.Position());
    WriteTrackHeader(out, doc.m_trackHeader);
    WriteItemList(out, doc.m_trackSectors, Capped(doc.m_trackSectorCount, kMaxTrackSectors), doc.Commands());
    WriteCcLine(out, doc);

    offsets.magicOffset = uint32_t(out.Position());
    WriteMagicData(out, doc);

    offsets.pitLaneOffset = uint32_t(out.Position());
    WriteItemList(out, doc.m_pitSectors, Capped(doc.m_pitSectorCount, kMaxPitSectors), doc.Commands());
    WriteCamerasAndJams(out, doc);

    // Runs before the information text is formatted, because it changes values that the text
    // carries.
    UpdateEditHistory(doc);
    const size_t infoOffset = out.Position();
    out.Text(FormatInfoText(doc.m_info, doc.m_infoCount));
    out.U8(0);
    const size_t historyOffset = out.Position();
    WriteHistoryBlock(out, key, doc.m_history.data(), doc.m_historyCount);
    if (layout) *layout = {infoOffset, historyOffset};

    // The file ends: first checksum field, a zero word, the final field.
    out.U32(0);
    offsets.checksumOffset = uint32_t(out.Position() + 4);
    size_t at = kHeaderOffsetsAt;
    for (uint32_t offset : {offsets.checksumOffset, offsets.objectSetupsOffset, offsets.trackOffset,
                            offsets.magicOffset, offsets.pitLaneOffset}) {
        // The same order as the reader's header fields. A section at position 300 is stored as
        // 268.
        out.PatchU32(at, offset - kOffsetBase);
        at += 4;
    }
    // Computed only after the offsets are patched, since the checksums run over the whole buffer.
    WriteChecksumField(out.Buffer());
    out.Zeros(8);
    WriteChecksumField(out.Buffer());
    return std::move(out.Buffer());
}

std::string KerbColourWarning(const TrackData& data) {
    // Only colours 5 to 8 can fail to read back. The first four are always read, and the check
    // stops at the first bad one, numbered from 1.
    const int colours = std::clamp(int(data.m_trackHeader.kerbColourCount), 4, 8);
    for (int i = 4; i < colours; ++i) {
        const uint16_t colour = data.m_trackHeader.kerbColours[i];
        // 0x0100 fails on its zero low byte, 0x01FF on its non-zero high byte, and 0x00FF passes.
        if ((colour & 0xFF) == 0 || (colour >> 8) != 0)
            return "Kerb colour " + std::to_string(i + 1) + " is " + std::to_string(colour) +
                   ": kerb colours 5 to 8 are read back only with values from 1 to 255, so the file will not "
                   "read "
                   "back as saved.";
    }
    // Runs only when every stored colour passes. An empty track passes null, and sector 0 can then
    // never be mistaken for a colour.
    return FirstSectorKerbWarning(colours, data.m_trackSectorCount ? &data.m_trackSectors[0] : nullptr);
}

std::string FirstSectorKerbWarning(int colours, const TrackSector* first) {
    // With 8 colours the reader takes no more words as colours, so the first item word is safe.
    if (colours >= 8 || first == nullptr) return {};
    // A command's first word has a high byte of at least 0x80, and a length of 0 gives a zero low
    // byte; neither is taken as a colour.
    if (first->commandCount != 0 || first->length == 0) return {};
    return "Track sector 0 begins the track list without a command, and the track has only " +
           std::to_string(colours) + " kerb colours: reading the file back takes the sector's length (" +
           std::to_string(first->length) + ") for kerb colour " + std::to_string(colours + 1) +
           ", so the file will not read back as saved. Give sector 0 a command or store 8 kerb colours.";
}

}  // namespace quill
