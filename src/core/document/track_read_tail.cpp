// The end of the file: jam file names, the information text (or the stock
// circuit's values), and the scrambled edit history.
#include <algorithm>
#include <cstring>

#include "core/document/history_cipher.h"
#include "core/document/info_text.h"
#include "core/document/stock_tracks.h"
#include "core/document/track_read_context.h"

namespace quill::track_read {

bool ReadJamList(Context& c) {
    TrackData& t = c.track;
    const size_t checksumOffset = t.m_sectionOffsets.checksumOffset;
    int declared = c.in.U16();
    if (!c.Intact("jam list")) return false;
    int found = 0, cut = 0;
    // The game's files may say more names than they hold: the list also ends
    // where the checksum field starts.
    while (found < declared && c.in.Position() != checksumOffset) {
        char* slot = found < kMaxJamFiles ? t.m_jamFiles[found] : nullptr;
        if (slot) std::memset(slot, 0, kJamNameSize);
        // Bytes 200 and on of a slot belong to the texture loader: a name
        // keeps at most 199 characters.
        size_t used = 0;
        bool nameCut = false;
        for (uint8_t b = c.in.U8(); b != 0; b = c.in.U8()) {
            if (c.in.Failed()) {
                c.Fail("File reading error!\nTilt!");
                return false;
            }
            if (used < size_t(kJamNameTextSize - 1)) {
                if (slot) slot[used] = char(b);
                ++used;
            } else {
                nameCut = true;
            }
        }
        if (c.in.Failed()) {
            c.Fail("File reading error!\nTilt!");
            return false;
        }
        if (nameCut && slot) ++cut;
        ++found;
    }
    t.m_jamCount = uint16_t(std::min(found, kMaxJamFiles));
    if (found > kMaxJamFiles)
        c.Report(
            FormatText("The file has %d jam file names; only the first %d were read.", found, kMaxJamFiles));
    if (cut > 0)
        c.Report(FormatText("Jam file names of %d characters or more were cut to %d characters.",
                            kJamNameTextSize, kJamNameTextSize - 1));
    for (int k = 0; k < kFixedJamFiles; ++k) {
        std::memset(t.m_jamFiles[kMaxJamFiles + k], 0, kJamNameSize);
        std::strncpy(t.m_jamFiles[kMaxJamFiles + k], kFixedJamNames[k], kJamNameTextSize - 1);
    }
    return true;
}

void ReadInfoText(Context& c) {
    TrackData& t = c.track;
    const size_t checksumOffset = t.m_sectionOffsets.checksumOffset;
    size_t pos = c.in.Position();
    if (pos < checksumOffset) {
        InfoParseResult parsed = ParseTrackInfoText(c.file.data(), checksumOffset, pos, t.m_info);
        t.m_infoCount = uint16_t(parsed.count);
        c.in.Seek(parsed.end);
        ReportInfoCuts(c.outcome, parsed, "information text");
    } else {
        // A file of the game's own: no information text, so the values come
        // from the stock circuit its checksum field names.
        c.in.Seek(checksumOffset);
        uint32_t word = c.in.U32();
        c.in.Seek(pos);
        ApplyStockTrackInfo(t.m_info, t.m_infoCount, word);
    }
}

void ReadHistory(Context& c) {
    TrackData& t = c.track;
    const size_t checksumOffset = t.m_sectionOffsets.checksumOffset;
    t.m_historyCount = 0;
    if (c.in.Remaining() > 0) c.in.U8();  // the NUL after the information text
    // No block (a game file, or too little room for one): the history is
    // cleared rather than carried over from the previous file.
    if (c.in.Position() + 4 >= checksumOffset) return;
    uint8_t key[4];
    c.in.Bytes(key, 4);
    int rotation = HistoryRotation(key);
    auto next = [&] { return DecodeHistoryByte(c.in.U8(), rotation); };
    if (next() != '#') return;
    int found = 0;
    bool cut = false;
    while (c.in.Position() < checksumOffset) {
        uint8_t b = next();
        if (b == '#') break;
        std::string text;
        while (b != '|') {
            if (text.size() < size_t(kHistoryStringSize - 1))
                text += char(b);
            else
                cut = true;
            if (c.in.Position() >= checksumOffset) break;
            b = next();
        }
        if (found < kMaxHistoryStrings) t.m_history[size_t(found)] = std::move(text);
        ++found;
    }
    t.m_historyCount = std::min(found, kMaxHistoryStrings);
    if (found > kMaxHistoryStrings)
        c.Report(FormatText("The edit history has %d strings; only the first %d were kept.", found,
                            kMaxHistoryStrings));
    // Longer strings are no editor's: a save carries them as read, and the
    // file it writes stays within what the reader takes.
    if (cut)
        c.Report(FormatText("Edit history strings of %d characters or more were cut to %d characters.",
                            kHistoryStringSize, kHistoryStringSize - 1));
}

}  // namespace quill::track_read
