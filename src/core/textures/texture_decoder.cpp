/*
 * Decodes one texture of the document's catalogue for display by reading its jam file from the
 * game directory and passing the bytes to the software or hardware decoder. ReadJam resolves and
 * reads the file, failing the outcome with a "Jamfile N:" message when it cannot. Report then
 * turns the decoder's DecodeProblem into a failure, an added message or a bare not-ok outcome,
 * while the image the decoder filled is kept. DecodeListedTexture picks the texture by its row in
 * id order and gives a not-ok outcome with no image for a row outside the table.
 */
#include "core/textures/texture_decoder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"
#include "core/textures/game_path.h"
#include "core/textures/hardware_jam.h"
#include "core/textures/jam_slots.h"
#include "core/textures/software_jam.h"

namespace quill {

namespace {

// The text is escaped so that control bytes from a path or a loader message cannot reach the
// message; file index -3 gives "Jamfile -3: ...".
std::string DecodeMessage(int fileIndex, const std::string& text) {
    return "Jamfile " + std::to_string(fileIndex) + ": " + EscapeControlBytes(text);
}

// A file index without a slot has an empty path, which is never a file.
std::optional<std::vector<uint8_t>> ReadJam(const CQuillandrixDoc& doc, int fileIndex,
                                            const std::string& path, Outcome& outcome) {
    // A path that does not resolve stops here with the resolver's own message, before any read.
    GamePath resolved = ResolveGamePath(doc.m_gp3Directory, path);
    if (!resolved.ok) {
        outcome.Fail(DecodeMessage(fileIndex, resolved.message));
        return std::nullopt;
    }
    FileRead read = ReadInputFile(resolved.path, kMaxJamFileBytes);
    // A file that cannot be opened is reported by the relative path, not the resolved one.
    if (read.status == ReadStatus::CannotOpen) {
        outcome.Fail(DecodeMessage(fileIndex, path + " not found"));
        return std::nullopt;
    }
    // Any other failed read is described by ReadFailureMessage, which is also given the size
    // limit.
    if (!read.Ok()) {
        outcome.Fail(
            DecodeMessage(fileIndex, path + ": " + ReadFailureMessage(read, "a jam file", kMaxJamFileBytes)));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// Turns what went wrong into the outcome; partial images are kept.
void Report(DecodedTexture& result, DecodeProblem problem, int fileIndex, const std::string& path,
            uint16_t id) {
    // The texture is named by its id, not by its row in the list.
    std::string texture = "texture " + std::to_string(id);
    switch (problem) {
        case DecodeProblem::None:
            return;
        // The file is of the other form, so the outcome is marked not ok without a message.
        case DecodeProblem::NotThisForm:
            result.outcome.ok = false;
            return;
        case DecodeProblem::Damaged:
            result.outcome.Fail(DecodeMessage(fileIndex, path + " is damaged: its header cannot be read"));
            return;
        case DecodeProblem::OutsideAtlas:
            result.outcome.Fail(
                DecodeMessage(fileIndex, path + " is damaged: " + texture + " lies outside its atlas"));
            return;
        // The file ending inside the texture is only added as a message, not a failure, so the
        // partly black image is still shown.
        case DecodeProblem::AtlasCutShort:
            result.outcome.Add(DecodeMessage(
                fileIndex, path + " ends inside " + texture + "; the missing pixels are shown black"));
            return;
    }
}

}  // namespace

DecodedTexture DecodeSoftwareTexture(const CQuillandrixDoc& doc, const SoftwareTexture& texture,
                                     int palette) {
    DecodedTexture result;
    // The software form looks up the relative path, while the hardware form uses JamHardwarePath.
    std::string path = JamRelativePath(doc, texture.fileIndex);
    auto bytes = ReadJam(doc, texture.fileIndex, path, result.outcome);
    if (!bytes) return result;
    // The sum of n comes from the stored load result of the file's slot; a file index without a
    // slot passes 0.
    int slot = JamSlotOfFileIndex(texture.fileIndex);
    uint32_t remapTotal = slot >= 0 ? ReadJamSlotResult(doc, slot).remapTotal : 0;
    // The bytes are moved in because the decoder descrambles its own copy in place.
    DecodeProblem problem =
        DecodeSoftwareJamTexture(std::move(*bytes), texture, remapTotal, palette, result.image);
    Report(result, problem, texture.fileIndex, path, texture.id);
    return result;
}

DecodedTexture DecodeHardwareTexture(const CQuillandrixDoc& doc, const HardwareTexture& texture) {
    DecodedTexture result;
    std::string path = JamHardwarePath(doc, texture.fileIndex);
    auto bytes = ReadJam(doc, texture.fileIndex, path, result.outcome);
    if (!bytes) return result;
    HardwareDecode decode = DecodeHardwareJamTexture(*bytes, texture, result.image);
    // A size mismatch is noted only where the decoder got as far as producing pixels; it is added
    // before Report's message, so it comes first.
    if (decode.problem != DecodeProblem::NotThisForm && decode.problem != DecodeProblem::Damaged &&
        decode.produced != decode.expectedSize)
        result.outcome.Add(SizeMismatchMessage(decode.expectedSize, decode.produced));
    Report(result, decode.problem, texture.fileIndex, path, texture.id);
    return result;
}

DecodedTexture DecodeListedTexture(const CQuillandrixDoc& doc, TextureForm form, int index, int palette) {
    const TextureCatalogue& table = doc.m_textures;
    if (form == TextureForm::Hardware) {
        if (index >= 0 && index < table.HardwareCount())
            return DecodeHardwareTexture(doc, table.Hardware(index));
    } else if (index >= 0 && index < table.SoftwareCount()) {
        return DecodeSoftwareTexture(doc, table.Software(index), palette);
    }
    // The index is outside the form's table, so the outcome is not ok and the image is empty.
    DecodedTexture nothing;
    nothing.outcome.ok = false;
    return nothing;
}

}  // namespace quill
