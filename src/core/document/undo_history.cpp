/*
 * Records edits of a TrackData as changed byte ranges, using a shadow copy of the data as the
 * reference. Regions() describes each edit-data member as a byte span with an optional mask of
 * ignored bytes, such as padding or the back of each jam slot. Collect walks those regions;
 * CollectRegion appends each changed range with its old bytes to a Step and copies the new bytes
 * into the shadow. Swap exchanges a step's bytes with the data for undo and redo and keeps the
 * shadow equal to the data. Push and Trim keep the step deque bounded and shift m_position and
 * m_cleanPosition with it. Every compare relies on the shadow matching the data as of the last
 * step, so anything that changes the data outside a step must go through Absorb or MarkClean.
 */
#include "core/document/undo_history.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Bytes of a record that are not edit data, repeating with the record size:
// mask[i % period] != 0. Padding bytes may change with any copy of a record;
// the back of a jam slot belongs to the texture loader.
struct ByteMask {
    // A null pointer ignores nothing; when it is set, period must be non-zero because the offset
    // is taken modulo period.
    const uint8_t* ignored = nullptr;
    size_t period = 0;
    bool Ignored(size_t at) const { return ignored && ignored[at % period]; }
};

struct Span {
    size_t offset, size;
};

// All bytes ignored except the members' spans.
template <typename Record, size_t N>
std::array<uint8_t, sizeof(Record)> MaskOfMembers(const Span (&members)[N]) {
    // Everything starts ignored, and only the listed member spans are cleared, so any byte no
    // member covers, that is padding, stays ignored.
    std::array<uint8_t, sizeof(Record)> mask;
    mask.fill(1);
    for (const Span& m : members) std::fill_n(mask.begin() + long(m.offset), m.size, uint8_t(0));
    return mask;
}

// offsetof is only defined for standard-layout types, which the static_assert below checks for the
// records masked this way.
#define QUILL_MEMBER(Record, field)                    \
    Span {                                             \
        offsetof(Record, field), sizeof(Record::field) \
    }

static_assert(std::is_standard_layout_v<TrackSector> && std::is_standard_layout_v<TrackCommand> &&
              std::is_standard_layout_v<TrackHeader>);

// Built once on first use: the commands array is first kept whole, then each command slot is
// overwritten with TrackCommand's own mask, so padding inside every command is ignored as well.
const std::array<uint8_t, sizeof(TrackSector)>& SectorMask() {
    static const auto mask = [] {
        const Span members[] = {
            QUILL_MEMBER(TrackSector, length),        QUILL_MEMBER(TrackSector, curvature),
            QUILL_MEMBER(TrackSector, height),        QUILL_MEMBER(TrackSector, leftVerge),
            QUILL_MEMBER(TrackSector, rightVerge),    QUILL_MEMBER(TrackSector, roadSignFlags),
            QUILL_MEMBER(TrackSector, kerbSignFlags), QUILL_MEMBER(TrackSector, commandCount),
            QUILL_MEMBER(TrackSector, commands),
        };
        auto sector = MaskOfMembers<TrackSector>(members);
        const Span commandMembers[] = {QUILL_MEMBER(TrackCommand, code), QUILL_MEMBER(TrackCommand, args)};
        const auto command = MaskOfMembers<TrackCommand>(commandMembers);
        for (int c = 0; c < kMaxCommandsPerSector; ++c)
            std::copy(command.begin(), command.end(),
                      sector.begin() + long(offsetof(TrackSector, commands) + c * sizeof(TrackCommand)));
        return sector;
    }();
    return mask;
}

const std::array<uint8_t, sizeof(TrackHeader)>& HeaderMask() {
    static const auto mask = [] {
        const Span members[] = {
            QUILL_MEMBER(TrackHeader, startAngle),
            QUILL_MEMBER(TrackHeader, startGradient),
            QUILL_MEMBER(TrackHeader, startY),
            QUILL_MEMBER(TrackHeader, startZ),
            QUILL_MEMBER(TrackHeader, startX),
            QUILL_MEMBER(TrackHeader, startWidth),
            QUILL_MEMBER(TrackHeader, pole),
            QUILL_MEMBER(TrackHeader, flags),
            QUILL_MEMBER(TrackHeader, beginRightVerge),
            QUILL_MEMBER(TrackHeader, beginLeftVerge),
            QUILL_MEMBER(TrackHeader, kerbDefinitions),
            QUILL_MEMBER(TrackHeader, kerbColours),
            QUILL_MEMBER(TrackHeader, kerbColourCount),
        };
        return MaskOfMembers<TrackHeader>(members);
    }();
    return mask;
}

