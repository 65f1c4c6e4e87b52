/*
 * Drives the magic-data dialog state against a test document. The state is taken from the document
 * with From, and edits, imports and removal change only that state's own copy. The document is
 * left as it was until Apply writes the copy back. Each cell edit reports Stored, Empty or
 * Refused. A refused cell stays a problem row and makes Apply fail until it is corrected or
 * cleared.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/document/magic_dialog_state.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// Writes a text file in the layout Import accepts: a heading line and a separator, then
// kMagicRowCount numbers counting up from firstValue, three filler lines, and one "position,value"
// line per bump. With bumps = 3 the bump lines are 0,1 then 10,2 then 20,3, so the third bump sits
// at position 20.
std::string WriteMagicText(const std::filesystem::path& path, int firstValue, int bumps) {
    std::ofstream out(path, std::ios::binary);
    out << "heading\n---\n";
    for (int r = 0; r < kMagicRowCount; ++r) out << firstValue + r << "\n";
    out << "a\nb\nc\n";
    for (int b = 0; b < bumps; ++b) out << 10 * b << "," << b + 1 << "\n";
    return path.string();
}

TEST(MagicDialogState, WorksOnACopyUntilApplied) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    ASSERT_TRUE(doc.m_hasMagicData);
    const uint8_t firstByte = doc.m_magic.bytes[0];

    MagicDialogState state = MagicDialogState::From(doc);
    EXPECT_FALSE(state.NeedsImportQuestion());
    EXPECT_TRUE(state.CanEditValues());
    EXPECT_EQ(state.EditValue(0, "44").kind, MagicCellEdit::Stored);
    EXPECT_EQ(state.ValueText(0), "44");
    // An empty entry is reported as Empty and leaves the cell at its last stored value, 44, rather
    // than storing zero.
    EXPECT_EQ(state.EditValue(0, "").kind, MagicCellEdit::Empty);
    EXPECT_EQ(state.ValueText(0), "44");
    EXPECT_EQ(doc.m_magic.bytes[0], firstByte);

    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_magic.bytes[0], 44);
}

TEST(MagicDialogState, ARefusedCellKeepsOkFromStoringUntilPutRight) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    const MagicData before = doc.m_magic;

    MagicDialogState state = MagicDialogState::From(doc);
    EXPECT_EQ(state.FirstProblemRow(), -1);
    EXPECT_EQ(state.EditValue(12, "70000").kind, MagicCellEdit::Refused);
    EXPECT_EQ(state.EditValue(3, "-5").kind, MagicCellEdit::Refused);
    EXPECT_EQ(state.EditValue(1, "9").kind, MagicCellEdit::Stored);
    // The first problem row is the lowest refused row, 3, even though row 12 was refused first;
    // the stored edit on row 1 is not a problem.
    EXPECT_EQ(state.FirstProblemRow(), 3);
    EXPECT_EQ(state.ProblemMessage(3), "Please enter an integer between 0 and 255.");
    EXPECT_EQ(state.ValueText(3), std::to_string(before.bytes[3]));  // neither 251 nor 0

    const Outcome refused = state.Apply(doc);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.messages, std::vector<std::string>{"Please enter an integer between 0 and 255."});
    // A refused Apply leaves every byte of the document's magic data as it was, the valid edit to
    // row 1 included.
    EXPECT_EQ(std::memcmp(&doc.m_magic, &before, sizeof before), 0);

    EXPECT_EQ(state.EditValue(3, "250").kind, MagicCellEdit::Stored);
    EXPECT_EQ(state.FirstProblemRow(), 12);
    EXPECT_EQ(state.EditValue(12, "").kind, MagicCellEdit::Empty);  // cleared: back to the stored value
    EXPECT_EQ(state.FirstProblemRow(), -1);
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_magic.bytes[3], 250);
    EXPECT_EQ(doc.m_magic.bytes[1], 9);
}

TEST(MagicDialogState, ImportFillsTheCopyThatTheListShowsAgain) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string path = WriteMagicText(dir / "quill_magic_dialog.md", 1000, 3);
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    MagicDialogState state = MagicDialogState::From(doc);
    EXPECT_TRUE(state.NeedsImportQuestion());
    EXPECT_FALSE(state.CanEditValues());  // nothing to store typed values in
    EXPECT_STREQ(MagicDialogState::ImportQuestion(), "Do you want to add the magic data from text file?");

    EXPECT_EQ(state.Import((dir / "quill_no_such_file.md").string()).messages,
              std::vector<std::string>{"The file was not found"});
    EXPECT_TRUE(state.NeedsImportQuestion());

    ASSERT_TRUE(state.Import(path).ok);
    EXPECT_FALSE(state.NeedsImportQuestion());
    EXPECT_TRUE(state.CanEditValues());
    // Row 0 shows 1000 reduced modulo 256, while row 10 keeps the full 1010, so not every row
    // holds the imported number as it stands.
    EXPECT_EQ(state.ValueText(0), std::to_string(1000 % 256));  // a byte row
    EXPECT_EQ(state.ValueText(10), "1010");
    EXPECT_EQ(state.Copy().bumpCount, 3);
    EXPECT_FALSE(doc.m_hasMagicData);  // only the copy so far
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_TRUE(doc.m_hasMagicData);
    EXPECT_EQ(doc.m_bumpCount, 3);
    EXPECT_EQ(doc.m_bumps[2].position, 20);
    std::filesystem::remove(path);
}

TEST(MagicDialogState, RemoveTakesTheBumpsAndSaysSo) {
    const std::string path = (std::filesystem::temp_directory_path() / "quill_magic_remove.dat").string();
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    ASSERT_GT(doc.m_bumpCount, 1);

    MagicDialogState state = MagicDialogState::From(doc);
    const std::string question = state.RemoveQuestion();
    // rfind starting at 0 can only match at position 0, so this checks that the question begins
    // with that sentence; the bump count is then looked for anywhere in it.
    EXPECT_EQ(question.rfind("Are you sure you want to remove the magic data?", 0), 0u);
    EXPECT_NE(question.find("The " + std::to_string(doc.m_bumpCount) + " bumps go with it."),
              std::string::npos);
    state.Remove();
    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_FALSE(doc.m_hasMagicData);
    EXPECT_EQ(doc.m_bumpCount, 0);

    // Saving and reopening checks that the removal survives the file round trip: the reopened
    // document offers the import question again and has no bumps.
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    fixtures::TestDocument reopened;
    ASSERT_TRUE(reopened.doc->OnOpenDocument(path).ok);
    EXPECT_TRUE(MagicDialogState::From(*reopened.doc).NeedsImportQuestion());
    EXPECT_EQ(reopened.doc->m_bumpCount, 0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace quill
