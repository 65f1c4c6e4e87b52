// quill textures FILE [--gp3 DIR]: every texture of the track's jam files.
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/texture_tool_support.h"
#include "core/document/format_text.h"
#include "core/textures/jam_slots.h"

namespace quill::cli {
namespace {

const char* const kUsage = "textures FILE [--gp3 DIR]";

int RunTextures(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    bool missingValue = false;
    // "--gp3" without a value sets missingValue. Any word besides FILE left after it is taken out
    // is a usage error.
    std::optional<std::string> gp3 = TakeValueOption(args, "--gp3", missingValue);
    if (missingValue || args.size() != 1) return UsageError(kUsage);
    // The optional --gp3 directory is passed on as given; without it the call gets an empty
    // optional.
    auto tool = OpenWithTextures("textures", args[0], gp3);
    if (!tool) return kExitFailed;
    const CQuillandrixDoc& doc = *tool->doc;
    const TextureCatalogue& textures = doc.m_textures;

    // Each table in id order, as the texture list shows it.
    std::printf("id\tsize\tfile\tpath\tform\n");
    // The software table is printed in full before the hardware table. Each row has five
    // tab-separated columns, the last naming the table.
    for (int i = 0; i < textures.SoftwareCount(); ++i) {
        const SoftwareTexture& t = textures.Software(i);
        std::printf("%d\t%dx%d\t%d\t%s\tsoftware\n", t.id, t.width, t.height, t.fileIndex,
                    EscapeControlBytes(JamRelativePath(doc, t.fileIndex)).c_str());
    }
    for (int i = 0; i < textures.HardwareCount(); ++i) {
        const HardwareTexture& t = textures.Hardware(i);
        // Hardware sizes come from HardwareWidth and HardwareHeight, not from fields of the entry.
        // The path is passed through EscapeControlBytes as the software path is.
        std::printf("%d\t%dx%d\t%d\t%s\thardware\n", t.id, HardwareWidth(t), HardwareHeight(t), t.fileIndex,
                    EscapeControlBytes(JamHardwarePath(doc, t.fileIndex)).c_str());
    }
    return kExitOk;
}

QUILL_REGISTER_COMMAND({"textures", kUsage, "list every texture of the track's jam files", RunTextures});

}  // namespace
}  // namespace quill::cli