#undef QUILL_MEMBER

// The first kJamNameTextSize bytes of each slot are the name and are kept; every byte from there
// to kJamNameSize is ignored.
const std::array<uint8_t, kJamNameSize>& JamSlotMask() {
    static const auto mask = [] {
        std::array<uint8_t, kJamNameSize> m{};
        std::fill(m.begin() + kJamNameTextSize, m.end(), uint8_t(1));
        return m;
    }();
    return mask;
}

// The records below have no padding; the masks above cover the ones that do.
static_assert(sizeof(CcLineHeader) == 12 && sizeof(CcLineSector) == 12 && sizeof(Camera) == 38 &&
              sizeof(ObjectShape) == 8 + kMaxShapeBytes && sizeof(ObjectSetup) == 16 &&
              sizeof(InfoEntry) == 2 * kInfoTextSize && sizeof(MagicData) == 10 + 66 + 16 + 88 &&
              sizeof(Bump) == 4 && sizeof(SectionOffsets) == 20);

// `data` is const for a const track, so a read-only compare never needs a cast.
template <typename Byte>
struct Region {
    Byte* data;
    size_t size;
    ByteMask mask;
    size_t record;  // size of one element of an array, 0 for a single member
};

// The names of the regions, in the order of Regions() below.
const char* const kRegionNames[] = {
    "m_fileHeaderWord0", "m_fileHeaderWord1",  "m_sectionOffsets", "m_fileChecksum",   "m_preJamBytes",
    "m_cameraWordCount", "m_jamCount",         "m_jamFiles",       "m_ccLinePadding",  "m_ccLineHeader",
    "m_trackSectors",    "m_trackSectorCount", "m_pitSectors",     "m_pitSectorCount", "m_ccSectors",
    "m_ccSectorCount",   "m_cameras",          "m_cameraCount",    "m_objectShapes",   "m_objectShapeCount",
    "m_objectSetups",    "m_objectSetupCount", "m_info",           "m_infoCount",      "m_hasMagicData",
    "m_magic",           "m_bumpCount",        "m_bumps",          "m_trackHeader",
};

// Every member of TrackData that is edit data, in declared order (the save
// history is not: saving rewrites it). A member added to TrackData must be
// added here.
inline constexpr size_t kRegionCount = 29;
// Indexes into the array Regions() returns; each must equal its member's position there. The
// region number stored in a Range depends on it, and Collect, Swap and ChangesJamNames all go by
// that number.
inline constexpr size_t kCameraWordCountRegion = 5;
inline constexpr size_t kJamFilesRegion = 7;
inline constexpr size_t kInfoRegion = 22;
// This checks only that there are as many names as regions; the order of the names must be kept in
// step with Regions() by hand.
static_assert(std::size(kRegionNames) == kRegionCount);

