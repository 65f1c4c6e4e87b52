/*
 * Parses the '|'-separated information table, from a track file or from a companion file, into a
 * fixed array of entries, and rebuilds a table in canonical key order. Both parse entry points
 * find where the pairs start and then call ParsePairs. ParsePairs reads a key and a value with
 * ReadField until a key begins with '#' or the data ends. Entries past kMaxInfoEntries are read
 * into a scratch entry, so that the end position still covers them.
 */
#include "core/document/info_text.h"

#include <cstring>

#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Reads bytes up to the next '|' (which is consumed) into text, keeping at
// most 199 of them; returns whether anything had to be cut.
bool ReadField(const uint8_t* data, size_t limit, size_t& pos, char* text, size_t used) {
    bool cut = false;
    while (pos < limit && data[pos] != '|') {
        // used starts after any key byte that ParsePairs has already written.
        if (used < kInfoTextSize - 1)
            text[used++] = char(data[pos]);
        else
            cut = true;
        ++pos;
    }
    // The '|' is consumed only when one was found; at limit, pos stays at limit.
    if (pos < limit) ++pos;
    return cut;
}

// The pairs after the tag's '|': a '#' in a key's first place ends them.
InfoParseResult ParsePairs(const uint8_t* data, size_t limit, size_t pos, InfoEntry* entries) {
    InfoParseResult result;
    if (pos >= limit) {
        result.end = pos;
        return result;
    }
    uint8_t first = data[pos++];
    while (first != '#') {
        InfoEntry scratch;
        // Entries past the array are parsed into scratch and then discarded, which keeps the parse
        // in step with the data.
        InfoEntry& entry = result.count < kMaxInfoEntries ? entries[result.count] : scratch;
        entry = InfoEntry{};
        size_t used = 0;
        // When first is '|', the key is empty and that byte was its terminator, so only the value
        // is read.
        if (first != '|') entry.key[used++] = char(first);
        bool cut = first != '|' && ReadField(data, limit, pos, entry.key, used);
        cut |= ReadField(data, limit, pos, entry.value, 0);
        if (cut) ++result.textsCut;
        if (result.count < kMaxInfoEntries)
            ++result.count;
        else
            ++result.dropped;
        if (pos >= limit) break;
        first = data[pos++];
    }
    result.end = pos;
    return result;
}

size_t SkipTag(const uint8_t* data, size_t limit, size_t pos) {
    while (pos < limit && data[pos] != '|') ++pos;
    return pos < limit ? pos + 1 : pos;
}

}  // namespace

InfoParseResult ParseCompanionInfo(const uint8_t* data, size_t size, InfoEntry* entries) {
    size_t pos = 0;
    if (size > 0 && data[0] == '#') pos = SkipTag(data, size, 1);
    return ParsePairs(data, size, pos, entries);
}

InfoParseResult ParseTrackInfoText(const uint8_t* data, size_t limit, size_t pos, InfoEntry* entries) {
    if (pos >= limit) return InfoParseResult{pos, 0, 0, 0};
    // A byte other than '#' still counts as read, so end moves one past pos and no entries are
    // returned.
    if (data[pos] != '#') return InfoParseResult{pos + 1, 0, 0, 0};
    return ParsePairs(data, limit, SkipTag(data, limit, pos + 1), entries);
}

void NormaliseInfoTable(InfoEntry* entries, uint16_t& count) {
    InfoEntry copy[kMaxInfoEntries];
    // The old entries are copied because entries is overwritten in place below.
    int copyCount = count > kMaxInfoEntries ? kMaxInfoEntries : count;
    for (int i = 0; i < copyCount; ++i) copy[i] = entries[i];
    for (int i = 0; i < 15; ++i) {
        InfoEntry& entry = entries[i];
        entry = InfoEntry{};
        std::strncpy(entry.key, kInfoKeys[i], kInfoTextSize - 1);
        // The scan does not stop at a match, so a later entry with the same key overwrites an
        // earlier one.
        for (int j = 0; j < copyCount; ++j) {
            if (std::strncmp(copy[j].key, kInfoKeys[i], kInfoTextSize) == 0) {
                std::memcpy(entry.value, copy[j].value, kInfoTextSize);
                // The whole fixed buffer is copied, then the last byte is forced to NUL in case
                // the source was not terminated.
                entry.value[kInfoTextSize - 1] = '\0';
            }
        }
    }
    count = 15;
}

}  // namespace quill
