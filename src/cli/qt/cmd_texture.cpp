// quill texture FILE ID [--gp3 DIR] [--palette 0-3] [--hardware] -o OUT.png
#include <QImage>
#include <QString>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/text/number_text.h"
#include "cli/texture_tool_support.h"
#include "core/textures/texture_decoder.h"

namespace quill::cli {
namespace {

const char* const kUsage = "texture FILE ID [--gp3 DIR] [--palette 0-3] [--hardware] -o OUT.png";

bool ParseNumber(const std::string& text, long low, long high, long& value) {
    std::optional<int64_t> parsed = ParseInteger(text, low, high);
    if (parsed) value = long(*parsed);
    return parsed.has_value();
}

// The last texture with the id in id order: the one loaded last, as the
// texture list's choose mode picks it. -1 when there is none.
template <typename Texture>
int FindLast(int count, const Texture& (TextureCatalogue::*at)(int) const, const TextureCatalogue& table,
             long id) {
    int found = -1;
    for (int i = 0; i < count; ++i)
        if ((table.*at)(i).id == id) found = i;
    return found;
}

bool WritePng(const TextureImage& image, const std::string& path) {
    QImage png(image.width, image.height, QImage::Format_RGB888);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.At(x, y);
            png.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return png.save(QString::fromUtf8(path.c_str()), "PNG");
}

int RunTexture(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    bool missingGp3 = false, missingPalette = false;
    std::optional<std::string> gp3 = TakeValueOption(args, "--gp3", missingGp3);
    std::optional<std::string> paletteText = TakeValueOption(args, "--palette", missingPalette);
    bool hardware = TakeFlag(args, "--hardware");
    if (!output || missingGp3 || missingPalette || args.size() != 2) return UsageError(kUsage);
    long id = 0, palette = 0;
    if (!ParseNumber(args[1], 0, 65535, id)) return UsageError(kUsage, "ID is a texture id from 0 to 65535");
    if (paletteText && !ParseNumber(*paletteText, 0, 3, palette))
        return UsageError(kUsage, "--palette is 0 to 3");
    if (hardware && paletteText) return UsageError(kUsage, "--palette applies to software textures only");

    auto tool = OpenWithTextures("texture", args[0], gp3);
    if (!tool) return kExitFailed;
    const TextureCatalogue& table = tool->doc->m_textures;
    int index = hardware ? FindLast(table.HardwareCount(), &TextureCatalogue::Hardware, table, id)
                         : FindLast(table.SoftwareCount(), &TextureCatalogue::Software, table, id);
    if (index < 0) {
        std::fprintf(stderr, "quill texture: there is no %s texture with id %ld\n",
                     hardware ? "hardware" : "software", id);
        return kExitFailed;
    }
    DecodedTexture decoded = hardware
                                 ? DecodeHardwareTexture(*tool->doc, table.Hardware(index))
                                 : DecodeSoftwareTexture(*tool->doc, table.Software(index), int(palette));
    PrintMessages("texture", decoded.outcome);
    if (!decoded.outcome.ok) return kExitFailed;
    if (decoded.image.width <= 0 || decoded.image.height <= 0) {
        std::fprintf(stderr, "quill texture: texture %ld has no pixels\n", id);
        return kExitFailed;
    }
    if (!WritePng(decoded.image, *output)) {
        std::fprintf(stderr, "quill texture: cannot write %s\n", output->c_str());
        return kExitFailed;
    }
    return kExitOk;
}

QUILL_REGISTER_COMMAND({"texture", kUsage, "write one decoded texture as a PNG", RunTexture});

}  // namespace
}  // namespace quill::cli