template <typename Track>
std::array<Region<std::conditional_t<std::is_const_v<Track>, const uint8_t, uint8_t>>, kRegionCount> Regions(
    Track& t) {
    using Byte = std::conditional_t<std::is_const_v<Track>, const uint8_t, uint8_t>;
    // For an array member, `record` is the size of one element; for a two-dimensional array such
    // as the jam slots, that element is a whole slot. A default mask ignores nothing.
    auto r = [](auto& member, ByteMask mask = {}) {
        using Member = std::remove_cvref_t<decltype(member)>;
        // Regions are copied with memcpy and exchanged byte by byte, which needs trivially
        // copyable members.
        static_assert(std::is_trivially_copyable_v<Member>);
        const size_t record = std::is_array_v<Member> ? sizeof(std::remove_extent_t<Member>) : 0;
        return Region<Byte>{reinterpret_cast<Byte*>(&member), sizeof member, mask, record};
    };
    // Track and pit sectors share one mask whose period is a single TrackSector.
    const ByteMask sectors{SectorMask().data(), sizeof(TrackSector)};
    return {{
        r(t.m_fileHeaderWord0),
        r(t.m_fileHeaderWord1),
        r(t.m_sectionOffsets),
        r(t.m_fileChecksum),
        r(t.m_preJamBytes),
        r(t.m_cameraWordCount),  // kCameraWordCountRegion
        r(t.m_jamCount),
        r(t.m_jamFiles, {JamSlotMask().data(), kJamNameSize}),  // kJamFilesRegion
        r(t.m_ccLinePadding),
        r(t.m_ccLineHeader),
        r(t.m_trackSectors, sectors),
        r(t.m_trackSectorCount),
        r(t.m_pitSectors, sectors),
        r(t.m_pitSectorCount),
        r(t.m_ccSectors),
        r(t.m_ccSectorCount),
        r(t.m_cameras),
        r(t.m_cameraCount),
        r(t.m_objectShapes),
        r(t.m_objectShapeCount),
        r(t.m_objectSetups),
        r(t.m_objectSetupCount),
        r(t.m_info),  // kInfoRegion
        r(t.m_infoCount),
        r(t.m_hasMagicData),
        r(t.m_magic),
        r(t.m_bumpCount),
        r(t.m_bumps),
        r(t.m_trackHeader, {HeaderMask().data(), sizeof(TrackHeader)}),
    }};
}

// Compares one region with its shadow: whole chunks first, then blocks, then
// bytes. Differences closer than kMergeGap join one range, so a record with
// a few changed fields costs one range.
void CollectRegion(uint16_t index, uint8_t* data, uint8_t* shadow, size_t size, ByteMask mask,
                   UndoHistory::Step& step) {
    // Whole 4096-byte chunks and 64-byte blocks that match are skipped with one memcmp each; only
    // the blocks that differ are scanned byte by byte.
    constexpr size_t kChunk = 4096, kBlock = 64, kMergeGap = 16;
    bool open = false;
    size_t runStart = 0, runEnd = 0;
    // The old bytes are appended from the shadow before the shadow is overwritten with the new
    // ones; in the other order the step would store the new bytes and undo would change nothing.
    auto flush = [&] {
        if (!open) return;
        const size_t length = runEnd - runStart;
        step.ranges.push_back({index, uint32_t(runStart), uint32_t(length)});
        step.bytes.insert(step.bytes.end(), shadow + runStart, shadow + runEnd);
        std::memcpy(shadow + runStart, data + runStart, length);
        open = false;
    };
    // A difference joins the open run if it lies at most kMergeGap bytes past its end with no
    // ignored byte between. With runEnd at 10, a difference at 20 extends the run to 21, while one
    // at 30 starts a new run. Unchanged kept bytes in the gap are recorded too, which is harmless
    // because swapping equal bytes changes nothing.
    auto joinable = [&](size_t at) {
        if (!open || at > runEnd + kMergeGap) return false;
        for (size_t i = runEnd; i < at; ++i)
            if (mask.Ignored(i)) return false;
        return true;
    };
    for (size_t chunk = 0; chunk < size; chunk += kChunk) {
        const size_t chunkEnd = std::min(size, chunk + kChunk);
        if (std::memcmp(data + chunk, shadow + chunk, chunkEnd - chunk) == 0) continue;
        for (size_t block = chunk; block < chunkEnd; block += kBlock) {
            const size_t blockEnd = std::min(chunkEnd, block + kBlock);
            if (std::memcmp(data + block, shadow + block, blockEnd - block) == 0) continue;
            for (size_t i = block; i < blockEnd; ++i) {
                if (data[i] == shadow[i]) continue;
                // An ignored byte that differs goes straight into the shadow and is never
                // recorded. Because joinable refuses any gap that holds an ignored byte, no range
                // ever spans one.
                if (mask.Ignored(i)) {
                    shadow[i] = data[i];
                } else if (joinable(i)) {
                    runEnd = i + 1;
                } else {
                    flush();
                    open = true;
                    runStart = i;
                    runEnd = i + 1;
                }
            }
        }
    }
    flush();
}

