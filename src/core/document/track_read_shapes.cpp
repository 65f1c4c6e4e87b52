// The file header, the object shape table and bytes, and the object setups.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "core/document/track_read_context.h"

namespace quill::track_read {

namespace {

inline constexpr size_t kHeaderSize = 32;

// Stored offsets are 32 less than the file position; checks work on the
// true value, which a stored value near 2^32 would overflow in 32 bits.
bool OffsetInFile(uint64_t absolute, const Context& c) {
    return absolute <= c.file.size();
}

bool CheckSectionOffsets(Context& c) {
    const SectionOffsets& o = c.track.m_sectionOffsets;
    struct Named {
        uint32_t offset;
        uint32_t needed;  // bytes that must follow the offset
        const char* name;
    };
    const Named named[] = {{o.checksumOffset, 4, "checksum"},
                           {o.objectSetupsOffset, 0, "object setups"},
                           {o.trackOffset, 0, "track"},
                           {o.magicOffset, 0, "magic data"},
                           {o.pitLaneOffset, 0, "pit lane"}};
    for (const Named& n : named) {
        // Offsets that wrapped past 2^32 on adding 32 are as damaged as large ones.
        bool wrapped = n.offset < kHeaderSize;
        if (wrapped || !OffsetInFile(uint64_t(n.offset) + n.needed, c)) {
            c.Fail(FormatText("The file is damaged: the %s offset points past the end of the file.", n.name));
            return false;
        }
    }
    return true;
}

// Lays out the shapes in the order of their offsets (table order among equal
// ones); each runs to the next shape's offset, the last to the setups.
void ReadShapeBytes(Context& c, const std::vector<uint32_t>& offsets) {
    TrackData& t = c.track;
    std::vector<int> order(offsets.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return offsets[a] < offsets[b]; });
    int kept = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        int k = order[p];
        if (k >= kMaxObjectShapes) continue;  // read over, reported by the caller
        uint32_t begin = offsets[size_t(k)];
        uint32_t end =
            p + 1 < order.size() ? offsets[size_t(order[p + 1])] : t.m_sectionOffsets.objectSetupsOffset;
        uint32_t length = end > begin ? end - begin : 0;
        if (length > uint32_t(kMaxShapeBytes)) {
            c.Report(FormatText("Object shape %d has %u bytes; only the first %d were kept.", k, length,
                                kMaxShapeBytes));
            length = kMaxShapeBytes;
        }
        ObjectShape& shape = t.m_objectShapes[kept++];
        shape.fileOffset = begin;
        shape.originalIndex = uint16_t(k);
        shape.byteLength = uint16_t(length);
        std::memcpy(shape.data, c.file.data() + begin, length);
    }
    t.m_objectShapeCount = uint16_t(kept);
}

}  // namespace

bool ReadHeaderAndShapes(Context& c) {
    TrackData& t = c.track;
    if (c.file.size() < kHeaderSize) {
        c.Fail("The file is damaged: it is too short for a track file header.");
        return false;
    }
    t.m_fileHeaderWord0 = c.in.U32();
    t.m_fileHeaderWord1 = c.in.U32();
    SectionOffsets& o = t.m_sectionOffsets;
    o.checksumOffset = c.in.U32() + 32;
    o.objectSetupsOffset = c.in.U32() + 32;
    o.trackOffset = c.in.U32() + 32;
    o.magicOffset = c.in.U32() + 32;
    o.pitLaneOffset = c.in.U32() + 32;
    size_t count = c.in.U32() & 0xFFFF;  // only the low 16 bits count
    if (!CheckSectionOffsets(c)) return false;
    if (c.in.Remaining() < 4 * count) {
        c.Fail("The file is damaged: the object shape table runs past the end of the file.");
        return false;
    }
    std::vector<uint32_t> offsets(count);
    for (size_t k = 0; k < count; ++k) {
        offsets[k] = c.in.U32() + 32;
        if (offsets[k] < kHeaderSize || !OffsetInFile(offsets[k], c)) {
            c.Fail(FormatText("The file is damaged: object shape %zu starts past the end of the file.", k));
            return false;
        }
    }
    ReadShapeBytes(c, offsets);
    if (count > size_t(kMaxObjectShapes))
        c.Report(FormatText("The file has %zu object shapes; only the first %d were read.", count,
                            kMaxObjectShapes));
    return true;
}

bool ReadObjectSetups(Context& c) {
    TrackData& t = c.track;
    const SectionOffsets& o = t.m_sectionOffsets;
    t.m_objectSetupCount = 0;
    if (o.trackOffset < o.objectSetupsOffset) {
        c.Report(
            "The file is damaged: the track section starts before the object setups; no object setups "
            "were read.");
        return true;
    }
    // Whole 16-byte setups between the two offsets; a remainder is ignored.
    size_t count = (o.trackOffset - o.objectSetupsOffset) / 16;
    if (count > size_t(kMaxObjectSetups)) {
        c.Report(FormatText("The file has %zu object setups; only the first %d were read.", count,
                            kMaxObjectSetups));
        count = kMaxObjectSetups;
    }
    c.in.Seek(o.objectSetupsOffset);
    for (size_t i = 0; i < count; ++i) {
        ObjectSetup& s = t.m_objectSetups[i];
        s.id1 = c.in.U8();
        s.detail = c.in.U8();
        s.unk1 = c.in.S16();
        s.y = c.in.S16();
        s.angleX = c.in.S16();
        s.id2 = c.in.S16();
        s.unk2 = c.in.S16();
        s.height = c.in.S16();
        s.angleY = c.in.S16();
    }
    t.m_objectSetupCount = uint16_t(count);
    return c.Intact("object setups");
}

}  // namespace quill::track_read
