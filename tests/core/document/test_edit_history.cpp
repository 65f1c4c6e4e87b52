/*
 * Checks how a save rewrites the document's list of edit history strings, and how that list is
 * written as a scrambled block. A save replaces the previous save's last three strings, keeps slot
 * 0 as this editor's tag and appends name, author and tag. When the author differs from the
 * remembered one, it first appends an empty name, the remembered author and the previous tool's
 * tag. The list holds at most 50 strings. The block is the four key bytes, then the text encoded
 * with the key's rotation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/document/byte_writer.h"
#include "core/document/edit_history.h"
#include "core/document/history_cipher.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

namespace quill {
namespace {

using Strings = std::vector<std::string>;

struct HistoryFixture : ::testing::Test {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);

    // NormaliseInfo runs before any test sets info values, so SetInfo writes into slots that are
    // already in place.
    HistoryFixture() {
        doc->OnNewDocument();
        doc->NormaliseInfo();
    }
    // Clears the whole fixed-size value first, so a shorter value leaves no trailing bytes from an
    // earlier one.
    void SetInfo(int index, const std::string& value) {
        std::memset(doc->m_info[index].value, 0, kInfoTextSize);
        std::memcpy(doc->m_info[index].value, value.data(), value.size());
    }
    void SetHistory(const Strings& strings) {
        doc->m_historyCount = int(strings.size());
        for (size_t i = 0; i < strings.size(); ++i) doc->m_history[i] = strings[i];
    }
    Strings History() const {
        return Strings(doc->m_history.begin(), doc->m_history.begin() + doc->m_historyCount);
    }
};

TEST(EditorSignature, TagAndSignatureCarryTheVersion) {
    EXPECT_EQ(EditorTag(), "QD3010");
    EXPECT_EQ(EditorSignature(), "Zentrovale GP3 Quillandrix for Windows ver 3.010");
}

TEST_F(HistoryFixture, FirstSaveWithoutAuthorAppendsNameAuthorAndTag) {
    SetInfo(kInfoName, "Ring");
    UpdateEditHistory(*doc);
    EXPECT_EQ(History(), (Strings{"QD3010", "Ring", "", "QD3010"}));
    EXPECT_EQ(doc->InfoValue(kInfoCreated), EditorSignature());
}

TEST_F(HistoryFixture, FirstSaveWithAnAuthorRecordsTheEmptyRememberedAuthorFirst) {
    SetInfo(kInfoName, "Ring");
    SetInfo(kInfoAuthor, "Ann");
    UpdateEditHistory(*doc);
    // The remembered author starts empty, so "Ann" counts as a change. The first triple records
    // that empty author, and the second records this save.
    EXPECT_EQ(History(), (Strings{"QD3010", "", "", "QD3010", "Ring", "Ann", "QD3010"}));
    EXPECT_EQ(doc->m_lastAuthor, "Ann");
}

TEST_F(HistoryFixture, SavingAgainKeepsTheLengthAndAnAuthorChangeAddsThree) {
    SetInfo(kInfoName, "Ring");
    SetInfo(kInfoAuthor, "Ann");
    UpdateEditHistory(*doc);
    const Strings once = History();
    UpdateEditHistory(*doc);
    EXPECT_EQ(History(), once);

    SetInfo(kInfoAuthor, "Bob");
    UpdateEditHistory(*doc);
    // The previous save's Ring/Ann triple is rewritten as the author-change record, with an empty
    // name, "Ann" and the tag. Ring/Bob/tag is then appended, so 7 becomes 10.
    EXPECT_EQ(History(), (Strings{"QD3010", "", "", "QD3010", "", "Ann", "QD3010", "Ring", "Bob", "QD3010"}));
}

TEST_F(HistoryFixture, PreviousToolTagComesFromTheCreatedText) {
    struct Case {
        std::string created;
        std::string tag;
    };
    // A thirteen-character created text ending in 'r' gives the tag "TZ". The shorter "short r"
    // and this editor's own signature both give this editor's tag.
    for (const Case& c :
         {Case{"xxxxxxxxxxxxr", "TZ"}, Case{"short r", "QD3010"}, Case{EditorSignature(), "QD3010"}}) {
        SetHistory({"XX", "Old", "Cid", "XX"});
        doc->m_lastAuthor = "Cid";
        SetInfo(kInfoCreated, c.created);
        SetInfo(kInfoAuthor, "Dee");
        // {"XX","Old","Cid","XX"} loses its last three strings, leaving slot 0. It then gains "",
        // "Cid" and the previous tag, then the name, "Dee" and "QD3010", for 7 strings with the
        // previous tag at index 3.
        UpdateEditHistory(*doc);
        ASSERT_EQ(doc->m_historyCount, 7) << c.created;
        EXPECT_EQ(doc->m_history[3], c.tag) << c.created;
        EXPECT_EQ(doc->m_history[0], "QD3010");
    }
}

TEST_F(HistoryFixture, CountStaysBetweenOneAndTheCapacity) {
    struct Case {
        int before;
        bool authorChanges;
        int after;
    };
    // 2 and 3 strings would drop below slot 0; a full history keeps its room
    // for this save's three and leaves the author-change record out.
    for (const Case& c : {Case{2, false, 4}, Case{3, true, 7}, Case{50, false, 50}, Case{50, true, 50},
                          Case{44, true, 47}, Case{47, true, 50}, Case{49, true, 49}}) {
        SetHistory(Strings(size_t(c.before), "h"));
        doc->m_lastAuthor = "Ann";
        SetInfo(kInfoAuthor, c.authorChanges ? "Bob" : "Ann");
        UpdateEditHistory(*doc);
        EXPECT_EQ(doc->m_historyCount, c.after) << c.before << (c.authorChanges ? " with author change" : "");
        const Strings h = History();
        EXPECT_EQ(Strings(h.end() - 3, h.end()), (Strings{"", c.authorChanges ? "Bob" : "Ann", "QD3010"}));
    }
}

TEST_F(HistoryFixture, AFullHistoryStaysFullOverRepeatedSaves) {
    SetHistory(Strings(50, "h"));
    for (int i = 0; i < 5; ++i) {
        SetInfo(kInfoAuthor, "A" + std::to_string(i));
        UpdateEditHistory(*doc);
        EXPECT_EQ(doc->m_historyCount, 50);
    }
}

TEST(HistoryBlock, DecodesBackToTheStringsWithSeparatorsLeftOut) {
    const HistoryKey key = {0x01, 0x08, 0x77, 0x00};  // rotation 3
    const std::string strings[] = {"QD3010", "", "A|b#c"};
    ByteWriter out;
    // The three strings join as #QD3010|(empty)|A|b#c#. The '|' and '#' inside "A|b#c" are
    // dropped, so the decoded text is "#QD3010||Abc|#".
    WriteHistoryBlock(out, key, strings, 3);
    const std::vector<uint8_t>& bytes = out.Buffer();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4),
              std::vector<uint8_t>(key.begin(), key.end()));
    std::string decoded;
    for (size_t i = 4; i < bytes.size(); ++i) decoded += char(DecodeHistoryByte(bytes[i], 3));
    EXPECT_EQ(decoded, "#QD3010||Abc|#");
    // With rotation 3 the leading '#' is scrambled, so the block does not show plain text.
    EXPECT_NE(bytes[4], '#');
}

TEST(HistoryBlock, RandomKeysNeverHaveRotationZero) {
    // A fixed seed keeps the 500 drawn keys the same on every run. The last check covers the
    // overload without a generator.
    std::mt19937 generator(12345);
    bool sawDifferentKeys = false;
    HistoryKey first = DrawHistoryKey(generator);
    for (int i = 0; i < 500; ++i) {
        HistoryKey key = DrawHistoryKey(generator);
        EXPECT_NE(HistoryRotation(key.data()), 0);
        sawDifferentKeys |= key != first;
    }
    EXPECT_TRUE(sawDifferentKeys);
    EXPECT_NE(HistoryRotation(DrawHistoryKey().data()), 0);
}

}  // namespace
}  // namespace quill
