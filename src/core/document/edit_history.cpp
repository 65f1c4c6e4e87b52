#include "core/document/edit_history.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/document/byte_writer.h"
#include "core/document/history_cipher.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {

// Each save appends three strings (name, author, tag); an author change three
// more before them. Room for the save's own three is always kept, so that the
// next save's "drop the last three" takes exactly those.
constexpr int kStringsPerSave = 3;

void Append(CQuillandrixDoc& doc, std::string text) {
    if (doc.m_historyCount < kMaxHistoryStrings)
        doc.m_history[size_t(doc.m_historyCount++)] = std::move(text);
}

}  // namespace

std::string EditorTag() {
    char text[16];
    std::snprintf(text, sizeof text, "QD%04u", kEditorVersion);
    return text;
}

std::string EditorSignature() {
    char text[80];
    std::snprintf(text, sizeof text, "Zentrovale GP3 Quillandrix for Windows ver %u.%03u",
                  kEditorVersion / 1000, kEditorVersion % 1000);
    return text;
}

void UpdateEditHistory(CQuillandrixDoc& doc) {
    doc.NormaliseInfo();
    const std::string name = doc.InfoValue(kInfoName);
    const std::string author = doc.InfoValue(kInfoAuthor);
    const std::string created = doc.InfoValue(kInfoCreated);

    // Slot 0 is reserved for the tag of the last editor; a history of two or
    // three strings (never written by this editor) stops at one.
    int count = std::clamp(doc.m_historyCount, 0, kMaxHistoryStrings);
    count = count == 0 ? 1 : std::max(1, count - kStringsPerSave);
    doc.m_historyCount = count;

    if (author != doc.m_lastAuthor && count + 2 * kStringsPerSave <= kMaxHistoryStrings) {
        // The previous editor's tag: another program's signature has an 'r'
        // at index 12.
        std::string previousTag = created.size() > 12 && created[12] == 'r' ? std::string("TZ") : EditorTag();
        Append(doc, "");
        Append(doc, doc.m_lastAuthor);
        Append(doc, std::move(previousTag));
    }
    Append(doc, name);
    Append(doc, author);
    Append(doc, EditorTag());
    doc.m_history[0] = EditorTag();
    doc.m_lastAuthor = author;

    InfoEntry& entry = doc.m_info[kInfoCreated];
    std::memset(entry.value, 0, sizeof entry.value);
    std::string signature = EditorSignature();
    std::memcpy(entry.value, signature.data(), std::min(signature.size(), sizeof entry.value - 1));
}

HistoryKey DrawHistoryKey(std::mt19937& generator) {
    std::uniform_int_distribution<int> byte(0, 255);
    HistoryKey key{};
    do {
        for (uint8_t& b : key) b = uint8_t(byte(generator));
    } while (HistoryRotation(key.data()) == 0);
    return key;
}

HistoryKey DrawHistoryKey() {
    std::random_device device;
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{uint32_t(now), uint32_t(uint64_t(now) >> 32), device(), device()};
    std::mt19937 generator(seed);
    return DrawHistoryKey(generator);
}

void WriteHistoryBlock(ByteWriter& out, const HistoryKey& key, const std::string* strings, int count) {
    const int rotation = HistoryRotation(key.data());
    out.Bytes(key.data(), key.size());
    out.U8(EncodeHistoryByte('#', rotation));
    for (int i = 0; i < std::clamp(count, 0, kMaxHistoryStrings); ++i) {
        for (char c : strings[i])
            if (c != '|' && c != '#') out.U8(EncodeHistoryByte(uint8_t(c), rotation));
        out.U8(EncodeHistoryByte('|', rotation));
    }
    out.U8(EncodeHistoryByte('#', rotation));
}

}  // namespace quill
