// The information text parsers on arbitrary bytes: the companion ".inf" form
// and the track file form over the whole input, then the normalisation of
// what they found. Every key and value
// must stay a terminated text of its field, and no parse may end past its
// limit or keep more entries than the table holds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/document/info_text.h"

namespace {

void CheckEntries(const quill::InfoEntry* entries, int count) {
    for (int i = 0; i < count; ++i) {
        const char* texts[2] = {entries[i].key, entries[i].value};
        for (const char* text : texts) {
            const void* end = std::memchr(text, '\0', quill::kInfoTextSize);
            if (!end || std::memchr(text, '|', size_t(static_cast<const char*>(end) - text)))
                __builtin_trap();
        }
    }
}

void CheckParse(const quill::InfoParseResult& r, size_t limit, const quill::InfoEntry* entries) {
    if (r.count < 0 || r.count > quill::kMaxInfoEntries || r.end > limit) __builtin_trap();
    CheckEntries(entries, r.count);
}

void CheckNormalised(quill::InfoEntry* entries, int count) {
    uint16_t normalised = uint16_t(count);
    quill::NormaliseInfoTable(entries, normalised);
    if (normalised != 15) __builtin_trap();
    CheckEntries(entries, normalised);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::InfoEntry entries[quill::kMaxInfoEntries];
    const quill::InfoParseResult companion = quill::ParseCompanionInfo(data, size, entries);
    CheckParse(companion, size, entries);
    CheckNormalised(entries, companion.count);

    if (size == 0) return 0;
    const quill::InfoParseResult track = quill::ParseTrackInfoText(data, size, 0, entries);
    CheckParse(track, size, entries);
    CheckNormalised(entries, track.count);
    return 0;
}
