/*
 * Tests the 91 magic data rows and their text file. Rows 0 to 9 are bytes, 10 to 42 words, 43 to
 * 46 double words and 47 to 90 more words, each with a kind and a description. SetMagicValue cuts
 * a typed number to its row's width, while SetMagicValueFromText refuses text outside the row's
 * range. ReadMagicText fills a MagicDataCopy from two heading lines, 91 value lines, three lines
 * it skips and then "position,value" bump lines. It refuses a file that is too short without
 * touching the copy. ImportMagicFile reads a file into a copy, and the document changes only when
 * the copy's StoreInto is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/document/magic_data.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"

namespace quill {
namespace {

// A magic data text: two headings, the 91 values given (row r gets values[r],
// others r + 1), three skipped lines, then the bump lines as given.
std::string MagicText(const std::vector<std::string>& bumpLines, int valueLines = kMagicRowCount,
                      const char* lineBreak = "\n") {
    std::string text = std::string("Magic data") + lineBreak + "------" + lineBreak;
    for (int r = 0; r < valueLines; ++r) text += std::to_string(r + 1) + " value" + lineBreak;
    // The three skipped lines are written only for a full file. A short file therefore ends with
    // its last value line.
    if (valueLines == kMagicRowCount)
        text += std::string("x") + lineBreak + "y" + lineBreak + "z" + lineBreak;
    for (const std::string& line : bumpLines) text += line + lineBreak;
    return text;
}

TEST(MagicRows, KindsWidthsAndDescriptions) {
    struct Case {
        int row;
        const char* kind;
        const char* description;
        int64_t typed;
        uint32_t stored;
    };
    // The stored value is the typed number cut to the row's width. 300 as a byte is 300 - 256 =
    // 44, and -1 as a byte is 255. As words, 70000 gives 4464, -2 gives 65534, 65536 gives 0 and
    // 123456 gives 57920. 0x1'2345'6789 as a double word keeps 0x2345'6789.
    const Case cases[] = {
        {0, "B", "fw", 300, 44},
        {9, "B", "soft tyre", -1, 255},
        {10, "W", ">= 50 tyretype 1 else 0", 70000, 4464},
        {22, "W", "subtracted from diff between field_e2 of 2 cars and then compared to speed of first car",
         5, 5},
        {42, "W", "a segment nr before which flag 0x80 in car.flags_ce is not cleared", -2, 65534},
        {43, "DW", "timing factor? (dword!)", 0x1'2345'6789, 0x2345'6789},
        {46, "DW", "same as above (dword!)", -1, 0xFFFF'FFFF},
        {47, "W", "rain chance", 65536, 0},
        {52, "W", "", 1, 1},
        {76, "W", "", 2, 2},
        {77, "W", "failure chance : suspension", 3, 3},
        {89, "W", "bump factor", 4, 4},
        {90, "W", "bump shift", 123456, 57920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_STREQ(MagicRowKind(c.row), c.kind);
        EXPECT_STREQ(MagicRowDescription(c.row), c.description);
        MagicData magic;
        SetMagicValue(magic, c.row, c.typed);
        EXPECT_EQ(MagicValue(magic, c.row), c.stored);
    }
    int bytes = 0, words = 0, longs = 0;
    for (int r = 0; r < kMagicRowCount; ++r) {
        std::string kind = MagicRowKind(r);
        bytes += kind == "B";
        words += kind == "W";
        longs += kind == "DW";
        EXPECT_LE(std::string(MagicRowDescription(r)).size(), 89u);
    }
    // 10 byte rows, 77 word rows and 4 double-word rows make the 91 rows.
    EXPECT_EQ(bytes, 10);
    EXPECT_EQ(words, 77);
    EXPECT_EQ(longs, 4);
    // Row numbers outside 0 to 90 give empty texts and a value of 0.
    EXPECT_STREQ(MagicRowKind(91), "");
    EXPECT_STREQ(MagicRowDescription(-1), "");
    EXPECT_EQ(MagicValue(MagicData{}, 91), 0u);
}

TEST(MagicRows, EachRowLandsInItsOwnField) {
    MagicData magic;
    for (int r = 0; r < kMagicRowCount; ++r) SetMagicValue(magic, r, r + 1);
    EXPECT_EQ(magic.bytes[0], 1);
    EXPECT_EQ(magic.bytes[9], 10);
    EXPECT_EQ(magic.words[0], 11);
    // Row 42, the last of the 33 word rows, lands in words[32]. Row 43, the first double word,
    // lands in longs[0].
    EXPECT_EQ(magic.words[32], 43);
    EXPECT_EQ(magic.longs[0], 44u);
    EXPECT_EQ(magic.longs[3], 47u);
    EXPECT_EQ(magic.moreWords[0], 48);
    // Row 90 lands in moreWords[43], the last of the 44 further word rows.
    EXPECT_EQ(magic.moreWords[43], 91);
}

TEST(MagicRows, AnEditedCellTakesOnlyItsRangeAndAnEmptyOneChangesNothing) {
    struct Case {
        int row;
        const char* text;
        MagicCellEdit::Kind kind;
        const char* shown;  // the row's value afterwards (it starts at 7)
        const char* message;
    };
    // Unlike SetMagicValue, a typed text is not cut to the row's width: 300 is refused for a byte
    // row. An empty text leaves the value with no message. Text with trailing letters is refused,
    // though LeadingDecimal would read "12abc" as 12.
    const Case cases[] = {
        {3, "255", MagicCellEdit::Stored, "255", ""},
        {3, " 12 ", MagicCellEdit::Stored, "12", ""},
        {3, "", MagicCellEdit::Empty, "7", ""},
        {3, "300", MagicCellEdit::Refused, "7", "Please enter an integer between 0 and 255."},
        {3, "-5", MagicCellEdit::Refused, "7", "Please enter an integer between 0 and 255."},
        {3, "abc", MagicCellEdit::Refused, "7", "Please enter an integer."},
        {3, "12abc", MagicCellEdit::Refused, "7", "Please enter an integer."},
        {10, "65535", MagicCellEdit::Stored, "65535", ""},
        {10, "70000", MagicCellEdit::Refused, "7", "Please enter an integer between 0 and 65535."},
        {43, "4294967295", MagicCellEdit::Stored, "4294967295", ""},
        {43, "-1", MagicCellEdit::Refused, "7", "Please enter an integer between 0 and 4294967295."},
        {90, "65536", MagicCellEdit::Refused, "7", "Please enter an integer between 0 and 65535."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.text);
        MagicData magic;
        SetMagicValue(magic, c.row, 7);
        const MagicCellEdit edit = SetMagicValueFromText(magic, c.row, c.text);
        EXPECT_EQ(edit.kind, c.kind);
        EXPECT_EQ(edit.message, c.message);
        EXPECT_EQ(MagicValueText(magic, c.row), c.shown);
    }
}

TEST(MagicRows, LeadingDecimal) {
    // Leading spaces and a sign are read, and digits are taken up to the first non-digit. Text
    // with no digits gives 0. 18446744073709551617 is 2 to the 64th power plus 1, so it wraps to
    // 1.
    const std::pair<const char*, int64_t> cases[] = {
        {"42", 42}, {"  -17 apples", -17},       {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-", 0},
        {"3,4", 3}, {"18446744073709551617", 1},  // wraps modulo 2^64: the low bits stay right
    };
    for (auto [text, value] : cases) EXPECT_EQ(LeadingDecimal(text), value) << text;
}

TEST(MagicText, ReadsValuesAndOneBumpPerBumpLine) {
    MagicDataCopy copy;
    // Bump values and positions are cut to 16 bits: a value of -1 becomes 65535, and a position of
    // 70000 becomes 4464.
    Outcome out = ReadMagicText(MagicText({"10,5", "300,-1", "70000,7"}), copy);
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(copy.hasMagicData, 1);
    for (int r = 0; r < kMagicRowCount; ++r) EXPECT_EQ(MagicValue(copy.magic, r), uint32_t(r + 1)) << r;
    ASSERT_EQ(copy.bumpCount, 3);
    EXPECT_EQ(copy.bumps[0].position, 10);
    EXPECT_EQ(copy.bumps[0].value, 5);
    EXPECT_EQ(copy.bumps[1].position, 300);
    EXPECT_EQ(copy.bumps[1].value, 65535);
    EXPECT_EQ(copy.bumps[2].position, 70000 - 65536);
}

TEST(MagicText, WindowsLineBreaksAndAMissingFinalBreakReadAlike) {
    MagicDataCopy unix, windows, unterminated;
    ASSERT_TRUE(ReadMagicText(MagicText({"1,2", "3,4"}), unix).ok);
    ASSERT_TRUE(ReadMagicText(MagicText({"1,2", "3,4"}, kMagicRowCount, "\r\n"), windows).ok);
    std::string text = MagicText({"1,2", "3,4"});
    // Removes the final "\n", leaving the last bump line without a line break.
    text.pop_back();
    ASSERT_TRUE(ReadMagicText(text, unterminated).ok);
    for (const MagicDataCopy* c : {&windows, &unterminated}) {
        ASSERT_EQ(c->bumpCount, 2);
        EXPECT_EQ(c->bumps[1].value, 4);
        EXPECT_EQ(c->magic.moreWords[43], unix.magic.moreWords[43]);
    }
}

TEST(MagicText, LinesWithoutACommaAreSkippedAndAnEndMarkPositionIsRefused) {
    MagicDataCopy copy;
    Outcome out = ReadMagicText(MagicText({"5,6", "", "no comma", "65535,9", "-1,9", "7,8"}), copy);
    EXPECT_TRUE(out.ok);
    ASSERT_EQ(copy.bumpCount, 2);
    EXPECT_EQ(copy.bumps[1].position, 7);
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[0],
              "Line 100: a bump cannot lie at position 65535 (it ends the bump list); the line was skipped.");
}

TEST(MagicText, StopsAt255Bumps) {
    std::vector<std::string> lines;
    // 300 bump lines, with positions 0 to 299.
    for (int i = 0; i < 300; ++i) lines.push_back(std::to_string(i) + ",1");
    MagicDataCopy copy;
    Outcome out = ReadMagicText(MagicText(lines), copy);
    EXPECT_TRUE(out.ok);
    // Only positions 0 to 254 are kept, and one message says so.
    EXPECT_EQ(copy.bumpCount, 255);
    EXPECT_EQ(copy.bumps[254].position, 254);
    EXPECT_EQ(out.messages,
              std::vector<std::string>{"Only the first 255 bumps were read: a track holds at most 255."});

    lines.resize(255);
    MagicDataCopy full;
    // Exactly 255 bumps are read with no message.
    EXPECT_TRUE(ReadMagicText(MagicText(lines), full).messages.empty());
    EXPECT_EQ(full.bumpCount, 255);
}

TEST(MagicText, AShortFileIsRefusedAndChangesNothing) {
    MagicDataCopy copy;
    copy.magic.bytes[0] = 77;
    copy.bumpCount = 1;
    copy.bumps[0].value = 9;
    // With 0 or 90 value lines the file is too short. The copy keeps its earlier byte value and
    // bump, and hasMagicData stays 0.
    for (int valueLines : {0, 90}) {
        Outcome out = ReadMagicText(MagicText({}, valueLines), copy);
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(copy.hasMagicData, 0);
        EXPECT_EQ(copy.magic.bytes[0], 77);
        EXPECT_EQ(copy.bumpCount, 1);
    }
    // 2 headings and 90 values make 92 lines, one short of the 93 needed.
    EXPECT_EQ(ReadMagicText(MagicText({}, 90), copy).messages[0],
              "The file holds 92 lines; a magic data file needs 93 (two heading lines and 91 values).");
    // 93 lines with nothing behind them: the values, and no bumps
    std::string exact = MagicText({}, kMagicRowCount);
    // The three skipped lines "x", "y" and "z", each with its "\n", take 6 bytes.
    exact.resize(exact.size() - 6);  // drop the three skipped lines
    Outcome out = ReadMagicText(exact, copy);
    EXPECT_TRUE(out.ok);
    // A read that succeeds replaces the earlier bump list, here with none, and row 0 now holds 1.
    EXPECT_EQ(copy.bumpCount, 0);
    EXPECT_EQ(copy.magic.bytes[0], 1);
}

TEST(MagicText, ImportFromAFileAndIntoTheDocument) {
    // The file is written under the build folder, into a folder of this test's own.
    std::filesystem::path dir = std::filesystem::path(QUILL_BINARY_DIR) / "test_magic_data";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "tuning.md").string();
    std::ofstream(path, std::ios::binary) << MagicText({"12,34"});

    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    MagicDataCopy copy = MagicDataCopy::From(*doc);
    // A missing file fails with a message and leaves the copy without magic data.
    Outcome missing = ImportMagicFile((dir / "absent.md").string(), copy);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages, std::vector<std::string>{"The file was not found"});
    EXPECT_EQ(copy.hasMagicData, 0);

    ASSERT_TRUE(ImportMagicFile(path, copy).ok);
    EXPECT_EQ(doc->m_hasMagicData, 0);  // the document changes only when the copy is stored
    copy.StoreInto(*doc);
    EXPECT_EQ(doc->m_hasMagicData, 1);
    // The stored document holds the one bump "12,34" and the value rows from the file. Row 90, in
    // moreWords[43], holds 91.
    EXPECT_EQ(doc->m_bumpCount, 1);
    EXPECT_EQ(doc->m_bumps[0].value, 34);
    EXPECT_EQ(doc->m_magic.moreWords[43], 91);
}

}  // namespace
}  // namespace quill
