/*
 * Checks that ObjectShapeState edits a copy of one document shape. Import replaces the copy and
 * its word rows, Apply writes it into the document while keeping the shape's file offset, and
 * Export writes the copy as shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/document/object_shape_state.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

TEST(ObjectShapeState, ImportChangesOnlyTheCopyUntilApplied) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string file = (dir / "quill_shape_state.g3o").string();
    {
        std::ofstream out(file, std::ios::binary);
        out.write("\x01\x02\x03\x04\x05", 5);
    }
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    const uint16_t length = doc.m_objectShapes[1].byteLength;
    const uint32_t offset = doc.m_objectShapes[1].fileOffset;
    ASSERT_GT(length, 5);

    ObjectShapeState state = ObjectShapeState::From(doc, 1);
    // Each row is one whole 16-bit word, so there are half as many rows as bytes, rounded down.
    EXPECT_EQ(state.Rows().size(), size_t(length / 2));
    ASSERT_TRUE(state.Import(file).ok);
    ASSERT_EQ(state.Rows().size(), 2u);  // the odd last byte shows in no row
    // The second word is bytes 03 04 read little-endian, shown as 0403.
    EXPECT_EQ(state.Rows()[1].hex, "0403");
    EXPECT_EQ(doc.m_objectShapes[1].byteLength, length);  // Cancel would keep this

    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_objectShapes[1].byteLength, 5);
    EXPECT_EQ(doc.m_objectShapes[1].data[4], 5);
    EXPECT_EQ(doc.m_objectShapes[1].fileOffset, offset);

    // Export writes what the dialog shows.
    const std::string exported = (dir / "quill_shape_state_out.g3o").string();
    ASSERT_TRUE(state.Export(exported).ok);
    EXPECT_EQ(std::filesystem::file_size(exported), 5u);
    EXPECT_EQ(state.Import((dir / "quill_no_such_shape.g3o").string()).messages,
              std::vector<std::string>{"Failed to open a file"});
    // A failed import leaves the copy as it was, still five bytes long.
    EXPECT_EQ(state.Shape().byteLength, 5);
    std::filesystem::remove(file);
    std::filesystem::remove(exported);
}

}  // namespace
}  // namespace quill
