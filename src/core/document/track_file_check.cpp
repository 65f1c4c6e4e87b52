/*
 * Checks a track file without changing it and collects its findings as sentences. The header's
 * offsets are read, tested against the file size and each other, and the stored checksum is
 * compared with a computed one; then the file is read into a document. Only when that read
 * succeeds and the offsets hold does CompareSections rebuild the file and compare it section by
 * section.
 */
#include "core/document/track_file_check.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/document/byte_reader.h"
#include "core/document/checksum.h"
#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"

namespace quill {

namespace {

std::string Num(uint64_t v) {
    return std::to_string(v);
}

// Absolute positions from the header; 64 bits so that a stored offset near
// 2^32 does not wrap round to a small one.
struct HeaderOffsets {
    uint64_t shapeTableEnd = 32;
    uint64_t setups = 0, track = 0, magic = 0, pit = 0, checksum = 0;
    std::vector<uint64_t> shapes;
};

HeaderOffsets ReadHeaderOffsets(std::span<const uint8_t> file) {
    HeaderOffsets o;
    ByteReader in(file.data(), file.size());
    in.Seek(8);
    // Stored offsets count from byte 32, so a stored 0 means byte 32; reading starts at byte 8,
    // with checksumOffset first.
    o.checksum = uint64_t(in.U32()) + 32;
    o.setups = uint64_t(in.U32()) + 32;
    o.track = uint64_t(in.U32()) + 32;
    o.magic = uint64_t(in.U32()) + 32;
    o.pit = uint64_t(in.U32()) + 32;
    // Only the low 16 bits give the shape count; the loop stops once the reader fails, so a short
    // file yields fewer shapes while shapeTableEnd still counts all n.
    const uint32_t n = in.U32() & 0xFFFF;
    o.shapeTableEnd = 32 + 4 * uint64_t(n);
    for (uint32_t k = 0; k < n && !in.Failed(); ++k) o.shapes.push_back(uint64_t(in.U32()) + 32);
    return o;
}

std::string ChecksumProblem(const ChecksumCheck& c) {
    return "The checksum field at byte " + Num(c.offset) + " holds " + HexText(c.stored, 8) +
           "; the bytes before it give " + HexText(c.computed, 8) + ".";
}

// True when every offset lies inside the file and the sections come in the
// game's order.
bool CheckOffsets(const HeaderOffsets& o, size_t size, std::vector<std::string>& problems) {
    const size_t before = problems.size();
    if (o.shapeTableEnd > size) problems.push_back("The object shape table runs past the end of the file.");
    const std::pair<const char*, uint64_t> chain[] = {{"the end of the shape table", o.shapeTableEnd},
                                                      {"objectSetupsOffset", o.setups},
                                                      {"trackOffset", o.track},
                                                      {"magicOffset", o.magic},
                                                      {"pitLaneOffset", o.pit},
                                                      {"checksumOffset", o.checksum}};
    // From index 1, each offset is checked against the size and against the one before, so a
    // trackOffset of 500 after setups at 600 gives one "comes before" line.
    for (size_t i = 1; i < std::size(chain); ++i) {
        if (chain[i].second > size)
            problems.push_back(std::string(chain[i].first) + " (" + Num(chain[i].second) +
                               ") lies outside the file (" + Num(size) + " bytes).");
        if (chain[i].second < chain[i - 1].second)
            problems.push_back(std::string(chain[i].first) + " (" + Num(chain[i].second) + ") comes before " +
                               chain[i - 1].first + " (" + Num(chain[i - 1].second) +
                               "): the sections are out of order.");
    }
    // Only when the offset itself lies inside the file; one past the end was already reported in
    // the loop.
    if (o.checksum <= size && o.checksum + 4 > size)
        problems.push_back("The checksum field at checksumOffset (" + Num(o.checksum) +
                           ") runs past the end of the file.");
    for (size_t k = 0; k < o.shapes.size(); ++k)
        if (o.shapes[k] < o.shapeTableEnd || o.shapes[k] > o.setups)
            problems.push_back("Object shape " + Num(k) + " starts at " + Num(o.shapes[k]) +
                               ", outside the shape area (" + Num(o.shapeTableEnd) + " to " + Num(o.setups) +
                               ").");
    return problems.size() == before;
}

// The sections as the editor would write them from what was read must be
// the bytes the file holds; anything else was not understood and would be
// lost or changed by a save.
void CompareSections(std::span<const uint8_t> file, const HeaderOffsets& o, CQuillandrixDoc& doc,
                     std::vector<std::string>& problems) {
    const int kerbColours = doc.m_trackHeader.kerbColourCount;
    // Taken before the rewrite and clamped to slots 0 to 7, so a count of 0 or above 8 still
    // indexes the array.
    const uint16_t lastKerbColour = doc.m_trackHeader.kerbColours[std::clamp(kerbColours - 1, 0, 7)];
    TrackFileLayout layout;
    const std::vector<uint8_t> rewritten = BuildTrackFile(doc, HistoryKey{1, 0, 0, 0}, &layout);
    const SectionOffsets& w = doc.m_sectionOffsets;
    struct Section {
        const char* name;
        uint64_t from, to;
        size_t writtenFrom, writtenTo;
    };
    // The pit section is compared only up to where the rewrite puts the information text; the
    // file's end for it is its pit offset plus that length, capped at the checksum field.
    const size_t pitChain = layout.infoOffset - w.pitLaneOffset;
    const Section sections[] = {
        {"object setups", o.setups, o.track, w.objectSetupsOffset, w.trackOffset},
        {"track header, track items and computer-car line", o.track, o.magic, w.trackOffset, w.magicOffset},
        {"magic data", o.magic, o.pit, w.magicOffset, w.pitLaneOffset},
        {"pit lane, cameras and jam names", o.pit, std::min<uint64_t>(o.pit + pitChain, o.checksum),
         w.pitLaneOffset, layout.infoOffset},
    };
    for (const Section& s : sections) {
        const size_t stored = size_t(s.to - s.from);
        const size_t written = s.writtenTo - s.writtenFrom;
        size_t same = 0;
        // Counting the matching prefix gives the first differing byte; sections of different
        // lengths match at most up to the shorter one.
        while (same < stored && same < written && file[s.from + same] == rewritten[s.writtenFrom + same])
            ++same;
        if (same == stored && same == written) continue;
        problems.push_back("The " + std::string(s.name) + " (bytes " + Num(s.from) + " to " + Num(s.to) +
                           ") do not read back as stored: a save would change them from byte " +
                           Num(s.from + same) + " on.");
        if (s.from == o.track && kerbColours > 4)
            problems.push_back(
                "Kerb colour " + Num(uint64_t(kerbColours)) + " (" + Num(lastKerbColour) +
                ") may be the length of a first track sector without commands: with fewer than 8 "
                "kerb colours, such a sector is read as one more kerb colour.");
    }
}

}  // namespace

TrackFileCheck CheckTrackFile(std::span<const uint8_t> file) {
    // Each call builds a fresh document with its own in-memory settings; the overload below reuses
    // one for many files.
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    return CheckTrackFile(file, *doc);
}

TrackFileCheck CheckTrackFile(std::span<const uint8_t> file, CQuillandrixDoc& doc) {
    TrackFileCheck result;
    result.fileSize = file.size();
    bool offsetsSound = false;
    HeaderOffsets offsets;
    // Under 32 bytes there are no offsets to take, so offsetsSound stays false and no section
    // comparison follows.
    if (file.size() < 32) {
        result.problems.push_back("The file is too short for a track file header (" + Num(file.size()) +
                                  " bytes).");
    } else {
        offsets = ReadHeaderOffsets(file);
        offsetsSound = CheckOffsets(offsets, file.size(), result.problems);
        // Checked even when the offsets fail, as long as the field's four bytes lie inside the
        // file; the 64-bit offset keeps a value near 2^32 from wrapping into range.
        if (offsets.checksum + 4 <= file.size()) {
            ChecksumCheck& c = result.checksum;
            c.present = true;
            c.offset = uint32_t(offsets.checksum);
            c.stored = ByteReader(file.data() + c.offset, 4).U32();
            // The checksum covers the first offset + 4 bytes: a field at byte 100 is computed over
            // bytes 0 to 103.
            c.computed = ComputeChecksum(file.data(), c.offset + 4).AsU32();
            if (!c.Matches()) result.problems.push_back(ChecksumProblem(c));
        }
    }

    // Only the sections before the information text are compared, so what
    // the scratch document remembers from earlier files (the author) does
    // not matter.
    doc.OnNewDocument();
    // The read runs even after failed header checks, so its own messages are reported too.
    Outcome outcome = ReadTrackFile(file, std::nullopt, doc);
    result.read = outcome.ok;
    result.readerMessages = std::move(outcome.messages);
    if (result.read && offsetsSound) CompareSections(file, offsets, doc, result.problems);
    return result;
}

std::vector<std::string> WhatASaveWouldLose(const TrackFileCheck& check) {
    std::vector<std::string> lost;
    for (const std::string& problem : check.problems)
        if (!check.checksum.present || check.checksum.Matches() || problem != ChecksumProblem(check.checksum))
            lost.push_back(problem);
    for (const std::string& message : check.readerMessages)
        if (!IsLengthZeroReport(message)) lost.push_back(message);
    return lost;
}

}  // namespace quill
