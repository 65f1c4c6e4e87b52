// quill render FILE -o OUT.png|OUT.svg [--size WxH] [--layers ...] [--select KIND:INDEX,...] [--force]
// OUT may be any image type Qt writes, chosen by its extension.
// Draws the circuit map at "Zoom Best" with the editor's own painter: a
// modder's way to publish a map of a circuit.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "cli/qt/image_output.h"
#include "cli/texture_tool_support.h"
#include "core/document/selection_kind.h"
#include "core/geometry/track_layout.h"
#include "map/background_picture.h"
#include "map/map_render.h"
#include "text/number_text.h"

namespace quill::cli {
namespace {

const char* const kUsage =
    "render FILE -o OUT.png|OUT.svg [--size WxH] "
    "[--layers track,pit,cc,fences,kerbs,numbers,cameras,scenery,bumps,units] [--select KIND:INDEX,...] "
    "[--background PICTURE [--background-place X,Y,PIXELS,METRES] [--background-fit centre|stretch]] "
    "[--force]";

// Splits at every separator and keeps empty pieces: "a,,b" gives "a", "", "b", and "" gives one
// empty piece, so each caller's loop runs at least once.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Wraps ParseInteger's bounded parse for a long result. value is written only on success, so on
// failure it keeps whatever the caller put in it.
bool ParseInt(const std::string& text, long low, long high, long& value) {
    std::optional<int64_t> parsed = ParseInteger(text, low, high);
    if (parsed) value = long(*parsed);
    return parsed.has_value();
}

// Only the named layers; scenery shows both lanes, at full detail.
bool ParseLayers(const std::string& text, MapSwitches& s) {
    // Starts from MapSwitches' defaults with trackSectors cleared, then sets the fields of each
    // named layer. A name given twice simply sets its fields again.
    s = MapSwitches{};
    s.trackSectors = false;
    const std::map<std::string, std::vector<bool MapSwitches::*>> names = {
        {"track", {&MapSwitches::trackSectors}}, {"pit", {&MapSwitches::pitSectors}},
        {"cc", {&MapSwitches::ccSectors}},       {"fences", {&MapSwitches::fences}},
        {"kerbs", {&MapSwitches::kerbs}},        {"numbers", {&MapSwitches::sectorNumbers}},
        {"cameras", {&MapSwitches::cameras}},    {"scenery", {&MapSwitches::scenery, &MapSwitches::scenery2}},
        {"bumps", {&MapSwitches::bumps}},        {"units", {&MapSwitches::crossSections}},
    };
    for (const std::string& name : Split(text, ',')) {
        auto it = names.find(name);
        // An unknown name returns false at once and leaves s partly set; the caller then stops
        // with a usage error.
        if (it == names.end()) return false;
        for (bool MapSwitches::*field : it->second) s.*field = true;
    }
    return true;
}

// KIND:INDEX pairs of one kind, e.g. "track:3,track:4": what the navigator
// would publish as selected.
bool ParseSelection(const std::string& text, const CQuillandrixDoc& doc, std::string& problem) {
    const std::map<std::string, SelectionKind> kinds = {
        {"track", kCategoryTrackSector}, {"pit", kCategoryPitSector},   {"cc", kCategoryCcSector},
        {"camera", kCategoryCamera},     {"scenery", kCategoryScenery}, {"bump", kCategoryBumps}};
    int kind = -1;
    std::vector<int> rows;
    // Each item must be KIND:INDEX with INDEX from 0 to 65535. The first item fixes the kind, so
    // "track:3,pit:1" fails on its second item.
    for (const std::string& item : Split(text, ',')) {
        auto parts = Split(item, ':');
        long index = 0;
        // When an item does not split into exactly two pieces, the iterator stays at end(), so the
        // condition below fails before parts[1] is read.
        auto it = parts.size() == 2 ? kinds.find(parts[0]) : kinds.end();
        if (it == kinds.end() || !ParseInt(parts[1], 0, 65535, index)) {
            problem = "--select takes KIND:INDEX, KIND one of track, pit, cc, camera, scenery, bump";
            return false;
        }
        if (kind >= 0 && it->second != kind) {
            problem = "--select takes items of one kind";
            return false;
        }
        kind = it->second;
        rows.push_back(int(index));
    }
    // The rows are sorted, duplicates are dropped and the list is cut to kMaxSelection:
    // "track:4,track:3,track:4" stores rows 3 and 4 with a count of 2. The document is written
    // only after every item has passed.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() > size_t(kMaxSelection)) rows.resize(kMaxSelection);
    doc.m_selectionKind = kind;
    doc.m_selectionCount = int(rows.size());
    std::copy(rows.begin(), rows.end(), doc.m_selection);
    return true;
}

// X,Y,PIXELS,METRES: the picture's top-left corner in track units, and its
// scale (PIXELS picture pixels cover METRES metres).
bool ParsePlacement(const std::string& text, const CQuillandrixDoc& doc) {
    auto parts = Split(text, ',');
    if (parts.size() != 4) return false;
    double values[4];
    // All four numbers are checked before any is stored, so a bad placement leaves the document's
    // earlier values in place.
    for (size_t i = 0; i < 4; ++i) {
        char* end = nullptr;
        values[i] = std::strtod(parts[i].c_str(), &end);
        // strtod must use up the whole piece. An empty piece, trailing text such as "12m", and
        // "inf" or "nan" (which are not finite) all fail.
        if (parts[i].empty() || *end != '\0' || !std::isfinite(values[i])) return false;
    }
    doc.m_backgroundX = values[0];
    doc.m_backgroundY = values[1];
    doc.m_backgroundPixels = values[2];
    doc.m_backgroundMetres = values[3];
    return true;
}

int RunRender(const std::vector<std::string>& given) {
    // Works on a copy because each Take call removes the option it finds; only FILE should be left
    // afterwards.
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    bool missingSize = false, missingLayers = false, missingSelect = false;
    auto sizeText = TakeValueOption(args, "--size", missingSize);
    auto layersText = TakeValueOption(args, "--layers", missingLayers);
    auto selectText = TakeValueOption(args, "--select", missingSelect);
    bool missingPicture = false, missingPlace = false, missingFit = false;
    auto pictureText = TakeValueOption(args, "--background", missingPicture);
    auto placeText = TakeValueOption(args, "--background-place", missingPlace);
    auto fitText = TakeValueOption(args, "--background-fit", missingFit);
    const bool force = TakeFlag(args, "--force");
    // Any missing flag set by TakeValueOption, a missing -o, or a number of leftover arguments
    // other than one ends with the usage text.
    if (!output || missingSize || missingLayers || missingSelect || missingPicture || missingPlace ||
        missingFit || args.size() != 1)
        return UsageError(kUsage);
    if ((placeText || fitText) && !pictureText)
        return UsageError(kUsage, "--background-place and --background-fit need --background");
    if (fitText && *fitText != "centre" && *fitText != "stretch")
        return UsageError(kUsage, "--background-fit is centre or stretch");
    // SVG is chosen by extension alone. Any other extension must map to a format Qt can write, and
    // this is checked before the track is opened.
    const bool svg = HasExtension(*output, "svg");
    const QByteArray format = svg ? QByteArray("svg") : WritableImageFormat(*output);
    if (format.isEmpty())
        return UsageError(
            kUsage, "OUT must end in .svg or an image type quill can write: " + WritableImageExtensions());
    // The image is 1024 by 768 unless --size gives another size, each side from 1 to 16384.
    QSize size(1024, 768);
    if (sizeText && !ParseImageSize(*sizeText, size))
        return UsageError(kUsage, "--size is WxH, each 1 to 16384");
    MapSwitches switches;
    if (layersText && !ParseLayers(*layersText, switches))
        return UsageError(kUsage, "unknown layer in --layers");

    // The output may not name any file that is read: the track's own files, and the background
    // picture when one is given.
    std::vector<std::string> inputs = TrackInputs(args[0]);
    if (pictureText) inputs.push_back(*pictureText);
    if (!OutputIsNoInput("render", *output, inputs)) return kExitFailed;
    auto tool = OpenForEditing("render", args[0]);
    if (!tool) return kExitFailed;
    std::string problem;
    // Selection and placement are parsed only now because they are stored in the opened document.
    if (selectText && !ParseSelection(*selectText, *tool->doc, problem)) return UsageError(kUsage, problem);
    if (placeText && !ParsePlacement(*placeText, *tool->doc))
        return UsageError(kUsage, "--background-place takes X,Y,PIXELS,METRES, four numbers");
    if (pictureText) {
        tool->doc->m_backgroundPath = *pictureText;
        // With no --background-fit given, both fit flags stay false.
        tool->doc->m_backgroundCentre = fitText && *fitText == "centre";
        tool->doc->m_backgroundStretch = fitText && *fitText == "stretch";
        switches.backgroundPicture = true;
    }

    // Text needs a GUI application.
    const std::unique_ptr<QGuiApplication> application = StartDrawingApplication("render");

    // The application object lives until this function returns, so it outlasts the drawing below.
    // The picture is loaded only after the application has started.
    BackgroundPicture picture;
    if (pictureText && !picture.Load(QString::fromStdString(*pictureText))) {
        std::fprintf(stderr, "quill render: Bitmap not found! (%s cannot be read as a picture)\n",
                     pictureText->c_str());
        return kExitFailed;
    }

    // EncodeDrawing paints either into an RGB32 image (pixels true) or into an SVG generator
    // (pixels false). RenderMap always gets the picture's address, even when no --background was
    // given.
    const std::vector<uint8_t> encoded =
        EncodeDrawing(svg, format, size, QStringLiteral("Circuit map"), [&](QPainter& painter, bool pixels) {
            RenderMap(*tool->doc, painter, size, switches, pixels, &picture);
        });
    if (encoded.empty()) {
        std::fprintf(stderr, "quill render: the map could not be encoded as %s\n", format.constData());
        return kExitFailed;
    }
    // --force is passed on to WriteOutputFile, and the exit code is kExitOk only when that write
    // succeeds.
    return WriteOutputFile("render", *output, encoded, force) ? kExitOk : kExitFailed;
}

}  // namespace

// Registers the command under "render" with its usage text, its one-line description and RunRender
// as its handler.
QUILL_REGISTER_COMMAND({"render", kUsage,
                        "draw the circuit map at Zoom Best into an image (type by extension) or SVG file",
                        RunRender});

}  // namespace quill::cli
