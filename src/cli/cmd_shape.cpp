// quill shape FILE INDEX [--export OUT.g3o | --import IN.g3o -o OUT] [--force]
#include <cstdio>

#include "cli/cli_registry.h"
#include "cli/edit_tool_support.h"
#include "core/document/edit_path.h"
#include "core/document/object_shape_file.h"
#include "core/document/selection_kind.h"
#include "core/document/track_file_reader.h"
#include "text/number_text.h"

namespace quill::cli {
namespace {

const char* const kUsage = "shape FILE INDEX [--export OUT.g3o | --import IN.g3o -o OUT] [--force]";

int RunShape(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::optional<std::string> output = TakeOutputOption(args);
    const bool force = TakeFlag(args, "--force");
    // With -o and --force taken out, two forms are left: "FILE INDEX" lists the shape, and "FILE
    // INDEX --export|--import PATH" has four words.
    if (args.size() != 2 && args.size() != 4) return UsageError(kUsage);
    // The upper bound INT32_MAX lets the value narrow to int once it is below the shape count.
    std::optional<int64_t> parsedIndex = ParseInteger(args[1], 0, INT32_MAX);
    if (!parsedIndex) return UsageError(kUsage, "INDEX is a shape number from 0");
    const long index = long(*parsedIndex);
    const bool exporting = args.size() == 4 && args[2] == "--export";
    const bool importing = args.size() == 4 && args[2] == "--import";
    if (args.size() == 4 && !exporting && !importing) return UsageError(kUsage);
    // -o goes with --import alone. An export or a listing given -o fails here, and so does an
    // import without it.
    if (importing != output.has_value()) return UsageError(kUsage, "--import needs -o OUT, and only it");
    // The exported shape never replaces the track; the imported track never
    // replaces the shape file it was made from.
    if (exporting && !OutputIsNoInput("shape", args[3], TrackInputs(args[0]))) return kExitFailed;
    // An imported track may be written over the track file itself, but never over its companion
    // info file or the .g3o being read.
    if (importing && !OutputIsNoInput("shape", *output, {CompanionInfoPath(args[0]), args[3]}))
        return kExitFailed;

    auto tool = OpenForEditing("shape", args[0]);
    if (!tool) return kExitFailed;
    const CQuillandrixDoc& doc = *tool->doc;
    // The index is checked against the shape count before m_objectShapes is indexed. Index 5 of a
    // track with 5 shapes is refused.
    if (index >= doc.m_objectShapeCount) {
        std::fprintf(stderr, "quill shape: there is no shape %ld; the track has %d.\n", index,
                     int(doc.m_objectShapeCount));
        return kExitFailed;
    }
    const int shapeIndex = int(index);  // in file-offset order, as the navigator lists them
    const ObjectShape& shape = doc.m_objectShapes[shapeIndex];
    // An export writes only the shape file; the track is never saved on this path.
    if (exporting) {
        Outcome exported = ExportObjectShape(shape, args[3], force);
        PrintMessages("shape", exported);
        return exported.ok ? kExitOk : kExitFailed;
    }
    if (importing) {
        const std::string& from = args[3];
        // The callback captures shapeIndex by value and the .g3o path by reference, and it
        // replaces the shape inside the edit's TrackData. A failed import returns before anything
        // is saved.
        Outcome imported = tool->Editor().Apply(
            PendingEdit{"Object Shaping " + std::to_string(shapeIndex),
                        EditFocus{kCategoryObjectShaping, shapeIndex, -1}, [shapeIndex, &from](TrackData& d) {
                            return ImportObjectShape(d.m_objectShapes[shapeIndex], from);
                        }});
        PrintMessages("shape", imported);
        if (!imported.ok) return kExitFailed;
        return SaveEdited("shape", *tool, *output, force) ? kExitOk : kExitFailed;
    }
    // No option: the word listing of the "Object Shaping" dialog.
    for (const ShapeWordRow& row : ShapeWordListing(shape))
        std::printf("%s\t%s\t%s\n", row.offset.c_str(), row.hex.c_str(), row.dec.c_str());
    // A listing changes nothing and writes no file.
    return kExitOk;
}

QUILL_REGISTER_COMMAND({"shape", kUsage, "list a shape's words, or export or import it as a .g3o file",
                        RunShape});

}  // namespace
}  // namespace quill::cli
