// quill texture FILE ID [--gp3 DIR] [--palette 0-3] [--hardware] -o OUT.png [--force]
// The image format follows OUT's extension.
#include <QImage>
#include <QString>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/qt/image_output.h"
#include "cli/texture_tool_support.h"
#include "core/document/file_io.h"
#include "core/textures/game_path.h"
#include "core/textures/jam_slots.h"
#include "core/textures/texture_decoder.h"
#include "map/texture_qimage.h"
#include "text/number_text.h"

namespace quill::cli {
namespace {

const char* const kUsage = "texture FILE ID [--gp3 DIR] [--palette 0-3] [--hardware] -o OUT.png [--force]";

// The same bounded parse as render's ParseInt: value changes only on success.
bool ParseNumber(const std::string& text, long low, long high, long& value) {
    std::optional<int64_t> parsed = ParseInteger(text, low, high);
    if (parsed) value = long(*parsed);
    return parsed.has_value();
}

// The files the texture came from: the track, its companion and the jam
// file, which the image must never replace.
std::vector<std::string> Inputs(const CQuillandrixDoc& doc, const std::string& track, int fileIndex,
                                bool hardware) {
    // Hardware and software textures name their jam file through different path helpers. When that
    // path does not resolve under the document's gp3 directory, only the track's files are listed.
    std::vector<std::string> inputs = TrackInputs(track);
    const std::string jam = hardware ? JamHardwarePath(doc, fileIndex) : JamRelativePath(doc, fileIndex);
    if (GamePath resolved = ResolveGamePath(doc.m_gp3Directory, jam); resolved.ok)
        inputs.push_back(Utf8FromPath(resolved.path));
    return inputs;
}

int RunTexture(const std::vector<std::string>& given) {
    // Works on a copy that the Take calls shrink; exactly FILE and ID must remain.
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    bool missingGp3 = false, missingPalette = false;
    std::optional<std::string> gp3 = TakeValueOption(args, "--gp3", missingGp3);
    std::optional<std::string> paletteText = TakeValueOption(args, "--palette", missingPalette);
    bool hardware = TakeFlag(args, "--hardware");
    const bool force = TakeFlag(args, "--force");
    if (!output || missingGp3 || missingPalette || args.size() != 2) return UsageError(kUsage);
    // The format is checked before the track and its textures are loaded, so a bad extension fails
    // before any loading is done.
    const QByteArray format = WritableImageFormat(*output);
    if (format.isEmpty())
        return UsageError(kUsage,
                          "OUT must end in an image type quill can write: " + WritableImageExtensions());
    long id = 0, palette = 0;
    if (!ParseNumber(args[1], 0, 65535, id)) return UsageError(kUsage, "ID is a texture id from 0 to 65535");
    if (paletteText && !ParseNumber(*paletteText, 0, 3, palette))
        return UsageError(kUsage, "--palette is 0 to 3");
    // Hardware textures refuse --palette outright; they are still passed palette 0.
    if (hardware && paletteText) return UsageError(kUsage, "--palette applies to software textures only");

    auto tool = OpenWithTextures("texture", args[0], gp3);
    if (!tool) return kExitFailed;
    const TextureCatalogue& table = tool->doc->m_textures;
    // The one loaded last among equal ids, as the texture list's choose mode picks it.
    const int index = hardware ? table.LastHardwareWithId(int(id)) : table.LastSoftwareWithId(int(id));
    // A negative index means that no texture of the chosen form has this id.
    if (index < 0) {
        std::fprintf(stderr, "quill texture: there is no %s texture with id %ld\n",
                     hardware ? "hardware" : "software", id);
        return kExitFailed;
    }
    DecodedTexture decoded = DecodeListedTexture(
        *tool->doc, hardware ? TextureForm::Hardware : TextureForm::Software, index, int(palette));
    // Messages are printed before the ok test, so warnings appear on success too and errors
    // explain a failure.
    PrintMessages("texture", decoded.outcome);
    if (!decoded.outcome.ok) return kExitFailed;
    // A texture that decodes without error but has zero width or height is still refused, since
    // there would be no image to write.
    if (decoded.image.width <= 0 || decoded.image.height <= 0) {
        std::fprintf(stderr, "quill texture: texture %ld has no pixels\n", id);
        return kExitFailed;
    }
    // The output check waits until here because the jam file that must be protected comes from the
    // fileIndex of the entry that was found.
    const int fileIndex = hardware ? table.Hardware(index).fileIndex : table.Software(index).fileIndex;
    if (!OutputIsNoInput("texture", *output, Inputs(*tool->doc, args[0], fileIndex, hardware)))
        return kExitFailed;
    const std::vector<uint8_t> encoded = EncodeImage(TextureToQImage(decoded.image), format);
    if (encoded.empty()) {
        std::fprintf(stderr, "quill texture: the image could not be encoded as %s\n", format.constData());
        return kExitFailed;
    }
    return WriteOutputFile("texture", *output, encoded, force) ? kExitOk : kExitFailed;
}

// Registers "texture" with its usage text, its description and RunTexture as its handler.
QUILL_REGISTER_COMMAND({"texture", kUsage, "write one decoded texture as a PNG", RunTexture});

}  // namespace
}  // namespace quill::cli
