/*
 * Tests the state behind the info dialog. InfoDialogState::From reads a document's info entries
 * into editable fields, and Validate and Apply check them and store them back under the keys of
 * kInfoKeys, in that order. The tests fix how values pass between the file's single-byte
 * Windows-1252 text with CR LF breaks and the dialog's UTF-8 text with LF breaks. They also check
 * that unedited fields keep their stored bytes, that an unchanged Apply leaves no undo step, and
 * how values longer than an entry are cut.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/document/edit_path.h"
#include "core/document/info_dialog_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// Clears the entry, then copies key and value, each cut to kInfoTextSize - 1 bytes, so the cleared
// last byte still ends the text.
void SetEntry(InfoEntry& entry, const char* key, const std::string& value) {
    entry = InfoEntry{};
    std::strncpy(entry.key, key, kInfoTextSize - 1);
    std::memcpy(entry.value, value.data(), std::min<size_t>(value.size(), kInfoTextSize - 1));
}

// Only digits at the very start count: a leading space or minus sign gives 0, and a value past the
// int32 range stops at 2147483647.
TEST(InfoLeadingNumber, TakesOnlyLeadingDigits) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {"12 laps", 12},
        {"12abc", 12},
        {"", 0},
        {"abc", 0},
        {" 5", 0},
        {"-5", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"99999999999", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(InfoLeadingNumber(c.text), c.value) << c.text;
}

TEST(InfoDialogState, OpensFromTheTableAndStoresInCanonicalOrder) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    // The keys are put in out of canonical order, to check that From finds them by key and Apply
    // reorders them.
    SetEntry(doc.m_info[0], "Laps", "12 laps");
    SetEntry(doc.m_info[1], "Created", "Editor 1.0");
    SetEntry(doc.m_info[2], "LengthMeters", "4410");
    SetEntry(doc.m_info[3], "Name", "Caf\xE9 Ring");  // Windows-1252 e acute
    SetEntry(doc.m_info[4], "Desc", "one\r\ntwo");
    SetEntry(doc.m_info[5], "Tyre", "x");
    doc.m_infoCount = 6;
    doc.NormaliseInfo();

    // From reads laps 12 from "12 laps" and tyre 0 from "x", turns the Windows-1252 name into
    // UTF-8 and Desc's CR LF into LF, and adds " meters" to the length.
    InfoDialogState state = InfoDialogState::From(doc);
    EXPECT_EQ(state.laps, 12);
    EXPECT_EQ(state.tyre, 0);
    EXPECT_EQ(state.Text(InfoField::Name), "Caf\u00e9 Ring");
    EXPECT_EQ(state.Text(InfoField::Desc), "one\ntwo");
    EXPECT_EQ(state.editor, "Editor 1.0");
    EXPECT_EQ(state.length, "4410 meters");

    state.Text(InfoField::Country) = "Espa\u00f1a";
    state.Text(InfoField::Desc) = "one\ntwo\nthree";
    state.slot = 3;
    ASSERT_TRUE(state.Apply(doc).ok);
    // Apply rewrites the table as all 15 canonical keys in the order of kInfoKeys.
    ASSERT_EQ(doc.m_infoCount, 15);
    for (int i = 0; i < 15; ++i) EXPECT_STREQ(doc.m_info[i].key, kInfoKeys[i]);
    EXPECT_EQ(doc.InfoValue(kInfoLaps), "12 laps");  // not edited: kept as it was
    EXPECT_EQ(doc.InfoValue(kInfoTyre), "x");
    EXPECT_EQ(doc.InfoValue(kInfoSlot), "3");
    // The literal is split so that the escape \xF1 does not take the following a as one more hex
    // digit.
    EXPECT_EQ(doc.InfoValue(kInfoCountry),
              "Espa\xF1"
              "a");
    // Desc was edited, so each LF is stored as CR LF.
    EXPECT_EQ(doc.InfoValue(kInfoDesc), "one\r\ntwo\r\nthree");
    EXPECT_EQ(doc.InfoValue(kInfoCreated), "Editor 1.0");
    EXPECT_EQ(doc.InfoValue(kInfoLengthMeters), "4410");

    // Accepting again unchanged changes nothing.
    const std::string lengthBefore = doc.InfoValue(kInfoLengthMeters);
    // A state read from the document and applied unchanged leaves the length and the CR LF breaks
    // of Desc exactly as stored.
    ASSERT_TRUE(InfoDialogState::From(doc).Apply(doc).ok);
    EXPECT_EQ(doc.InfoValue(kInfoLengthMeters), lengthBefore);
    EXPECT_EQ(doc.InfoValue(kInfoDesc), "one\r\ntwo\r\nthree");
}

TEST(InfoDialogState, KeepsWhatTheUserDidNotEdit) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    SetEntry(doc.m_info[0], "Laps", "12 laps");
    SetEntry(doc.m_info[1], "Desc", "one\ntwo\r\nthree");  // a lone line feed
    doc.m_infoCount = 2;
    doc.NormaliseInfo();  // "Tyre" and "Slot" empty

    InfoDialogState state = InfoDialogState::From(doc);
    ASSERT_EQ(state.tyre, 0);
    state.Text(InfoField::Country) = "Monaco";
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.InfoValue(kInfoCountry), "Monaco");
    EXPECT_EQ(doc.InfoValue(kInfoTyre), "");
    EXPECT_EQ(doc.InfoValue(kInfoSlot), "");
    EXPECT_EQ(doc.InfoValue(kInfoLaps), "12 laps");
    EXPECT_EQ(doc.InfoValue(kInfoDesc), "one\ntwo\r\nthree");

    // An edited number is written in decimal; typing back the shown value
    // counts as no edit.
    state = InfoDialogState::From(doc);
    // The edited laps value is stored as "61", dropping " laps". Tyre is set to the 0 that From
    // showed, which counts as no edit, so its entry stays empty.
    state.laps = 61;
    state.tyre = 0;
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.InfoValue(kInfoLaps), "61");
    EXPECT_EQ(doc.InfoValue(kInfoTyre), "");

    // An edited "Misc:" stores Windows line breaks throughout.
    state = InfoDialogState::From(doc);
    state.Text(InfoField::Desc) += "\nfour";
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.InfoValue(kInfoDesc), "one\r\ntwo\r\nthree\r\nfour");
}

// Desc "a\nb" would be rewritten with CR LF if it had been edited; since it was not, ApplyEdit
// leaves no undo step and the document stays unmodified.
TEST(InfoDialogState, OkWithoutAnEditMakesNoStep) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    SetEntry(doc.m_info[0], "Desc", "a\nb");
    doc.m_infoCount = 1;
    doc.NormaliseInfo();
    doc.OnTrackDataReplaced();  // filled by hand
    const InfoDialogState state = InfoDialogState::From(doc);
    ASSERT_TRUE(ApplyEdit(doc, {"GP3 Info", {}, [&](TrackData& d) { return state.Apply(d); }}).ok);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST(InfoDialogState, AnEmptyTableIsNormalisedBeforeStoring) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    ASSERT_EQ(doc.m_infoCount, 0);
    InfoDialogState state = InfoDialogState::From(doc);
    // With no entries the length text is empty, so only " meters" shows.
    EXPECT_EQ(state.length, " meters");
    state.Text(InfoField::Name) = "New Circuit";
    state.laps = 60;
    // Apply on an empty table still stores all 15 keys.
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_infoCount, 15);
    EXPECT_EQ(doc.InfoValue(kInfoName), "New Circuit");
    EXPECT_EQ(doc.InfoValue(kInfoLaps), "60");
}

TEST(InfoDialogState, RefusesTextsTheFileCannotHold) {
    struct Case {
        InfoField field;
        std::string text;
        const char* part;  // of the message, or null when the text is taken
    };
    // '|' and '#' are refused outright. Characters that Windows-1252 lacks, and bytes that are not
    // UTF-8, are refused as text the file cannot store. The euro sign and a with a grave accent
    // are in the code page and are taken.
    const Case cases[] = {
        {InfoField::Name, "A|B", "contains '|' or '#'"},
        {InfoField::Split2, "#1", "contains '|' or '#'"},
        {InfoField::Author, "\u4e2d\u6587", "cannot store"},
        {InfoField::Event, "\xff\xfe", "cannot store"},  // not UTF-8 at all
        {InfoField::Event, "\u20ac 5 ?", nullptr},       // the euro sign is in the code page
        {InfoField::Desc, "\u00e0 la carte", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fixtures::TestDocument t;
        InfoDialogState state = InfoDialogState::From(*t.doc);
        state.Text(c.field) = c.text;
        InfoDialogState::Problem problem;
        // Validate and Apply agree: both fail exactly for the refused texts.
        EXPECT_EQ(state.Validate(&problem), c.part == nullptr);
        Outcome outcome = state.Apply(*t.doc);
        EXPECT_EQ(outcome.ok, c.part == nullptr);
        if (c.part) {
            EXPECT_EQ(problem.field, c.field);
            EXPECT_NE(problem.message.find(c.part), std::string::npos) << problem.message;
            EXPECT_NE(problem.message.find(InfoFieldLabel(c.field)), std::string::npos);
            // A refused Apply stores nothing, so the table keeps no entries at all.
            EXPECT_EQ(t.doc->m_infoCount, 0);  // nothing stored
        }
    }
}

TEST(InfoDialogState, ValuesAreCutAtTheEntrySize) {
    fixtures::TestDocument t;
    InfoDialogState state = InfoDialogState::From(*t.doc);
    // 199 bytes fit whole; the 210 of Desc are cut to 199, with one message naming "Misc:".
    state.Text(InfoField::Name) = std::string(199, 'n');
    state.Text(InfoField::Desc) = std::string(210, 'd');
    state.Text(InfoField::Year) = std::string(100, 'y') + "\u00e9";
    Outcome outcome = state.Apply(*t.doc);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(t.doc->InfoValue(kInfoName), std::string(199, 'n'));
    EXPECT_EQ(t.doc->InfoValue(kInfoDesc).size(), 199u);
    EXPECT_EQ(t.doc->InfoValue(kInfoYear), std::string(100, 'y') + "\xE9");  // one byte per character
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find("\"Misc:\" was cut"), std::string::npos);

    // A cut that falls between CR and LF leaves no lone CR behind.
    state = InfoDialogState::From(*t.doc);
    // When stored, 198 d and an LF become 198 d, CR, LF. A cut at 199 would leave the CR alone, so
    // it goes too and 198 bytes remain.
    state.Text(InfoField::Desc) = std::string(198, 'd') + "\nmore";
    ASSERT_TRUE(state.Apply(*t.doc).ok);
    EXPECT_EQ(t.doc->InfoValue(kInfoDesc), std::string(198, 'd'));
}

}  // namespace
}  // namespace quill
