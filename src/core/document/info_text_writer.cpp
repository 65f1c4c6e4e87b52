/*
 * Builds the stored text of the information table: '#', then the tag, then each key and value
 * after a '|', then "|#". A count outside 0..kMaxInfoEntries is clamped.
 */
#include "core/document/info_text_writer.h"

#include <algorithm>
#include <cstring>

namespace quill {

namespace {

void AppendField(std::string& out, const char* text) {
    out += '|';
    // strnlen never reads more than kInfoTextSize - 1 bytes, so a field with no terminator is
    // still cut there.
    for (size_t i = 0, n = strnlen(text, kInfoTextSize - 1); i < n; ++i)
        if (text[i] != '|' && text[i] != '#') out += text[i];
}

}  // namespace

std::string FormatInfoText(const InfoEntry* entries, int count, std::string_view tag) {
    std::string out = "#";
    out += tag;
    for (int i = 0; i < std::clamp(count, 0, kMaxInfoEntries); ++i) {
        AppendField(out, entries[i].key);
        AppendField(out, entries[i].value);
    }
    out += "|#";
    return out;
}

}  // namespace quill