// The first byte offset in [0, size) where a and b differ in a byte the mask
// keeps, or size. Only kept bytes are read: record padding may be
// uninitialised.
size_t FirstKeptDifference(const uint8_t* a, const uint8_t* b, size_t size, ByteMask mask) {
    // Without a mask every byte counts: one memcmp settles equality, and only then is the first
    // differing byte scanned for.
    if (!mask.ignored) {
        if (std::memcmp(a, b, size) == 0) return size;
        size_t at = 0;
        while (a[at] == b[at]) ++at;
        return at;
    }
    // The kept runs of one period, then every record run by run.
    std::vector<Span> runs;
    // Splits one period of the mask into runs of kept bytes. With period 8 and bytes 3, 6 and 7
    // ignored, the runs are {0, 3} and {4, 2}.
    for (size_t i = 0; i < mask.period;) {
        if (mask.ignored[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < mask.period && !mask.ignored[end]) ++end;
        runs.push_back({i, end - i});
        i = end;
    }
    // Only whole records are compared, and inside a run that differs the scan returns its first
    // differing byte; ignored bytes are never read.
    for (size_t record = 0; record + mask.period <= size; record += mask.period)
        for (const Span& run : runs)
            if (std::memcmp(a + record + run.offset, b + record + run.offset, run.size) != 0)
                for (size_t at = record + run.offset;; ++at)
                    if (a[at] != b[at]) return at;
    return size;
}

}  // namespace

// Ranges never include ignored bytes, so a range in the jam region always touches a name.
bool UndoHistory::Step::ChangesJamNames() const {
    return std::any_of(ranges.begin(), ranges.end(),
                       [](const Range& r) { return r.region == kJamFilesRegion; });
}

// The measure counts lengths, not capacities; Push shrinks both vectors first so the two stay
// close.
size_t UndoHistory::Step::MemoryBytes() const {
    return sizeof(Step) + name.size() + ranges.size() * sizeof(Range) + bytes.size();
}

// The shadow is a full TrackData, kept on the heap.
UndoHistory::UndoHistory() : m_shadow(std::make_unique<TrackData>()) {}
UndoHistory::~UndoHistory() = default;

// MarkClean always sets the clean position to the current position, so a reset that is not clean
// must set it back to -1 afterwards.
void UndoHistory::Reset(const TrackData& track, bool clean) {
    m_steps.clear();
    m_position = 0;
    m_cleanPosition = clean ? 0 : -1;
    m_memoryBytes = 0;
    MarkClean(track);
    if (!clean) m_cleanPosition = -1;
}

// Whole regions are copied, ignored bytes included, so the shadow matches the data byte for byte
// and the next compare finds only new edits.
void UndoHistory::MarkClean(const TrackData& track) {
    // Saving rewrites the signature, offsets and shape positions: the shadow
    // takes them over so that the next step holds only its own change.
    const auto from = Regions(track);
    const auto to = Regions(*m_shadow);
    for (size_t r = 0; r < kRegionCount; ++r) std::memcpy(to[r].data, from[r].data, from[r].size);
    m_cleanPosition = long(m_position);
}

void UndoHistory::Absorb(const TrackData& track) {
    // A plain copy: comparing first would read the records' padding.
    const auto data = Regions(track);
    const auto shadow = Regions(*m_shadow);
    for (size_t r = 0; r < kRegionCount; ++r) std::memcpy(shadow[r].data, data[r].data, data[r].size);
}

// The first region with a kept difference wins. For arrays the offset is split by record size:
// with 40-byte records, offset 100 would read as "[2] byte 20".
std::string UndoHistory::FirstDifference(const TrackData& track) const {
    const auto data = Regions(track);
    const auto shadow = Regions(static_cast<const TrackData&>(*m_shadow));
    for (size_t r = 0; r < kRegionCount; ++r) {
        const size_t at = FirstKeptDifference(data[r].data, shadow[r].data, data[r].size, data[r].mask);
        if (at == data[r].size) continue;
        std::string where = kRegionNames[r];
        // Arrays: which element, and the byte within it.
        if (data[r].record)
            where +=
                "[" + std::to_string(at / data[r].record) + "] byte " + std::to_string(at % data[r].record);
        else
            where += " byte " + std::to_string(at);
        return where;
    }
    return {};
}

