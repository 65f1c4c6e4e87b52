// quill profile FILE [--csv | -o OUT.svg|png [--size WxH] [--force]]
// The circuit's elevation profile: the editor's Profile drawing into an image
// or SVG file, or, with --csv (or neither), a row per track unit boundary.
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "cli/qt/image_output.h"
#include "cli/texture_tool_support.h"
#include "core/geometry/height_profile.h"
#include "map/profile_painter.h"

namespace quill::cli {
namespace {

const char* const kUsage = "profile FILE [--csv | -o OUT.svg|OUT.png [--size WxH] [--force]]";

// Heights and distances in metres, gradients in degrees; enough decimals that
// a row read back gives the layout's value to a micrometre.
void PrintCsv(const HeightProfile& profile) {
    // One row per point of profile.track. Distance and height are scaled from layout units by
    // kMetresPerUnit; the gradient is printed as stored.
    std::printf("unit,distanceMetres,heightMetres,gradientDegrees\n");
    for (const ProfilePoint& p : profile.track)
        std::printf("%d,%.4f,%.6f,%.6f\n", p.unit, p.distance * kMetresPerUnit, p.height * kMetresPerUnit,
                    p.gradient);
}

int RunProfile(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const bool csv = TakeFlag(args, "--csv");
    const std::optional<std::string> output = TakeOutputOption(args);
    bool missingSize = false;
    const auto sizeText = TakeValueOption(args, "--size", missingSize);
    const bool force = TakeFlag(args, "--force");
    // A --size without a value, or any word besides FILE, is a usage error.
    if (args.size() != 1 || missingSize) return UsageError(kUsage);
    if (csv && output) return UsageError(kUsage, "--csv and -o exclude each other");
    // --size and --force matter only to a written file, so without -o either one is a usage error.
    if (!output && (sizeText || force)) return UsageError(kUsage, "--size and --force go with -o");
    // The default of 1200 by 400 stays unless --size parses, and ParseImageSize writes the parsed
    // size into size.
    QSize size(1200, 400);
    if (sizeText && !ParseImageSize(*sizeText, size))
        return UsageError(kUsage, "--size is WxH, each 1 to 16384");

    // Without -o the CSV is printed, with --csv or without it, and no drawing application is
    // started.
    if (!output) {
        auto tool = OpenForEditing("profile", args[0]);
        if (!tool) return kExitFailed;
        PrintCsv(SampleHeights(*tool->doc, tool->doc->Layout()));
        return kExitOk;
    }
    const bool svg = HasExtension(*output, "svg");
    // For anything but .svg the format comes from OUT's extension, and an empty format means quill
    // cannot write that type.
    const QByteArray format = svg ? QByteArray("svg") : WritableImageFormat(*output);
    if (format.isEmpty())
        return UsageError(
            kUsage, "OUT must end in .svg or an image type quill can write: " + WritableImageExtensions());
    // The target is checked against the track and its companion before the track is opened.
    if (!OutputIsNoInput("profile", *output, TrackInputs(args[0]))) return kExitFailed;
    auto tool = OpenForEditing("profile", args[0]);
    if (!tool) return kExitFailed;
    // The application is started before any drawing, and the unique_ptr keeps it alive until the
    // function returns, after encoding and writing.
    const std::unique_ptr<QGuiApplication> application = StartDrawingApplication("profile");
    const HeightProfile profile = SampleHeights(*tool->doc, tool->doc->Layout());
    // The frame is computed once from the profile and the image size, and the same frame is used
    // for drawing.
    const ProfileFrame frame = FrameProfile(profile, size);
    const std::vector<uint8_t> encoded =
        EncodeDrawing(svg, format, size, QStringLiteral("Elevation profile"),
                      [&](QPainter& painter, bool) { PaintProfile(painter, *tool->doc, profile, frame); });
    // An empty result is the only sign of a failed encoding that this code checks.
    if (encoded.empty()) {
        std::fprintf(stderr, "quill profile: the profile could not be encoded as %s\n", format.constData());
        return kExitFailed;
    }
    // The file is written all or nothing; a read-only OUT is written over only with --force.
    return WriteOutputFile("profile", *output, encoded, force) ? kExitOk : kExitFailed;
}

}  // namespace

QUILL_REGISTER_COMMAND({"profile", kUsage,
                        "the elevation profile as CSV (unit, distance, height, gradient) or drawn into an "
                        "image (type by extension) or SVG file",
                        RunProfile});

}  // namespace quill::cli