// With onlyDerived only regions kInfoRegion and kCameraWordCountRegion are compared; their ranges
// may overlap ranges already collected in an earlier pass of the same step.
void UndoHistory::Collect(TrackData& track, Step& step, bool onlyDerived) {
    const auto data = Regions(track);
    const auto shadow = Regions(*m_shadow);
    for (size_t r = 0; r < kRegionCount; ++r) {
        if (onlyDerived && r != kInfoRegion && r != kCameraWordCountRegion) continue;
        CollectRegion(uint16_t(r), data[r].data, shadow[r].data, data[r].size, data[r].mask, step);
    }
}

// swap_ranges leaves the data's current bytes in the step, so the same step serves the opposite
// direction next time. The shadow is then copied from the data so that it matches again.
void UndoHistory::Swap(TrackData& track, Step& step, bool backwards) {
    const auto data = Regions(track);
    const auto shadow = Regions(*m_shadow);
    auto swapRange = [&](const Step::Range& range, uint8_t* bytes) {
        uint8_t* at = data[range.region].data + range.offset;
        std::swap_ranges(bytes, bytes + range.length, at);
        std::memcpy(shadow[range.region].data + range.offset, at, range.length);
    };
    // Later ranges may cover earlier ones (the derived values are collected
    // in a second pass): undo walks them backwards, redo forwards.
    if (backwards) {
        // The bytes are stored back to back in range order, so walking backwards subtracts each
        // length from the end. With lengths 4 then 2, the second range uses bytes [4, 6) and the
        // first [0, 4).
        size_t end = step.bytes.size();
        for (auto range = step.ranges.rbegin(); range != step.ranges.rend(); ++range) {
            end -= range->length;
            swapRange(*range, step.bytes.data() + end);
        }
    } else {
        size_t begin = 0;
        for (const Step::Range& range : step.ranges) {
            swapRange(range, step.bytes.data() + begin);
            begin += range.length;
        }
    }
}

// After the swap the step holds the failed edit's new bytes, and clearing it discards them.
void UndoHistory::Revert(TrackData& track, Step& step) {
    Swap(track, step, true);
    step.ranges.clear();
    step.bytes.clear();
}

// Steps at or after m_position are redo steps, and a new step discards them.
void UndoHistory::Push(Step step) {
    while (m_steps.size() > m_position) {
        m_memoryBytes -= m_steps.back().MemoryBytes();
        m_steps.pop_back();
    }
    // For example, saved at position 5, undone to 3, then a new step: steps 3 and 4 are dropped,
    // so position 5 no longer names the saved state.
    if (m_cleanPosition > long(m_position)) m_cleanPosition = -1;  // the saved state was undone and is gone
    step.bytes.shrink_to_fit();
    step.ranges.shrink_to_fit();
    m_memoryBytes += step.MemoryBytes();
    m_steps.push_back(std::move(step));
    ++m_position;
    Trim();
}

void UndoHistory::Trim() {
    // The byte bound never drops the last remaining step. Dropping the oldest step shifts every
    // position down by one, and a clean position of 0 points at the state before that step, which
    // is now gone, so it becomes -1.
    while (m_steps.size() > kMaxUndoSteps || (m_memoryBytes > kMaxUndoBytes && m_steps.size() > 1)) {
        m_memoryBytes -= m_steps.front().MemoryBytes();
        m_steps.pop_front();
        --m_position;
        m_cleanPosition = m_cleanPosition > 0 ? m_cleanPosition - 1 : -1;
    }
}

std::string UndoHistory::UndoName() const {
    return CanUndo() ? m_steps[m_position - 1].name : std::string();
}

std::string UndoHistory::RedoName() const {
    return CanRedo() ? m_steps[m_position].name : std::string();
}

// The step to undo is the one just before m_position, so the position is decremented before
// indexing; Redo uses the step at m_position and then increments it.
EditFocus UndoHistory::Undo(TrackData& track) {
    if (!CanUndo()) return {};
    Step& step = m_steps[--m_position];
    Swap(track, step, true);
    return step.focus;
}

EditFocus UndoHistory::Redo(TrackData& track) {
    if (!CanRedo()) return {};
    Step& step = m_steps[m_position++];
    Swap(track, step, false);
    return step.focus;
}

}  // namespace quill
